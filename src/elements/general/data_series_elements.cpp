// The series classes of the catalogue-driven element: pictures, wrapped records and the series' rules.
#include "elements/general/data_series_elements.h"

#include <algorithm>

#include "base/code_set.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "elements/core/element_ref_ops.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

namespace {

// Adapts the generic TDataElement to single furniture series: picture paths, a version byte around
// some records, cut article numbers, head-panel placement and extra main articles. Article rules
// start from the element's catalogue row; table lookups and searches yield a row index, with 0 for
// none, and AddFolgeArtikel turns that index into a temporary element that writes its own lines.
// Sub-element slots count from 1 up to and including SubElementCount, and the loops here skip
// empty ones. Some constructors build the meshes a second time, because the base constructor
// cannot reach the overrides of these classes.
constexpr const char* kDialogZub = "MINIATUREN\\DIALOG-ZUB\\";
constexpr const char* kDialog = "MINIATUREN\\DIALOG\\";
constexpr const char* kPacks = "MINIATUREN\\PACKS\\";
constexpr const char* kSelect = "MINIATUREN\\SELECT\\";

// The folder constants end in a backslash, so plain concatenation gives the path; an empty
// Bildname would leave just the folder.
std::string Bild(const char* folder, const TDataElementArrayEntry& row) {
    return folder + std::string(row.Bildname());
}

// The record of the classes that wrap it: their own version byte, then the catalogue-driven element's.
bool SaveWrapped(TDataElement& element, TFile& f) {
    // The qualified TDataElement::save bypasses virtual dispatch. A plain element.save(f) would
    // land in the override that called this helper and recurse without end. The byte goes first,
    // and a failed write skips the record.
    return f.PutByte(kSeriesRecordVersion) && element.TDataElement::save(f);
}
bool LoadWrapped(TDataElement& element, TFile& f) {
    // Mirrors SaveWrapped: the version byte is checked before the base record is read, and any
    // value other than kSeriesRecordVersion fails the load without touching the element's data.
    return f.GetVersionsNummer() == kSeriesRecordVersion && element.TDataElement::load(f);
}

// The first `n` characters of an article number.
std::string Gekuerzt(std::string nummer, std::size_t n) {
    // The size check matters: resize on a shorter number would pad it with null characters instead
    // of leaving it as it is.
    if (nummer.size() > n) nummer.resize(n);
    return nummer;
}

// ---- The implied main articles of beds -----------------------------------------------------------------

// A bed frame of kind 72 implies the feet of its plinth code: the first row of the series of that kind,
// by colour 0, or by a description where one is given.
struct SockelFolgeArtikel {
    std::uint8_t sockel;
    std::uint8_t art;
    std::uint16_t beschreibung;  // 0: searched by colour 0 instead
};
// Each plinth code occurs once, so the order of the rows is free. Codes 21 and 38 both lead to
// kind 84, but 21 searches by colour 0 and 38 by description 117.
constexpr SockelFolgeArtikel kFolgeArtikelBySockel[] = {
    {7, 90, 0},  {23, 90, 0}, {40, 90, 0},   {8, 89, 0},    {9, 91, 0},    {24, 91, 0},   {43, 91, 0},
    {10, 92, 0}, {11, 85, 0}, {22, 85, 0},   {12, 88, 0},   {13, 86, 0},   {14, 87, 0},   {15, 93, 0},
    {16, 94, 0}, {21, 84, 0}, {38, 84, 117}, {39, 93, 117}, {41, 85, 118}, {42, 93, 118},
};

// A bed frame of kind 73 implies the cross base of its nominal width (cm), searched by the bed's colour.
struct BreiteFolgeArtikel {
    std::int16_t breiteN;
    std::uint8_t art;
};
// Widths match exactly: 160 gives kind 80, while 150 has no entry and so implies no cross base.
constexpr BreiteFolgeArtikel kQuerbodenByBreite[] = {{140, 79}, {160, 80}, {180, 81}, {200, 82}};

// The nominal depths (cm) of a bed frame that add the oversize surcharge.
constexpr std::int16_t kUebergroesseTiefen[] = {210, 216, 218, 220, 226, 228};

// The kinds of feet and cross bases.
constexpr CodeSet kOhneKoerper{{79, 82}, {84, 87}, {89, 94}};

bool IsBettrahmen(std::uint8_t art) {
    return art == DataArt::kBettrahmenSockel || art == DataArt::kBettrahmenBreite;
}

// Lets an element of the implied row's series class add its lines, with quantity 1.
void AddFolgeArtikel(std::int32_t index, TArticleList& list, TArticleList_FlagSet flag, bool haserror) {
    // The searches report "none" as 0, so a missing article adds no line instead of indexing the
    // table with it.
    if (index < 1) return;
    // The class follows the series of the implied row. None of the implied kinds (79 to 94, 113,
    // 140) is itself 28, 72 or 73, so under the rules here an implied article brings no further
    // one.
    const TElementKlasse klasse = ElementKlasseOfSeries(DataElementArray[index].Modellreihe());
    // The element is a throwaway: it has an empty position and no custom sizes, and the unique_ptr
    // destroys it once its lines are in the list. A null result from the factory is skipped.
    if (const std::unique_ptr<TMorvelElement> folge = NewElementOfKlasse(klasse, TElement{}, index, 0, 0))
        folge->FillArticleList(list, flag, haserror, 1);
}

// ---- The handles of Ambrix chests ----------------------------------------------------------------------

// Handles by door code (a span) and drawer code.
struct GriffeRegel {
    // Both ends of the door span are inclusive; a span such as {19, 19} stands for a single code.
    std::uint8_t tuerenVon, tuerenBis;
    std::uint8_t schubkasten;
    std::uint8_t griffe;
};
// The door spans do not overlap and no drawer code repeats within a span, so at most one row fits
// a pair. A new row should keep this, since the lookup stops at the first hit.
constexpr GriffeRegel kGriffeRegeln[] = {
    {0, 0, 2, 2},   {0, 0, 8, 3},    {0, 0, 10, 4},  {0, 0, 14, 5},   {0, 0, 15, 6},
    {0, 0, 20, 8},  {0, 0, 21, 10},  {1, 3, 8, 4},   {1, 3, 10, 5},   {1, 3, 15, 7},
    {12, 14, 0, 2}, {12, 14, 2, 4},  {12, 14, 8, 5}, {12, 14, 10, 6}, {19, 19, 0, 3},
    {19, 19, 8, 6}, {19, 19, 10, 7}, {20, 20, 0, 4}, {20, 20, 10, 8},
};

// Accepts null: dynamic_cast of a null pointer yields null, which counts as "no chest".
// GetKommodenKorpus relies on this for positions without an element.
bool IsKommode(const TMorvelElement* element) {
    const auto* data = dynamic_cast<const TDataElement*>(element);
    if (!data) return false;
    const TDataElementArrayEntry& row = data->Row();
    return row.Modellreihe() == TMRAmbrixKK &&
           (row.Artikelname() == DataArt::kNachttisch || row.Artikelname() == DataArt::kKommode);
}

}  // namespace

