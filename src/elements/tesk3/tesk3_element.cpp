// The Tesk3 element: its answers from the row, where the next element starts, its meshes and its record.
#include "elements/tesk3/tesk3_element.h"

#include <algorithm>
#include <limits>

#include "base/checked.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_record.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/plan_record.h"
#include "elements/core/platzhalter_breite.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_primitives.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// The series whose type answers Artikelname.
constexpr CodeSet kArtikelnameSerien = {{1, 3}, 7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70};
// The series whose elements show the cornice lamps standing above them.
constexpr CodeSet kLampenSerien = {{13, 15}, 17, 20, {47, 53}, 58, 59, 62, 70};
// The series whose height step follows the cornice and the neighbours.
constexpr CodeSet kHoehenstufeSerien = {{13, 15}, 20, {47, 53}, 59, 62, 70};
// The series whose shelf units step by their leg width.
constexpr CodeSet kBeinbreiteSerien = {{13, 18}, 55, {57, 59}, 70};
// The types a shelf standing flush in front of a unit can be (rule B).
constexpr CodeSet kRegalNachbarArten = {7, 8, 41, 49, 62};

// Height steps of the row copy.
constexpr std::uint8_t kStufeMitKranz = 1;
constexpr std::uint8_t kStufeOhneKranz = 2;
constexpr std::uint8_t kStufeVomVorgaenger = 3;  // an end panel takes the step of the unit before it
constexpr std::uint8_t kStufeRegalDavor = 4;

// A size for a 16-bit field of the row copy, held at the field's limits.
std::int16_t Fit16(std::int32_t value) {
    // Clamping first keeps an oversized width at the limit of the field: 40000 is stored as 32767,
    // where a bare cast would make it negative.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

T3DObject Pose(std::int32_t x, float z, float gier) {
    T3DObject pose;
    pose.Coord.x = static_cast<float>(x);
    pose.Coord.z = z;
    pose.gier = gier;
    return pose;
}

// These types are built at their catalogue size: MeshHoehenkuerzung and BuildMeshes use this test
// to leave out the cuts in height, depth and width.
bool IstBettueberbau(std::uint8_t art) {
    return art == Tesk3Art::kBettueberbauTuerme || art == Tesk3Art::kBettueberbau;
}

// The double unit is placed by its middle and stands in front of its partner: its build moves its mesh,
// its room box and its plan symbol by this much (mm) from where the builders put them.
struct DoppelVersatz {
    std::int32_t dx, dz;
};
// Half the width to the left, and the depth plus 100 mm toward negative z. A width of 1001 and a
// depth of 60 cm give dx -500, as the division drops the remainder, and dz -600 - 100 = -700.
// BuildMeshes and UpdatePos3DBoundingbox both take the move from here, so mesh, symbol and room
// box stay together.
DoppelVersatz DoppelVersatzVon(std::int32_t custombreite, const TTesk3DataEntry& row) {
    return {-(custombreite / 2), CheckedSub(-CheckedMul<std::int32_t>(row.TiefeN(), 10), 100)};
}

// The Tesk3 element at a reference; null for none or another class.
TTesk3Element* Tesk3At(const TElement& at) {
    // An empty reference is sorted out before the lookup. The lookup itself may also find nothing,
    // and the cast then passes the null on.
    if (ElementIsEmpty(at)) return nullptr;
    return dynamic_cast<TTesk3Element*>(GetElementObjectOrNull(at));
}

}  // namespace

// ---- Construction --------------------------------------------------------------------------------------

TTesk3Element::TTesk3Element(std::int32_t arrayIndex, std::int32_t customBreite, const TElement& ownPos)
    : TMorvelElement(arrayIndex, static_cast<TModellReihe>(Tesk3DataArray[arrayIndex].Modellreihe()),
                     ownPos) {
    // The constructor body builds no meshes, unlike that of TMirekElement. Hoehe(), and Breite()
    // without a custom width, read boxes that BuildMeshes fills, so they have no useful answer
    // before the first build.
    custombreite = customBreite;
    theZubehoer = std::make_unique<CZubehoerTesk3>();
}

