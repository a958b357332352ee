// In the running planner: the sample plan opened, its Mirek wardrobe clicked in the view, TESK 5 chosen in
// the series box and a gallery article placed by a double click. The piece stands in a chain of its own,
// the plan saves, and the file opened again is the plan saved, without a message.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "planning/chains/plan_slots.h"
#include "support/mainwin_fixture.h"
#include "support/plan_file_fixture.h"
#include "support/platform_fakes.h"
#include "support/shots.h"
#include "support/view_mouse.h"
#include "ui/main_window.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/series_selection.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

constexpr std::uint8_t kTesk5 = 70;

using MirekNeighbourWindowTest = test::MainwinTest;

std::vector<std::string> Texte(test::RecordingBoxes& boxes) {
    std::vector<std::string> texte;
    for (const auto& box : boxes.shown) texte.push_back(box.text);
    boxes.shown.clear();
    return texte;
}

TEST_F(MirekNeighbourWindowTest, APieceAfterTheSamplePlansMirekWardrobeSavesAndOpensAsSaved) {
    const std::string datei = dir.File("mit-tesk5");
    EXPECT_EQ(RunPlanner([&] {
                  test::ViewServiceFakes fakes;
                  fakes.cursor.refuse = true;  // the real pointer stays out of the test's events
                  dialogs.script = {std::string(KV_SAMPLE_PLAN)};
                  Click("Button_Load");
                  ASSERT_EQ(Kojen.Anzahl, 3);
                  std::uint8_t mirek = 1;
                  while (mirek < 50 && Kojen.Koje[1].Ketten[mirek].Modellreihe != TMRMirek) ++mirek;
                  const TKette& mirekKette = Kojen.Koje[1].Ketten[mirek];
                  ASSERT_TRUE(mirekKette.used);

                  // The M100-2D-LE clicked in the view: its rows show it.
                  GLView* view = Mainwin->View();
                  Mainwin->Frame();
                  const QPoint auf = test::PunktAuf(view, mirekKette);
                  ASSERT_GE(auf.x(), 0) << "the Mirek wardrobe is nowhere on the view";
                  QTest::mouseClick(view, Qt::LeftButton, {}, auf);
                  ASSERT_EQ(MarkedListCount(), 1);
                  ASSERT_EQ(MarkedListFirst().Kette, mirek);
                  EXPECT_EQ(MarkedListFirstObject()->SArtikelnummer(), "M100-2D-LE");
                  EXPECT_EQ(Component<QLineEdit>("Edit_H")->text().toStdString(), "2360");
                  EXPECT_EQ(Component<QLineEdit>("Edit_T")->text().toStdString(), "590");

                  // TESK 5 in the series box, its gallery's first article placed by a double click.
                  ASSERT_NO_FATAL_FAILURE(ReiheWaehlen(kTesk5));
                  ASSERT_GT(ArticleAuswahl.Count, 0);
                  Mainwin->Frame();
                  const std::int32_t vorher = Stuecke(1);
                  test::ErstenKandidatenPlatzieren(view);
                  ASSERT_EQ(Stuecke(1), vorher + 1);
                  const TElement neu = MarkedListFirst();
                  const TMorvelElement* stueck = MarkedListFirstObject();
                  ASSERT_NE(stueck, nullptr);
                  EXPECT_EQ(int{stueck->Modellreihe}, kTesk5);
                  EXPECT_NE(neu.Kette, mirek) << "it stands in a chain of its own";
                  EXPECT_EQ(mirekKette.ElementCount, 1);
                  test::KeepScreenShot("mirek-neighbour-placed");

                  // Open asks whether to save the plan shown first (answered No, as the plan was just saved).
                  const std::vector<std::string> frage = {"Vor dem Schließen speichern?"};
                  boxes.shown.clear();
                  SaveAs(datei);
                  EXPECT_EQ(Texte(boxes), std::vector<std::string>{}) << "the save says nothing";
                  const test::PlanStand gespeichert = test::PlanJetzt();
                  boxes.answer = platform::MsgResult::No;
                  dialogs.script = {datei + ".tesk3"};
                  Click("Button_Load");
                  EXPECT_EQ(Texte(boxes), frage) << "no \"Fehler beim Laden\"";
                  EXPECT_EQ(test::PlanJetzt(), gespeichert);
                  EXPECT_NE(Mainwin->windowTitle().indexOf("mit-tesk5"), -1);
                  test::KeepScreenShot("mirek-neighbour-opened");
                  CloseWithoutSaving();
              }),
              0);
}

}  // namespace
}  // namespace kv
