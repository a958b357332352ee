// The sweep over the sample catalogue's gallery candidates: previews and placed elements.
#include "support/sample_rows_kit.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "app/subsystems.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "catalogue/services/catalogue_services.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/fennor/fennor_element.h"
#include "meshbuild/element_types.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/planer_undo.h"
#include "platform/desktop/message_box.h"
#include "seriesmesh/tesk3/tesk3_mesh.h"
#include "storage/options.h"
#include "support/mesh_kit.h"
#include "support/plan_file_fixture.h"
#include "support/sample_placing.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/panels/spezial/fennor_cascade.h"
#include "ui/model/panels/spezial/spezial_panel.h"
#include "ui/model/view/view_placing.h"

namespace kv::test {

namespace {

// Values of a row's Artikelname(). Kandidaten expands kKorpus rows into their front combinations
// and leaves kSchiebetuer rows out.
constexpr std::uint8_t kKorpus = 68, kSchiebetuer = 10;

bool IstFennor(std::uint8_t series) {
    return series == TMRFennor || series == TMRFennorExtra;
}

// The front colour pairs the Spezial panel's two front lists offer for the cabinet's height, width and
// carcass colour.
std::vector<std::pair<std::uint8_t, std::uint8_t>> FrontPaare(const TDataElementArrayEntry& korpus) {
    const std::uint8_t series = korpus.Modellreihe();
    TKatPickerState state;
    ChoiceList korpusListe, liste1, liste2;
    FillFennorCarcassColourList(state, series, korpusListe, korpus.HoeheN(), korpus.BreiteN());
    // The front lists want the carcass colour as a position in the carcass list and not as a
    // colour code, so that list is filled first and searched.
    const int item = korpusListe.IndexOf(korpus.Aussenfarbe());
    // A carcass colour that the panel does not offer gives no pairs, and so FennorKandidaten adds
    // nothing for this cabinet.
    if (item < 0) return {};
    FillFennorFrontColourList(state, series, 1, liste1, korpus.HoeheN(), korpus.BreiteN(), item);
    FillFennorFrontColourList(state, series, 2, liste2, korpus.HoeheN(), korpus.BreiteN(), item);
    std::vector<std::pair<std::uint8_t, std::uint8_t>> paare;
    // Each entry of the first list is paired with each of the second: 3 and 4 colours give 12
    // pairs.
    for (const ChoiceItem& a : liste1.Items())
        for (const ChoiceItem& b : liste2.Items())
            paare.emplace_back(static_cast<std::uint8_t>(a.code), static_cast<std::uint8_t>(b.code));
    return paare;
}

// Makes the selection a dealer would make in the panel for each front pair and collects the
// cabinets it finds. Different carcass rows can lead to the same cabinet, so out is searched
// across calls before anything is added.
void FennorKandidaten(std::vector<SampleKandidat>& out, const TDataElementArrayEntry& korpus) {
    for (const auto& [front1, front2] : FrontPaare(korpus)) {
        const TFennorElementSchrank auswahl = SpezialSelection({.series = korpus.Modellreihe(),
                                                                .hoehe = korpus.HoeheN(),
                                                                .breite = korpus.BreiteN(),
                                                                .korpus = korpus.Aussenfarbe(),
                                                                .front1 = front1,
                                                                .front2 = front2,
                                                                .griff = korpus.Griff()});
        for (const TSpezialKandidat& k : SpezialGalleryCandidates(auswahl)) {
            // Each cabinet row once per option block.
            const auto gleich = [&](const SampleKandidat& s) {
                return s.index == k.index && s.optionen == k.optionen;
            };
            // Number and row come from the candidate found, which need not be the row the
            // selection started from; the series is that of the starting row.
            if (std::none_of(out.begin(), out.end(), gleich))
                out.push_back({std::string(DataElementArray[k.index].Artikelnummer()), korpus.Modellreihe(),
                               k.index, k.optionen});
        }
    }
}

// Tells whether indexID may be used as a row of DataElementArray. For series of other tables the
// same number means a different article, and the range check keeps out 0 and numbers past the last
// row.
bool ImGeneralTable(const TMorvelElement& element) {
    const TGalerieTabelle tabelle = GalerieTabelleOf(element.Modellreihe);
    return (tabelle == TGalerieTabelle::General || tabelle == TGalerieTabelle::Fennor) &&
           element.indexID >= 1 && element.indexID <= DataElementArray.Count();
}

// Merges the pictures of the element and, by recursion, of its sub-elements at any depth. Missing
// meshes and empty slots are passed over, and the set keeps a shared picture once.
void Sammeln(Bilder& bilder, const TMorvelElement& element) {
    if (element.ElementMesh) {
        const Bilder eigene = BilderOf(*element.ElementMesh);
        bilder.insert(eigene.begin(), eigene.end());
    }
    for (std::int32_t d = 1; d <= element.SubElementCount; ++d)
        if (const TMorvelElement* sub = element.SubElements[d].get()) Sammeln(bilder, *sub);
}

}  // namespace

std::string SampleKandidat::Name() const {
    // The series is tested first because index counts in the series' own table; DataElementArray
    // is read just for the Fennor series. Cabinets need the longer name since one article number
    // occurs with several option blocks.
    if (!IstFennor(series) || DataElementArray[index].Artikelname() != kKorpus) return artikel;
    return artikel + " (Muster " + std::to_string(optionen.Muster) + ", Fronten " +
           std::to_string(optionen.FarbeFront1) + "/" + std::to_string(optionen.FarbeFront2) + ")";
}

Bilder BilderOf(const TMeshData2& mesh) {
    // The names need a variable of their own, because both iterators must come from the same
    // vector.
    const std::vector<std::string> namen = TextureNames(mesh);
    return {namen.begin(), namen.end()};
}

std::string FrontBildOf(const TMeshData2& mesh) {
    // The front is toward +z. The band reaches 60 mm back from the foremost point: with maxZ at
    // 600, polygons reaching 540 or more count.
    const float vorne = BoxOf(mesh).maxZ - 60.0f;
    std::map<std::string, float> flaechen;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        // For a unit normal, 0.9 allows a tilt of about 25 degrees from straight ahead; sides,
        // tops and backs drop out.
        if (mesh.polygons[n].nz < 0.9f) continue;
        const TBoundingbox b = BoxOfPolygons(mesh, {n});
        // The area is that of the polygon's bounding box, added up per picture: two doors of 500 x
        // 2000 mm with one picture count 2,000,000, so they outweigh a single larger door.
        if (b.maxZ >= vorne) flaechen[TextureOf(mesh, n)] += (b.maxX - b.minX) * (b.maxY - b.minY);
    }
    // With equal areas the first entry wins, and since the map is sorted that is the name first in
    // order.
    const auto groesste = std::max_element(flaechen.begin(), flaechen.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    return groesste == flaechen.end() ? "none" : groesste->first;
}

namespace {

std::string Klein(std::string text) {
    // tolower is defined for unsigned char values, so the parameter type matters: a plain char
    // above 127 could arrive as a negative number.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The lower-case file names the sample pictures list under "MATERIAL\" (not its sub-folders).
std::set<std::string> DatenBilder() {
    // Takes the first word of each line as the path. "MATERIAL\Oak.bmp" is kept as "oak.bmp",
    // while "MATERIAL\Sub\Oak.bmp" is skipped for its second backslash. If the list cannot be
    // opened the set is empty, and BildVorhanden then finds no picture.
    std::set<std::string> namen;
    std::ifstream in(KV_SAMPLE_DIR "/pictures.txt");
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream felder(zeile);
        std::string pfad;
        felder >> pfad;
        constexpr std::string_view kOrdner = "MATERIAL\\";
        if (pfad.starts_with(kOrdner) && pfad.find('\\', kOrdner.size()) == std::string::npos)
            namen.insert(Klein(pfad.substr(kOrdner.size())));
    }
    return namen;
}

// Like Sammeln, but keeps the meshes themselves, a parent's before those of its sub-elements. The
// pointers are borrowed and last as long as the elements do.
void MeshesSammeln(std::vector<const TMeshData2*>& out, const TMorvelElement& element) {
    if (element.ElementMesh) out.push_back(element.ElementMesh.get());
    for (std::int32_t d = 1; d <= element.SubElementCount; ++d)
        if (const TMorvelElement* sub = element.SubElements[d].get()) MeshesSammeln(out, *sub);
}

}  // namespace

bool BildVorhanden(const std::string& name) {
    // Read once, at the first call, and kept for the rest of the process; later changes to the
    // list are not seen.
    static const std::set<std::string> daten = DatenBilder();
    return daten.contains(Klein(name));
}

Bilder FrontLueckenOf(const TMeshData2& mesh) {
    Bilder luecken;
    // Without polygons there is no box from which to take the front plane.
    if (mesh.polygonCount == 0) return luecken;
    const float vorne = BoxOf(mesh).maxZ - 60.0f;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        if (mesh.polygons[n].nz < 0.9f) continue;
        // Edges, strips, grooves and handles are no fronts: a front is at least 50 mm either way.
        const TBoundingbox box = BoxOfPolygons(mesh, {n});
        // Both sides must reach the limit: a strip of 40 x 700 mm is skipped, a field of exactly
        // 50 x 50 mm is checked.
        if (box.maxZ < vorne || box.maxX - box.minX < 50.0f || box.maxY - box.minY < 50.0f) continue;
        const std::string bild = TextureOf(mesh, n);
        // Every polygon that passes is checked by itself, unlike in FrontBildOf, where the largest
        // area decides. A single missing picture is enough to be reported.
        if (!BildVorhanden(bild)) luecken.insert(bild);
    }
    return luecken;
}