std::int32_t GetAdditionalHauptarticleIndex(const TDataElementArrayEntry& row) {
    const std::uint8_t series = row.Modellreihe();
    if (row.Artikelname() == DataArt::kBettrahmenSockel) {
        for (const SockelFolgeArtikel& f : kFolgeArtikelBySockel) {
            // The first row with the plinth code decides. If its search finds nothing, that result
            // is returned and no other row is tried.
            if (f.sockel != row.Sockel()) continue;
            // Plinth 39 searches kind 93 with description 117; plinth 10 has description 0 in the
            // table and searches kind 92 with colour 0.
            return f.beschreibung != 0 ? FindDataElemBySK73(series, f.art, f.beschreibung)
                                       : FindDataElemSKDLinear(series, f.art, 0);
        }
    } else if (row.Artikelname() == DataArt::kBettrahmenBreite) {
        for (const BreiteFolgeArtikel& f : kQuerbodenByBreite)
            if (f.breiteN == row.BreiteN()) return FindDataElemSKDLinear(series, f.art, row.Farbe());
    }
    // Reached by rows that are no bed frame and by frames whose plinth code or nominal width is
    // not in the tables.
    return 0;
}

std::int32_t FindFrontEinlage(const TDataElementArrayEntry& row) {
    // This check lets callers pass any row: the search below takes only the series, description
    // and sizes from it and would not notice a wrong kind.
    if (row.Artikelname() != DataArt::kSchwebetuerenschrank) return 0;
    return FindDataElemBySK73BH(row.Modellreihe(), DataArt::kFronteinlage, row.Beschreibung(), row.BreiteN(),
                                row.HoeheN());
}