const TTesk3DataEntry& TTesk3Element::Row() const {
    return Tesk3DataArray[indexID];
}

std::int32_t TTesk3Element::RowTiefe() const {
    const TTesk3DataEntry& row = Row();
    // The row's depth in millimetres has precedence, and 0 there means "not given". With Tiefe 585
    // the answer is 585; with Tiefe 0 and TiefeN 60 it is 600.
    return row.Tiefe() != 0 ? row.Tiefe() : CheckedMul<std::int32_t>(row.TiefeN(), 10);
}

std::unique_ptr<TMorvelElement> CreateTesk3Element(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t) {
    return std::make_unique<TTesk3Element>(katalogIndex, userBreite, at);
}

// ---- Record ------------------------------------------------------------------------------------------

bool TTesk3Element::save(TFile& f) {
    // Version byte, base record, options: load reads them in the same order. The first write that
    // fails stops the rest.
    return f.PutByte(kTesk3ElementVersion) && TMorvelElement::save(f) && saveSonder(f);
}

void TTesk3Element::PassungMerken(std::vector<std::int64_t>& stand) {
    TMorvelElement::PassungMerken(stand);
    // The options in words of 62 bits: the set has a fixed size, so equal words are equal options.
    std::int64_t wort = 0;
    // Bit 62 of the set starts the second word as its bit 0. Since the shift never exceeds 61, the
    // sign bit of the word stays clear.
    for (std::size_t bit = 0; bit < sonder.size(); ++bit) {
        if (sonder.test(bit)) wort |= std::int64_t{1} << (bit % 62);
        // A word is stored when it is full or when the set ends. A set of 64 bits gives two words,
        // the second with two bits in use, and a set of exactly 62 gives one, not an extra empty
        // one.
        if (bit % 62 == 61 || bit + 1 == sonder.size()) {
            stand.push_back(wort);
            wort = 0;
        }
    }
}

bool TTesk3Element::load(TFile& f) {
    const std::uint8_t version = f.GetVersionsNummer();
    // The version is checked before anything else is read, so an unknown record is refused at its
    // first byte.
    if (version != 2 && version != kTesk3ElementVersion) return false;
    if (!TMorvelElement::load(f)) return false;
    // Version 2 kept the custom width in cm.
    if (version == 2 && !LoadBreiteInCm(f, custombreite)) return false;
    // The options stand last in the record, behind the old width of version 2.
    return loadSonder(f);
}

bool TTesk3Element::loadSonder(TFile& f) {
    // The allowed options depend on the article row, so indexID must already come from the record.
    // That is why load reads the base record before it calls this.
    return Tesk3SonderLoad(sonder, Tesk3SonderErlaubt(Row()), f);
}

bool TTesk3Element::saveSonder(TFile& f) {
    return Tesk3SonderSave(sonder, f);
}

// ---- Sub-elements and position -------------------------------------------------------------------------

std::int32_t TTesk3Element::FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) {
    // Goes through all slots and keeps overwriting the hit, so the last matching sub-element is
    // returned. TMirekElement::FindNextSubElement returns the first one instead; a caller that
    // steps through hits with a rising start index would skip some here.
    std::int32_t found = 0;
    for (std::int32_t i = std::max(from, 1); i <= SubElementCount; ++i) {
        const TMorvelElement* sub = SubElements[i].get();
        // Empty slots and indices without a Tesk3 row are passed over before the table is read.
        if (!sub || !Tesk3DataArray.HasRow(sub->indexID)) continue;
        const std::size_t art = Tesk3DataArray[sub->indexID].Artikelname();
        if (art < setOfWhat.size() && setOfWhat.test(art)) found = i;
    }
    return found;
}

T3DObject TTesk3Element::GetNextPosElement() {
    return Tesk3NextPos(Row(), *this);
}

