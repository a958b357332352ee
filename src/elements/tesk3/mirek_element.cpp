// The Mirek element: its option codes, its answers from the Tesk3 row, its meshes and its record.
#include "elements/tesk3/mirek_element.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/text/text_join.h"
#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "catalogue_texts.h"
#include "elements/articles/article_lines.h"
#include "elements/core/element_globals.h"
#include "elements/core/element_record.h"
#include "elements/core/elements_hooks.h"
#include "elements/general/data_element_lines.h"
#include "elements/tesk3/tesk3_element.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// How a code rule picks among its codes.
enum class CodeNach : std::uint8_t {
    Fest,         // the one code
    Front,        // front A, front B
    Tueren,       // one per door-count group
    TuerenFront,  // front A and front B per door-count group
    Breite,       // one per width group
};

// Twelve slots hold the longest list, six door groups times two fronts. A shorter list leaves its
// remaining slots as empty views, so an index past the listed codes reads as "no code" instead of
// running out of the array.
struct MirekCodeRegel {
    std::uint8_t kind;
    CodeSet arten;
    CodeNach nach;
    std::array<std::string_view, 12> codes;
};

// The option codes by kind and type; a combination not listed has none.
constexpr MirekCodeRegel kMirekCodes[] = {
    {1, {2}, CodeNach::Front, {"8P27", "8P37"}},
    {1, {3, 45, 46, 47}, CodeNach::Front, {"8P28", "8P38"}},
    {1,
     {4, 56},
     CodeNach::TuerenFront,
     {"8P21", "8P31", "8P22", "8P32", "8P23", "8P33", "8P24", "8P34", "8P25", "8P35", "8P26", "8P36"}},
    {2, {2}, CodeNach::Fest, {"8P07"}},
    {2, {3, 45, 46}, CodeNach::Fest, {"8P08"}},
    {2, {4}, CodeNach::Fest, {"8P09"}},
    {2, {47}, CodeNach::Breite, {"8P72", "8P73", "8P74"}},
    {2, {56}, CodeNach::Tueren, {"8P01", "8P02", "8P03", "8P04", "8P05", "8P06"}},
    {4, {2}, CodeNach::Fest, {"8P47"}},
    {4, {3, 45, 46}, CodeNach::Fest, {"8P48"}},
    {4, {4}, CodeNach::Fest, {"8P41"}},
    {4, {47}, CodeNach::Breite, {"8P82", "8P83", "8P84"}},
    {4, {56}, CodeNach::Tueren, {"8P41", "8P42", "8P43", "8P44", "8P45", "8P46"}},
    {5,
     {56},
     CodeNach::TuerenFront,
     {"8P51", "8P61", "8P52", "8P62", "8P53", "8P63", "8P54", "8P64", "8P55", "8P65", "8P56", "8P66"}},
    {6, {2, 3, 4, 45, 46, 47, 56}, CodeNach::Fest, {"8P70"}},
    // Only the one- and two-door group has a side bevel.
    {8, {56}, CodeNach::TuerenFront, {"8P50", "8P60"}},
};

// The door-count group: 2 or 3, 12, 19, 20, 21, 22; -1 for another code.
int TuerenGruppe(std::uint8_t tuerenAnzahl) {
    // Turns the sparse door codes into a dense index 0 to 5, in the order in which the Tueren and
    // TuerenFront lists are written. A new group needs a slot in those lists as well.
    switch (tuerenAnzahl) {
        case 2:
        case 3:
            return 0;
        case 12:
            return 1;
        case 19:
            return 2;
        case 20:
            return 3;
        case 21:
            return 4;
        case 22:
            return 5;
        default:
            return -1;
    }
}