std::int32_t KommodenGriffeAnzahl(std::uint8_t tuerenAnzahl, std::uint8_t schubkasten) {
    // Door code 2 with drawer code 10 meets {1, 3, 10, 5} and gives 5; door code 20 with drawer
    // code 8 meets no row and gives 0.
    for (const GriffeRegel& r : kGriffeRegeln)
        if (tuerenAnzahl >= r.tuerenVon && tuerenAnzahl <= r.tuerenBis && schubkasten == r.schubkasten)
            return r.griffe;
    return 0;
}

// ---- Quenta, Selvan ----------------------------------------------------------------------------------

TQuentaElement::TQuentaElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
bool TQuentaElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TQuentaElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TQuentaElement::MiniaturenPfad() {
    return kDialogZub;
}
// Empty although MiniaturenPfad names a folder, so the two results cannot be treated as a pair
// here.
std::string TQuentaElement::SPictureFilename() {
    return {};
}

TSelvanElement::TSelvanElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
bool TSelvanElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TSelvanElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TSelvanElement::MiniaturenPfad() {
    return {};
}
std::string TSelvanElement::SPictureFilename() {
    return {};
}

// ---- Vantro, Tuvik, Olvast ---------------------------------------------------------------------------

TVantroElement::TVantroElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
bool TVantroElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TVantroElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TVantroElement::MiniaturenPfad() {
    return kPacks;
}
std::string TVantroElement::SPictureFilename() {
    return Bild(kPacks, Row());
}
// Decided by the article kind of the current row, not by a stored flag.
bool TVantroElement::CanZPosChange() {
    return Row().Artikelname() != DataArt::kOhneZVerschiebung;
}

TTuvikElement::TTuvikElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
bool TTuvikElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TTuvikElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TTuvikElement::MiniaturenPfad() {
    return kPacks;
}
std::string TTuvikElement::SPictureFilename() {
    return Bild(kPacks, Row());
}
bool TTuvikElement::CanZPosChange() {
    return Row().Artikelname() != DataArt::kOhneZVerschiebung;
}
bool TTuvikElement::Pointable() {
    return Row().Artikelname() != DataArt::kDistanzleiste;
}

TOlvastElement::TOlvastElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
bool TOlvastElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TOlvastElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TOlvastElement::MiniaturenPfad() {
    return kPacks;
}
std::string TOlvastElement::SPictureFilename() {
    return Bild(kPacks, Row());
}
bool TOlvastElement::CanZPosChange() {
    return Row().Artikelname() != DataArt::kOhneZVerschiebung;
}
bool TOlvastElement::Pointable() {
    return Row().Artikelname() != DataArt::kDistanzleiste;
}

// ---- Jastel, Telva, Donsa ----------------------------------------------------------------------------

TJastelTelvaDonsaElement::TJastelTelvaDonsaElement(std::int32_t rowIndex, const TElement& ownPos,
                                                   std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {
    // The base built the meshes without this class's rules.
    const std::uint8_t art = Row().Artikelname();
    // During the base constructor virtual calls resolve to TDataElement, so neither the
    // BuildMeshes override nor the cut article number takes part. Only the kinds for which these
    // make a difference pay for a second build.
    if (IsBettrahmen(art) || kOhneKoerper.Contains(art)) BuildMeshes();
}
std::string TJastelTelvaDonsaElement::MiniaturenPfad() {
    return kSelect;
}
std::string TJastelTelvaDonsaElement::SPictureFilename() {
    return Bild(kSelect, Row());
}

void TJastelTelvaDonsaElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    if (!kOhneKoerper.Contains(Row().Artikelname())) {
        TDataElement::BuildMeshes();
        return;
    }
    // Calls the grandparent's version on purpose: TDataElement::BuildMeshes would make the body
    // that these kinds must not have.
    TMorvelElement::BuildMeshes();
    // Clearing follows the inherited step so that nothing it leaves survives. The bounding box is
    // emptied before UpdatePos3DBoundingbox, which would otherwise work with the old extents.
    MeshClear(*ElementMesh);
    Mesh2DClear(*Element2DMesh);
    BoundingboxClear(BBoxMesh);
    UpdatePos3DBoundingbox();
}

