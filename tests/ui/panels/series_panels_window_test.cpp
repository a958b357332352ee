// The series box and the data-driven panel in the real window under Xvfb, driven with the mouse: Olvast
// chosen in CB_Reihe, its gallery with texts and previews, the colour menu under its combo box, another
// front, the gallery's pages, and a passepartout kind narrowed by a marked sliding-door wardrobe.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTextEdit>

#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/koje_platzieren.h"
#include "support/catalogue_fixture.h"
#include "support/mainwin_fixture.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/panels/picker_widgets.h"
#include "ui/panels/series_controller.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

using SeriesPanelsWindowTest = test::MainwinTest;

// Waits for the condition; false when it does not come (Qt's own QTRY macros would only return).
template <typename F>
bool WaitFor(F condition) {
    return QTest::qWaitFor(condition, 5000);
}

// Opens the combo box's list and clicks the item.
void ChooseItem(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(WaitFor([view] { return view->isVisible(); }));
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(WaitFor([view] { return !view->isVisible(); }));
}

// Clicks the menu's item of that caption, opening the submenu that holds it first.
bool ChooseMenuItem(QMenu* menu, const QString& caption) {
    if (!WaitFor([menu] { return menu->isVisible(); })) return false;
    for (QAction* action : menu->actions()) {
        QMenu* sub = action->menu();
        const bool here = action->text() == caption;
        bool below = false;
        if (sub != nullptr)
            for (const QAction* a : sub->actions()) below = below || a->text() == caption;
        if (!here && !below) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return here || ChooseMenuItem(sub, caption);
    }
    return false;
}

std::string Memo(int n) {
    return Mainwin->findChild<QTextEdit*>(QString("Memo%1").arg(n))->toPlainText().toStdString();
}

TEST_F(SeriesPanelsWindowTest, OlvastFromTheSeriesBoxToItsGallery) {
    EXPECT_EQ(
        RunPlanner([&] {
            QComboBox* reihe = Component<QComboBox>("CB_Reihe");
            const int olvast = SeriesPanels().combo.ModellReiheID[63];
            ASSERT_GE(olvast, 0);
            ChooseItem(reihe, olvast);
            EXPECT_EQ(AktModellReihe, 63);
            QWidget* panel = Component<QWidget>("PanelQuenta");
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(Component<QComboBox>("CB_Quenta_Artikel")->currentText(), "Schwebetürenschrank");
            EXPECT_EQ(ArticleAuswahl.Count, 16);
            EXPECT_NE(Memo(1).find("100x62x229 cm"), std::string::npos) << Memo(1);
            {
                // The 45 px height box shows its three digits beside the arrow, uncut.
                QComboBox* hoehe = Component<QComboBox>("CB_Quenta_Hoehe");
                EXPECT_EQ(hoehe->width(), 45);
                EXPECT_EQ(hoehe->currentText(), "229");
                QStyleOptionComboBox option;
                option.initFrom(hoehe);
                option.editable = false;
                const QRect field = hoehe->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, hoehe);
                EXPECT_LE(hoehe->fontMetrics().horizontalAdvance(hoehe->currentText()) + 2, field.width());
            }
            // Place 1 shows entry 1, whose preview the gallery built.
            Mainwin->Frame();
            EXPECT_EQ(TArticleAuswahlRect[1].entry, 1);
            EXPECT_GT(ArticleAuswahl.Entry(1).preview->polygonCount, 0);
            {
                // ... and draws it: the place is not all the clear colour.
                const QImage frame = GrabSceneImage(*Mainwin->View());
                const TAuswahlRect place = TArticleAuswahlRect[1];
                const QColor clear = frame.pixelColor(frame.width() - 2, frame.height() - 2);
                int drawn = 0;
                for (int y = frame.height() - place.y - place.height; y < frame.height() - place.y; ++y)
                    for (int x = place.x; x < place.x + place.width; ++x)
                        drawn += frame.pixelColor(x, y) != clear;
                EXPECT_GT(drawn, place.width * place.height / 20);
            }

            // The colour combo box holds a menu and pops it at its lower-left corner.
            QComboBox* farbe = Component<QComboBox>("CB_Quenta_Farbe");
            QTest::mouseClick(farbe, Qt::LeftButton);
            QMenu* farben = Mainwin->Series().PopupMenuFarben();
            ASSERT_TRUE(WaitFor([farben] { return farben->isVisible(); }));
            EXPECT_EQ(farben->pos(), farbe->mapToGlobal(QPoint(0, farbe->height())));
            {
                // Drawn like the combo box's list: as wide as the box, items at least its row height,
                // the first item on the window colour.
                EXPECT_EQ(farben->width(), farbe->width());
                const QRect first = farben->actionGeometry(farben->actions().front());
                EXPECT_GE(first.height(), std::max(19, farbe->view()->sizeHintForRow(0)));
                const QImage look = farben->grab().toImage();
                EXPECT_EQ(look.pixelColor(first.right() - 2, first.bottom() - 1),
                          farben->palette().color(QPalette::Base));
            }
            EXPECT_FALSE(farbe->view()->isVisible());
            farben->hide();

            // Another front: another gallery; back to the first front, then the second page.
            QComboBox* front = Component<QComboBox>("CB_Quenta_Front");
            ASSERT_EQ(front->count(), 2);
            ChooseItem(front, 1);
            EXPECT_EQ(ArticleAuswahl.Count, 1);
            ChooseItem(front, 0);
            EXPECT_EQ(ArticleAuswahl.Count, 16);
            QScrollBar* scroll = Component<QScrollBar>("SBArticleAuswahl");
            EXPECT_EQ(scroll->maximum(), 2);
            QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, scroll->height() - 20));
            EXPECT_TRUE(WaitFor([scroll] { return scroll->value() == 2; }));
            EXPECT_NE(Memo(1).find("240x62x229 cm"), std::string::npos) << Memo(1);
            EXPECT_EQ(Memo(3).find("cm"), std::string::npos) << Memo(3);

            // Kind 133 from the article menu; a placed 229 cm sliding-door wardrobe marked narrows
            // the frames to its size.
            QTest::mouseClick(Component<QComboBox>("CB_Quenta_Artikel"), Qt::LeftButton);
            ASSERT_TRUE(ChooseMenuItem(Mainwin->Series().PopupMenuArtikel(), "Passepartout-Rahmen für ST"));
            EXPECT_EQ(ArticleAuswahl.Count, 3);
            TElement placed;
            KojeNewElement(Kojen.Koje[Kojen.Aktuell],
                           {.reihe = TMROlvast, .katalogIndex = test::GeneralRowOf("O150-229-ST")}, placed);
            ASSERT_FALSE(ElementIsEmpty(placed));
            MarkedListSet(placed);
            ASSERT_EQ(ArticleAuswahl.Count, 1);
            EXPECT_EQ(DataElementArray[ArticleAuswahl.Entry(1).index].Artikelnummer(), "OP150-229-ST");
        }),
        0);
}

