// The Tolva2 element (and the Brisal and Hamor elements): its row, its place in the chain, its article
// lines and its meshes.
#include "elements/general/tolva2_element.h"

#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/elements_hooks.h"
#include "elements/zubehoer/zub_element.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// Supplies what the shared catalogue element needs to know about the Tolva2 table: row access, the
// step to the next element, the article texts and the mesh builders. The constructor reads the
// series from the row, creates the accessory list and then builds the meshes. Later the row's
// series selects one of two text layouts for the main line, and series and kind together select
// its calculation factor. The Brisal and Hamor creators run the same code and differ only in the
// class they create.
constexpr SixLanguageRow kFrontLabel = {"Front", "Front", "Front", "façade", "front", "Front"};
// Ends in a backslash because file names are appended to it directly.
constexpr std::string_view kBilderOrdner = "MINIATUREN\\TOLVA2\\";

// The fields of the Tolva2 row that only this class reads.
std::uint8_t SchubkastenCode(const TTolva2DataEntry& row) {
    return row.Code123();
}
std::uint8_t FachbodenCode(const TTolva2DataEntry& row) {
    return row.Code124();
}

std::string Beschreibung(const TTolva2DataEntry& row) {
    return CodeText(kTolva2Beschreibungen, row.Beschreibung());
}
std::string Schubkaesten(const TTolva2DataEntry& row) {
    return CodeText(kTolva2SchubkastenAnzahlen, SchubkastenCode(row));
}
std::string Faecher(const TTolva2DataEntry& row) {
    return CodeText(kTolva2FachbodenAnzahlen, FachbodenCode(row));
}

}  // namespace

// The first rule whose series matches decides, so the rule with series 0 must stay last or it
// would hide those after it. Series 19 with kind 16 stops at the rule for 19, whose beds are 1, 2
// and 8, and gives CF_Brisal_Rest; series 6 with kind 16 reaches the last rule and gives
// CF_Tolva2_Betten.
TCalcFactorIndex Tolva2FaktorIndex(std::uint8_t series, std::uint8_t art) {
    for (const Tolva2FaktorRegel& regel : kTolva2FaktorRegeln)
        if (regel.series == series || regel.series == 0)
            return regel.betten.Contains(art) ? regel.bettenFaktor : regel.restFaktor;
    return CF_Tolva2_Rest;  // not reached: the last rule holds for every series
}

const TTolva2DataEntry& Tolva2Zeile::At(std::int32_t i) {
    return Tolva2DataArray[i];
}
const SixLanguageTable& Tolva2Zeile::ArtNamen() {
    return kTolva2ElementArten;
}
const SixLanguageTable& Tolva2Zeile::TuerenAnzahlen() {
    return kTolva2TuerenAnzahlen;
}
void Tolva2Zeile::SetSchrittweite(TTolva2DataEntry& row, std::int32_t value) {
    // The field is unsigned but Schrittweite reads it back as signed, so the value is checked
    // against the signed range first. A step of -5 is stored as 65531 and read as -5; 40000 would
    // fit the unsigned field but come back as -25536.
    row.SetAufsatzOffset(static_cast<std::uint16_t>(CheckedNarrow<std::int16_t>(value)));
}
void Tolva2Zeile::BuildMeshes(TMorvelElement& element, const TTolva2DataEntry& row) {
    ElementsHooks().BuildTolva2Mesh(*element.ElementMesh, row, element.BBoxMesh, element.theZubehoer.get(),
                                    static_cast<float>(element.offenheit));
    ElementsHooks().Mesh2DTolva2Article(*element.Element2DMesh, row, element.SArtikelnummer());
}

// The series is needed for the base class, so the table is read in the initialiser list; a row
// outside the table raises its error before any part of the element exists.
TTolva2Element::TTolva2Element(std::int32_t arrayIndex, const TElement& ownPos)
    : TKatalogZeilenElement(arrayIndex, static_cast<TModellReihe>(Tolva2Zeile::At(arrayIndex).Modellreihe()),
                            ownPos) {
    // The mesh builder is handed this list, so it is created before BuildMeshes runs.
    theZubehoer = std::make_unique<CZubElement>();
    BuildMeshes();
}

T3DObject TTolva2Element::GetNextPosElement() {
    const std::int32_t schritt = Tolva2Zeile::Schrittweite(Row());
    T3DObject next;
    switch (static_cast<TTolva2Art>(ArtCode())) {
        case TTolva2Art::Kopfteil:
            // Multiplying centimetres by 5 gives half the width in millimetres without a division
            // that would drop a remainder: 95 gives 475, whereas halving 95 first would give 47
            // and then 470.
            next.Coord.x = static_cast<float>(CheckedMul(schritt, 5));
            break;
        case TTolva2Art::Platzhalter:
            next.Coord.x = static_cast<float>(custombreite);
            break;
        default:
            next.Coord.x = static_cast<float>(Mm(schritt));
    }
    return next;
}

