// The Palvo panel and the sliding-door assistant in the running planner under Xvfb, on the sample catalogue,
// its message boxes the real ones answered from the test: series 16 and "Schiebetürenassistent" open the
// wall choice (warning first in a room above 2.60 m); wall B, measures and "Fertig stellen" place a rail
// along wall B with an end panel at each open end, flush with wall B; a second run asks before it replaces
// the rail; a Tesk3 code of series 16 shows the Tesk3 panel with series 17; in front of a corner cut-out the
// end panel ends at the cut-out's face.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/palvo_line.h"
#include "planning/chains/kette_logik.h"
#include "scene/room/room_geometry.h"
#include "support/answering_boxes.h"
#include "support/mainwin_fixture.h"
#include "support/shots.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/panels/picker_widgets.h"
#include "ui/panels/series_controller.h"

namespace kv {
namespace {

// The planner started with Qt's own message boxes: each box's text is kept in `texts` and answered with
// `qtBoxes.press` (OK unless the body says otherwise).
class SchiebetuerenWindowTest : public test::MainwinTest {
protected:
    int RunWithQtBoxes(const std::function<void()>& body) {
        qtBoxes.look = [this](QMessageBox& box) {
            texts.push_back(box.text().toStdString());
            return true;
        };
        qtBoxes.press = QMessageBox::Ok;
        return RunPlanner(body, &qtBoxes);
    }

    test::AnsweringQtBoxes qtBoxes;
    std::vector<std::string> texts;
};

// The article menu of CB_PalvoKat_1 popped up, and its item of that caption chosen.
void ChooseArticle(const QString& caption) {
    auto* combo = Mainwin->findChild<MenuComboBox*>("CB_PalvoKat_1");
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QMenu* menu = Mainwin->Series().PopupMenuArtikel();
    QAction* found = nullptr;
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->text() == caption) found = action;
    ASSERT_NE(found, nullptr) << caption.toStdString();
    menu->close();
    found->trigger();
}

// Every child label, field and box of the window lies whole inside it and shows its whole text.
void ExpectNothingCut(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() != window) continue;
        EXPECT_TRUE(window->rect().contains(w->geometry())) << w->objectName().toStdString();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (!text.isEmpty())
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << text.toStdString();
    }
}