std::vector<std::string> BlankeFelderOf(const TMeshData2& mesh) {
    std::vector<std::string> felder;
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        if (TextureOf(mesh, n) != "none") continue;
        const TBoundingbox b = BoxOfPolygons(mesh, {n});
        // Sorted, the smallest side is the thickness and seiten[1] the narrower side of the face.
        // A 600 x 20 mm edge sorts to 0, 20, 600 and is skipped; a 600 x 400 mm panel gives 400
        // and is reported, whichever way it faces.
        float seiten[] = {b.maxX - b.minX, b.maxY - b.minY, b.maxZ - b.minZ};
        std::sort(std::begin(seiten), std::end(seiten));
        // A flat face spans its two larger sides; a strip is narrower than 50 mm in one of them.
        if (seiten[1] < 50.0f) continue;
        const auto bis = [](float a, float e) {
            // The cast cuts off the fraction, so 599.9 prints as 599.
            return std::to_string(static_cast<int>(a)) + ".." + std::to_string(static_cast<int>(e));
        };
        felder.push_back("x " + bis(b.minX, b.maxX) + " y " + bis(b.minY, b.maxY) + " z " +
                         bis(b.minZ, b.maxZ));
    }
    return felder;
}

// Asks which builder the row's data leads to, so the answer follows the mesh code and not a list
// of articles. The switch comes first because index is a row of the series' own table.
bool IstKommode(const SampleKandidat& k) {
    switch (GalerieTabelleOf(k.series)) {
        case TGalerieTabelle::General:
            return ElementBuilderOf(DataElementArray[k.index], false, true) == TElementBuilder::Kommode;
        case TGalerieTabelle::Tesk3: {
            // Rows that do not go to the element mesh never reach that builder choice, so they are
            // no chests here.
            if (!Tesk3GehtAnElementMesh(Tesk3DataArray[k.index])) return false;
            TDataElementArrayEntry row;
            // The entry starts cleared so that no field is read with an undefined value. The Tesk3
            // row is then translated into the general form ElementBuilderOf takes.
            ClearDataElementEntry(row);
            Tesk3EntryToDataElementEntry(row, Tesk3DataArray[k.index]);
            return ElementBuilderOf(row, false, true) == TElementBuilder::Kommode;
        }
        default:
            return false;
    }
}