// The width group (cm) of the type-47 articles; -1 for another width.
int BreitenGruppe(std::int32_t breiteN) {
    struct Breite {
        std::int32_t cm;
        int gruppe;
    };
    // Exact widths, not ranges: 189 and 190 are both in group 0, but 191 matches nothing and gives
    // -1. A new article width has to be entered here before its type-47 option codes can be found.
    constexpr Breite breiten[] = {{136, 0}, {181, 0}, {189, 0}, {190, 0}, {201, 0}, {209, 0},
                                  {210, 0}, {225, 1}, {226, 1}, {234, 1}, {270, 1}, {279, 1},
                                  {300, 1}, {309, 1}, {315, 1}, {335, 2}, {344, 2}};
    for (const Breite& b : breiten)
        if (b.cm == breiteN) return b.gruppe;
    return -1;
}

// Whatever is neither 1 nor 178 counts as front B, an unknown front code included, so a front
// never leads to "no code" by itself.
bool FrontA(std::uint8_t front) {
    return front == 1 || front == 178;
}

// The shelves one accessory of a name code (+109) holds, each shortened with its carcass.
struct MirekKuerzungsZeile {
    CodeSet namen;
    std::int32_t faktor;
};
// The name sets do not overlap, so the order of the lines does not matter. A name code that stands
// in none of them counts as an accessory without shortening.
constexpr MirekKuerzungsZeile kMirekKuerzungsFaktoren[] = {
    {{9, 10, 47, 48}, 1}, {{78}, 2}, {{79}, 3}, {{80}, 4}, {{81}, 5},
};

// The side bevels on the right that are corner types: booked as the back bevel, never refused.
constexpr CodeSet kEckArten = {2, 3, 40, 45, 46};

// Both codes fall into group 0 of TuerenGruppe and so share their option codes. They differ in the
// side on which Abschraegen_Seitlich refuses the bevel.
constexpr std::uint8_t kTuerenLinksOffen = 2;
constexpr std::uint8_t kTuerenRechtsOffen = 3;

// Sets x, z and the turn; the other members keep the defaults of T3DObject.
T3DObject Pose(std::int32_t x, float z, float gier) {
    T3DObject pose;
    pose.Coord.x = static_cast<float>(x);
    pose.Coord.z = z;
    pose.gier = gier;
    return pose;
}