// Runs `act` on the assistant's modal window of that name once it is shown and exposed (message boxes before
// it are the boxes' own business).
void WhenShown(const char* name, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != name || !modal->isVisible() ||
            !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// The placing step's three distance fields typed, both end panels ticked.
void RailWithEndPanels(QWidget* platzierung, const QString& edit1, const QString& edit2,
                       const QString& edit3) {
    platzierung->findChild<QLineEdit*>("Edit1")->setText(edit1);
    platzierung->findChild<QLineEdit*>("Edit2")->setText(edit2);
    platzierung->findChild<QLineEdit*>("Edit3")->setText(edit3);
    for (const char* box : {"CB_abschlusswange_L", "CB_abschlusswange_R"})
        platzierung->findChild<QCheckBox*>(box)->setChecked(true);
}

// Series 16 chosen in the series box: the Palvo panel shows.
void ChooseZenta3() {
    // Zenta3 is outside the catalogue's current range: listed here for the panel.
    SeriesAvailability.available[TMRZenta3] = true;
    SeriesAvailability.deliveryForm[TMRZenta3] = kDeliveryMontiert;
    Mainwin->Series().FormShow();
    QComboBox* reihe = Mainwin->findChild<QComboBox*>("CB_Reihe");
    const int item = SeriesPanels().combo.ModellReiheID[TMRZenta3];
    ASSERT_GE(item, 0);
    reihe->setCurrentIndex(item);
    emit reihe->activated(item);
    ASSERT_EQ(AktModellReihe, TMRZenta3);
    ASSERT_TRUE(Mainwin->findChild<QWidget*>("PanelPalvo")->isVisible());
}

TElement Schiene() {
    TElement e;
    FindPalvoSchwebetuerElement(e);
    return e;
}

TEST_F(SchiebetuerenWindowTest, TheAssistantPlacesARailAlongWallBAndAsksBeforeReplacingIt) {
    const int status = RunWithQtBoxes([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseZenta3());

        TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
        const std::int32_t W = raum.WIDTH, D = raum.DEPTH;
        raum.HEIGHT = 2700;
        QWidget* abmessungen = nullptr;
        WhenShown("FormSchiebetuerenWandwahl", [&](QWidget* wandwahl) {
            ExpectNothingCut(wandwahl);
            test::KeepScreenShot("1_wandwahl");
            raum.HEIGHT = 2500;
            QTest::mouseClick(wandwahl->findChild<QPushButton*>("B2"), Qt::LeftButton);
        });
        ChooseArticle("Schiebetürenassistent");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0],
                  "Der Raum ist zu hoch. Schiebetüren sind nur bis zu einer Höhe von 2,60 m möglich");
        EXPECT_EQ(Mainwin->findChild<QComboBox*>("CB_PalvoKat_1")->currentText(), "Schiebetür");

        // The dimensions step stands open beside the main window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormSchiebetuerenAbmessungen") abmessungen = w;
        ASSERT_NE(abmessungen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(abmessungen));
        ExpectNothingCut(abmessungen);
        abmessungen->findChild<QLineEdit*>("edit_rh1")->setText("2450");
        abmessungen->findChild<QRadioButton*>("RB_Schiene2")->setChecked(true);
        test::KeepScreenShot("2_abmessungen");
        WhenShown("FormSchiebetuerenAssistent", [&](QWidget* platzierung) {
            RailWithEndPanels(platzierung, "0.30", "0.50", "0.40");
            ExpectNothingCut(platzierung);
            test::KeepScreenShot("3_platzierung");
            QTest::mouseClick(platzierung->findChild<QPushButton*>("BnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(abmessungen->findChild<QPushButton*>("bnOK"), Qt::LeftButton);
        EXPECT_FALSE(abmessungen->isVisible());
        EXPECT_EQ(texts.size(), 1u) << texts.back();

        const TElement rail = Schiene();
        ASSERT_FALSE(ElementIsEmpty(rail));
        EXPECT_TRUE(MarkedListContains(rail));
        const TMorvelElement& r = *GetElementObject(rail);
        EXPECT_EQ(r.pos3D.Coord.x, static_cast<float>(W - 400));
        EXPECT_EQ(r.pos3D.Coord.z, 300.0f);
        EXPECT_EQ(r.pos3D.gier, -90.0f);
        EXPECT_EQ(r.custombreite, D - 800);
        TKette& kette = Kojen.Koje[rail.Koje].Ketten[rail.Kette];
        int links = 0, rechts = 0;
        for (int i = 1; i <= kette.ElementCount; ++i)
            if (const auto* p = dynamic_cast<const TPalvoElement*>(kette.Elements[i].get());
                p != nullptr &&
                (p->Art() == PalvoArt::kAbschlusswange || p->Art() == PalvoArt::kAbschlusswangeSchraege)) {
                (p->Seite == LRLinks ? links : rechts)++;
                // Each panel ends at wall B, neither through it nor short of it.
                EXPECT_NEAR(p->BBox3D.maxX, static_cast<float>(W), 0.01f);
            }
        EXPECT_EQ(links, 1);
        EXPECT_EQ(rechts, 1);
        EXPECT_EQ(kette.RaumAbstand.AbstandRechts, 0) << "Restmaß nach B";
        EXPECT_EQ(KetteCheckAfterLogic(kette).bits, 0u) << "the article list's chain check";
        test::KeepScreenShot("4_geplant");

        // A second run asks first: No changes nothing.
        qtBoxes.press = QMessageBox::No;
        ChooseArticle("Schiebetürenassistent");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].rfind("Pro Raum darf nur eine Schiene geplant werden.", 0), 0u) << texts[1];
        EXPECT_EQ(Schiene(), rail);
        // Yes takes the rail, then Cancel in the wall choice leaves the slot without one.
        qtBoxes.press = QMessageBox::Yes;
        WhenShown("FormSchiebetuerenWandwahl", [&](QWidget* wandwahl) {
            QTest::mouseClick(wandwahl->findChild<QPushButton*>("BnCancel"), Qt::LeftButton);
        });
        ChooseArticle("Schiebetürenassistent");
        EXPECT_EQ(texts.size(), 3u);
        EXPECT_TRUE(ElementIsEmpty(Schiene()));
        EXPECT_FALSE(abmessungen->isVisible());

        // A Tesk3 code of Zenta3 hands over to the Tesk3 panel with series 17's gallery.
        ChooseArticle("Schrankelement");
        EXPECT_EQ(AktModellReihe, TMRZenta3AZ);
        EXPECT_TRUE(Mainwin->findChild<QWidget*>("PanelTesk3")->isVisible());
        EXPECT_FALSE(Mainwin->findChild<QWidget*>("PanelPalvo")->isVisible());
        ASSERT_GT(ArticleAuswahl.Count, 0);
        EXPECT_EQ(ArticleAuswahl.Entry(1).series, TMRZenta3AZ);
    });
    EXPECT_EQ(status, 0);
}

