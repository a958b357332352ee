// The toolbar's window commands headless, with a recording printer, shell, message boxes and main window:
// print, floor plan and article list with chain errors, options and the splash, help by language, the
// sloped ceiling, the placeholder with undo, the properties tool and the hooks of the other windows.
#include "ui/model/plan/toolbar_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "mesh/core/bounding_box.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "storage/database.h"
#include "storage/options.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/recording_printer.h"
#include "support/toolbar_fake.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Runs the toolbar commands as plain function calls and checks what they leave behind: the call
// order recorded in mainwin.calls, the windows and dialogs reached through replaced hooks, the
// message texts taken from the boxes, and the plan and undo ring. The commands read and change
// globals such as Option, AktModellReihe, MarkedList and MainwinHasKeyboard, so each test sets the
// ones it depends on before the click. Where a command must leave the plan alone or restore it, a
// PlanJetzt snapshot taken beforehand is compared with one taken afterwards.
class ToolbarCommandsTest : public test::PlanFileTest {
protected:
    // These globals outlive the fixture. Resetting them here rather than at the end of a test body
    // also covers a test that a failed ASSERT leaves early.
    ~ToolbarCommandsTest() override {
        MarkedListClear();
        DachschraegeTransparent = false;
    }
    // One used chain of test elements in the current slot; its cornice check reports overlapping lamps.
    void PlanMitKettenFehler() {
        plan.Chain(1, 1, TMRNix, 1);
        // The answer does not depend on the object passed in, so the error appears without any
        // real lamps in the plan.
        PlanningSeams().KranzLampenAbstandPruefen = [](const TKranzObject&) {
            TKettenFehlerSet fehler;
            fehler.Include(TKettenFehler::TKFLampenUeberschneidenSich);
            return fehler;
        };
        MarkedListSet(test::Ref(1, 1, 1));
    }

    test::PlatformFakes fakes;
    test::RecordingToolbarDienste mainwin;
};

TEST_F(ToolbarCommandsTest, PrintConfirmedDrawsOneFrameAndPrintsItsPictureThenShowsThePanelAgain) {
    test::RecordingPrinter printer;
    test::PrinterScope scope(printer);
    std::vector<std::string> printed;
    UiHooks().PrintView3D = [&](bool full, const platform::RgbPicture& picture) {
        printed.push_back((full ? "full " : "framed ") + std::to_string(picture.width));
        // Recorded in the main window's list as well, so that the print can be placed between the
        // frame and the return of the panel.
        mainwin.calls.emplace_back("PrintView3D");
    };
    // The width serves as a tag: finding 640 in the hook shows that the main window's own picture
    // was handed on.
    mainwin.picture.width = 640;
    for (const bool full : {true, false}) {
        // The option only decides the flag given to the hook; the sequence of calls is the same
        // for both values.
        Option.PRINT3DFULL = full;
        mainwin.calls.clear();
        Button_PrintClick(mainwin);
        EXPECT_EQ(mainwin.calls,
                  (std::vector<std::string>{"MenuPanel hidden", "Frame", "PrintView3D", "MenuPanel shown"}));
    }
    EXPECT_EQ(printed, (std::vector<std::string>{"full 640", "framed 640"}));

    // Declining the printer dialog must skip both frame and print, yet the panel, hidden before
    // the question, has to come back.
    printer.answer = false;
    mainwin.calls.clear();
    Button_PrintClick(mainwin);
    EXPECT_EQ(mainwin.calls, (std::vector<std::string>{"MenuPanel hidden", "MenuPanel shown"}));
    // Two confirmed runs and the declined one: 2 + 1 = 3.
    EXPECT_EQ(printer.dialogs, 3);

    // A panel the user had hidden stays hidden.
    mainwin.menuPanel = false;
    // The printer still declines here, so this checks the panel's state on the declined path.
    Button_PrintClick(mainwin);
    EXPECT_FALSE(mainwin.menuPanel);
}