// The value is clamped before the cast because a bare cast would wrap: 40000 becomes 32767 here,
// not -25536.
std::int16_t Fit16(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// Finds the rule for kind and type, then computes a slot in its code list. The first matching rule
// ends the search even when it yields no code. No kind and type pair stands in two rules of the
// table; keep it so, or the later one would never be reached.
std::string_view MirekCodeText(std::uint8_t kind, std::uint8_t art, std::uint8_t tuerenAnzahl,
                               std::uint8_t front, std::int32_t breiteN) {
    for (const MirekCodeRegel& regel : kMirekCodes) {
        if (regel.kind != kind || !regel.arten.Contains(art)) continue;
        const int frontB = FrontA(front) ? 0 : 1;
        int platz = -1;
        switch (regel.nach) {
            case CodeNach::Fest:
                platz = 0;
                break;
            case CodeNach::Front:
                platz = frontB;
                break;
            case CodeNach::Tueren:
                platz = TuerenGruppe(tuerenAnzahl);
                break;
            case CodeNach::TuerenFront:
                platz = TuerenGruppe(tuerenAnzahl);
                // Front A and front B alternate within each door group. Kind 1, type 56, door code
                // 19 and front 178 give group 2, slot 4 and "8P23"; front B takes slot 5, "8P33".
                // The largest slot is 2 * 5 + 1 = 11, the last of the array. The -1 of an unknown
                // door code must not be doubled, hence the test.
                if (platz >= 0) platz = 2 * platz + frontB;
                break;
            case CodeNach::Breite:
                platz = BreitenGruppe(breiteN);
                break;
        }
        // There are two ways to "no code": a negative slot, and a slot beyond the listed codes.
        // Kind 8 with door code 12 gives group 1 and slot 2 for front A, which its list of two
        // leaves empty.
        return platz < 0 ? std::string_view() : regel.codes[static_cast<std::size_t>(platz)];
    }
    return {};
}

std::int32_t FindMirekEntryByName(std::string_view code, std::uint8_t kind) {
    // The option table counts from 1, which leaves 0 free as "not found". Searching downward means
    // that of several rows with the same code and kind the one with the highest index wins.
    for (std::int32_t i = SonderDataArray.Count(); i >= 1; --i) {
        const TDataElementSonderEntry& row = SonderDataArray[i];
        if (row.Art() == kind && row.Artikelnummer() == code) return i;
    }
    return 0;
}

// Works in two steps: the row's data give a code text, and the text gives the option number. A
// result of 0 therefore means either that the article has no code of this kind or that the option
// table has no row for the code.
std::int32_t MirekModellCode(std::uint8_t kind, std::int32_t artikelIndex) {
    const TTesk3DataEntry& row = Tesk3DataArray[artikelIndex];
    const std::string_view code =
        MirekCodeText(kind, row.Artikelname(), row.TuerenAnzahl(), row.Front(), row.BreiteN());
    // The empty code is caught before the search, since it would match an option row of this kind
    // whose own text is empty.
    return code.empty() ? 0 : FindMirekEntryByName(code, kind);
}

// ---- Construction --------------------------------------------------------------------------------------

TMirekElement::TMirekElement(std::int32_t arrayIndex, std::int32_t customBreite, const TElement& ownPos)
    : TDataElement((static_cast<void>(Tesk3DataArray[arrayIndex]), arrayIndex), TMRZenta6, ownPos,
                   FremdeTabelle{}) {
    // The width and the accessory list have to be in place before the build, because BuildMeshes
    // reads both.
    custombreite = customBreite;
    theZubehoer = std::make_unique<CZubehoerTesk3>();
    // During construction this call reaches the BuildMeshes of this class, even if a class derived
    // from it overrides the method.
    BuildMeshes();
}

std::unique_ptr<TMorvelElement> CreateMirekElement(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t) {
    // The user's height, the unnamed last parameter, is not used: the height of a Mirek element
    // comes from its row.
    return std::make_unique<TMirekElement>(katalogIndex, userBreite, at);
}

const TTesk3DataEntry& TMirekElement::Tesk3Row() const {
    // Looked up on each call rather than stored, so the answer follows indexID when a loaded
    // record changes it.
    return Tesk3DataArray[indexID];
}

// ---- Record ------------------------------------------------------------------------------------------

bool TMirekElement::save(TFile& f) {
    // The version byte comes first because load decides by it how to read the rest. If it cannot
    // be written, the record is not started.
    return f.PutByte(kMirekElementVersion) && TDataElement::save(f);
}

bool TMirekElement::load(TFile& f) {
    // Version 0 and versions above the current one are turned away before any of the record is
    // read.
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kMirekElementVersion) return false;
    if (!TDataElement::load(f)) return false;
    // The -1 fails the "greater than 0" test in BuildMeshes, so the element is built with the
    // width of its catalogue row.
    if (version == 1) custombreite = -1;
    // The old width in cm stands behind the base record, so it can be read only after
    // TDataElement::load has consumed that record.
    if ((version == 2 || version == 3) && !LoadBreiteInCm(f, custombreite)) return false;
    // Comes last because the check needs both the article and the accessories from the record.
    ValidateZubehoer();
    return true;
}

// ---- Sub-elements and position -------------------------------------------------------------------------