// A free function over a row and any TMorvelElement, because TMirekElement uses it too without
// being a Tesk3 element. The result is the start of the next element as seen from this one: x
// along the row, z in depth, and a turn of -90 where the row goes round a corner.
T3DObject Tesk3NextPos(const TTesk3DataEntry& row, const TMorvelElement& element) {
    const std::int32_t custombreite = element.custombreite;
    const std::int32_t breitenkuerzung = element.breitenkuerzung;
    const std::int32_t breite = row.BreiteN();
    const std::int32_t tiefe = row.TiefeN();
    const float userZ = element.posModyUser.Coord.z;
    // Adds the user's z shift to a corner's step, so that the element after the corner follows a
    // corner unit that was moved.
    const auto plusZ = [userZ](std::int32_t z) { return static_cast<float>(z) + userZ; };
    const std::uint8_t art = row.Artikelname();
    // An end panel steps by a fixed 16 mm whatever its row says, so this is settled before the
    // type switch.
    if (kTesk3Abschlussseiten.Contains(art)) return Pose(16, 0, 0);
    switch (art) {
        case Tesk3Art::kAnpassEckeLinks:
            // The user's z shift is left out here. TMirekElement::GetNextPosElement adds it for
            // itself after this call, so adding it here would move its next element twice.
            return Pose(GetDepthDimension(tiefe, 22), static_cast<float>(GetWidthDimension(breite, 14)), -90);
        case Tesk3Art::kAnpassEckeRechts:
            return Pose(CheckedAdd(GetWidthDimension(breite, 14), 16), plusZ(GetDepthDimension(tiefe, 22)),
                        -90);
        case Tesk3Art::kEckschrank45:
        case Tesk3Art::kEckschrank45b:
            return Pose(GetDepthDimension(tiefe, 31), plusZ(GetDepthDimension(tiefe, 32)), -90);
        case Tesk3Art::kEckschrank2trg: {
            const bool mitLeiste =
                element.Modellreihe >= TMRTesk3Classic && element.Modellreihe <= TMRTesk3Elegant;
            // The range test relies on the series from TMRTesk3Classic to TMRTesk3Elegant being
            // numbered in one run. In them the step is 16 mm longer: a row width of 900 gives 916.
            return Pose(row.Breite() + (mitLeiste ? 16 : 0), plusZ(row.Breite2()), -90);
        }
        case Tesk3Art::kBegehbarerEckschrank:
        case Tesk3Art::kEckschrank2trg4Schub:
            return Pose(row.Breite(), plusZ(row.Breite2()), -90);
        case Tesk3Art::kFestrunEckschrank:
            return Pose(GetDepthDimension(tiefe, 35), plusZ(GetDepthDimension(tiefe, 36)), -90);
        case Tesk3Art::kMassregal:
        case Tesk3Art::kMassregal2:
        case Tesk3Art::kPlatzhalter:
            // The custom width is the step as it stands, without the shortening. BuildMeshes
            // leaves the width cut out for the custom-width types as well.
            return Pose(custombreite, 0, 0);
        case Tesk3Art::kRegalteil:
        case Tesk3Art::kRegalTV2:
        case Tesk3Art::kTuerregal: {
            // Series in kBeinbreiteSerien use the row's width in mm, the others the nominal width
            // in cm times 10. The two can differ for the same article, so moving a series from one
            // group to the other shifts everything that follows it.
            const std::int32_t schritt = kBeinbreiteSerien.Contains(static_cast<int>(element.Modellreihe))
                                             ? row.Breite()
                                             : CheckedMul<std::int32_t>(breite, 10);
            return Pose(CheckedSub(schritt, breitenkuerzung), 0, 0);
        }
        case Tesk3Art::kKomplettschrank:
        case Tesk3Art::kDistanzleiste:
            return Pose(CheckedSub<std::int32_t>(row.Breite(), breitenkuerzung), 0, 0);
        case Tesk3Art::kSchubkastenschrank:
            // The shortening is not taken off here, unlike for the unit types above.
            return Pose(row.Breite(), 0, 0);
        case Tesk3Art::kGlasvitrine:
            // A fixed step: the row's width is not consulted for this type, nor for kRegalTV
            // below.
            return Pose(559, 0, 0);
        case Tesk3Art::kRegalTV:
            return Pose(1006, 0, 0);
        case Tesk3Art::kPassblende:
        case Tesk3Art::kDoppel:
            return Pose(CheckedMul<std::int32_t>(breite, 10), 0, 0);
        default:
            // The usual case: the step comes from the dimension table for the row's width, less
            // what was cut off the width.
            return Pose(CheckedSub(GetWidthDimension(breite, 14), breitenkuerzung), 0, 0);
    }
}