bool IstTesk3(const SampleKandidat& k) {
    return GalerieTabelleOf(k.series) == TGalerieTabelle::Tesk3;
}

SampleRowsTest::SampleRowsTest() {
    platform::SetMessageBoxes(&boxes);
    // No file can be created below /dev/null, so the sweep leaves nothing on disk.
    platformFakes.folders.appData = platformFakes.folders.documents = "/dev/null/";
    plan.catalogue.Load(SampleCatalogueLines());
    plan.Room(1, {.height = 2500, .width = 4000, .depth = 5000});
    // Placing and previews need the real mesh builders; without them there would be no pictures to
    // collect.
    InstallProgramBuilders();
    Option.INSERTION = 1;
    Option.ALIGN = 1;
    ArticleAuswahlClear(ArticleAuswahl);
}

// Empties the gallery and series, which are global, and takes back the pointer to this fixture's
// boxes before they are destroyed.
SampleRowsTest::~SampleRowsTest() {
    ArticleAuswahlClear(ArticleAuswahl);
    AktModellReihe = 0;
    platform::SetMessageBoxes(nullptr);
}

std::vector<SampleKandidat> SampleRowsTest::Kandidaten() const {
    std::vector<SampleKandidat> out;
    // The cleared option block for candidates that have no options. It gives Platziert a defined
    // value to compare with the gallery entry.
    TFennorElementSchrank leer;
    FennorElementSchrankClear(leer);
    for (const SampleArticle& a : SampleArticles()) {
        const auto series = static_cast<std::uint8_t>(a.series);
        if (IstFennor(series) && ArticleTableOfSeries(a.series) == TArticleTable::General) {
            const TDataElementArrayEntry& row = DataElementArray[a.row];
            if (row.Artikelname() == kKorpus) {
                // The cabinet row is replaced by its front combinations and not listed by itself
                // as well.
                FennorKandidaten(out, row);
                continue;
            }
            if (row.Artikelname() == kSchiebetuer) continue;  // offered only with its cabinet
        }
        out.push_back({a.artikelnummer, series, a.row, leer});
    }
    return out;
}

