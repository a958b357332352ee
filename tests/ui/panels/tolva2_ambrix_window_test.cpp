// The Tolva2 and Ambrix panels in the real window under Xvfb on the sample catalogue: the headboards
// beside a marked Tolva2 bed, the Ambrix carcasses before and after placing a base, and the Tolva2
// panel's layouts for Olvena and Donsa-Extra.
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
#include "ui/panels/picker_widgets.h"
#include "ui/panels/series_controller.h"

namespace kv {
namespace {

using Tolva2AmbrixWindowTest = test::MainwinTest;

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

// The article numbers of the gallery.
std::vector<std::string> Gallery() {
    std::vector<std::string> out;
    for (int k = 1; k <= ArticleAuswahl.Count; ++k) {
        const TArticleAuswahlEntry& e = ArticleAuswahl.Entry(k);
        out.emplace_back(GalerieTabelleOf(e.series) == TGalerieTabelle::Tolva2
                             ? Tolva2DataArray[e.index].Artikelnummer()
                             : DataElementArray[e.index].Artikelnummer());
    }
    return out;
}

// Pictures of PanelTolva2 and of the whole screen as the X server shows it, for a look.
void Grab(const std::string& name) {
    test::KeepShot(Mainwin->findChild<QWidget*>("PanelTolva2"), name);
    test::KeepScreenShot(name + "_root");
}

struct Place {
    const char* combo;
    int left, width;
};
// Each combo box at its Left and Width, its label at the same Left with its whole caption, inside the panel,
// and no two visible boxes overlapping.
void ExpectLayout(std::initializer_list<Place> places, const char* layout) {
    QWidget* panel = Mainwin->findChild<QWidget*>("PanelTolva2");
    ASSERT_TRUE(panel->isVisible()) << layout;
    int right = 0;
    for (const Place& p : places) {
        auto* combo = panel->findChild<QComboBox*>(p.combo);
        auto* label = panel->findChild<QLabel*>(QString("L_") + p.combo);
        EXPECT_TRUE(combo->isVisible()) << layout << " " << p.combo;
        EXPECT_EQ(combo->geometry().left(), p.left) << layout << " " << p.combo;
        EXPECT_EQ(combo->width(), p.width) << layout << " " << p.combo;
        EXPECT_EQ(label->x(), p.left) << layout << " " << p.combo;
        EXPECT_GT(combo->geometry().left(), right) << layout << " " << p.combo;
        right = combo->geometry().right();
        EXPECT_LE(combo->geometry().right(), panel->contentsRect().right()) << layout << " " << p.combo;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << layout << " " << p.combo;
    }
}

TEST_F(Tolva2AmbrixWindowTest, HeadboardsOfTheMarkedBedAmbrixCarcassesAndTheTolva2Layouts) {
    EXPECT_EQ(
        RunPlanner([&] {
            // The Tolva2 family and Olvena are kept for older plans: listed here to try them.
            for (const std::uint8_t s : {TMROlvena, TMRTolva2}) {
                SeriesAvailability.available[s] = true;
                SeriesAvailability.deliveryForm[s] = kDeliveryMontiert;
            }
            Mainwin->Series().FormShow();
            ChooseSeries(TMRTolva2);
            TElement bett;
            KojeNewElement(
                Kojen.Koje[Kojen.Aktuell],
                {.reihe = TMRTolva2, .katalogIndex = test::RowOf<TTolva2DataEntry>("TV300-180-SO")}, bett);
            ASSERT_FALSE(ElementIsEmpty(bett));
            MarkedListSet(bett);
            SeriesPanels().Tolva2MenuChange(8);
            Mainwin->Series().Refresh();
            EXPECT_EQ(Gallery(), std::vector<std::string>{"TV308-186-SO"});
            MarkedListClear();
            EXPECT_GT(Gallery().size(), 2u);

            ChooseSeries(TMROlvena);
            ExpectLayout({{"CB_Tolva2Kat_2", 236, 202},
                          {"CB_Tolva2Kat_4", 440, 129},
                          {"CB_Tolva2Kat_5", 576, 97},
                          {"CB_Tolva2Kat_6", 675, 60},
                          {"CB_Tolva2Kat_7", 737, 100}},
                         "Olvena");
            Grab("tolva2_olvena");
            ChooseSeries(37);
            ExpectLayout({{"CB_Tolva2Kat_2", 236, 192},
                          {"CB_Tolva2Kat_4", 430, 129},
                          {"CB_Tolva2Kat_5", 566, 107},
                          {"CB_Tolva2Kat_7", 680, 100}},
                         "Donsa-Extra");
            EXPECT_FALSE(Mainwin->findChild<QComboBox*>("CB_Tolva2Kat_6")->isVisible());
            Grab("tolva2_37");
            // A series of that layout whose first kind keeps the boxes of the series before (Olvena shows
            // all of them): no box of the panel lies over another.
            ChooseSeries(TMROlvena);
            ChooseSeries(66);
            const auto boxes = Mainwin->findChild<QWidget*>("PanelTolva2")->findChildren<QComboBox*>();
            for (const QComboBox* a : boxes)
                for (const QComboBox* b : boxes)
                    if (a != b && a->isVisibleTo(Mainwin) && b->isVisibleTo(Mainwin))
                        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                            << a->objectName().toStdString() << " " << b->objectName().toStdString();
            Grab("tolva2_66");

            // Ambrix: the bases and the corner, then after placing a base its add-ons and the corner.
            ChooseSeries(71);
            EXPECT_EQ(Mainwin->findChild<QComboBox*>("CB_Ambrix_Artikelname")->property("Tag").toInt(), 68);
            EXPECT_EQ(Gallery(), (std::vector<std::string>{"A-K100-236-G", "A-K150-236-G", "A-ECK-236"}));
            TElement grund;
            KojeNewElement(Kojen.Koje[Kojen.Aktuell],
                           {.reihe = TMRAmbrixNeu, .katalogIndex = test::GeneralRowOf("A-K100-236-G")},
                           grund);
            ASSERT_FALSE(ElementIsEmpty(grund));
            MarkedListSet(grund);
            EXPECT_EQ(Gallery(), (std::vector<std::string>{"A-K100-236-A", "A-K150-236-A", "A-ECK-236"}));
            MarkedListClear();
        }),
        0);
}

}  // namespace
}  // namespace kv