// ---- Article data and sizes --------------------------------------------------------------------------

std::int32_t TTesk3Element::Artikelname(TModellReihe m) {
    // The argument is the series the caller asks about, not the element's own. Outside the listed
    // series the answer is 0, so that the type code is not read as one of another series.
    return kArtikelnameSerien.Contains(static_cast<int>(m)) ? Art() : 0;
}
TFarbe TTesk3Element::Farbe() {
    return static_cast<TFarbe>(Row().Farbe());
}
TFarbe TTesk3Element::Aussenfarbe() {
    return static_cast<TFarbe>(Row().Aussenfarbe());
}
TFront TTesk3Element::Front() {
    return static_cast<TFront>(Row().Front());
}
std::int32_t TTesk3Element::BreiteN() {
    // The custom width is in mm and is cut down to whole centimetres: 1234 gives 123.
    return custombreite > 0 ? custombreite / 10 : Row().BreiteN();
}
std::int32_t TTesk3Element::TiefeN() {
    return Row().TiefeN();
}
std::int32_t TTesk3Element::Tiefe2N() {
    // A second depth of 0 means that the article has none, so both sides then report the same
    // depth.
    const std::int32_t tiefe2 = GetOverriddenSize(Row());
    return tiefe2 != 0 ? tiefe2 : TiefeN();
}
std::int32_t TTesk3Element::HoeheN() {
    return Row().HoeheN();
}
std::int32_t TTesk3Element::Breite() {
    // Without a custom width this measures the box of the built mesh, so the answer belongs to the
    // last build and already contains the width cut made there.
    return custombreite > 0 ? custombreite : CheckedRound(BBoxMesh.maxX - BBoxMesh.minX);
}

std::int32_t TTesk3Element::Maximale_Breite() {
    // Breite() comes from the shortened mesh, so adding the shortening gives back the width the
    // unit can have at most.
    if (custombreite <= 0) return CheckedAdd(Breite(), breitenkuerzung);
    switch (Art()) {
        case Tesk3Art::kMassregal:
        case Tesk3Art::kMassregal2:
            // A made-to-measure shelf can be as wide as its catalogue row, 90 cm giving 900 mm,
            // but not wider.
            return CheckedMul<std::int32_t>(Row().BreiteN(), 10);
        case Tesk3Art::kPassblende:
            return 590;
        case Tesk3Art::kPlatzhalter:
            return kPlatzhalterMaxBreite;
        default:
            // Types without a custom range answer 0, the same value Tesk3MinimaleBreite gives
            // them.
            return 0;
    }
}

std::int32_t TTesk3Element::Minimale_Breite() {
    return Tesk3MinimaleBreite(Art(), custombreite);
}

// Shared with TMirekElement, hence a free function over type and width. Without a custom width
// there is no lower limit to report, and the answer is 0 whatever the type.
std::int32_t Tesk3MinimaleBreite(std::uint8_t art, std::int32_t custombreite) {
    if (custombreite <= 0) return 0;
    switch (art) {
        case Tesk3Art::kMassregal:
        case Tesk3Art::kMassregal2:
            return 200;
        case Tesk3Art::kPassblende:
            return 40;
        case Tesk3Art::kPlatzhalter:
            return kPlatzhalterMinBreite;
        default:
            return 0;
    }
}

