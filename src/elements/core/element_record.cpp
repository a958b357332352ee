// The element record: the common stored state of every element, its sub-elements included, and the
// check of a loaded accessory list against what the article allows.
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/runtime_error.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_enums.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_record.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/load_state.h"
#include "elements/core/morvel_element.h"
#include "elements/core/zub_basis.h"

namespace kv {

namespace {

constexpr std::uint8_t kPropertysVersion = 2;

// The properties in their stored order.
constexpr std::array<TMorvelElementPropertysSet, 5> kStoredPropertys = {
    kPropertyDistanzLinks, kPropertyDistanzRechts, kPropertyLinksAngeschlagen, kPropertyRechtsAngeschlagen,
    kPropertyIstES90};

bool SavePropertys(TFile& f, TMorvelElementPropertysSet set) {
    if (!f.PutByte(kPropertysVersion)) return false;
    for (const TMorvelElementPropertysSet bit : kStoredPropertys)
        if (!f.PutBool((set & bit) != 0)) return false;
    return true;
}

// Version 1 holds only the two distance strips.
bool LoadPropertys(TFile& f, TMorvelElementPropertysSet& set) {
    const std::uint8_t version = f.GetVersionsNummer();
    std::size_t stored = 0;
    if (version == 1)
        stored = 2;
    else if (version == kPropertysVersion)
        stored = kStoredPropertys.size();
    else
        return false;
    set = 0;
    for (std::size_t i = 0; i < stored; ++i) {
        bool member = false;
        if (!f.GetBool(member)) return false;
        if (member) set |= kStoredPropertys[i];
    }
    return true;
}

// Whether a stored float is a number an Integer can hold.
bool IntegerHaelt(float stored) {
    return std::isfinite(stored) && stored >= -2147483648.0F && stored < 2147483648.0F;
}

// The door openings are stored as floats holding whole numbers; a value no integer can hold is damage.
bool GetOpening(TFile& f, std::int32_t& value) {
    float stored = 0;
    if (!f.GetSingle(stored)) return false;
    if (!IntegerHaelt(stored)) return false;
    value = static_cast<std::int32_t>(std::lround(stored));
    return true;
}

template <typename Table>
TArticleKeys RowKeys(const Table& table, std::int32_t index) {
    const auto& row = table[index];
    return {std::string(row.Modellnummer()), std::string(row.Artikelnummer()), {}};
}

// Series whose elements have no record of their own after the heading.
bool WritesHeadingOnly(TModellReihe series) {
    return series == TMRNix || series == TMRPlannerIntern;
}

}  // namespace

TArticleKeys ElementArticleKeys(TMorvelElement& element) {
    switch (ArticleTableOfSeries(element.Modellreihe)) {
        case TArticleTable::Tesk3: {
            TArticleKeys keys = RowKeys(Tesk3DataArray, element.indexID);
            keys.third = CatRecordIdText(Tesk3DataArray[element.indexID]);
            return keys;
        }
        case TArticleTable::Olvena:
            return RowKeys(OlvenaDataArray, element.indexID);
        case TArticleTable::Tolva2:
            return RowKeys(Tolva2DataArray, element.indexID);
        case TArticleTable::General:
            return RowKeys(DataElementArray, element.indexID);
        case TArticleTable::None:
            break;
    }
    return {Utf8ToCp1252(element.SModellnummer()), Utf8ToCp1252(element.SArtikelnummer()), {}};
}

bool LoadBreiteInCm(TFile& f, std::int32_t& breiteMm) {
    std::int32_t breiteCm = 0;
    if (!f.GetInteger(breiteCm)) return false;
    const std::int64_t mm = std::int64_t{breiteCm} * 10;
    if (!std::in_range<std::int32_t>(mm)) return false;
    breiteMm = static_cast<std::int32_t>(mm);
    return true;
}

TElementKlasse SubElementKlasse(std::uint8_t version, std::uint8_t series, bool mirekParent) {
    // Series 64 is the series every Mirek element carries, and a Zenta 5 series besides: only a Mirek
    // element holds Mirek sub-elements. 77 was a Skarno series when it was first stored.
    if (series == TMRZenta6) return mirekParent ? TElementKlasse::Mirek : TElementKlasse::Zenta5;
    if (series == TMRUlmora) return version >= 21 ? TElementKlasse::Skarno : TElementKlasse::Keine;
    if (series == TMRPlannerIntern) return TElementKlasse::Keine;
    // Codes the version did not know yet.
    if (version <= 19 && series > 65) return TElementKlasse::Keine;
    if (version == 20 && series > 68) return TElementKlasse::Keine;
    if (version <= 20 && (series == 34 || series == 37)) return TElementKlasse::Keine;
    switch (series) {
        case 66:
            if (version <= 21) return TElementKlasse::Keine;
            if (version <= 23) return TElementKlasse::Skarno;
            break;
        case 67:
            if (version <= 22) return TElementKlasse::Keine;
            break;
        case 68:
            if (version == 20) return TElementKlasse::Skarno;
            break;
        default:
            break;
    }
    return ElementKlasseOfSeries(series);
}

void TMorvelElement::PassungMerken(std::vector<std::int64_t>& stand) {
    stand.insert(stand.end(), {static_cast<std::int64_t>(Modellreihe), indexID, HK_HK, HK_SCH_H,
                               breitenkuerzung, tiefenkuerzung, sockelkuerzung, custombreite, customhoehe,
                               gebauteHoehenkuerzung, SubElementCount});
    for (const float v :
         {BBoxMesh.minX, BBoxMesh.maxX, BBoxMesh.minY, BBoxMesh.maxY, BBoxMesh.minZ, BBoxMesh.maxZ})
        stand.push_back(std::bit_cast<std::int32_t>(v));
}

bool TMorvelElement::save(TFile& f) {
    if (!f.PutByte(kElementRecordVersion) || !f.PutInteger(breitenkuerzung) || !f.PutInteger(HK_HK) ||
        !f.PutInteger(HK_SCH_H) || !f.PutInteger(tiefenkuerzung) || !f.PutInteger(sockelkuerzung) ||
        !Save3DObject(f, pos3D) || !Save3DObject(f, posModyUser) || !Save3DObject(f, posModyLogik) ||
        !BoundingboxSave(BBoxMesh, f) || !BoundingboxSave(BBox3D, f) || !ElementSave(ownPosition, f) ||
        !theZubehoer->save(f) || !f.PutSingle(static_cast<float>(offenheit)) ||
        !f.PutSingle(static_cast<float>(solloffenheit)) || !f.PutBool(memberOfSet) ||
        !ElementSave(memberOfSetElement, f) || !f.PutInteger(custombreite) || !f.PutInteger(customhoehe) ||
        !SavePropertys(f, Propertys) || !f.PutInteger(SubElementCount))
        return false;
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (!Save3DObject(f, SubElementPos[i])) return false;
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        TMorvelElement& sub = *SubElements[i];
        const TArticleKeys keys = ElementArticleKeys(sub);
        if (!SaveModellReihe(f, sub.Modellreihe) || !f.PutUnicodeString(Cp1252ToUtf8(keys.model)) ||
            !f.PutUnicodeString(Cp1252ToUtf8(keys.article)) || !f.PutUnicodeString(Cp1252ToUtf8(keys.third)))
            return false;
        if (!WritesHeadingOnly(sub.Modellreihe) && !sub.save(f)) return false;
    }
    return true;
}