std::int32_t TMirekElement::FindNextSubElement(std::int32_t from, const TArtikelTypSet& setOfWhat) {
    // Slots count from 1 up to and including SubElementCount. The first hit ends the search,
    // whereas TTesk3Element::FindNextSubElement goes on and returns the last one.
    for (std::int32_t i = std::max(from, 1); i <= SubElementCount; ++i) {
        const TMorvelElement* sub = SubElements[i].get();
        // A slot can be empty, and a sub-element's index need not be a row of the Tesk3 table.
        // Both are skipped before the table is indexed.
        if (!sub || !Tesk3DataArray.HasRow(sub->indexID)) continue;
        const std::size_t art = Tesk3DataArray[sub->indexID].Artikelname();
        // The bound is tested before the bit, so a type code larger than the set counts as not
        // contained.
        if (art < setOfWhat.size() && setOfWhat.test(art)) return i;
    }
    return 0;
}

T3DObject TMirekElement::GetNextPosElement() {
    const TTesk3DataEntry& row = Tesk3Row();
    // The step of a straight unit: the table width for the row's width in cm, less the width
    // shortening. It is worked out before the switch but used for the straight types listed below
    // alone.
    const std::int32_t standard = CheckedSub(GetWidthDimension(row.BreiteN(), 14), breitenkuerzung);
    switch (row.Artikelname()) {
        case Tesk3Art::kBegehbarerEckschrank:
        case Tesk3Art::kEckschrank2trg:
            // The next element starts at the end of the second leg and is turned by -90 degrees,
            // so the row continues along the other wall. The user's own z shift is carried over to
            // it.
            return Pose(row.Breite(), static_cast<float>(row.Breite2()) + posModyUser.Coord.z, -90);
        case Tesk3Art::kAnpassEckeLinks: {
            T3DObject next = Tesk3NextPos(row, *this);
            // For this type Tesk3NextPos leaves the user's z shift out, unlike for the other
            // corner types, so it is added here. Adding it there as well would count it twice.
            next.Coord.z += posModyUser.Coord.z;
            return next;
        }
        case Tesk3Art::kEckschrank2trg4Schub:
        case Tesk3Art::kRegalteil:
        case Tesk3Art::kRegalTV2:
        case Tesk3Art::kSchubkastenschrank:
        case Tesk3Art::kTuerregal:
            // These types differ from Tesk3NextPos: there kEckschrank2trg4Schub turns the corner,
            // the shelves step by the row's plain width, and kSchubkastenschrank ignores the
            // shortening.
            return Pose(standard, 0, 0);
        default:
            // Types 2, 40, 8 and 41 step as the Tesk3 element of series 64 does.
            return Tesk3NextPos(row, *this);
    }
}

// ---- Article lines -------------------------------------------------------------------------------------

std::int32_t MirekKuerzungsFaktor(std::uint8_t zubehoername) {
    for (const MirekKuerzungsZeile& z : kMirekKuerzungsFaktoren)
        if (z.namen.Contains(zubehoername)) return z.faktor;
    return 0;
}