TEST_F(ToolbarCommandsTest, FloorPlanAndArticleListShowTheChainErrorsThenOpenWithoutPrinting) {
    std::vector<std::string> opened;
    UiHooks().Show2DWindow = [&](bool printEnabled) {
        opened.push_back(std::string("2D ") + (printEnabled ? "print" : "no print"));
        // Checked inside the hook because the marks must be gone before the window opens, not just
        // after it has closed.
        EXPECT_TRUE(MarkedListIsEmpty());
    };
    UiHooks().ShowArticleList = [&](bool planWithoutErrors) {
        opened.push_back(std::string("list ") + (planWithoutErrors ? "print" : "no print"));
    };
    // Without chain errors both windows open with printing allowed and no message box appears.
    Button_2DClick();
    Button_listClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"2D print", "list print"}));
    EXPECT_TRUE(TakeShown().empty());

    PlanMitKettenFehler();
    // The expected text is built from the same error set the seam reports, so the test does not
    // depend on the wording.
    TKettenFehlerSet lampen;
    lampen.Include(TKettenFehler::TKFLampenUeberschneidenSich);
    for (void (*command)() : {Button_2DClick, Button_listClick}) {
        // Marked anew in each pass, since the command before has already cleared the list.
        MarkedListSet(test::Ref(1, 1, 1));
        command();
        EXPECT_TRUE(MarkedListIsEmpty());
        EXPECT_EQ(TakeShown(), std::vector<std::string>{KettenFehlerText(lampen)});
    }
    // Chain errors do not keep the windows shut; they only turn the flag to "no print".
    EXPECT_EQ(opened, (std::vector<std::string>{"2D print", "list print", "2D no print", "list no print"}));
}

// The press on the toolbar button took the keyboard from the 3D view; the window gives it back when it
// closes, so that F12 works without a click into the view.
TEST_F(ToolbarCommandsTest, FloorPlanAndArticleListGiveTheKeyboardBackWhenTheyClose) {
    bool waehrend = true;
    UiHooks().Show2DWindow = [&](bool) { waehrend = MainwinHasKeyboard; };
    UiHooks().ShowArticleList = [&](bool) { waehrend = MainwinHasKeyboard; };
    for (void (*command)() : {Button_2DClick, Button_listClick}) {
        MainwinHasKeyboard = false;
        // Starts as true so that the check for false fails if the hook never ran.
        waehrend = true;
        command();
        EXPECT_FALSE(waehrend) << "the window has the keys while it is open";
        EXPECT_TRUE(MainwinHasKeyboard);
    }
}

TEST_F(ToolbarCommandsTest, OptionsShowTheSplashOnlyWhenTheLanguageModeChanged) {
    struct Fall {
        TLanguage language;
        std::uint8_t currency;
        bool splash;
    };
    // The mode tells the second English (with its currency) from every other language.
    for (const Fall& fall : {Fall{TLanguage::Deutsch, 0, false}, Fall{TLanguage::Ungarisch, 0, false},
                             Fall{TLanguage::English, 1, true}}) {
        Option.LANGUAGE = TLanguage::Deutsch;
        Option.CURRENCY = 0;
        mainwin.calls.clear();
        // The change happens while the options are open, so the command has to compare the mode
        // from before the dialog with the one after it.
        mainwin.whileOptions = [&] {
            Option.LANGUAGE = fall.language;
            Option.CURRENCY = fall.currency;
        };
        Button_OptionsClick(mainwin);
        EXPECT_EQ(mainwin.calls, fall.splash ? (std::vector<std::string>{"Options", "Splash", "FormShow"})
                                             : (std::vector<std::string>{"Options", "FormShow"}))
            << static_cast<int>(fall.language);
    }
}

