// The element properties dialog's rules on the sample catalogue with real element classes: the lists for
// the marked elements, the result texts, routing to the picked accessory, applying with the accessory
// check, and one undo step for a whole showing.
#include "ui/model/dialogs/eigenschaften_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/tesk3_zubehoer_finder.h"
#include "elements/core/element_change.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/zub_basis.h"
#include "planning/file/planer_undo.h"
#include "storage/options.h"
#include "support/plan_file_fixture.h"
#include "ui/model/dialogs/zubehoer_validation.h"

namespace kv {
namespace {

using enum TEigenschaft;

// Fixture for tests that run the dialog against a real plan. Place builds elements, the marked
// list names those to change, and FormShow reads that list, so a test places and marks before it
// shows. Results are read back from the elements by article number.
class EigenschaftenTest : public test::PlanFileTest {
protected:
    EigenschaftenTest() { Tesk3ZubehoerFinderModuleInit(); }
    ~EigenschaftenTest() override {
        // The marked list outlives a single test, so it is emptied here. Otherwise the next test
        // would start with references into a plan that is gone.
        MarkedListClear();
        Tesk3ZubehoerFinderModuleDone();
    }

    // A Tesk3-table element of the series and row alone in chain `kette` of slot 1; its reference.
    TElement Place(TModellReihe series, const char* artikel, std::uint8_t kette) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        // The series decides the element class, and the article number is resolved to its row in
        // the Tesk3 table, so tests name articles instead of row numbers.
        elements.push_back(NewElementOfKlasse(ElementKlasseOfSeries(static_cast<std::uint8_t>(series)),
                                              TElement{}, test::RowOf<TTesk3DataEntry>(artikel), 0, 0));
        plan.Chain(1, kette, series, std::move(elements));
        // The element is alone in its chain, so its position is 1. Two calls in one test need
        // different chains.
        return test::Ref(1, kette, 1);
    }
    static std::string Artikel(const TElement& element) {
        // Looks up the row the element has now, so a property change shows up as a different
        // article number under the same reference.
        return std::string(Tesk3DataArray[GetElementObject(element)->indexID].Artikelnummer());
    }
    static std::vector<std::int32_t> Codes(const std::vector<TEigenschaftEintrag>& list) {
        std::vector<std::int32_t> codes;
        for (const TEigenschaftEintrag& e : list) codes.push_back(e.code);
        return codes;
    }
    static int IndexOf(const std::vector<TEigenschaftEintrag>& list, std::int32_t code) {
        const auto it =
            std::find_if(list.begin(), list.end(), [code](const auto& e) { return e.code == code; });
        // Gives the zero-based list position that the click methods take, or -1 when the code is
        // not listed. Codes and positions differ, so tests convert here before clicking.
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    // Every marked element's own accepted codes of a mode, in marked order, each once.
    static std::vector<std::int32_t> Union(TEigenschaft modus) {
        // Works out the expected list without the dialog, by trying each candidate code on each
        // marked element. The false passed to ChangeOne makes it a trial: the element stays as it
        // is, so every code is judged against the same starting state.
        std::vector<std::int32_t> codes;
        TKettenFehlerSet fehler;
        // Marked elements are numbered from 1, unlike the zero-based lists.
        for (std::int32_t n = 1; n <= MarkedListCount(); ++n) {
            const TElement element = MarkedListGet(n);
            const TMorvelElement* object = GetElementObject(element);
            // A code already collected is skipped before the trial, so it keeps the place of the
            // first element that accepted it. That order matters, because the result is compared
            // as a whole vector.
            for (const std::int32_t code : EigenschaftKandidaten(modus, object->Modellreihe, 0))
                if (std::find(codes.begin(), codes.end(), code) == codes.end() &&
                    ChangeOne(element, modus, false, 0, code, TEigenschaftenWasAendern::TEWAElement, fehler))
                    codes.push_back(code);
        }
        return codes;
    }
};

TEST_F(EigenschaftenTest, TwoSeriesListTheUnionAndAFrontOnlyOneHasChangesOnlyIt) {
    const TElement tesk3 = Place(TMRTesk3Classic, "K100-2D-WS", 1);
    const TElement sechs = Place(static_cast<TModellReihe>(64), "100-2D-RI", 2);
    MarkedListSet(tesk3);
    MarkedListAdd(sechs);
    TEigenschaftenDialog dialog;
    dialog.FormShow();
    EXPECT_EQ(dialog.Modus(), Farbe);
    EXPECT_TRUE(dialog.ListBox2Visible());
    EXPECT_EQ(dialog.LB_Info1(), "Farbe Front");
    dialog.ModusClick(Front);
    EXPECT_FALSE(dialog.ListBox2Visible());
    EXPECT_EQ(dialog.LB_Info1(), "");
    EXPECT_EQ(Codes(dialog.ListBox1()), Union(Front));
    const int drei = IndexOf(dialog.ListBox1(), 3);
    // The assertion stops the test when the code is missing, as -1 would otherwise be passed on as
    // a click position.
    ASSERT_GE(drei, 0) << "the second front of K100-2D-WS";
    ASSERT_GE(IndexOf(dialog.ListBox1(), 5), 0) << "the front of 100-2D-RI";

    // Code 3 is possible for the first element but not for the second, which gives the "only a
    // part" text. Applying then changes the first and leaves the second alone.
    dialog.ListBox1Click(drei);
    EXPECT_EQ(dialog.LB_Error(),
              "Diese Änderung kann nur für einen Teil der ausgewählten Elemente durchgeführt werden.");
    dialog.Bn_DoitClick();
    EXPECT_EQ(Artikel(tesk3), "K100-2D-WS-F3");
    EXPECT_EQ(Artikel(sechs), "100-2D-RI");

    // The list is not refilled after applying; a new showing lists the elements as they are now.
    dialog.FormShow();
    EXPECT_EQ(dialog.Modus(), Front) << "front is kept at a showing";
    // The first element already has front 3 and still accepts it, while the other still refuses,
    // so the same text appears again.
    dialog.ListBox1Click(IndexOf(dialog.ListBox1(), 3));
    EXPECT_EQ(dialog.LB_Error(),
              "Diese Änderung kann nur für einen Teil der ausgewählten Elemente durchgeführt werden.");
}

TEST_F(EigenschaftenTest, ResultTextsNoneAllAndNothingChosen) {
    MarkedListSet(Place(TMRTesk3Classic, "K100-2D-WS", 1));
    MarkedListAdd(Place(TMRTesk3Classic, "K100-2D-WS", 2));
    TEigenschaftenDialog dialog;
    dialog.FormShow();
    // No list entry has been clicked yet, so applying only reports that a choice is needed.
    dialog.Bn_DoitClick();
    EXPECT_EQ(dialog.LB_Error(), "Bitte wählen Sie erst ein Element aus.");
    dialog.ModusClick(Tuerenart);
    EXPECT_EQ(Codes(dialog.ListBox1()), (std::vector<std::int32_t>{1, 2})) << "its own door type and T2";
    // Position 1 is code 2, the door type the elements do not have yet.
    dialog.ListBox1Click(1);
    EXPECT_EQ(dialog.LB_Error(), "Diese Änderung ist für alle ausgewählten Elemente durchführbar.");
    dialog.ModusClick(Spiegel);
    EXPECT_NE(IndexOf(dialog.ListBox1(), 1), -1) << "the mirror variant";
    dialog.ModusClick(Farbe);
    ASSERT_FALSE(dialog.ListBox1().empty());
    // A colour change needs a front and a carcass colour. Clicking the front alone already
    // completes the pair, so a result text can be shown at once.
    dialog.ListBox1Click(0);
    EXPECT_EQ(dialog.ListBox2Index(), 0) << "the first carcass colour is selected";
    EXPECT_EQ(dialog.LB_Error(), "Diese Änderung ist für alle ausgewählten Elemente durchführbar.");
}

TEST_F(EigenschaftenTest, EnglishCaptionsAreTheDialogsOwn) {
    Option.LANGUAGE = TLanguage::English;
    EXPECT_EQ(EigenschaftenText(TEigenschaftenText::FarbeFront), "Front colour");
    EXPECT_EQ(EigenschaftenText(TEigenschaftenText::FarbeKorpus), "Colour base");
    EXPECT_EQ(EigenschaftenText(TEigenschaftenText::RB_Tuerenart), "Doortype");
    EXPECT_EQ(EigenschaftenText(TEigenschaftenText::RB_Sockel), "Base Type");
    // The language is a global option, so it is set back for the tests that compare German texts.
    Option.LANGUAGE = TLanguage::Deutsch;
}

TEST_F(EigenschaftenTest, ShowingWithMirrorCheckedSwitchesToColours) {
    MarkedListSet(Place(TMRTesk3Classic, "K100-2D-WS", 1));
    TEigenschaftenDialog dialog;
    // One dialog object serves all showings, so the mode clicked before FormShow is the one it
    // finds. These four modes fall back to colours, the three in the next loop stay.
    for (const TEigenschaft modus : {Griff, Tuerenart, Spiegel, Sockel}) {
        dialog.ModusClick(modus);
        dialog.FormShow();
        EXPECT_EQ(dialog.Modus(), Farbe) << static_cast<int>(modus);
    }
    for (const TEigenschaft modus : {Front, Hoehe, Tiefe}) {
        dialog.ModusClick(modus);
        dialog.FormShow();
        EXPECT_EQ(dialog.Modus(), modus);
    }
    EXPECT_EQ(dialog.WasWirdGeaendert(), TEigenschaftenWasAendern::TEWAElement);
}

TEST_F(EigenschaftenTest, WithAnAccessoryPickedColoursAndMirrorActOnTheEntry) {
    const TElement element = Place(TMRTesk3Classic, "K100-2D-WS", 1);
    GetElementObject(element)->theZubehoer->AddZub(test::RowOf<TTesk3Zubehoer>("TZ09-100"), 1,
                                                   TMRTesk3Classic);
    // Marks the element together with its accessory entry 1, and this is what turns the dialog's
    // target from the element to the accessory.
    MarkedListSetWithZub(element, 1);
    TEigenschaftenDialog dialog;
    dialog.FormShow();
    EXPECT_EQ(dialog.WasWirdGeaendert(), TEigenschaftenWasAendern::TEWAZub);
    // The entry of a Tesk3 element has no colours or mirrors to change; the element's front still does.
    EXPECT_TRUE(dialog.ListBox1().empty());
    dialog.ModusClick(Spiegel);
    EXPECT_TRUE(dialog.ListBox1().empty());
    dialog.ModusClick(Front);
    EXPECT_NE(IndexOf(dialog.ListBox1(), 3), -1);

    TKettenFehlerSet fehler;
    EXPECT_FALSE(ChangeOne(element, Farbe, false, 2, 2, TEigenschaftenWasAendern::TEWAUnknown, fehler));
    EXPECT_FALSE(ChangeOne(element, Spiegel, false, 0, 1, TEigenschaftenWasAendern::TEWAUnknown, fehler));
    // Differs from the refused call above only in naming the element as target, so the refusal
    // comes from the picked accessory and not from the mirror itself.
    EXPECT_TRUE(ChangeOne(element, Spiegel, false, 0, 1, TEigenschaftenWasAendern::TEWAElement, fehler));
}

TEST(EigenschaftKandidaten, DoorTypesOnlyInTheTesk3FamilyAndHeightsAsNumbers) {
    for (const int series : {4, 5, 6, 10, 29, 31, 78})
        EXPECT_TRUE(EigenschaftKandidaten(Tuerenart, static_cast<TModellReihe>(series), 0).empty()) << series;
    // These are candidates before any element is asked. For K100-2D-WS the dialog keeps only two
    // of the seven.
    EXPECT_EQ(EigenschaftKandidaten(Tuerenart, TMRTesk3Classic, 0).size(), 7u);
    const std::vector<std::int32_t> hoehen = EigenschaftKandidaten(Hoehe, static_cast<TModellReihe>(29), 29);
    // Height codes here are the heights themselves, 150 to 250 with both ends included, which
    // makes 101.
    ASSERT_EQ(hoehen.size(), 101u) << "no cap at 51 entries";
    EXPECT_EQ(hoehen.front(), 150);
    EXPECT_EQ(hoehen.back(), 250);
    EXPECT_TRUE(EigenschaftKandidaten(Hoehe, static_cast<TModellReihe>(29), 5).empty());
}

TEST(EigenschaftCodeName, SizeCodesShowTheirLabelsAndPlainSizesTheirNumbers) {
    struct Case {
        TEigenschaft modus;
        int series;
        std::int32_t code;
        const char* text;  // empty: the list shows the number itself
    };
    // A label depends on mode and series as well as code: 3 reads "239" as a height in series 1
    // but "200" as a depth in series 4.
    const std::vector<Case> cases{
        {Hoehe, 1, 3, "239"}, {Hoehe, 70, 3, "239"}, {Tiefe, 70, 6, "60"},
        {Tiefe, 1, 2, "64"},  {Tiefe, 4, 3, "200"},  {Tiefe, 6, 1, "43"},
        {Hoehe, 29, 226, ""}, {Tiefe, 37, 60, ""},   {Hoehe, 4, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            EigenschaftCodeName(c.modus, static_cast<TModellReihe>(c.series), c.code, TLanguage::English),
            c.text)
            << static_cast<int>(c.modus) << " " << c.series << " " << c.code;
}

TEST_F(EigenschaftenTest, DoorTypeChangesOnlyInItsSeries) {
    const TElement sechs = Place(static_cast<TModellReihe>(64), "100-2D-RI", 1);
    TKettenFehlerSet fehler;
    EXPECT_TRUE(ElementTuerenartAendern(sechs, 1, false)) << "the element operation would";
    // The limit to the series is kept by ChangeOne. The element operation accepts the same code,
    // so callers that bypass ChangeOne do not get this check.
    EXPECT_FALSE(ChangeOne(sechs, Tuerenart, false, 0, 1, TEigenschaftenWasAendern::TEWAElement, fehler));
}

TEST_F(EigenschaftenTest, AColourChangeTakesOffAnAccessoryThatNoLongerFits) {
    // Connects the real accessory check to the hook, so that applying a colour can remove entries.
    ElementsHooks().ValidateElementZubehoer = [](const TElement& element) {
        ValidateElementZubehoer(element);
    };
    const TElement element = Place(static_cast<TModellReihe>(64), "100-2D-RI", 1);
    // This reference is read again after applying, so the test relies on the colour change keeping
    // the same accessory object.
    CZubBasis& zub = *GetElementObject(element)->theZubehoer;
    zub.AddZub(5, 1, static_cast<TModellReihe>(64));
    zub.AddZub(7, 1, static_cast<TModellReihe>(64));
    MarkedListSet(element);
    TEigenschaftenDialog dialog;
    dialog.FormShow();
    const int weiss = IndexOf(dialog.ListBox1(), 2);
    ASSERT_GE(weiss, 0);
    dialog.ListBox1Click(weiss);
    // The carcass is picked after the front, because a front click selects the first carcass
    // colour by itself.
    dialog.ListBox2Click(IndexOf(dialog.ListBox2(), 2));
    dialog.Bn_DoitClick();
    EXPECT_EQ(Artikel(element), "100-2D-WS");
    // Entry 1 may only be read if something is left. Accessory 5 stays with the new colour and 7
    // is removed.
    ASSERT_EQ(zub.zubCount, 1);
    EXPECT_EQ(zub.Entry(1).zIndex, 5);
}

TEST_F(EigenschaftenTest, OneUndoTakesBackAWholeShowing) {
    const TElement a = Place(TMRTesk3Classic, "K100-2D-WS", 1);
    const TElement b = Place(TMRTesk3Classic, "K100-2D-WS", 2);
    MarkedListSet(a);
    MarkedListAdd(b);
    // The undo step is recorded before the dialog is shown, while the plan is still unchanged. One
    // call with the first marked element covers both chains.
    PlanerUndo.PropertyElement(MarkedListFirst());
    TEigenschaftenDialog dialog;
    dialog.FormShow();
    dialog.ModusClick(Front);
    dialog.ListBox1Click(IndexOf(dialog.ListBox1(), 3));
    dialog.Bn_DoitClick();
    EXPECT_EQ(Artikel(a), "K100-2D-WS-F3");
    EXPECT_EQ(Artikel(b), "K100-2D-WS-F3");
    ASSERT_TRUE(PlanerUndo.UndoLastAction());
    // The references are built anew from slot, chain and position, so the check does not depend on
    // a and b staying valid through the undo.
    EXPECT_EQ(Artikel(test::Ref(1, 1, 1)), "K100-2D-WS");
    EXPECT_EQ(Artikel(test::Ref(1, 2, 1)), "K100-2D-WS");
}

}  // namespace
}  // namespace kv