// Leaves the candidate as the gallery's single entry, which Platziert relies on. The names
// returned are copies and stay valid when the gallery is cleared.
Bilder SampleRowsTest::Vorschau(const SampleKandidat& k) {
    ArticleAuswahlClear(ArticleAuswahl);
    ArticleAuswahlAddEntry(ArticleAuswahl, k.series, k.index, k.optionen, k.artikel, "", "");
    return BilderOf(*ArticleAuswahl.Entry(1).preview);
}

Bilder SampleRowsTest::Platziert(const SampleKandidat& k, std::vector<std::string>& gezeigt) {
    // Each candidate starts from an empty slot, with no marks, undo steps or messages of the one
    // before. Pointers obtained from PlatziertesMesh or PlatzierteMeshes must not be used past
    // this point.
    KojeClear(Kojen.Koje[1]);
    MarkedListClear();
    PlanerUndo.ResetUndo();
    boxes.shown.clear();
    // The gallery entry of the candidate, built once for its preview and its placing.
    const bool gebaut = ArticleAuswahl.Count == 1 && ArticleAuswahl.Entry(1).series == k.series &&
                        ArticleAuswahl.Entry(1).index == k.index &&
                        ArticleAuswahl.Entry(1).optionen == k.optionen;
    // Called for its side effect of filling the gallery. When Vorschau ran just before with the
    // same candidate, its entry is used again and the mesh is not built twice.
    if (!gebaut) static_cast<void>(Vorschau(k));
    ArticleAuswahl.SelectedArticle = k.index;
    ArticleAuswahl.SelectedEntry = 1;
    AktModellReihe = k.series;
    OglViewPanelDblClick(view);
    gezeigt.clear();
    for (const RecordingBoxes::Shown& box : boxes.shown) gezeigt.push_back(box.text);
    Bilder bilder;
    // A successful placing leaves the new piece marked. With no marked object, or a reference
    // whose Koje is 0, nothing was placed and the result stays empty.
    const TElement platziert = MarkedListFirst();
    if (const TMorvelElement* e = MarkedListFirstObject(); e != nullptr && platziert.Koje != 0)
        Sammeln(bilder, *e);
    return bilder;
}

// The mesh of the piece itself, without its sub-elements. Null when nothing was placed or the
// piece has no mesh; the element keeps ownership.
const TMeshData2* SampleRowsTest::PlatziertesMesh() const {
    const TMorvelElement* e = MarkedListFirstObject();
    return e != nullptr && MarkedListFirst().Koje != 0 ? e->ElementMesh.get() : nullptr;
}

std::vector<const TMeshData2*> SampleRowsTest::PlatzierteMeshes() const {
    std::vector<const TMeshData2*> out;
    if (const TMorvelElement* e = MarkedListFirstObject(); e != nullptr && MarkedListFirst().Koje != 0)
        MeshesSammeln(out, *e);
    return out;
}

// Lists the direct sub-elements in slot order and does not go deeper. Equal parts are repeated,
// and parts that are not rows of the general table are left out, as their indexID would name the
// wrong article.
std::vector<std::string> SampleRowsTest::PlatzierteTeile() const {
    std::vector<std::string> out;
    const TMorvelElement* e = MarkedListFirstObject();
    if (e == nullptr || MarkedListFirst().Koje == 0) return out;
    for (std::int32_t d = 1; d <= e->SubElementCount; ++d)
        if (const TMorvelElement* sub = e->SubElements[d].get(); sub != nullptr && ImGeneralTable(*sub))
            out.emplace_back(DataElementArray[sub->indexID].Artikelnummer());
    return out;
}

}  // namespace kv::test