void TJastelTelvaDonsaElement::CalcPosModyLogik() {
    // The base must run first, because the code below overwrites parts of the positions for head
    // panels.
    TDataElement::CalcPosModyLogik();
    if (ownPosition.Sub != 0) return;
    const TDataElementArrayEntry& bett = Row();
    if (!IsBettrahmen(bett.Artikelname())) return;
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        const TMorvelElement* sub = SubElements[i].get();
        // HasRow guards the table access that follows; an empty slot or a sub-element without a
        // general-table row cannot be a head panel.
        if (!sub || !DataElementArray.HasRow(sub->indexID)) continue;
        const TDataElementArrayEntry& kopfteil = DataElementArray[sub->indexID];
        if (kopfteil.Artikelname() != DataArt::kKopfteil) continue;
        T3DObject& pos = SubElementPos[i];
        // Starting from a fresh pose keeps repeated calls from building on an earlier result.
        pos = T3DObject{};
        pos.Coord.y = bett.Sockel() == 13 || bett.Sockel() == 14 ? 450.0f : 370.0f;
        // A panel wider than the bed stands out evenly on both sides; the bed moves over by that much.
        const std::int32_t x = (std::int32_t{bett.Breite()} - kopfteil.Breite()) / 2;
        // With a bed 1800 wide and a panel of 2000, x is -100: the panel starts at -100 and the
        // bed moves by +100. With a panel of 1600, x is +100, which centres the panel and leaves
        // the bed's x alone.
        pos.Coord.x = static_cast<float>(x);
        if (x < 0) posModyLogik.Coord.x = static_cast<float>(-x);
        std::int32_t z = kopfteil.Tiefe2();
        // The cast gives null for a missing accessory object as well as for one of another type,
        // and the extra 60 is then left out.
        const auto* zub = dynamic_cast<const CZubElement*>(sub->theZubehoer.get());
        if (zub && zub->GetRolleLederoptikCount() > 0) z += 60;
        // Bed and panel move in opposite directions by different fields: with Tiefe 50, Tiefe2 50
        // and a nonzero roll count the bed gets z 110 and the panel -50. If there are several head
        // panels, the last one sets the bed's z.
        posModyLogik.Coord.z = static_cast<float>(z);
        pos.Coord.z = -static_cast<float>(kopfteil.Tiefe());
    }
}

// The zero pose for any kind of article; the shift caused by head panels is kept in posModyLogik
// instead.
T3DObject TJastelTelvaDonsaElement::GetMainStartPos() {
    return T3DObject{};
}

std::string TJastelTelvaDonsaElement::SArtikelnummer() {
    std::string nummer = TDataElement::SArtikelnummer();
    // Other kinds keep the full number. A frame's "12345678" becomes "123456".
    return IsBettrahmen(Row().Artikelname()) ? Gekuerzt(std::move(nummer), 6) : nummer;
}

void TJastelTelvaDonsaElement::FillAdditionalArticleListHauptarticle(TArticleList& list,
                                                                     TArticleList_FlagSet flag,
                                                                     bool haserror) {
    const TDataElementArrayEntry& row = Row();
    if (!IsBettrahmen(row.Artikelname())) return;
    // The feet or cross base come before the surcharge in the list. The two are independent: a
    // frame without an implied article can still get the surcharge.
    AddFolgeArtikel(GetAdditionalHauptarticleIndex(row), list, flag, haserror);
    // The nominal depth must be one of the listed values, not merely above a limit: 216 adds the
    // surcharge, 215 does not.
    if (std::find(std::begin(kUebergroesseTiefen), std::end(kUebergroesseTiefen), row.TiefeN()) !=
        std::end(kUebergroesseTiefen))
        AddFolgeArtikel(FindDataElemSKLinear(row.Modellreihe(), DataArt::kUebergroesse), list, flag,
                        haserror);
}

// ---- Ivetta, Skarno ----------------------------------------------------------------------------------

TIvettaElement::TIvettaElement(std::int32_t rowIndex, const TElement& ownPos, CustomHoehe customHoehe,
                               std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customHoehe, customBreite) {}
std::string TIvettaElement::MiniaturenPfad() {
    return kSelect;
}
std::string TIvettaElement::SPictureFilename() {
    return Bild(kSelect, Row());
}

TSkarnoElement::TSkarnoElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {}
std::string TSkarnoElement::MiniaturenPfad() {
    // Tests the element's own series member rather than the one in its row, as SPictureFilename
    // does too.
    if (Modellreihe == TMRKolpin) return kPacks;
    return Modellreihe == TMRUlmora ? kDialogZub : kSelect;
}
std::string TSkarnoElement::SPictureFilename() {
    if (Modellreihe == TMRKolpin) return Bild(kPacks, Row());
    // For TMRUlmora the picture lies in kDialog while MiniaturenPfad answers kDialogZub, so the
    // file name must not be derived from that path.
    return Bild(Modellreihe == TMRUlmora ? kDialog : kSelect, Row());
}