void TMirekElement::FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                    std::int32_t anzahl) {
    if (!listed()) return;
    // Every row the lines read first, so that a row the catalogue lacks stops the element before it
    // has added half of its lines.
    for (std::int32_t i = 1; i <= Sonder.count; ++i)
        static_cast<void>(SonderDataArray[Sonder.entries[i].option]);
    // Walks the same groups as the accessory loop further down, so each row that loop needs has
    // been read once before the first line is added.
    ForEachZubGruppe(*theZubehoer,
                     [](std::int32_t zubRow, std::int32_t) { static_cast<void>(DataZubArray[zubRow]); });

    const TTesk3DataEntry& row = Tesk3Row();
    ArticleListAdd(list);
    FillArticleListItem(list, haserror, anzahl);
    {
        // The reference lives in a block of its own, so that it cannot be used once further lines
        // have been added to the list.
        TArticleListItem& line = ArticleListLastAdded(list);
        // The row gives centimetres and the line texts want millimetres: a width of 225 becomes
        // 2250.
        const std::int32_t h = CheckedMul<std::int32_t>(HoeheN(), 10);
        const std::int32_t w = CheckedMul<std::int32_t>(BreiteN(), 10);
        const std::int32_t d = CheckedMul<std::int32_t>(TiefeN(), 10);
        const std::string farbe = FarbText(row.Farbe());
        const std::string front = FrontText(row.Front());
        const std::string beschreibung = SBeschreibung();
        line.series = Modellreihe;  // 64, the series the element carries, never its row's 7
        FillRowMasse(line, row);
        line.name = Cp1252ToUtf8(row.Kennung());
        line.kindName = DeutschText(kTesk3ElementArten, Art());
        line.longText = JoinPresent({{"", beschreibung},
                                     {"; ", HoeheBreiteTiefeText(h, w, d)},
                                     {"; ", LabelText(ArtikelLabel::Farbe) + ":" + farbe},
                                     {";", LabelText(ArtikelLabel::Frontauflage) + ":" + front}});
        // The order is width, height, depth here, but height, width, depth in the long text above.
        // Mind this when changing one of the two calls.
        line.text =
            JoinPresent({farbe, FormatDimensions(w, h, d, CheckedMul<std::int32_t>(Tiefe2N(), 10))}, "; ");
        line.extraText = JoinPresent({front, beschreibung}, "; ");
        line.unitPrice = row.Preis();
        line.calcFactorIndex = CF_Mirek;
    }
    // The requests' lines follow the main line directly and stand before the accessories.
    SonderArticleLines(Sonder, list, flag, haserror);

    // The accessories, each followed by the shortenings its shelves need.
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t n) {
        const TDataZubArrayEntry& zub = DataZubArray[zubRow];
        TArticleListItem& line = AddDataZubLine(list, zub, n, haserror);
        line.longText = DataZubLangtext(zub);
        line.dimensionText = DataZubBeschreibung(zub, "; ");
        line.calcFactorIndex = CF_ZubMontiert;
        line.pictureFile = MiniaturenPfad() + CatRecordArtikelnummer(zub) + ".bmp";
        // The shelves per piece are multiplied by the number of merged pieces: name code 80 has
        // factor 4, so three of them ask for 12 shortenings. Factor 0 skips the call.
        const std::int32_t faktor = MirekKuerzungsFaktor(zub.Zubehoername());
        if (faktor > 0) SonderKuerzungLines(Sonder, list, CheckedMul<std::int32_t>(faktor, n), haserror);
    });
}

// ---- Article data and sizes --------------------------------------------------------------------------

std::int32_t TMirekElement::Artikelname(TModellReihe m) {
    // Depends on the series the caller asks about, not on the row: another series gets 0, so the
    // type code is not mistaken for one of its own.
    return m == TMRMirek ? Art() : 0;
}
TFarbe TMirekElement::Farbe() {
    return static_cast<TFarbe>(Tesk3Row().Farbe());
}
TFront TMirekElement::Front() {
    return static_cast<TFront>(Tesk3Row().Front());
}
std::int32_t TMirekElement::BreiteN() {
    return Tesk3Row().BreiteN();
}
std::int32_t TMirekElement::TiefeN() {
    return Tesk3Row().TiefeN();
}
std::int32_t TMirekElement::Tiefe2N() {
    return Tesk3Row().TiefeN();
}
std::int32_t TMirekElement::HoeheN() {
    return Tesk3Row().HoeheN();
}
std::int32_t TMirekElement::Breite() {
    return CheckedMul<std::int32_t>(Tesk3Row().BreiteN(), 10);
}
std::int32_t TMirekElement::Maximale_Breite() {
    return CheckedAdd(Breite(), breitenkuerzung);
}
std::int32_t TMirekElement::Minimale_Breite() {
    return Tesk3MinimaleBreite(Art(), custombreite);
}
std::int32_t TMirekElement::Tiefe1() {
    return CheckedSub(CheckedMul<std::int32_t>(Tesk3Row().TiefeN(), 10), tiefenkuerzung);
}
std::int32_t TMirekElement::Tiefe2() {
    return Tiefe1();
}
std::int32_t TMirekElement::Tiefe1old() {
    // Unlike TTesk3Element::Tiefe1old, this does not add the width of an end panel that follows
    // round a corner.
    return Tiefe1();
}
std::int32_t TMirekElement::Tiefe2old() {
    return Tiefe1();
}
std::int32_t TMirekElement::Hoehe() {
    // Computed from the row and HK_HK, without looking at the mesh. The mesh itself is cut by
    // hoehenkuerzung(), so its height can differ from this answer.
    return CheckedSub(CheckedMul<std::int32_t>(Tesk3Row().HoeheN(), 10), HK_HK);
}