std::int32_t TTesk3Element::Tiefe1() {
    return CheckedSub(RowTiefe(), tiefenkuerzung);
}
std::int32_t TTesk3Element::Tiefe2() {
    const std::uint8_t art = Art();
    // On the sloped types the second side has a depth of its own in the row, and the depth
    // shortening applies to it just as to the first side.
    if (art == Tesk3Art::kSchraegschrank || art == Tesk3Art::kSchraegschrankteil)
        return CheckedSub<std::int32_t>(Row().Tiefe2(), tiefenkuerzung);
    return Tiefe1();
}

std::int32_t TTesk3Element::Tiefe1old() {
    std::int32_t tiefe = Tiefe1();
    const float gier = GetNextPos().gier;
    // An exact comparison, so the panel is added for a quarter turn in either direction and for no
    // other angle.
    if (gier != 90.0f && gier != -90.0f) return tiefe;
    const TElement next = Next();
    if (ElementIsEmpty(next)) return tiefe;
    // An end panel that follows round the corner lies against the depth of this unit and lengthens
    // it: 600 with a panel 16 wide gives 616. Any other neighbour leaves the depth alone.
    if (TMorvelElement* panel = GetElementObjectOrNull(next); panel && panel->IsAbschlusseite())
        tiefe = CheckedAdd(tiefe, panel->Breite());
    return tiefe;
}
std::int32_t TTesk3Element::Tiefe2old() {
    return Tiefe1old();
}

// With a box from -50 to 2000 the height is 2000, not 2050; with one from 100 to 2000 it is 1900.
std::int32_t TTesk3Element::Hoehe() {
    // Shortened below the floor, the box still counts from the floor. Only read: the rows ask this on
    // every frame, and the box is part of the plan.
    return CheckedRound(BBox3D.maxY - std::max(BBox3D.minY, 0.0f));
}

std::int32_t TTesk3Element::UngekuerzteHoehe() {
    // Hoehe() measures the mesh as it was built, so the cut to add back is gebauteHoehenkuerzung
    // and not the present MeshHoehenkuerzung(), which may have changed since that build.
    return CheckedAdd(Hoehe(), gebauteHoehenkuerzung);
}

// ---- Hints and texts ---------------------------------------------------------------------------------

std::string TTesk3Element::Hintstring1() {
    // The short type text in brackets; one that has no text adds nothing, one that is bracketed ("(X)")
    // keeps its own brackets.
    const std::string kuerzel = Tesk3TypKuerzel(Row().Ausfuehrung(), false);
    // The empty text has to leave here, because front() on an empty string is undefined. After
    // that "X" and "(X)" both end up as "name (X)".
    if (kuerzel.empty()) return SArtikelname();
    if (kuerzel.front() == '(') return SArtikelname() + " " + kuerzel;
    return SArtikelname() + " (" + kuerzel + ")";
}
std::string TTesk3Element::Hintstring2() {
    const TTesk3DataEntry& row = Row();
    if (row.TuerenAnzahl() == 0) return {};
    return CodeText(kTesk3TuerenAnzahlen, row.TuerenAnzahl()) + " (" +
           CodeText(kTesk3TuerenArten, row.TuerenArt()) + ")";
}
std::string TTesk3Element::Hintstring3() {
    return Farbstring() + "/" + CodeText(kFrontNamen, Row().Front());
}
std::string TTesk3Element::Hintstring4() {
    const TTesk3DataEntry& row = Row();
    const std::int32_t tiefe2 = GetOverriddenSize(row);
    // One depth is shown plainly, as "60"; two are shown as a bracketed pair, "(60/40)".
    const std::string tiefe = tiefe2 == 0
                                  ? std::to_string(row.TiefeN())
                                  : "(" + std::to_string(row.TiefeN()) + "/" + std::to_string(tiefe2) + ")";
    // BreiteN() rather than the row's width, so the hint shows a custom width, whereas height and
    // depth come straight from the row.
    return MasseHinweis(BreiteN(), row.HoeheN(), tiefe);
}
std::string TTesk3Element::Hintstring5() {
    return SBeschreibung();
}