bool TMorvelElement::load(TFile& f) {
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < kElementRecordOldestVersion || version > kElementRecordVersion) return false;
    if (!f.GetInteger(breitenkuerzung) || !f.GetInteger(HK_HK) || !f.GetInteger(HK_SCH_H) ||
        !f.GetInteger(tiefenkuerzung) || !f.GetInteger(sockelkuerzung) || !Load3DObject(f, pos3D) ||
        !Load3DObject(f, posModyUser) || !Load3DObject(f, posModyLogik) || !BoundingboxLoad(BBoxMesh, f) ||
        !BoundingboxLoad(BBox3D, f) || !ElementLoad(ownPosition, f) || !theZubehoer->load(f))
        return false;
    // The user's distance from the wall goes into whole millimetres (a cornice's front line): one no
    // Integer can hold is damage.
    if (!IntegerHaelt(posModyUser.Coord.z)) return false;
    // Accessories the catalogue no longer holds are dropped silently.
    theZubehoer->DeleteZubOhneIndex();
    std::int32_t count = 0;
    if (!GetOpening(f, offenheit) || !GetOpening(f, solloffenheit) || !f.GetBool(memberOfSet) ||
        !ElementLoad(memberOfSetElement, f) || !f.GetInteger(custombreite) || !f.GetInteger(customhoehe) ||
        !LoadPropertys(f, Propertys) || !f.GetInteger(count))
        return false;
    if (count < 0 || count > kMaxSubElements) return false;
    // An element of the third level never holds sub-elements: one stored so is damage.
    if (count > 0 && ownPosition.SubSub != 0) return false;

    for (std::int32_t i = SubElementCount; i >= 1; --i) SubElements[i].reset();
    SubElementCount = 0;
    CheckedArray<T3DObject, 1, kMaxSubElements> poses;
    for (std::int32_t i = 1; i <= count; ++i)
        if (!Load3DObject(f, poses[i])) return false;

    // A sub-element that is not created leaves no place: the later ones move up.
    std::array<bool, kMaxSubElements + 1> replaced{};
    for (std::int32_t i = 1; i <= count; ++i) {
        TModellReihe series = TMRNix;
        std::string model, article, third;
        if (!LoadModellReihe(f, series) || !f.GetUnicodeString(model) || !f.GetUnicodeString(article) ||
            !f.GetUnicodeString(third))
            return false;
        const TFoundArticle found =
            FindArticleIndex(series, Utf8ToCp1252(model), Utf8ToCp1252(article), Utf8ToCp1252(third));
        if (found.status == kArticleFoundNone) continue;
        ElementsChangedOnLoadNote(found.status);
        TElementKlasse klasse = SubElementKlasse(version, found.series, HatMirekUnterelemente());
        // A default row stands in only so that the record is read, and may be of any series: the record
        // is the one the class of the stored series wrote.
        const TElementKlasse gespeichert = SubElementKlasse(version, series, HatMirekUnterelemente());
        if (found.status == kArticleFoundDefault && gespeichert != TElementKlasse::Keine)
            klasse = gespeichert;
        std::unique_ptr<TMorvelElement> sub = NewElementOfKlasse(klasse, TElement{}, found.index, 0, 0);
        if (!sub) return false;
        const std::int32_t n = SubElementCount + 1;
        SubElementPos[n] = poses[i];
        SubElements[n] = std::move(sub);
        SubElementCount = n;
        replaced[static_cast<std::size_t>(n)] = found.status == kArticleFoundDefault;
        if (!SubElements[n]->load(f)) return false;
    }
    // Replaced ones were read only to get past their records; they go from the highest down, so the
    // numbers of those still to go stay valid.
    for (std::int32_t n = SubElementCount; n >= 1; --n)
        if (replaced[static_cast<std::size_t>(n)]) RemoveSubElement(n);
    return true;
}

