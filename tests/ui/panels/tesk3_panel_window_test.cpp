// The Tesk3 and Spezial panels in the real window under Xvfb on the sample catalogue: series 1 with its
// defaults, the add-on elements once a placed element is marked, the three Tesk3 layouts with their
// labels, and Fennor handing over to the Spezial panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

#include <cstdlib>
#include <string>

#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/koje_platzieren.h"
#include "storage/options.h"
#include "support/catalogue_fixture.h"
#include "support/mainwin_fixture.h"
#include "support/shots.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/panels/series_controller.h"

namespace kv {
namespace {

using Tesk3PanelWindowTest = test::MainwinTest;

template <typename F>
bool WaitFor(F condition) {
    return QTest::qWaitFor(condition, 5000);
}

// Chooses the item as a click on it in the combo box's list does (the lists near the window's lower edge
// open beyond the small Xvfb screen, where a click cannot reach them).
void Activate(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void ChooseSeries(std::uint8_t series) {
    const int item = SeriesPanels().combo.ModellReiheID[series];
    ASSERT_GE(item, 0) << int{series};
    Activate(Mainwin->findChild<QComboBox*>("CB_Reihe"), item);
    ASSERT_EQ(AktModellReihe, series);
}

// Pictures of PanelTesk3 and the window, for a look.
void Grab(const std::string& layout) {
    test::KeepShot(Mainwin->findChild<QWidget*>("PanelTesk3"), layout);
    test::KeepShot(Mainwin, layout + "_window");
}

std::string Memos() {
    std::string all;
    for (int n = 1; n <= 14; ++n)
        all += Mainwin->findChild<QTextEdit*>(QString("Memo%1").arg(n))->toPlainText().toStdString() + "\n";
    return all;
}

// Each visible combo box of PanelTesk3 at its Left and Width, its label at the same Left with its whole
// caption, and both inside the panel.
struct Place {
    const char* combo;
    int left, width;
};
void ExpectLayout(std::initializer_list<Place> places, const char* layout) {
    QWidget* panel = Mainwin->findChild<QWidget*>("PanelTesk3");
    ASSERT_TRUE(panel->isVisible()) << layout;
    for (const Place& p : places) {
        auto* combo = panel->findChild<QComboBox*>(p.combo);
        auto* label = panel->findChild<QLabel*>(QString("L_") + p.combo);
        EXPECT_TRUE(combo->isVisible()) << layout << " " << p.combo;
        EXPECT_TRUE(label->isVisible()) << layout << " " << p.combo;
        const int width = p.width < 0 ? panel->width() - p.left - 2 : p.width;
        EXPECT_EQ(combo->geometry().left(), p.left) << layout << " " << p.combo;
        EXPECT_EQ(combo->width(), width) << layout << " " << p.combo;
        EXPECT_EQ(label->x(), p.left) << layout << " " << p.combo;
        EXPECT_LE(combo->geometry().right(), panel->contentsRect().right()) << layout << " " << p.combo;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << layout << " " << p.combo;
        EXPECT_LE(label->geometry().right(), panel->contentsRect().right()) << layout << " " << p.combo;
    }
}

TEST_F(Tesk3PanelWindowTest, DefaultsAddOnsAfterMarkingLayoutsAndTheFennorHandOver) {
    EXPECT_EQ(
        RunPlanner([&] {
            // TESK5 with its defaults: sizes in the memos, no add-on element while nothing is marked.
            ChooseSeries(70);
            ASSERT_GT(ArticleAuswahl.Count, 0);
            const std::string shown = Memos();
            EXPECT_NE(shown.find("100x60x236 cm"), std::string::npos) << shown;
            EXPECT_NE(shown.find("Startelement"), std::string::npos) << shown;
            EXPECT_EQ(shown.find("Anbauelement"), std::string::npos) << shown;
            EXPECT_EQ(Mainwin->findChild<QComboBox*>("CB_Tesk3Kat_1")->currentText(), "Schrankelement");

            // A wardrobe placed and marked, a new one inserted after it: the add-ons appear.
            TElement placed;
            KojeNewElement(Kojen.Koje[Kojen.Aktuell],
                           {.reihe = TMRTESK5, .katalogIndex = test::RowOf<TTesk3DataEntry>("T610-2D-WS")},
                           placed);
            ASSERT_FALSE(ElementIsEmpty(placed));
            Option.INSERTION = 1;
            MarkedListSet(placed);
            const std::string after = Memos();
            EXPECT_NE(after.find("Anbauelement"), std::string::npos) << after;
            EXPECT_EQ(after.find("Startelement"), std::string::npos) << after;
            MarkedListClear();

            ExpectLayout({{"CB_Tesk3Kat_1", 4, 155},
                          {"CB_Tesk3Kat_2", 161, 176},
                          {"CB_Tesk3Kat_4", 339, 189},
                          {"CB_Tesk3Kat_5", 530, 50},
                          {"CB_Tesk3Kat_6", 582, 40},
                          {"CB_Tesk3Kat_7", 624, 100},
                          {"CB_Tesk3Kat_8", 726, 119}},
                         "with handles");
            Grab("with_handles");
            EXPECT_FALSE(Mainwin->findChild<QComboBox*>("CB_Tesk3_Kranz")->isVisible());
            // The catalogue's range offers neither Mirek nor Zenta for new articles: listed here for
            // their layouts.
            for (const std::uint8_t s : {TMRMirek, TMRZenta1}) {
                SeriesAvailability.available[s] = true;
                SeriesAvailability.deliveryForm[s] = kDeliveryMontiert;
            }
            Mainwin->Series().FormShow();
            ChooseSeries(7);
            ExpectLayout({{"CB_Tesk3Kat_1", 4, 220},
                          {"CB_Tesk3Kat_2", 226, 152},
                          {"CB_Tesk3Kat_4", 380, 226},
                          {"CB_Tesk3Kat_5", 608, 50},
                          {"CB_Tesk3Kat_6", 660, 62},
                          {"CB_Tesk3Kat_7", 724, 106}},
                         "plain");
            Grab("plain");
            EXPECT_FALSE(Mainwin->findChild<QComboBox*>("CB_Tesk3Kat_8")->isVisible());
            ChooseSeries(13);
            ExpectLayout({{"CB_Tesk3Kat_1", 4, 140},
                          {"CB_Tesk3Kat_2", 146, 140},
                          {"CB_Tesk3Kat_4", 288, 204},
                          {"CB_Tesk3Kat_5", 494, 46},
                          {"CB_Tesk3Kat_6", 542, 40},
                          {"CB_Tesk3Kat_7", 584, 74},
                          {"CB_Tesk3Kat_8", 660, 82},
                          {"CB_Tesk3_Kranz", 744, -1}},
                         "with cornice");
            Grab("with_cornice");
            auto* kranz = Mainwin->findChild<QComboBox*>("CB_Tesk3_Kranz");
            EXPECT_EQ(kranz->currentText(), "Kranz");
            EXPECT_EQ(kranz->toolTip(), "Kranz");

            // Fennor: its default kind 10 hands over to the Spezial panel, which lists the sample cabinets;
            // the 316 cm carcass with two fronts of one class gives four entries.
            ChooseSeries(29);
            EXPECT_TRUE(WaitFor([] { return Mainwin->findChild<QWidget*>("PanelSpezial")->isVisible(); }));
            auto* breite = Mainwin->findChild<QComboBox*>("CB_Spezial_Breite");
            ASSERT_GT(breite->count(), 1);
            EXPECT_EQ(breite->currentText(), "226");
            EXPECT_GT(Mainwin->findChild<QComboBox*>("CB_Spezial_Korpus")->count(), 0);
            EXPECT_GT(Mainwin->findChild<QComboBox*>("CB_Spezial_Front1")->count(), 0);
            EXPECT_GT(Mainwin->findChild<QComboBox*>("CB_Spezial_Griffe")->count(), 0);
            ASSERT_GT(ArticleAuswahl.Count, 0);
            EXPECT_EQ(
                std::string(DataElementArray[ArticleAuswahl.Entry(1).index].Artikelnummer()).substr(0, 6),
                "FK-226");
            const int width316 = breite->findText("316");
            ASSERT_GE(width316, 0);
            Activate(breite, width316);
            // The fronts remembered from the 226 cm choice are alike: one pattern. Another front 2: three.
            auto* front1 = Mainwin->findChild<QComboBox*>("CB_Spezial_Front1");
            auto* front2 = Mainwin->findChild<QComboBox*>("CB_Spezial_Front2");
            ASSERT_EQ(front1->currentText(), front2->currentText());
            EXPECT_EQ(ArticleAuswahl.Count, 2);
            const int other =
                front2->findText(front1->currentText() == "Eiche Sonoma" ? "Alpinweiß" : "Eiche Sonoma");
            ASSERT_GE(other, 0);
            Activate(front2, other);
            EXPECT_EQ(ArticleAuswahl.Count, 4);
            EXPECT_NE(Memos().find("316x64x229 cm"), std::string::npos) << Memos();
        }),
        0);
}

}  // namespace
}  // namespace kv