TEST_F(SchiebetuerenWindowTest, AnEndPanelInFrontOfACornerCutOutEndsAtItsFace) {
    const int status = RunWithQtBoxes([&] {
        ASSERT_NO_FATAL_FAILURE(ChooseZenta3());
        // Room 5.00 x 4.00 with corner 1 (at walls A and D) cut out 1.00 x 0.80.
        TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
        raum.HEIGHT = 2500;
        raum.WIDTH = 5000;
        raum.DEPTH = 4000;
        raum.Ecken[1] = {true, 1000, 800, 0, 0};
        BuildRoomMeshes(Kojen.Aktuell);

        WhenShown("FormSchiebetuerenWandwahl", [&](QWidget* wandwahl) {
            QTest::mouseClick(wandwahl->findChild<QPushButton*>("B1"), Qt::LeftButton);
        });
        ChooseArticle("Schiebetürenassistent");
        QWidget* abmessungen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormSchiebetuerenAbmessungen") abmessungen = w;
        ASSERT_NE(abmessungen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(abmessungen));
        abmessungen->findChild<QRadioButton*>("RB_Schiene2")->setChecked(true);
        // The rail 0.50 from wall D and 1.00 from wall A: its left end stands in front of the
        // cut-out.
        WhenShown("FormSchiebetuerenAssistent", [&](QWidget* platzierung) {
            RailWithEndPanels(platzierung, "0.50", "0.30", "1.00");
            QTest::mouseClick(platzierung->findChild<QPushButton*>("BnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(abmessungen->findChild<QPushButton*>("bnOK"), Qt::LeftButton);
        // Only the right panel, 1.02 from wall A, is capped.
        EXPECT_EQ(texts, std::vector<std::string>{"Die maximale Länge einer Abschlusswange wurde "
                                                  "überschritten, die Wand wird nicht erreicht."});

        const TElement rail = Schiene();
        ASSERT_FALSE(ElementIsEmpty(rail));
        TKette& kette = Kojen.Koje[rail.Koje].Ketten[rail.Kette];
        int links = 0;
        for (int i = 1; i <= kette.ElementCount; ++i)
            if (const auto* p = dynamic_cast<const TPalvoElement*>(kette.Elements[i].get());
                p != nullptr && p->Seite == LRLinks &&
                (p->Art() == PalvoArt::kAbschlusswange || p->Art() == PalvoArt::kAbschlusswangeSchraege)) {
                ++links;
                EXPECT_NEAR(p->BBox3D.minZ, 800.0f, 0.01f) << "the cut-out's face";
            }
        EXPECT_EQ(links, 1);
        EXPECT_EQ(KetteCheckAfterLogic(kette).bits, 0u) << "the article list's chain check";
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kv