std::int32_t TMirekElement::UngekuerzteGroesse(std::uint8_t kind) {
    const TTesk3DataEntry& row = Tesk3Row();
    // Any kind other than the height gets the row's depth in millimetres. The shortenings are left
    // out on purpose here: this is the size before any cut.
    return kind == SonderArt::kHoehe ? CheckedMul<std::int32_t>(row.HoeheN(), 10) : row.Tiefe();
}

// ---- Hints and texts ---------------------------------------------------------------------------------

std::string TMirekElement::Hintstring1() {
    return SArtikelname();
}
std::string TMirekElement::Hintstring2() {
    const std::uint8_t tueren = Tesk3Row().TuerenAnzahl();
    return tueren == 0 ? std::string() : CodeText(kTesk3TuerenAnzahlen, tueren);
}
std::string TMirekElement::Hintstring3() {
    const TTesk3DataEntry& row = Tesk3Row();
    // The top bit of the colour byte is masked off before the lookup, so 133 and 5 give the same
    // name.
    return CodeText(kFarbNamen, row.Farbe() & 0x7F) + "/" + CodeText(kFrontNamen, row.Front());
}
std::string TMirekElement::Hintstring4() {
    const TTesk3DataEntry& row = Tesk3Row();
    return MasseHinweis(row.BreiteN(), row.HoeheN(), std::to_string(row.TiefeN()));
}

bool TMirekElement::listed() {
    return !memberOfSet && Art() != Tesk3Art::kPlatzhalter;
}
std::string TMirekElement::SModellnummer() {
    return std::string(Tesk3Row().Modellnummer());
}
std::string TMirekElement::SArtikelnummer() {
    return std::string(Tesk3Row().Artikelnummer());
}
std::string TMirekElement::SArtikelname() {
    return CodeText(kTesk3ElementArten, Art());
}
std::string TMirekElement::SBeschreibung() {
    return CodeText(kTesk3Beschreibungen, Tesk3Row().Beschreibung());
}
std::string TMirekElement::SPictureFilename() {
    return {};
}
std::string TMirekElement::SGriffe() {
    return CodeText(kGriffNamen, Tesk3Row().Griff());
}
std::int32_t TMirekElement::Preis() {
    return Tesk3Row().Preis();
}
std::string TMirekElement::MiniaturenPfad() {
    return "MINIATUREN\\DIALOG-ZUB\\";
}

// ---- Meshes ------------------------------------------------------------------------------------------

std::int32_t TMirekElement::MeshHoehenkuerzung() {
    return hoehenkuerzung();
}

void TMirekElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    // The base class builds first; the mesh is then emptied and filled again from the row.
    TMorvelElement::BuildMeshes();
    MeshClear(*ElementMesh);
    TLampenPos lampen;
    // The lamp positions stay cleared: a Mirek element does not ask for cornice lamps as
    // TTesk3Element::BuildMeshes does.
    ElementsHooks().LampenPosClear(lampen);
    // A copy, because the widths set below are meant for this element's build and must not reach
    // the shared catalogue row.
    TTesk3DataEntry row = Tesk3Row();
    const std::uint8_t art = row.Artikelname();
    if (art == Tesk3Art::kMassregal || art == Tesk3Art::kPlatzhalter) {
        if (custombreite > 0) {
            // The row holds its width twice, in cm and in mm, and both are set together. A custom
            // width of 1234 gives 123 cm, rounded down, and 1234 mm.
            row.SetBreiteN(Fit16(custombreite / 10));
            row.SetBreite(Fit16(custombreite));
        } else {
            // Without a custom width the millimetres are derived from the row's centimetres, so
            // that the two widths agree: 90 becomes 900.
            row.SetBreite(Fit16(CheckedMul<std::int32_t>(row.BreiteN(), 10)));
        }
    }
    // The builder below fills this box and UpdatePos3DBoundingbox uses the result, so clearing,
    // building and updating have to stay in this order.
    BoundingboxClear(BBoxMesh);
    const ElementMeshArgs args{theZubehoer.get(), static_cast<float>(offenheit), DoorsShown, Propertys};
    const MeshCuts cuts{.tiefenkuerzung = tiefenkuerzung,
                        .breitenkuerzung = breitenkuerzung,
                        .hoehenkuerzung = MeshHoehenkuerzung(),
                        .sockelkuerzung = sockelkuerzung};
    ElementsHooks().BuildTesk3ArticleMesh(*ElementMesh, row, lampen, args, cuts, BBoxMesh);
    UpdatePos3DBoundingbox();
    ElementsHooks().Mesh2DTesk3Article(*Element2DMesh, row, SArtikelnummer(), Sonder.count > 0,
                                       tiefenkuerzung, breitenkuerzung);
    // The sub-elements come last and build their own meshes through the virtual call; empty slots
    // are passed over.
    for (std::int32_t i = 1; i <= SubElementCount; ++i)
        if (SubElements[i]) SubElements[i]->BuildMeshes();
}

// ---- Special manufacture -----------------------------------------------------------------------------

std::int32_t TMirekElement::GetSonderNummer(std::uint8_t kind) {
    return MirekModellCode(kind, indexID);
}

bool TMirekElement::Abschraegen_Seitlich(bool, bool verdraengen, float, float, TLiRe r,
                                         TKettenFehlerSet& errorCodeSet) {
    const std::uint8_t art = Art();
    const std::uint8_t tueren = Tesk3Row().TuerenAnzahl();
    // Corner types get the back bevel on their right side only. On the left they are treated like
    // any other type and need a side bevel option.
    const bool eckeRechts = r == LRRechts && kEckArten.Contains(art);
    const std::int32_t option =
        GetSonderNummer(eckeRechts ? SonderArt::kAbschraegungHinten : SonderArt::kAbschraegungSeitlich);
    if (option == 0) {
        errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
        return false;
    }
    // The conditional splits by side: on the left door code 2 refuses, on the right door code 3,
    // except for the corner types. They escape this door test, but not the test for a missing
    // option above.
    const bool abgelehnt =
        r == LRLinks ? tueren == kTuerenLinksOffen : !eckeRechts && tueren == kTuerenRechtsOffen;
    if (abgelehnt) {
        errorCodeSet.Include(TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege);
        return false;
    }
    // Both values are kept because the displacement below changes them before it is known whether
    // the new option can be added. If AddSonder refuses, they are put back.
    const TSonderAnf vorher = Sonder;
    const std::int32_t hkSchH = HK_SCH_H;
    // The back bevel to be displaced leaves the list and its height is zeroed in the same step, so
    // that the update does not count a bevel that is gone.
    if (verdraengen) {
        SonderRemoveKind(Sonder, SonderArt::kAbschraegungHinten);
        HK_SCH_H = 0;
        UpdateHoehenSonder();
    }
    if (!AddSonder(Sonder, option, 0, 0)) {
        Sonder = vorher;
        HK_SCH_H = hkSchH;
        return false;
    }
    // The heights depend on the list of requests, so they are worked out again once the new option
    // is in it.
    UpdateHoehenSonder();
    return true;
}

}  // namespace kv