std::string TTesk3Element::Farbstring() {
    const TTesk3DataEntry& row = Row();
    std::string text = CodeText(kFarbNamen, row.Farbe() & 0x7F);
    // The outer colour is added when its byte differs from the body colour. The lookup masks off
    // the top bit, but the comparison takes the whole byte.
    if (row.Aussenfarbe() != row.Farbe()) text += "/" + CodeText(kFarbNamen, row.Aussenfarbe() & 0x7F);
    return text;
}

bool TTesk3Element::listed() {
    return Art() != Tesk3Art::kPlatzhalter;
}
std::string TTesk3Element::SModellnummer() {
    return std::string(Row().Modellnummer());
}
std::string TTesk3Element::SArtikelnummer() {
    return std::string(Row().Artikelnummer());
}
std::string TTesk3Element::SArtikelname() {
    return CodeText(kTesk3ElementArten, Art());
}
std::string TTesk3Element::SBeschreibung() {
    return CodeText(kTesk3Beschreibungen, Row().Beschreibung());
}
std::string TTesk3Element::SPictureFilename() {
    return "MINIATUREN\\DIALOG\\" + std::string(Row().Bildname());
}
std::string TTesk3Element::SGriffe() {
    return CodeText(kGriffNamen, Row().Griff());
}
std::int32_t TTesk3Element::Preis() {
    return Row().Preis();
}

// ---- Bed and luggage positions -------------------------------------------------------------------------

T3DObject TTesk3Element::GetBettPos() {
    // Types other than the two bed surrounds return this default pose unchanged, before any
    // luggage compartment is looked for.
    T3DObject pos;
    if (Art() == Tesk3Art::kBettueberbauTuerme)
        pos = Pose(328, 263, 0);
    else if (Art() == Tesk3Art::kBettueberbau)
        pos = Pose(24, static_cast<float>(GetDepthDimension(TiefeN(), 27) - 131), 0);
    else
        return pos;
    // A set with a single type: the search wants a set, and here just whether there is a hit
    // matters, not which slot it is in. With a compartment the bed of kBettueberbauTuerme moves
    // from z 263 to 375.
    TArtikelTypSet koffer;
    koffer.set(Tesk3Art::kKoffer);
    // The bed moves forward to make room for the luggage compartment behind it.
    if (FindNextSubElement(0, koffer) != 0) pos.Coord.z += 112.0f;
    return pos;
}

T3DObject TTesk3Element::GetKofferPos() {
    // Uses the same x as GetBettPos for each type, so bed and compartment stay in line. A change
    // to 328 or 24 has to be made in both methods.
    if (Art() == Tesk3Art::kBettueberbauTuerme) return Pose(328, 0, 0);
    if (Art() == Tesk3Art::kBettueberbau) return Pose(24, 0, 0);
    return T3DObject{};
}

// ---- Neighbours and kind -------------------------------------------------------------------------------

TElement TTesk3Element::LeftOfIt() {
    const TElement before = Before();
    TMorvelElement* element = ElementIsEmpty(before) ? nullptr : GetElementObjectOrNull(before);
    // Looks past one end panel to the unit behind it, and past one only. An empty reference, or
    // one without an element, is returned as it is.
    return element && element->IsAbschlusseite() ? element->Before() : before;
}
TElement TTesk3Element::RightOfIt() {
    const TElement next = Next();
    TMorvelElement* element = ElementIsEmpty(next) ? nullptr : GetElementObjectOrNull(next);
    return element && element->IsAbschlusseite() ? element->Next() : next;
}
bool TTesk3Element::Pointable() {
    return !IsAbschlusseite() && Art() != Tesk3Art::kDoppel;
}
bool TTesk3Element::KollisionsBehandlungErforderlich() {
    return Art() != Tesk3Art::kPassblende;
}
bool TTesk3Element::KollisionsSonderAnfBehandlungErforderlich() {
    return !IsAbschlusseite() && KollisionsBehandlungErforderlich();
}
bool TTesk3Element::IsAbschlusseite() {
    return kTesk3Abschlussseiten.Contains(Art());
}

