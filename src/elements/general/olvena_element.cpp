// The Olvena element: its row, its place in the chain, its article lines and its meshes.
#include "elements/general/olvena_element.h"

#include "base/text/text_join.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/elements_hooks.h"
#include "elements/zubehoer/zub_element.h"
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
// Draws from the row it is given, not from the table, so a caller can pass a copy whose width was
// changed through SetSchrittweite. Both mesh pointers are dereferenced and must be set by then;
// the accessory list is lent as a raw pointer and stays owned by the element.
void OlvenaZeile::BuildMeshes(TMorvelElement& element, const TOlvenaDataEntry& row) {
    ElementsHooks().BuildOlvenaMesh(*element.ElementMesh, row, element.BBoxMesh, element.theZubehoer.get(),
                                    static_cast<float>(element.offenheit));
    ElementsHooks().Mesh2DOlvenaArticle(*element.Element2DMesh, row, element.SArtikelnummer());
}

TOlvenaElement::TOlvenaElement(std::int32_t arrayIndex, const TElement& ownPos)
    : TKatalogZeilenElement(arrayIndex, TMROlvena, ownPos) {
    static_cast<void>(Row());  // a row the table does not hold stops here
    // Has to come before BuildMeshes, because the Olvena mesh builder receives this list's
    // pointer.
    theZubehoer = std::make_unique<CZubElement>();
    BuildMeshes();
}

T3DObject TOlvenaElement::GetNextPosElement() {
    const TOlvenaDataEntry& row = Row();
    T3DObject next;
    // Kinds without a case of their own, beds and chests alike, take the default branch: a plain
    // step to the side with no turn.
    switch (static_cast<TOlvenaArt>(ArtCode())) {
        case TOlvenaArt::Eckkonsole:
            next.Coord.x = static_cast<float>(Mm(OlvenaZeile::Schrittweite(row)));
            // Only the table depth goes through Mm; the user's z shift is added as it is, so it
            // must already be in the unit of the result.
            next.Coord.z = static_cast<float>(Mm(Seitentiefe(row))) + posModyUser.Coord.z;
            next.gier = -90.0f;
            break;
        case TOlvenaArt::Platzhalter:
            // custombreite is used without Mm, unlike the table's centimetre fields.
            next.Coord.x = static_cast<float>(custombreite);
            break;
        default:
            next.Coord.x = static_cast<float>(Mm(OlvenaZeile::Schrittweite(row)));
    }
    return next;
}

// The flag set is left unnamed because no text of an Olvena main line depends on it.
void TOlvenaElement::FillHauptzeile(TArticleListItem& line, TArticleList_FlagSet) {
    const TOlvenaDataEntry& row = Row();
    line.series = TMROlvena;
    // The sizes run width, height, depth, second depth; the Tolva2 lines put height first.
    line.dimensionText =
        JoinPresent({FarbText(row.Farbe()), SBeschreibung(),
                     FormatDimensions(Mm(BreiteN()), Mm(HoeheN()), Mm(TiefeN()), Mm(Tiefe2N()))},
                    "; ");
    line.extraText =
        JoinPresent({FrontText(row.Front()), CodeText(kOlvenaSchubkastenAnzahlen, SchubkastenCode(row)),
                     CodeText(kOlvenaFachbodenAnzahlen, FachbodenCode(row))},
                    "; ");
    line.calcFactorIndex = CF_Olvena;
}

void TOlvenaElement::FillZubZeile(TArticleListItem& line, const TDataZubArrayEntry&) {
    line.calcFactorIndex = CF_ZubZerlegt;
}

// The kinds start at 1, so 0 cannot be mistaken for one.
std::int32_t TOlvenaElement::Artikelname(TModellReihe m) {
    return m == TMROlvena ? ArtCode() : 0;
}

std::string TOlvenaElement::SBeschreibung() {
    return CodeText(kOlvenaMatratzenmasse, Row().Beschreibung());
}

std::string TOlvenaElement::SPictureFilename() {
    return {};
}

// Narrower than kOlvenaAufsatzArten, which covers 8 and 10 to 17: kind 11, for example, has a
// top-unit position but gives false here.
bool TOlvenaElement::CanHaveAufsatz() {
    return kOlvenaAufsatzTraeger.Contains(ArtCode());
}

// The user height is ignored; only the user width is passed on.
std::unique_ptr<TMorvelElement> CreateOlvenaElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return NewZeilenElement<TOlvenaElement>(at, katalogIndex, userBreite);
}

}  // namespace kv