TEST_F(ToolbarCommandsTest, HelpOpensTheLanguagesFileInTheProgramFolder) {
    test::RecordingShell shell;
    SetProgramFolder(fakes.folders.appData + "/programm/kavento");
    // Read back instead of reusing the argument, because the expected paths append the file name
    // directly to the stored folder.
    const std::string folder = ProgramFolder;
    for (const auto& [language, file] :
         {std::pair{TLanguage::Deutsch, "hilfe.html"}, std::pair{TLanguage::Kroatisch, "hilfe.html"},
          std::pair{TLanguage::Ungarisch, "Segítség"}}) {
        Option.LANGUAGE = language;
        EXPECT_EQ(Button_HelpClick(), folder + file);
    }
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{folder + "hilfe.html", folder + "hilfe.html", folder + "Segítség"}));
    // The language is still Ungarisch from the last pass, so the logged line has to name that
    // file.
    shell.answer = false;
    Button_HelpClick();
    ASSERT_FALSE(fakes.output.lines.empty());
    EXPECT_NE(fakes.output.lines.back().find("Segítség"), std::string::npos)
        << "a file that does not open is logged";
}

TEST_F(ToolbarCommandsTest, TheSlopedCeilingButtonToggles) {
    // The return value is the new state. Expecting true first relies on the flag being off at the
    // start, which the fixture's destructor ensures between tests.
    EXPECT_TRUE(Button_DachDurchsichtigClick());
    EXPECT_TRUE(DachschraegeTransparent);
    EXPECT_FALSE(Button_DachDurchsichtigClick());
    EXPECT_FALSE(DachschraegeTransparent);
}

TEST_F(ToolbarCommandsTest, ThePlaceholderIsPlacedMarkedAndUndoTakesItAway) {
    // The checks below compare absolute step counts, so the ring has to start empty.
    PlanerUndo.ResetUndo();
    AktModellReihe = TMRFennor;
    // A start article of 0 means the series has no placeholder, and the click would then place
    // nothing.
    ASSERT_NE(SerienStartartikel.Startartikel(TMRFennor), 0);
    const test::PlanStand leer = test::PlanJetzt();
    std::vector<std::string> gefragt;
    // First a width of 65, then an empty answer standing for Esc. Each question uses up one entry,
    // so there must be as many answers as questions; the last click, on a series without a
    // placeholder, must not ask at all.
    std::deque<std::optional<std::int32_t>> antworten = {65, std::nullopt};
    PlanningHooks().TForm_EdNumber = [&](const EdNumberFrage& frage) -> std::optional<std::int32_t> {
        gefragt.push_back(frage.caption);
        const std::optional<std::int32_t> antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    };
    Button_SpaceTesk3Click(mainwin);
    EXPECT_EQ(gefragt, std::vector<std::string>{"Platzhalter einfügen"})
        << "a placeholder asks for its width";
    ASSERT_FALSE(MarkedListIsEmpty());
    const TElement n = MarkedListFirst();
    const TMorvelElement* e = GetElementObject(n);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->indexID, SerienStartartikel.Startartikel(TMRFennor));
    // The width is typed in cm and kept in mm: 65 becomes 650.
    EXPECT_EQ(e->custombreite, 650);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);

    // Esc in the width question places nothing and records no step: the first undo takes the placeholder.
    const test::PlanStand platziert = test::PlanJetzt();
    Button_SpaceTesk3Click(mainwin);
    EXPECT_EQ(gefragt.size(), 2u);
    EXPECT_EQ(test::PlanJetzt(), platziert);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    EXPECT_EQ(test::PlanJetzt(), leer);

    // A series without a placeholder places nothing and records nothing.
    PlanerUndo.ResetUndo();
    AktModellReihe = TMRTesk3Classic;
    SerienStartartikel.SetStartartikel(TMRTesk3Classic, 0);
    Button_SpaceTesk3Click(mainwin);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
    AktModellReihe = 0;
}