void TTolva2Element::FillHauptzeile(TArticleListItem& line, TArticleList_FlagSet flag) {
    const TTolva2DataEntry& row = Row();
    line.series = static_cast<TModellReihe>(row.Modellreihe());
    const std::string farbe = FarbText(row.Farbe());
    const std::string front = FrontText(row.Front());
    // Each entry brings its own separator because they differ: the door count and the front use a
    // bare semicolon, the later parts a semicolon and a space. The colour and front entries
    // contain a label, so they are not empty even when the row's text is.
    line.longText = JoinPresent({{"", DeutschText(kTolva2Beschreibungen, row.Beschreibung())},
                                 {"; ", HoeheBreiteTiefeText(Mm(HoeheN()), Mm(BreiteN()), Mm(TiefeN()))},
                                 {"; ", Schubkaesten(row)},
                                 {";", CodeText(kTolva2TuerenAnzahlen, Tolva2Zeile::TuerenAnzahl(row))},
                                 {"; ", LabelText(ArtikelLabel::Farbe) + ":" + farbe},
                                 {";", LabelText(ArtikelLabel::Frontauflage) + ":" + front},
                                 {"; ", Faecher(row)}});
    // Cleared for both layouts; only the other series may fill it again below, so this must come
    // before the append.
    line.text.clear();
    // Colour comes first, then height, width, depth and second depth.
    const std::string masse =
        farbe + ";" + MasseText(Mm(HoeheN()), Mm(BreiteN()), Mm(TiefeN()), Mm(Tiefe2N()));
    // The layout follows the row's own series, not the class, so a Brisal or Hamor element needs
    // no override.
    if (kTolva2EigeneSerien.Contains(row.Modellreihe())) {
        line.dimensionText = JoinPresent({masse, front}, "; ");
        line.extraText = JoinPresent({Beschreibung(row), Schubkaesten(row), Faecher(row)}, "; ");
    } else {
        // The flag matters only in this branch; the family's own series put the description in the
        // extra text regardless of it.
        if (flag.Contains(ALF_Descr)) AppendPresent(line.text, "; ", SBeschreibung());
        line.dimensionText = masse;
        // With front code 0 the extra text is left untouched, and the description is not added
        // either, even for codes 4, 5, 7 and 8.
        if (row.Front() != 0) {
            line.extraText = std::string(LanguageText(kFrontLabel, Option.LANGUAGE)) + " " + front;
            if (kTolva2FrontBeschreibungen.Contains(row.Beschreibung()))
                AppendPresent(line.extraText, "; ", Beschreibung(row));
        }
    }
    line.calcFactorIndex = Tolva2FaktorIndex(row.Modellreihe(), ArtCode());
}

void TTolva2Element::FillZubZeile(TArticleListItem& line, const TDataZubArrayEntry& zub) {
    line.longText = DataZubLangtext(zub);
    line.calcFactorIndex = CF_ZubZerlegt;
    // An accessory's picture is named after its article number, while SPictureFilename uses the
    // row's picture name in the same folder.
    line.pictureFile = std::string(kBilderOrdner) + CatRecordArtikelnummer(zub) + ".bmp";
}

// Only the series asked for is tested, not the row's own: a row of series 6 asked as series 19
// still returns its kind.
std::int32_t TTolva2Element::Artikelname(TModellReihe m) {
    return kTolva2EigeneSerien.Contains(m) ? ArtCode() : 0;
}

std::string TTolva2Element::SBeschreibung() {
    return Beschreibung(Row());
}

std::string TTolva2Element::SPictureFilename() {
    return std::string(kBilderOrdner) + CatRecordPictureName(Row());
}

// The user height is not used here, nor in the two creators below.
std::unique_ptr<TMorvelElement> CreateTolva2Element(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return NewZeilenElement<TTolva2Element>(at, katalogIndex, userBreite);
}
std::unique_ptr<TMorvelElement> CreateBrisalElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return NewZeilenElement<TBrisalElement>(at, katalogIndex, userBreite);
}
std::unique_ptr<TMorvelElement> CreateHamorElement(const TElement& at, std::int32_t katalogIndex,
                                                   std::int32_t userBreite, std::int32_t) {
    return NewZeilenElement<THamorElement>(at, katalogIndex, userBreite);
}

}  // namespace kv
