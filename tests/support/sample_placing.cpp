// The sample catalogue placed as a dealer places it, and the plan printed for comparison.
#include "support/sample_placing.h"

#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include "base/text_encoding.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "output/article_list_build.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "platform/desktop/message_box.h"
#include "storage/options.h"
#include "support/golden.h"
#include "support/plan_file_fixture.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/view_placing.h"

namespace kv::test {
namespace {

// The rows of a table; Olvena rows hold no series, all are series 4's.
template <typename Table>
void RowsOf(const Table& table, TArticleTable art, std::vector<SampleArticle>& out) {
    // Rows are numbered from 1 up to and including Count(), so i is also the row number kept in
    // SampleArticle.
    for (std::int32_t i = 1; i <= table.Count(); ++i) {
        TModellReihe series = TMROlvena;
        // Decided at compile time for each table type: where a row has no Modellreihe() accessor
        // the call is not compiled at all, and the series stays TMROlvena.
        if constexpr (requires { table[i].Modellreihe(); })
            series = static_cast<TModellReihe>(table[i].Modellreihe());
        // A row whose series takes its articles from another table is dropped as well, because its
        // number would later be looked up in that other table and find a different article.
        if (series == TMRNix || ArticleTableOfSeries(series) != art) continue;
        out.push_back({series, i, std::string(table[i].Artikelnummer())});
    }
}

// The text starts with a blank and has no line end, so several poses can follow one another on a
// line. The angles come in the order roll, gier, nick: " pos(100,0,50 0,90,0)" is a piece with
// gier 90.
void Pose(std::ostream& out, const char* name, const T3DObject& p) {
    out << ' ' << name << '(' << p.Coord.x << ',' << p.Coord.y << ',' << p.Coord.z << ' ' << p.roll << ','
        << p.gier << ',' << p.nick << ')';
}

// int{} makes a byte-sized field print as a number instead of a character. Koje 1, Kette 2, Pos 3
// without sub-positions prints as " at 1.2.3.0.0" when the name is "at".
void Ref(std::ostream& out, const char* name, const TElement& r) {
    out << ' ' << name << ' ' << int{r.Koje} << '.' << int{r.Kette} << '.' << int{r.Pos} << '.' << int{r.Sub}
        << '.' << int{r.SubSub};
}

// Writes the element's own line, then calls itself for the sub-elements, so the text is in
// depth-first order. tiefe is the nesting level at two blanks each: PlanDump starts chain elements
// at 1, and their sub-elements get 2.
void ElementDump(std::ostream& out, TMorvelElement& e, int tiefe) {
    // The text of typeid().name() is up to the compiler, so dumps are for comparing within one
    // build and not for storing as expected text.
    out << std::string(static_cast<std::size_t>(tiefe) * 2, ' ') << typeid(e).name() << " row " << e.indexID
        << " series " << int{e.Modellreihe};
    Ref(out, "at", e.ownPosition);
    Ref(out, "set", e.memberOfSetElement);
    out << (e.memberOfSet ? " in a set" : "");
    Pose(out, "pos", e.pos3D);
    Pose(out, "user", e.posModyUser);
    Pose(out, "logic", e.posModyLogik);
    out << " size " << e.Breite() << 'x' << e.Hoehe() << 'x' << e.Tiefe1() << " custom " << e.custombreite
        << 'x' << e.customhoehe << " cuts " << e.HK_HK << ',' << e.HK_SCH_H << ',' << e.breitenkuerzung << ','
        << e.tiefenkuerzung << ',' << e.sockelkuerzung << " accessories";
    for (std::int32_t z = 1; z <= e.theZubehoer->zubCount; ++z) {
        const CZubEntry& entry = e.theZubehoer->Entry(z);
        out << ' ' << entry.zIndex << '/' << int{entry.Modellreihe} << '/' << entry.yPos;
    }
    // The count is printed before the loop, which skips empty slots. A sub-element that is missing
    // therefore still shows as a count higher than the lines that follow.
    out << " subs " << e.SubElementCount << '\n';
    for (std::int32_t i = 1; i <= e.SubElementCount; ++i) {
        if (e.SubElements[i]) {
            // The slot's position belongs to the parent and not to the sub-element, so it gets a
            // line of its own ahead of the sub-element's line.
            Pose(out, "  at", e.SubElementPos[i]);
            out << '\n';
            ElementDump(out, *e.SubElements[i], tiefe + 1);
        }
    }
}

}  // namespace

// Reads the global tables, so a catalogue must be loaded first. The order of the tables matters:
// SampleArticleNumbered takes the first match, so a number found in two tables resolves to the one
// listed earlier here.
std::vector<SampleArticle> SampleArticles() {
    std::vector<SampleArticle> out;
    RowsOf(Tesk3DataArray, TArticleTable::Tesk3, out);
    RowsOf(DataElementArray, TArticleTable::General, out);
    RowsOf(OlvenaDataArray, TArticleTable::Olvena, out);
    RowsOf(Tolva2DataArray, TArticleTable::Tolva2, out);
    return out;
}

// The conversion to UTF-8 is for display. Comparisons, as in SampleArticleNumbered, use the bytes
// as stored.
std::string SampleArticleName(const SampleArticle& article) {
    return "series " + std::to_string(int{article.series}) + " " + Cp1252ToUtf8(article.artikelnummer) +
           " (row " + std::to_string(article.row) + ")";
}

SampleArticle SampleArticleNumbered(const std::string& artikelnummer) {
    // The temporary list lives until the loop ends, and the match is returned as a copy, so
    // nothing refers to the list afterwards.
    for (const SampleArticle& a : SampleArticles())
        if (a.artikelnummer == artikelnummer) return a;
    // ADD_FAILURE does not stop the test. The caller goes on with a default article whose row 0
    // lies outside the 1-based tables.
    ADD_FAILURE() << "no sample row " << artikelnummer;
    return {};
}

// Walks the global Kojen: slots from 1 to Anzahl, chain places 1 to 50 in each, then the elements
// of each chain. Unused chain places are left out but the numbering is kept, so a chain that moved
// from place 2 to 3 changes the text.
std::string PlanDump() {
    std::ostringstream out;
    out << "slots " << int{Kojen.Anzahl} << " current " << int{Kojen.Aktuell} << '\n';
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (std::int32_t c = 1; c <= 50; ++c) {
            TKette& kette = Kojen.Koje[s].Ketten[c];
            if (!kette.used) continue;
            out << "chain " << s << '.' << c << " series " << int{kette.Modellreihe} << " cornice "
                << kette.hatKranz << '/' << kette.kranzArt << " errors " << KettenFehlerText(kette.Fehler);
            Pose(out, "pos", kette.position);
            out << " elements " << kette.ElementCount << '\n';
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
                if (kette.Elements[i]) ElementDump(out, *kette.Elements[i], 1);
        }
    return out.str();
}

std::string PieceAt(const TElement& ref) {
    // Looked up without failing for an empty place. The null check has to come before typeid(*e),
    // which needs an object to name its class.
    TMorvelElement* e = GetElementObjectOrNull(ref);
    if (!e) return {};
    return std::string(typeid(*e).name()) + " row " + std::to_string(e->indexID) + " series " +
           std::to_string(int{e->Modellreihe}) + " " + e->SArtikelnummer();
}

::testing::AssertionResult OpensAsSaved(const std::string& datei) {
    // Taken before the save, so the comparison further down covers what saving does to the plan as
    // well as what loading does.
    const std::string gezeigt = PlanDump();
    if (!SavePlan(datei, true)) return ::testing::AssertionFailure() << "the plan shown cannot be saved";
    // The bytes are kept now because the second save writes to the same name.
    const Bytes gespeichert = RamFileBytes(datei);
    if (LoadPlan(PlanLoadState, datei, true) != TPlanLadeErgebnis::Geladen)
        return ::testing::AssertionFailure() << "the plan saved does not open";
    if (const std::string geoeffnet = PlanDump(); geoeffnet != gezeigt)
        return ::testing::AssertionFailure() << "the plan opened differs:\n"
                                             << gezeigt << "----\n"
                                             << geoeffnet;
    // Comparing bytes also catches differences in saved fields that PlanDump does not print.
    if (!SavePlan(datei, true) || RamFileBytes(datei) != gespeichert)
        return ::testing::AssertionFailure() << "saved again after opening, the bytes differ";
    return ::testing::AssertionSuccess();
}

// Keeps lines of kind 0 and repeats each by its quantity: a quantity of 3 gives three equal
// entries, a quantity of 0 gives none. Tests can then compare units without caring how the list
// grouped them.
std::vector<std::string> ArticleLines() {
    TArticleList list;
    KojeFillArticleList(list, {ALF_Screen});
    std::vector<std::string> zeilen;
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        if (line.lineKind != 0) continue;
        for (std::int32_t q = 0; q < line.quantity; ++q)
            zeilen.push_back(line.articleNumber + " " + std::to_string(line.unitPrice));
    }
    return zeilen;
}

