// The series box and the data-driven panel in the real window under Xvfb, driven with the mouse: Olvast
// chosen in CB_Reihe, its gallery with texts and previews, the colour menu under its combo box, another
// front, the gallery's pages, and a passepartout kind narrowed by a marked sliding-door wardrobe.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "planning/chains/koje_platzieren.h"
#include "support/catalogue_fixture.h"
#include "support/mainwin_fixture.h"
#include "ui/gl_view.h"
#include "ui/main_window.h"
#include "ui/model/article_gallery.h"
#include "ui/model/series_panels.h"
#include "ui/picker_widgets.h"
#include "ui/series_controller.h"

namespace kv {
namespace {

using SeriesPanelsWindowTest = test::MainwinTest;

// Opens the combo box's list and clicks the item.
void ChooseItem(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}

// Clicks the menu's item of that caption, opening the submenu that holds it first.
bool ChooseMenuItem(QMenu* menu, const QString& caption) {
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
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

// Some pixel of gallery place n differs from the clear colour.
bool PlaceDrawn(int n) {
    const QImage picture = GrabSceneImage(*Mainwin->View());
    const TAuswahlRect& place = TArticleAuswahlRect[n];
    const QColor clear = QColor::fromRgbF(ClearColour[0], ClearColour[1], ClearColour[2]);
    for (int y = 0; y < place.height; y += 2)
        for (int x = 0; x < place.width; x += 2) {
            const QColor c = picture.pixelColor(place.x + x, picture.height() - 1 - (place.y + y));
            if (std::abs(c.red() - clear.red()) + std::abs(c.green() - clear.green()) > 12) return true;
        }
    return false;
}

TEST_F(SeriesPanelsWindowTest, OlvastFromTheSeriesBoxToItsGallery) {
    EXPECT_EQ(RunPlanner([&] {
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
                  Mainwin->Frame();
                  QTRY_VERIFY(PlaceDrawn(1));

                  // The colour combo box holds a menu and pops it at its lower-left corner.
                  QComboBox* farbe = Component<QComboBox>("CB_Quenta_Farbe");
                  QTest::mouseClick(farbe, Qt::LeftButton);
                  QMenu* farben = Mainwin->Series().PopupMenuFarben();
                  QTRY_VERIFY(farben->isVisible());
                  EXPECT_EQ(farben->pos(), farbe->mapToGlobal(QPoint(0, farbe->height())));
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
                  QTRY_COMPARE(scroll->value(), 2);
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

}  // namespace
}  // namespace kv