// A placeholder that fails once it stands in its chain (here the room check of the chain logic) leaves the
// plan as it stood and records no undo step; the error goes on to the event guard.
TEST_F(ToolbarCommandsTest, APlaceholderThatFailsAfterItsInsertionLeavesThePlanAndTheUndoRing) {
    PlanerUndo.ResetUndo();
    AktModellReihe = TMRFennor;
    ASSERT_NE(SerienStartartikel.Startartikel(TMRFennor), 0);
    const test::PlanStand leer = test::PlanJetzt();
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) -> std::optional<std::int32_t> { return 65; };
    bool geworfen = false;
    // Throws on the first check only and accepts afterwards, so a check made while the plan is
    // being restored would not throw again. The flag also proves that the seam was reached.
    PlanningSeams().ElementPasstInRaum = [&geworfen](const TFootprint&, const TElement&, bool,
                                                     TKettenFehlerSet&) {
        if (geworfen) return true;
        geworfen = true;
        throw ERangeError();
    };
    EXPECT_THROW(Button_SpaceTesk3Click(mainwin), ERangeError);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(test::PlanJetzt(), leer);
    // The mark has to go as well, or it would refer to an element that is no longer in the plan.
    EXPECT_TRUE(MarkedListIsEmpty());
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0);
    AktModellReihe = 0;
}

// In every series the series box offers, the sample's placeholder is a row of that series' own table of
// its family's free-width kind; placed at the typed width, it is never listed.
TEST_F(ToolbarCommandsTest, EveryOfferedSeriesPlacesItsOwnPlaceholderAtTheTypedWidth) {
    PlanningHooks().TForm_EdNumber = [](const EdNumberFrage&) -> std::optional<std::int32_t> { return 73; };
    std::vector<int> placed;
    for (int series = 1; series < kModellReiheCount; ++series) {
        if (!SeriesAvailability.available[series]) continue;
        SCOPED_TRACE("series " + std::to_string(series));
        const auto reihe = static_cast<TModellReihe>(series);
        AktModellReihe = reihe;
        // Cleared before each click so that a mark found afterwards can only come from this
        // series' placeholder.
        MarkedListClear();
        const std::int32_t row = SerienStartartikel.Startartikel(series);
        ASSERT_NE(row, 0);
        EXPECT_TRUE(IstFreieBreite(reihe, row));
        Button_SpaceTesk3Click(mainwin);
        ASSERT_FALSE(MarkedListIsEmpty());
        TMorvelElement* e = GetElementObject(MarkedListFirst());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Modellreihe, series);
        EXPECT_EQ(e->indexID, row);
        EXPECT_EQ(e->custombreite, 730);
        EXPECT_FALSE(e->listed());
        placed.push_back(series);
    }
    // The fixed list keeps the loop from passing with series skipped; it has to follow the series
    // the sample catalogue offers.
    EXPECT_EQ(placed, (std::vector<int>{29, 30, 37, 63, 64, 66, 67, 68, 69, 70, 71, 74, 75, 76, 77}));
    AktModellReihe = 0;
}

