// The stored blocks of the plan record: all plan slots, one plan slot and one chain with its elements.
#include "planning/file/plan_blocks.h"

#include <array>
#include <string>

#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/element_record.h"
#include "elements/core/load_state.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "planning/kranz/kranz_record.h"
#include "planning/planning_seams.h"
#include "storage/room_record.h"

namespace kv {
namespace {

using K = TElementKlasse;

// Series codes with the first chain-block version that created their class.
struct KetteKlasseRange {
    std::uint8_t first, last;
    K klasse;
    std::uint8_t abVersion;
};

constexpr KetteKlasseRange kKetteKlassen[] = {
    {1, 3, K::Tesk3, 17},
    {4, 4, K::Olvena, 17},
    {5, 5, K::Palvo, 17},
    {6, 6, K::Tolva2, 17},
    {7, 7, K::Mirek, 17},
    {8, 9, K::Quenta, 17},
    {10, 12, K::Selvan, 17},
    {13, 13, K::Zenta1, 17},
    {14, 15, K::Zenta2, 17},
    {16, 16, K::Zenta3, 17},
    {17, 17, K::Zenta3AZ, 17},
    {58, 58, K::Zenta3AZ, 17},
    {18, 18, K::Zenta4, 17},
    {19, 19, K::Brisal, 17},
    {60, 60, K::Brisal, 17},
    {20, 20, K::Holmby, 17},
    {21, 23, K::Vantro, 17},
    {24, 28, K::Tuvik, 17},
    {29, 30, K::Fennor, 17},
    {31, 33, K::JastelTelvaDonsa, 17},
    {35, 36, K::JastelTelvaDonsa, 17},
    {61, 61, K::JastelTelvaDonsa, 17},
    {34, 34, K::JastelTelvaDonsa, 20},
    {37, 37, K::JastelTelvaDonsa, 20},
    {73, 76, K::JastelTelvaDonsa, 20},
    {67, 67, K::JastelTelvaDonsa, 22},
    {38, 39, K::Skarno, 17},
    {68, 68, K::Skarno, 19},
    {69, 69, K::Skarno, 20},
    {77, 77, K::Skarno, 20},
    // Placing makes a series-66 element a JastelTelvaDonsa one; version 23, the one written, gives it
    // back as it was placed (the records are alike), the older versions keep their Skarno class.
    {66, 66, K::JastelTelvaDonsa, 23},
    {66, 66, K::Skarno, 21},
    {40, 45, K::Ivetta, 17},
    {47, 53, K::Tesk4, 17},
    {62, 62, K::Tesk4, 17},
    {70, 70, K::Tesk4, 20},
    {54, 54, K::Hamor, 17},
    {55, 55, K::Tobrin, 17},
    {56, 56, K::Crella, 17},
    {57, 57, K::Wennsby, 17},
    {59, 59, K::Zenta5, 17},
    {64, 64, K::Zenta5, 17},
    {63, 63, K::Olvast, 17},
    {65, 65, K::Ambrix, 18},
    {71, 71, K::Ambrix, 20},
    {72, 72, K::AmbrixKommoden, 20},
};

// Where a chain stands in the plan record: its slot and number, or none.
struct KettenPlatz {
    std::int32_t koje = 0, kette = 0;
};

KettenPlatz PlatzImPlan(const TKette& kette) {
    for (std::int32_t k = 1; k <= 3; ++k)
        for (std::int32_t n = 1; n <= 50; ++n)
            if (&Kojen.Koje[k].Ketten[n] == &kette) return {k, n};
    return {};
}

// The element, its sub-elements and theirs get the slot, chain and position they stand at.
void ElementNummerieren(TMorvelElement& element, std::int32_t koje, std::int32_t kette, std::int32_t pos) {
    const auto setze = [&](TMorvelElement& e) {
        e.ownPosition.Koje = static_cast<std::uint8_t>(koje);
        e.ownPosition.Kette = static_cast<std::uint8_t>(kette);
        e.ownPosition.Pos = static_cast<std::uint8_t>(pos);
    };
    setze(element);
    element.ownPosition.Sub = 0;
    element.ownPosition.SubSub = 0;
    for (std::int32_t i = 1; i <= element.SubElementCount; ++i) {
        TMorvelElement* sub = element.SubElements[i].get();
        if (!sub) continue;
        setze(*sub);
        sub->ownPosition.Sub = static_cast<std::uint8_t>(i);
        sub->ownPosition.SubSub = 0;
        for (std::int32_t j = 1; j <= sub->SubElementCount; ++j) {
            TMorvelElement* subSub = sub->SubElements[j].get();
            if (!subSub) continue;
            setze(*subSub);
            subSub->ownPosition.Sub = static_cast<std::uint8_t>(i);
            subSub->ownPosition.SubSub = static_cast<std::uint8_t>(j);
        }
    }
}

// The marker or article number of an element entry, and its third text (Windows-1252).
TArticleKeys EintragKeys(TMorvelElement& element) {
    if (element.Modellreihe == TMRNix) return {Utf8ToCp1252(element.SModellnummer()), kMarkerNix, {}};
    if (element.Modellreihe == TMRPlannerIntern)
        return {Utf8ToCp1252(element.SModellnummer()), kMarkerPlannerIntern, {}};
    return ElementArticleKeys(element);
}

bool ElementEintragSave(TMorvelElement& element, TFile& file) {
    const TArticleKeys keys = EintragKeys(element);
    if (!SaveModellReihe(file, element.Modellreihe) || !file.PutUnicodeString(Cp1252ToUtf8(keys.model)) ||
        !file.PutUnicodeString(Cp1252ToUtf8(keys.article)) ||
        !file.PutUnicodeString(Cp1252ToUtf8(keys.third)))
        return false;
    if (element.Modellreihe == TMRNix || element.Modellreihe == TMRPlannerIntern) return true;
    return element.save(file);
}

// The series whose chains the slot block writes as the number 0 without a block.
bool KetteOhneBlock(TModellReihe series) {
    return series == TMRNix || series == TMRPlannerIntern;
}

bool KettenNummerGueltig(std::int32_t k) {
    return k >= 1 && k <= 50;
}

// An entry of a Mirek chain stored with the series 64. Placing makes every piece of such a chain a Mirek
// element (ElementKlasseInKette), which stores 64 whatever its row's series; older builds put rows of other
// series (14, 59, 64, 70) into such chains. Its record is a Mirek element's whichever row it names, and
// that row is the one whose texts match under the row's own series: found so, it is found as it was stored.
void MirekEintrag(TKetteEintrag& e, TModellReihe ketteSeries) {
    e.klasse = ElementKlasseInKette(ketteSeries, e.found.series);
    if (e.found.status != kArticleFoundNear) return;
    const TFoundArticle eigen = FindArticleIndex(e.found.series, Utf8ToCp1252(e.model),
                                                 Utf8ToCp1252(e.article), Utf8ToCp1252(e.third));
    if (eigen.status == kArticleFoundExact) e.found = eigen;
}

}  // namespace

void KetteNummerieren(TKette& kette, std::int32_t koje, std::int32_t ketteNr) {
    kette.KojeNr = koje;
    kette.KettenNr = ketteNr;
    kette.Kranz.KojeNr = koje;
    kette.Kranz.KettenNr = ketteNr;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
        if (kette.Elements[i]) ElementNummerieren(*kette.Elements[i], koje, ketteNr, i);
}

TElementKlasse KetteElementKlasse(std::uint8_t version, std::uint8_t series) {
    // The first range of the series that the version reaches.
    for (const KetteKlasseRange& r : kKetteKlassen)
        if (series >= r.first && series <= r.last && version >= r.abVersion) return r.klasse;
    return K::Keine;
}

bool KetteEintragLesen(TFile& file, std::uint8_t version, TModellReihe ketteSeries, TKetteEintrag& e) {
    if (!LoadModellReihe(file, e.series) || !file.GetUnicodeString(e.model) ||
        !file.GetUnicodeString(e.article) || !file.GetUnicodeString(e.third))
        return false;
    e.found =
        FindArticleIndex(e.series, Utf8ToCp1252(e.model), Utf8ToCp1252(e.article), Utf8ToCp1252(e.third));
    e.klasse = K::Keine;
    if (e.found.status == kArticleFoundNone) return true;
    e.klasse = KetteElementKlasse(version, static_cast<std::uint8_t>(e.found.series));
    const TElementKlasse ketteKlasse = KetteElementKlasse(version, static_cast<std::uint8_t>(ketteSeries));
    if (e.found.status == kArticleFoundDefault && ketteKlasse != K::Keine) e.klasse = ketteKlasse;
    if (ketteKlasse == K::Mirek && e.series == TMRZenta6) MirekEintrag(e, ketteSeries);
    return true;
}

// ---- Chain ---------------------------------------------------------------------------------------------

bool KetteSave(const TKette& kette, TFile& file) {
    if (!file.PutByte(kKetteBlockVersion) || !file.PutBool(kette.used) || !file.PutBool(kette.hatKranz) ||
        !file.PutInteger(kette.kranzArt) || !SaveModellReihe(file, kette.Modellreihe) ||
        !Save3DObject(file, kette.position) || !file.PutInteger(kette.KettenNr) ||
        !KranzObjectSave(kette.Kranz, file) || !file.PutInteger(kette.ElementCount))
        return false;
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
        if (!ElementEintragSave(*kette.Elements[i], file)) return false;
    return file.PutInteger(kette.KojeNr) && RaumAbstandSave(kette.RaumAbstand, file) &&
           KettenFehlerSetSave(file, kette.Fehler);
}

bool KetteLoad(TKette& kette, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version < kKetteBlockOldestVersion || version > kKetteBlockVersion) return false;
    bool used = false;
    if (!file.GetBool(used) || !used) return false;  // a slot block lists only chains in use
    // In use from here on, so that whatever is created is freed with the chain when the read fails.
    kette.used = true;
    kette.ElementCount = 0;
    bool kranzFehlt = false;
    std::int32_t count = 0;
    if (!file.GetBool(kette.hatKranz) || !file.GetInteger(kette.kranzArt) ||
        !LoadModellReihe(file, kette.Modellreihe) || !Load3DObject(file, kette.position) ||
        !file.GetInteger(kette.KettenNr) || !KranzObjectLoad(kette.Kranz, file, kranzFehlt))
        return false;
    if (kranzFehlt) {
        kette.hatKranz = false;
        kette.kranzArt = 0;
    }
    if (!file.GetInteger(count) || count < 0 || count > 50) return false;