// ---- Meshes ------------------------------------------------------------------------------------------

bool TTesk3Element::KetteHatKranz() const {
    // An element without a place in the plan has no chain to ask, so the test has to come before
    // the position is used as an index.
    if (ElementIsEmpty(ownPosition)) return false;
    return Kojen.Koje[ownPosition.Koje].Ketten[ownPosition.Kette].hatKranz;
}

std::uint8_t TTesk3Element::HoehenstufeNachbar(const TElement& nachbar) {
    // The step changes for a shelf alone: no neighbour, an element of another class or a type
    // outside kRegalNachbarArten gives the normal step with cornice.
    TTesk3Element* regal = Tesk3At(nachbar);
    if (!regal || !kRegalNachbarArten.Contains(regal->Art())) return kStufeMitKranz;
    // The shelf's front edge is its depth plus the user's shift: a shelf 550 deep and moved
    // forward by 50 stands flush with a unit 600 deep. The comparison is exact, so a shelf 1 mm
    // off already counts as not flush.
    const float vorne = static_cast<float>(regal->Tiefe1()) + regal->posModyUser.Coord.z;
    return vorne == static_cast<float>(Tiefe1()) ? kStufeRegalDavor : kStufeMitKranz;
}

void TTesk3Element::SetHoehenstufe(TTesk3DataEntry& row) {
    // In other series the row copy keeps the step from the catalogue.
    if (!kHoehenstufeSerien.Contains(static_cast<int>(Modellreihe))) return;
    const std::uint8_t art = row.Artikelname();
    const bool kranz = KetteHatKranz();
    // Rule A: the step follows the cornice alone.
    if (art == Tesk3Art::kBettueberbauTuerme || art == Tesk3Art::kBettueberbau ||
        kTesk3CustomArten.Contains(art)) {
        row.SetHoehenstufe(kranz ? kStufeMitKranz : kStufeOhneKranz);
        return;
    }
    // The first element of a chain has none before it, so it must not ask Before() for a
    // neighbour.
    const bool erstes = ownPosition.Pos < 2;
    const bool abschluss = kTesk3Abschlussseiten.Contains(art);
    // Rule C: an end panel takes the step of the unit before it.
    if (abschluss && row.Hoehenstufe() == kStufeVomVorgaenger && !erstes)
        if (const TTesk3Element* vorher = Tesk3At(Before())) row.SetHoehenstufe(vorher->Row().Hoehenstufe());
    // Rule B, after rule C: the cornice, and a shelf standing flush beside it (after an end panel,
    // before another unit of the second position kind).
    if (!kranz)
        row.SetHoehenstufe(kStufeOhneKranz);
    else if (abschluss)
        row.SetHoehenstufe(HoehenstufeNachbar(Next()));
    else if (row.Ausfuehrung() == 2 && !erstes)
        row.SetHoehenstufe(HoehenstufeNachbar(Before()));
    else
        row.SetHoehenstufe(kStufeMitKranz);
}

std::int32_t TTesk3Element::MeshHoehenkuerzung() {
    // The bed surrounds report no cut at all, whatever has been ordered, because their mesh is
    // built without one.
    return IstBettueberbau(Art()) ? 0 : hoehenkuerzung();
}

void TTesk3Element::UpdatePos3DBoundingbox() {
    TMorvelElement::UpdatePos3DBoundingbox();
    // For all other types the box from the base class stands; for the double unit it is replaced
    // below.
    if (Art() != Tesk3Art::kDoppel) return;
    // The move is one of the unit's own, so its room box takes it turned by the pose, as the mesh does.
    const DoppelVersatz v = DoppelVersatzVon(custombreite, Row());
    // Starts again from the mesh box, which BuildMeshes leaves unmoved even though it moves the
    // mesh. The shift comes before the pose because it is given in the unit's own axes: the other
    // way round, a turned unit would be moved along the axes of the room.
    BBox3D = BBoxMesh;
    BoundingboxTranslate(BBox3D, static_cast<float>(v.dx), 0.0f, static_cast<float>(v.dz));
    BoundingboxTransformByPose(BBox3D, pos3D);
}