std::vector<std::string> PricedListLines() {
    TArticleList list;
    KojeFillArticleList(list, {ALF_Screen});
    std::vector<std::string> zeilen;
    // The sum is 64 bits wide, and each quantity is widened before it is multiplied, so large
    // prices do not overflow 32 bits.
    std::int64_t summe = 0;
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        zeilen.push_back(line.articleNumber + " " + line.text + ";" + line.dimensionText + ";" +
                         line.extraText + "; " + std::to_string(line.quantity) + " x " +
                         std::to_string(line.unitPrice));
        // A line that is not priced still appears in the result but adds nothing to the sum. Two
        // units at 55700 alone give "Summe 111400".
        if (!line.notPriced) summe += std::int64_t{line.quantity} * line.unitPrice;
    }
    // Added for an empty list too, so the result has at least the entry "Summe 0".
    zeilen.push_back("Summe " + std::to_string(summe));
    return zeilen;
}

void DachRaum(std::int32_t breite, std::int32_t hoehe, const std::array<TDachschraege, 4>& schraegen) {
    TRaum& raum = Kojen.Koje[1].Raum;
    raum.WIDTH = breite;
    raum.DEPTH = 4000;
    raum.HEIGHT = hoehe;
    // Walls count from 1 in the room and from 0 in the array, so wall 3 (C) takes schraegen[2].
    for (std::int32_t wand = 1; wand <= 4; ++wand)
        raum.Dachschraegen[wand] = schraegen[static_cast<std::size_t>(wand - 1)];
    // Must come after the fields are set, since the meshes are built from them. It goes through
    // the hook table, so the subsystems must be running.
    PlanningHooks().BuildRoomMeshes(1);
}