void TMorvelElement::ValidateZubehoer() {
    const TTesk3DataEntry& row = Tesk3DataArray[indexID];
    const TIndexPoolList allowed{row.ZubListeStart(), row.ZubListeCount()};
    CZubBasis& list = *theZubehoer;
    std::array<bool, kMaxZubs + 1> remove{};
    for (std::int32_t i = 1; i <= list.zubCount; ++i) {
        CZubEntry& entry = list.Entry(i);
        if (entry.zIndex >= 0 && entry.zIndex <= 0xFFFF &&
            IndexPoolContains(allowed, static_cast<std::uint16_t>(entry.zIndex)))
            continue;
        remove[static_cast<std::size_t>(i)] = true;
        const TDataZubArrayEntry& stored = DataZubArray[entry.zIndex];
        for (std::int32_t k = 1; k <= allowed.count; ++k) {
            const std::int32_t candidate = IndexPoolItem(allowed, k);
            const TDataZubArrayEntry& other = DataZubArray[candidate];
            if (other.Modellnummer() == stored.Modellnummer() &&
                other.Artikelnummer() == stored.Artikelnummer()) {
                entry.zIndex = candidate;
                entry.Modellreihe = static_cast<TModellReihe>(other.Modellreihe());
                remove[static_cast<std::size_t>(i)] = false;
                break;
            }
        }
    }
    for (std::int32_t i = list.zubCount; i >= 1; --i)
        if (remove[static_cast<std::size_t>(i)]) list.DeleteZub(i);
}

}  // namespace kv
