// The Olvena element: its row, its place in the chain, its article lines and its meshes.
#include "elements/olvena_element.h"

#include "catalogue/catalogue_tables.h"
#include "elements/elements_hooks.h"
#include "elements/zub_element.h"
#include "storage/length_format.h"

namespace kv {

namespace {

// The fields of the Olvena row that only this class reads.
std::uint8_t SchubkastenCode(const TOlvenaDataEntry& row) {
    return row.Code111();
}
std::uint8_t FachbodenCode(const TOlvenaDataEntry& row) {
    return row.Code112();
}
std::int32_t Schrittweite(const TOlvenaDataEntry& row) {  // width step to the next element, cm
    return row.Offset119();
}
std::int32_t AufsatzHoehe(const TOlvenaDataEntry& row) {  // height of a top unit, cm
    return row.Offset123();
}
std::int32_t Seitentiefe(const TOlvenaDataEntry& row) {  // side depth of the corner console, cm
    return row.Offset127();
}

}  // namespace

const TOlvenaDataEntry& OlvenaZeile::At(std::int32_t i) {
    return OlvenaDataArray[i];
}
const SixLanguageTable& OlvenaZeile::ArtNamen() {
    return kOlvenaElementArten;
}
const SixLanguageTable& OlvenaZeile::TuerenAnzahlen() {
    return kOlvenaTuerenAnzahlen;
}

// BuildMeshes called from here runs this class's own version, even while a derived object is being
// constructed.
TOlvenaElement::TOlvenaElement(std::int32_t arrayIndex, const TElement& ownPos)
    : TKatalogZeilenElement(arrayIndex, TMROlvena, ownPos) {
    static_cast<void>(Row());  // a row the table does not hold stops here
    // Must precede BuildMeshes, which dereferences or lends out this list.
    theZubehoer = std::make_unique<CZubElement>();
    BuildMeshes();
}

T3DObject TOlvenaElement::GetNextPosElement() {
    const TOlvenaDataEntry& row = Row();
    T3DObject next;
    switch (static_cast<TOlvenaArt>(ArtCode())) {
        case TOlvenaArt::Eckkonsole:
            next.Coord.x = static_cast<float>(Mm(Schrittweite(row)));
            // The table depth is converted by Mm, while the user's z shift is added unconverted.
            next.Coord.z = static_cast<float>(Mm(Seitentiefe(row))) + posModyUser.Coord.z;
            // The next element continues at a right angle, so the x step and the z depth together
            // place it round the corner.
            next.gier = -90.0f;
            break;
        case TOlvenaArt::Platzhalter:
            next.Coord.x = static_cast<float>(custombreite);
            break;
        default:
            next.Coord.x = static_cast<float>(Mm(Schrittweite(row)));
    }
    return next;
}

void TOlvenaElement::FillArticleList(TArticleList& list, TArticleList_FlagSet flag, bool haserror,
                                     std::int32_t anzahl) {
    // An unlisted element adds nothing at all: its accessories and sub-elements are skipped along
    // with its main line.
    if (!listed()) return;
    const TOlvenaDataEntry& row = Row();
    // The reference is filled completely before accessory lines are added to the same list, so it
    // is not used after the list has grown.
    TArticleListItem& line = AddHauptzeile(list, haserror, anzahl);
    line.series = TMROlvena;
    // The three parts keep fixed places: an empty mattress size still leaves its separator between
    // colour and sizes.
    line.dimensionText = FarbText(row.Farbe()) + "; " + SBeschreibung() + "; " +
                         FormatDimensions(Mm(BreiteN()), Mm(HoeheN()), Mm(TiefeN()), Mm(Tiefe2N()));
    line.extraText = FrontText(row.Front()) + "; " +
                     CodeText(kOlvenaSchubkastenAnzahlen, SchubkastenCode(row)) + "; " +
                     CodeText(kOlvenaFachbodenAnzahlen, FachbodenCode(row));
    line.calcFactorIndex = CF_Olvena;

    // Each group yields one line, with n as its quantity, and the factor is set on the line just
    // added.
    ForEachZubGruppe(*theZubehoer, [&](std::int32_t zubRow, std::int32_t n) {
        AddDataZubLine(list, DataZubArray[zubRow], n, haserror).calcFactorIndex = CF_ZubZerlegt;
    });
    // Comes last, so the lines of sub-elements follow the element's own main and accessory lines.
    SubElementeArticleList(list, flag, haserror);
}

std::int32_t TOlvenaElement::Artikelname(TModellReihe m) {
    return m == TMROlvena ? ArtCode() : 0;
}

std::string TOlvenaElement::SBeschreibung() {
    return CodeText(kOlvenaMatratzenmasse, Row().Beschreibung());
}

std::string TOlvenaElement::SPictureFilename() {
    return {};
}

// The base class runs first and the mesh is cleared before the Olvena builder fills it, so a
// rebuild does not add to the old shape. The sub-elements build theirs at the end.
void TOlvenaElement::BuildMeshes() {
    TMorvelElement::BuildMeshes();
    MeshClear(*ElementMesh);
    // Held by value as a working row; the lambda tells Arbeitszeile which field takes a width,
    // here +119, the one Schrittweite reads. Both builders get this same row, so the 3D mesh and
    // the plan symbol agree on the width.
    const TOlvenaDataEntry row =
        Arbeitszeile([](TOlvenaDataEntry& r, std::int32_t breite) { r.SetOffset119(breite); });
    ElementsHooks().BuildOlvenaMesh(*ElementMesh, row, BBoxMesh, theZubehoer.get(),
                                    static_cast<float>(offenheit));
    ElementsHooks().Mesh2DOlvenaArticle(*Element2DMesh, row, SArtikelnummer());
    SubElementeBuildMeshes();
}

// Kinds outside the set get the default position, with neither offset applied.
T3DObject TOlvenaElement::GetAufsatzPos() {
    T3DObject pos;
    if (kOlvenaAufsatzArten.Contains(ArtCode())) {
        // Times 5 turns the centimetre step into half the width in millimetres, the middle of the
        // element: a step of 80 gives 400. The height below goes through Mm at its full value.
        pos.Coord.x = static_cast<float>(CheckedMul(Schrittweite(Row()), 5));
        pos.Coord.y = static_cast<float>(Mm(AufsatzHoehe(Row())));
    }
    return pos;
}

// Asks a narrower question than GetAufsatzPos: kinds 8, 11, 13 and 17 have a position there but
// return false here.
bool TOlvenaElement::CanHaveAufsatz() {
    return kOlvenaAufsatzTraeger.Contains(ArtCode());
}

// The user height goes unused, as the unnamed last parameter shows.
std::unique_ptr<TMorvelElement> CreateOlvenaElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return NewZeilenElement<TOlvenaElement>(at, katalogIndex, userBreite);
}

}  // namespace kv