    CheckedArray<bool, 1, 50> ersetzt;
    ersetzt.Fill(false);
    bool geschlossen = false;  // an entry left no element and the later ones moved up
    // No block is written for a chain of no series or of the planner's own walls, so the next save would
    // drop one read from a damaged file with every piece in it. Its pieces were made with the classes of
    // their own rows' series; the chain takes the series of the first piece that stays.
    const TModellReihe gespeichert = kette.Modellreihe;
    for (std::int32_t i = 1; i <= count; ++i) {
        TKetteEintrag eintrag;
        if (!KetteEintragLesen(file, version, gespeichert, eintrag)) return false;
        const TFoundArticle& found = eintrag.found;
        if (found.status == kArticleFoundNone) {
            geschlossen = true;
            continue;
        }
        ElementsChangedOnLoadNote(found.status);
        if (KetteOhneBlock(kette.Modellreihe) && found.status != kArticleFoundDefault)
            kette.Modellreihe = found.series;
        // A default row's stand-in is only read to get past the record and is dropped below.
        std::unique_ptr<TMorvelElement> element =
            NewElementOfKlasse(eintrag.klasse, TElement{}, found.index, 0, 0);
        if (!element) return false;
        const std::int32_t n = kette.ElementCount + 1;
        kette.Elements[n] = std::move(element);
        kette.ElementCount = n;
        ersetzt[n] = found.status == kArticleFoundDefault;
        if (!kette.Elements[n]->load(file)) return false;
    }
    if (geschlossen) ElementsChangedOnLoad = true;
    if (!file.GetInteger(kette.KojeNr) || !RaumAbstandLoad(kette.RaumAbstand, file) ||
        !KettenFehlerSetLoad(file, kette.Fehler))
        return false;