TBoundingbox TTesk3Element::StehendeBox() {
    if (Art() != Tesk3Art::kDoppel) return TMorvelElement::StehendeBox();
    // Here the box stays where the builder put it, without the double unit's shift that
    // UpdatePos3DBoundingbox adds.
    TBoundingbox box = BBoxMesh;
    BoundingboxTransformByPose(box, pos3D);
    // The mesh box still contains the cut of the last build, so the top is corrected by the
    // difference: built with 200 and now at 50, the box grows by 150.
    box.maxY += static_cast<float>(gebauteHoehenkuerzung - MeshHoehenkuerzung());
    return box;
}

void TTesk3Element::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    TMorvelElement::BuildMeshes();
    MeshClear(*ElementMesh);
    TLampenPos lampen;
    // Lamps are asked for only when the element has a place, since the query needs its bay and
    // chain. In all other cases the positions are cleared explicitly.
    if (kLampenSerien.Contains(static_cast<int>(Modellreihe)) && !ElementIsEmpty(ownPosition))
        lampen = ElementsHooks().KranzElementLampen(ownPosition.Koje, ownPosition.Kette, ownPosition);
    else
        ElementsHooks().LampenPosClear(lampen);

    // A private copy: the custom width and the height step are written into it for this build,
    // while the catalogue row is shared by all elements of the article.
    TTesk3DataEntry row = Row();
    const std::uint8_t art = row.Artikelname();
    MeshCuts cuts{.tiefenkuerzung = tiefenkuerzung,
                  .breitenkuerzung = breitenkuerzung,
                  .hoehenkuerzung = MeshHoehenkuerzung(),
                  .sockelkuerzung = sockelkuerzung};
    if (IstBettueberbau(art)) {
        // The height cut is already 0 for these types through MeshHoehenkuerzung, so the plinth
        // cut is the one that remains.
        cuts.tiefenkuerzung = cuts.breitenkuerzung = 0;
    } else if (kTesk3CustomArten.Contains(art)) {
        // Without a custom width the article keeps its catalogue width.
        if (custombreite > 0) {
            // Both widths of the row are set together, 1234 mm giving 123 cm and 1234 mm, because
            // the row carries the same size in two units.
            row.SetBreiteN(Fit16(custombreite / 10));
            row.SetBreite(Fit16(custombreite));
        }
        // The custom-width types are not narrowed further, whether or not a custom width is set.
        cuts.breitenkuerzung = 0;
    }
    // Has to run before the mesh builder, which receives the step through the row copy.
    SetHoehenstufe(row);

    // The builder writes its extent into this box and UpdatePos3DBoundingbox turns it into the
    // room box, so clear, build and update keep this order.
    BoundingboxClear(BBoxMesh);
    const ElementMeshArgs args{theZubehoer.get(), static_cast<float>(offenheit), DoorsShown, Propertys};
    ElementsHooks().BuildTesk3ArticleMesh(*ElementMesh, row, lampen, args, cuts, BBoxMesh);
    UpdatePos3DBoundingbox();
    ElementsHooks().Mesh2DTesk3Article(*Element2DMesh, row, SArtikelnummer(), sonder.any(), tiefenkuerzung,
                                       breitenkuerzung);
    if (art == Tesk3Art::kDoppel) {
        const DoppelVersatz v = DoppelVersatzVon(custombreite, row);
        // The move comes after both builders, since each places its result without it. BBoxMesh is
        // not moved along; UpdatePos3DBoundingbox applies the same offset to the room box by
        // itself.
        MeshTranslate(*ElementMesh, v.dx, 0, v.dz);
        Mesh2DTransform(*Element2DMesh, static_cast<float>(v.dx), static_cast<float>(v.dz), 0.0f);
    }
    // Sub-elements are rebuilt with their parent, each by its own class; empty slots are skipped.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->BuildMeshes();
}

}  // namespace kv