void DachRaum(std::int32_t breite, const TDachschraege& wandA, const TDachschraege& wandC) {
    // The array is in the order A, B, C, D; the default slopes stand for B and D and replace any
    // that an earlier call put there.
    DachRaum(breite, 2500, {wandA, TDachschraege{}, wandC, TDachschraege{}});
}

// Filters the same screen list as ArticleLines, but by kind 2, and gives one entry a line whatever
// its quantity.
std::vector<std::string> KuerzungsLines() {
    TArticleList list;
    KojeFillArticleList(list, {ALF_Screen});
    std::vector<std::string> zeilen;
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        // The size text starts with a blank.
        if (line.lineKind == 2)
            zeilen.push_back(line.articleNumber + " " + line.text + ";" + line.dimensionText);
    }
    return zeilen;
}

// Members are initialised in the order the class declares them, and these two copies stand before
// `subsystems`. They hold the tables as they were before the subsystems started, which is what the
// destructor puts back.
SamplePlacingTest::SamplePlacingTest() : planningHooks_(PlanningHooks()), planningSeams_(PlanningSeams()) {
    platformFakes.folders.appData = dir.File("home") + "/";
    platformFakes.folders.documents = dir.File("docs") + "/";
    platform::SetMessageBoxes(&boxes);
    // A dealer answers Yes, takes the number a prompt offers, keeps the piece a decision is about and a
    // chain where they dragged it.
    boxes.answer = platform::MsgResult::Yes;
    // Returning the offered number as a filled optional counts as an entry; an empty optional
    // would be the other possible answer.
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage& frage) {
        return std::optional<std::int32_t>(frage.vorgabe);
    };
    PlanningHooks().TEntscheidungsDialog = [](TEntscheidungsTyp) { return 2; };
    view.antwort = kVerschiebungLassen;
    catalogue.Load(SampleCatalogueLines());
    view.kranz = 0;
    // Comes last, so the plan is made with the answers, folders and catalogue above in place and
    // the test starts with no recorded messages.
    NewEmptyPlan();
}

// The body runs while the members are still alive. It empties the global marks, gallery and
// series, so that the next test does not inherit them.
SamplePlacingTest::~SamplePlacingTest() {
    MarkedListClear();
    ArticleAuswahlClear(ArticleAuswahl);
    AktModellReihe = 0;
    // The boxes are a member of this fixture, so the global pointer to them must be gone before
    // they are destroyed.
    platform::SetMessageBoxes(nullptr);
    PlanningHooks() = planningHooks_;
    PlanningSeams() = planningSeams_;
}

void SamplePlacingTest::NewEmptyPlan() {
    NewPlan(false);
    // Messages shown while the plan was made are dropped, so TakeShown reports what the test
    // itself caused.
    boxes.shown.clear();
}

TElement SamplePlacingTest::PlaceByDoubleClick(const SampleArticle& article, const TElement& markiert) {
    return Doppelklick(article.series, article.row, markiert, nullptr);
}

TElement SamplePlacingTest::PlaceByDoubleClick(const TSpezialKandidat& kandidat) {
    // A candidate's index is a row of the general table, which is where its series is read from.
    const auto series = static_cast<TModellReihe>(DataElementArray[kandidat.index].Modellreihe());
    return Doppelklick(series, kandidat.index, TElement{}, &kandidat.optionen);
}