    // Numbered by where the chain stands, so that the stored numbers never point elsewhere.
    const KettenPlatz platz = PlatzImPlan(kette);
    if (platz.koje != 0) KetteNummerieren(kette, platz.koje, platz.kette);
    KetteDropFailedElements(kette, ersetzt);
    // One that kept no piece has nothing to keep.
    if (kette.used && KetteOhneBlock(kette.Modellreihe)) {
        KetteClear(kette);
        return true;
    }
    // Computed once the chain stands, from the elements it kept.
    if (kranzFehlt) PlanningSeams().KranzUpdate(kette.Kranz);
    return true;
}

// ---- Plan slot -------------------------------------------------------------------------------------------

bool KojeSave(const TKoje& koje, TFile& file) {
    std::int32_t n = 0;
    for (const TKette& kette : koje.Ketten)
        if (kette.used) ++n;
    if (!file.PutByte(kKojeBlockVersion) || !file.PutInteger(n)) return false;
    for (std::int32_t k = 1; k <= 50; ++k) {
        const TKette& kette = koje.Ketten[k];
        if (!kette.used) continue;
        if (KetteOhneBlock(kette.Modellreihe)) {
            if (!file.PutInteger(0)) return false;
            continue;
        }
        if (!file.PutInteger(k) || !KetteSave(kette, file)) return false;
    }
    return RaumSave(koje.Raum, file) && file.PutInteger(koje.Nummer);
}