// The widest placeholder that every family draws and keeps as typed, a special size included, is 1000 cm;
// a cm more is refused, the field set to 1000. Placed at 1000 cm, each family's placeholder is drawn
// 10000 mm wide, allows that width, and comes back from its file as it was.
TEST_F(ToolbarCommandsTest, EachFamilysPlaceholderTakesTheWidestWidthItKeepsAndRefusesMore) {
    std::vector<EdNumberFrage> fragen;
    std::deque<std::int32_t> antworten;
    PlanningHooks().TForm_EdNumber = [&](const EdNumberFrage& frage) -> std::optional<std::int32_t> {
        fragen.push_back(frage);
        const std::int32_t antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    };
    // Measures the mesh itself, independently of custombreite; rounding to whole mm absorbs
    // floating-point noise.
    const auto breiteGezeichnet = [](const TMorvelElement& e) {
        return static_cast<std::int32_t>(std::lround(e.BBoxMesh.maxX - e.BBoxMesh.minX));
    };
    std::set<TArtikelTabelle> familien;
    std::vector<TElement> platziert;
    for (int series = 1; series < kModellReiheCount; ++series) {
        const std::int32_t row = SerienStartartikel.Startartikel(series);
        // Covers each series that has a placeholder, whether or not the series box offers it.
        if (row == 0) continue;
        SCOPED_TRACE("series " + std::to_string(series));
        AktModellReihe = series;
        MarkedListClear();
        fragen.clear();
        // Drops messages from earlier passes so that the check below sees only this refusal.
        TakeShown();
        // 1001 is refused and asked again with 1000 as the preset; the second answer, 1000, is
        // accepted and gives 10000 mm.
        antworten = {1001, 1000};
        Button_SpaceTesk3Click(mainwin);
        ASSERT_EQ(fragen.size(), 2u);
        EXPECT_EQ(fragen[1].vorgabe, 1000);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{"Ungültige Eingabe"});
        ASSERT_FALSE(MarkedListIsEmpty());
        TMorvelElement* e = GetElementObject(MarkedListFirst());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->custombreite, 10000);
        EXPECT_EQ(breiteGezeichnet(*e), 10000);
        EXPECT_GE(e->Maximale_Breite(), 10000) << "a special size would cut it";
        familien.insert(ArtikelTabelleDerReihe(series));
        // References are kept rather than pointers, because the elements are looked up again after
        // the plan has been loaded.
        platziert.push_back(MarkedListFirst());
    }
    // Several series share a family; the set shows that the loop reached all four article tables.
    EXPECT_EQ(familien, (std::set<TArtikelTabelle>{TArtikelTabelle::Tesk3, TArtikelTabelle::Olvena,
                                                   TArtikelTabelle::Tolva2, TArtikelTabelle::Allgemein}));

    const test::PlanStand gespeichert = test::PlanJetzt();
    SavedBytes();  // written to the RAM drive as "fixture.tesk3"
    MarkedListClear();
    ASSERT_EQ(LoadPlan(PlanLoadState, "fixture.tesk3", true), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(test::PlanJetzt(), gespeichert);
    for (const TElement& ref : platziert) {
        const TMorvelElement* e = GetElementObject(ref);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(breiteGezeichnet(*e), 10000) << e->Modellreihe;
    }
    AktModellReihe = 0;
}

TEST_F(ToolbarCommandsTest, ThePropertiesToolAsksForAnElementFirst) {
    PlanerUndo.ResetUndo();
    Button_AlterClick(mainwin);
    // Looked at before TakeShown, which takes the recorded boxes away.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "");
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Bitte wählen Sie erst ein Element aus."});
    EXPECT_EQ(PlanerUndo.itsUndoCount, 0) << "no snapshot";
    EXPECT_TRUE(mainwin.calls.empty());

    plan.Chain(1, 1, TMRNix, 2);
    // Marks the second of two elements, so the undo step must name the marked element and not
    // simply the first of the chain.
    MarkedListSet(test::Ref(1, 1, 2));
    Button_AlterClick(mainwin);
    EXPECT_EQ(PlanerUndo.itsUndoCount, 1);
    EXPECT_EQ(PlanerUndo.itsLastAction, TPlanerUndoTypes::TPUTProperty);
    EXPECT_EQ(PlanerUndo.itsLastElement.Ref(), test::Ref(1, 1, 2));
    EXPECT_EQ(mainwin.calls, std::vector<std::string>{"Eigenschaften"});
}

TEST_F(ToolbarCommandsTest, CustomerLampsAndTheLogoOpenTheirWindows) {
    std::vector<std::string> shown;
    UiHooks().ShowCustomerWindow = [&] { shown.emplace_back("customer"); };
    UiHooks().ShowLampenPosDialog = [&] { shown.emplace_back("lamps"); };
    UiHooks().ShowTextPlanWindow = [&] { shown.emplace_back("text plan"); };
    Button_CustomClick();
    Button_LampenClick();
    Bn_ParseClick();
    // The order ties each command to its own window; a swapped hook would show up here.
    EXPECT_EQ(shown, (std::vector<std::string>{"customer", "lamps", "text plan"}));
}

}  // namespace
}  // namespace kv