// The captions of the menu and of its submenus that their item does not hold whole, written in the font
// the items are drawn with (their combo box's).
std::vector<std::string> CutCaptions(QMenu* menu, const QFontMetrics& metrics) {
    std::vector<std::string> cut;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (metrics.horizontalAdvance(action->text()) > menu->actionGeometry(action).width())
            cut.push_back(action->text().toStdString());
        if (QMenu* sub = action->menu()) {
            const std::vector<std::string> below = CutCaptions(sub, metrics);
            cut.insert(cut.end(), below.begin(), below.end());
        }
    }
    return cut;
}

// Whether the combo box shows its current text whole beside its arrow.
bool ShowsWhole(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width();
}

TEST_F(SeriesPanelsWindowTest, ArticleMenusAndTypeBoxesShowTheirLongestNamesWhole) {
    EXPECT_EQ(
        RunPlanner([&] {
            struct Fall {
                int series;
                const char* combo;
                const char* kind;
            };
            for (const Fall& f : {Fall{70, "CB_Tesk3Kat_1", "Bettenbrücke mit Türmen"},
                                  Fall{TMROlvena, "CB_Tolva2Kat_1", "Standard-Kastenbett m. Bettkästen"}}) {
                SeriesAvailability.available[f.series] = true;
                SeriesAvailability.deliveryForm[f.series] = kDeliveryMontiert;
                Mainwin->Series().FormShow();
                const int item = SeriesPanels().combo.ModellReiheID[f.series];
                ASSERT_GE(item, 0) << f.series;
                ChooseItem(Component<QComboBox>("CB_Reihe"), item);
                ASSERT_EQ(AktModellReihe, f.series);
                QComboBox* typ = Component<QComboBox>(f.combo);
                QTest::mouseClick(typ, Qt::LeftButton);
                QMenu* menu = Mainwin->Series().PopupMenuArtikel();
                ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); }));
                EXPECT_EQ(CutCaptions(menu, typ->fontMetrics()), std::vector<std::string>{}) << f.series;
                Mainwin->grab().save(QString::fromStdString(dir.File("menu.png")));
                menu->hide();
                // The longest kind name of the panel in its type box.
                ShowSingleItem(*typ, f.kind);
                EXPECT_TRUE(ShowsWhole(typ)) << typ->currentText().toStdString();
            }
        }),
        0);
}

}  // namespace
}  // namespace kv