TElement SamplePlacingTest::Doppelklick(TModellReihe series, std::int32_t row, const TElement& markiert,
                                        const TFennorElementSchrank* optionen) {
    // Marks left by an earlier call go first; otherwise the reference returned at the end could be
    // that earlier piece.
    MarkedListClear();
    if (!ElementIsEmpty(markiert)) MarkedListSet(markiert);
    AktModellReihe = static_cast<std::uint8_t>(series);
    ArticleAuswahlClear(ArticleAuswahl);
    ArticleAuswahl.Count = 1;
    // The gallery's single entry is filled by hand after the clear. Entry numbers and table rows
    // are different things: for row 12, SelectedEntry is 1 and SelectedArticle is 12.
    ArticleAuswahl.Entry(1).series = static_cast<std::uint8_t>(series);
    ArticleAuswahl.Entry(1).index = row;
    if (optionen != nullptr) ArticleAuswahl.Entry(1).optionen = *optionen;
    ArticleAuswahl.SelectedEntry = 1;
    ArticleAuswahl.SelectedArticle = row;
    OglViewPanelDblClick(view);
    return MarkedListFirst();
}

void SamplePlacingTest::DragTowardTheDealer(const TElement& stueck, std::int32_t mm) {
    ViewServiceFakes dienste;  // the cursor the drag holds in place, the bump sound
    // Whole-number division at 5 mm a pixel: 500 mm moves the cursor from y 300 to 400, and 503 mm
    // does the same. Use multiples of 5 for exact distances.
    const TPunkt start{400, 300}, ende{400, 300 + mm / 5};
    // Set before the button goes down, so that the press finds this piece under the cursor.
    view.pick = TAnsichtPick{.element = stueck};
    view.cursor = start;
    OglViewPanelMouseDown(view, TMausKnopf::Links, kShiftLinks, start.x, start.y);
    // The view's cursor is moved before each event so that it agrees with the coordinates the
    // event carries.
    view.cursor = ende;
    OglViewPanelMouseMove(view, kShiftLinks, ende.x, ende.y);
    OglViewPanelMouseUp(view, TMausKnopf::Links, kShiftLinks, ende.x, ende.y);
    // Clears the input state kept outside the fixture, so a later drag starts fresh.
    ViewInputReset();
}

std::vector<std::string> SamplePlacingTest::TakeShown() {
    std::vector<std::string> texts;
    for (const RecordingBoxes::Shown& box : boxes.shown) texts.push_back(box.text);
    boxes.shown.clear();
    return texts;
}

std::int32_t SamplePlacingTest::ElementCount() {
    std::int32_t n = 0;
    // Sub-elements are not counted, so a cabinet with its parts inside is one.
    for (std::int32_t s = 1; s <= Kojen.Anzahl; ++s)
        for (const TKette& kette : Kojen.Koje[s].Ketten)
            if (kette.used) n += kette.ElementCount;
    return n;
}

Bytes SamplePlacingTest::SavedAsSeed(const std::string& datei, const std::string& corpus, const char* seed) {
    const Bytes gespeichert = PlanDateiSchreiben(datei);
    if (seed) {
        const std::string pfad = corpus + "/" + seed;
        // The variable's presence decides. The file is rewritten before the comparison, which then
        // reads back the new bytes.
        if (std::getenv(kUpdateGoldenVariable) != nullptr) WriteFileBytes(pfad, gespeichert);
        EXPECT_EQ(ReadFileBytes(pfad), gespeichert) << "rewrite with " << kUpdateGoldenVariable << "=1";
    }
    return gespeichert;
}

bool SamplePlacingTest::OpenedOverAPlan(const std::string& datei, bool refused) {
    // Read before the load, so the refused case can show that the file was left alone.
    const Bytes gespeichert = ReadFileBytes(datei);
    NewEmptyPlan();
    // A plan with a piece in it makes "left as it was" different from "emptied". TakeShown then
    // drops the messages of this placing, and the snapshot is taken last, just before the load.
    EXPECT_FALSE(ElementIsEmpty(PlaceByDoubleClick(SampleArticleNumbered("K100-2D-WS"))));
    TakeShown();
    const PlanStand vorher = PlanJetzt();
    const TPlanLadeErgebnis ergebnis = LoadPlan(PlanLoadState, datei, false);
    if (refused) {
        EXPECT_EQ(ergebnis, TPlanLadeErgebnis::Fehlgeschlagen);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{"Fehler beim Laden"});
        EXPECT_EQ(PlanJetzt(), vorher);
        EXPECT_EQ(ReadFileBytes(datei), gespeichert);
        return false;
    }
    EXPECT_EQ(ergebnis, TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    return ergebnis == TPlanLadeErgebnis::Geladen;
}

}  // namespace kv::test