// ---- Crella ------------------------------------------------------------------------------------------

TCrellaElement::TCrellaElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {
    // The base built the meshes with the full number.
    if (Row().Artikelname() == DataArt::kSchwebetuerenschrank) BuildMeshes();
}
bool TCrellaElement::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TCrellaElement::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TCrellaElement::MiniaturenPfad() {
    return kSelect;
}
std::string TCrellaElement::SPictureFilename() {
    return Bild(kSelect, Row());
}
std::string TCrellaElement::SArtikelnummer() {
    std::string nummer = TDataElement::SArtikelnummer();
    // Applies to kind 28 only, the same condition under which the constructor rebuilds the meshes;
    // the two have to change together.
    return Row().Artikelname() == DataArt::kSchwebetuerenschrank ? Gekuerzt(std::move(nummer), 4) : nummer;
}
void TCrellaElement::FillAdditionalArticleListHauptarticle(TArticleList& list, TArticleList_FlagSet flag,
                                                           bool haserror) {
    // Needs no check of the kind: FindFrontEinlage gives 0 for anything but a sliding-door
    // wardrobe, and AddFolgeArtikel ignores 0.
    AddFolgeArtikel(FindFrontEinlage(Row()), list, flag, haserror);
}

// ---- Ambrix chests -----------------------------------------------------------------------------------

TAmbrixKommoden::TAmbrixKommoden(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {
    // The base built the meshes with the full number.
    if (Row().Artikelname() == DataArt::kKommode) BuildMeshes();
}
bool TAmbrixKommoden::save(TFile& f) {
    return SaveWrapped(*this, f);
}
bool TAmbrixKommoden::load(TFile& f) {
    return LoadWrapped(*this, f);
}
std::string TAmbrixKommoden::MiniaturenPfad() {
    return kSelect;
}
std::string TAmbrixKommoden::SPictureFilename() {
    return Bild(kSelect, Row());
}
std::string TAmbrixKommoden::SArtikelnummer() {
    std::string nummer = TDataElement::SArtikelnummer();
    // Only kind 114 is cut; a nightstand (kind 4) keeps its full number, although IsKommode counts
    // it among the chests.
    return Row().Artikelname() == DataArt::kKommode ? Gekuerzt(std::move(nummer), 4) : nummer;
}

std::int32_t TAmbrixKommoden::getActGriffeCount() {
    std::int32_t griffe = 0;
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        const TMorvelElement* sub = SubElements[i].get();
        if (!sub || !DataElementArray.HasRow(sub->indexID)) continue;
        const TDataElementArrayEntry& row = DataElementArray[sub->indexID];
        // Counts are replaced, not summed: sub-elements that yield 4 and then 5 give 5. One
        // without a rule yields 0 and leaves the earlier count standing.
        if (const std::int32_t n = KommodenGriffeAnzahl(row.TuerenAnzahl(), row.Schubkasten())) griffe = n;
    }
    return griffe;
}

TElement TAmbrixKommoden::GetKommodenKorpus(const TElement& element) {
    const TMorvelElement* kommode = GetElementObjectOrNull(element);
    if (!IsKommode(kommode)) return TElement{};
    TElement korpus = element;
    // On each pass korpus is the position of kommode, the furthest chest reached so far. In a row
    // of nightstand, chest, chest, starting at the last one returns the nightstand's position. The
    // walk ends at the first predecessor that is missing or no chest, so the Before() links must
    // not form a ring.
    for (;;) {
        const TElement before = kommode->Before();
        const TMorvelElement* vorher = GetElementObjectOrNull(before);
        if (!IsKommode(vorher)) return korpus;
        korpus = before;
        kommode = vorher;
    }
}

// The result indexes SubElements directly; 0 can mean "none" because the slots in use start at 1.
std::int32_t TAmbrixKommoden::GetGriffSubID() {
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        const TMorvelElement* sub = SubElements[i].get();
        if (sub && DataElementArray.HasRow(sub->indexID) &&
            DataElementArray[sub->indexID].Artikelname() == DataArt::kGriffKommode)
            return i;
    }
    return 0;
}

// ---- Creators ----------------------------------------------------------------------------------------

std::unique_ptr<TMorvelElement> CreateIvettaElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t userHoehe) {
    // The factory passes width before height, whereas the constructor takes the height first. The
    // CustomHoehe wrapper marks which of the two integers is the height.
    return std::make_unique<TIvettaElement>(katalogIndex, at, CustomHoehe{userHoehe}, userBreite);
}

}  // namespace kv