bool KojeLoad(TKoje& koje, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version >= 1 && version < kKojeBlockVersion) return PlanningSeams().KojeLoadAlt(koje, file, version);
    if (version != kKojeBlockVersion) return false;
    std::int32_t n = 0;
    if (!file.GetInteger(n) || n < 0 || n > 50) return false;
    std::array<bool, 51> gelesen{};
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t k = 0;
        if (!file.GetInteger(k)) return false;
        if (k == 0) continue;
        if (!KettenNummerGueltig(k) || gelesen[static_cast<std::size_t>(k)]) return false;
        gelesen[static_cast<std::size_t>(k)] = true;
        if (!KetteLoad(koje.Ketten[k], file)) return false;
    }
    std::int32_t nummer = 0;
    // The slot keeps the number of its place; the stored one is read past.
    return RaumLoad(koje.Raum, file) && file.GetInteger(nummer);
}

// ---- All plan slots ------------------------------------------------------------------------------------

bool KojenSave(const TKojen& kojen, TFile& file) {
    if (!file.PutByte(kKojenBlockVersion) || !file.PutByte(kojen.Anzahl)) return false;
    for (std::int32_t s = 1; s <= kojen.Anzahl; ++s)
        if (!KojeSave(kojen.Koje[s], file)) return false;
    return true;
}

bool KojenLoad(TKojen& kojen, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version != 1 && version != kKojenBlockVersion) return false;
    std::uint8_t anzahl = 0;
    if (!file.GetByte(anzahl) || anzahl < 1 || anzahl > 3) return false;
    kojen.Anzahl = anzahl;
    const std::uint8_t aktuell = kojen.Aktuell;
    bool ok = true;
    for (std::uint8_t s = 1; s <= anzahl && ok; ++s) {
        kojen.Aktuell = s;
        ok = KojeLoad(kojen.Koje[s], file);
        if (ok && version == 1)
            for (std::int32_t k = 1; k <= 50; ++k)
                if (kojen.Koje[s].Ketten[k].used) KranzInit(kojen.Koje[s].Ketten[k].Kranz, s, k);
    }
    kojen.Aktuell = aktuell;
    return ok;
}

}  // namespace kv
