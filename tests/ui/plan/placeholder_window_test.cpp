// "Platzhalter einfügen" in the real window under Xvfb, on the sample catalogue: in TESK 5 (a Tesk3 table
// series) and Fennor (a general table series), the button asks for a width (refusing one wider than a
// placeholder is kept) and places that series' placeholder of that width, drawn as a placeholder and never
// listed; the plan saves and opens again whole. A series without a placeholder in the catalogue places
// nothing and says nothing. (Every offered series is placed headless by the toolbar commands' test.)
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/article_list.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/morvel_element.h"
#include "mesh/lookups/texture_tables.h"
#include "output/article_list_build.h"
#include "planning/chains/kette_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "support/file_bytes.h"
#include "support/mainwin_fixture.h"
#include "support/mesh_kit.h"
#include "ui/main_window.h"
#include "ui/model/panels/dispatch/series_panels.h"

namespace kv {
namespace {

using PlaceholderWindowTest = test::MainwinTest;

// A placed placeholder as the plan holds it.
struct Placed {
    int series = 0;
    std::int32_t katalogIndex = 0;
    std::int32_t breite = 0;
    bool operator==(const Placed&) const = default;
};
void PrintTo(const Placed& p, std::ostream* os) {
    *os << "series " << p.series << " row " << p.katalogIndex << " width " << p.breite;
}

// Every element of the current plan slot, chain by chain.
std::vector<Placed> PlacedInSlot() {
    std::vector<Placed> placed;
    for (const TKette& k : Kojen.Koje[Kojen.Aktuell].Ketten)
        if (k.used)
            for (std::int32_t i = 1; i <= k.ElementCount; ++i)
                if (const TMorvelElement* e = k.Elements[i].get())
                    placed.push_back({e->Modellreihe, e->indexID, e->custombreite});
    return placed;
}

// Chooses the series' item of the series box as a click would.
void ChooseSeries(QComboBox* box, int series) {
    const TSeriesCombo& combo = SeriesPanels().combo;
    for (std::size_t item = 0; item < combo.items.size(); ++item)
        if (combo.items[item] == series) {
            box->setCurrentIndex(static_cast<int>(item));
            emit box->activated(static_cast<int>(item));
        }
    ASSERT_EQ(AktModellReihe, series);
}

TEST_F(PlaceholderWindowTest, ATesk3AndAGeneralSeriesPlaceTheirPlaceholderAtTheTypedWidth) {
    const std::string first = dir.File("platzhalter.tesk3"), again = dir.File("wieder.tesk3");
    EXPECT_EQ(
        RunPlanner([&] {
            auto* reihe = Component<QComboBox>("CB_Reihe");
            ASSERT_NE(reihe, nullptr);
            std::vector<Placed> expected;
            int cm = 40;
            for (const std::uint8_t series : {TMRTESK5, TMRFennor}) {
                SCOPED_TRACE("series " + std::to_string(series));
                ChooseSeries(reihe, series);
                boxes.shown.clear();
                MarkedListClear();
                const std::int32_t row = SerienStartartikel.Startartikel(series);
                ASSERT_NE(row, 0) << "the sample has a placeholder for the series";
                EXPECT_TRUE(IstFreieBreite(static_cast<TModellReihe>(series), row)) << "of its family's kind";

                cm += 7;
                // In TESK 5 a width wider than any placeholder is kept is typed first: refused, the field
                // set to the widest, and asked again.
                const bool zuBreitZuerst = series == TMRTESK5;
                std::vector<QString> getippt;
                if (zuBreitZuerst) getippt.push_back("30000000");
                getippt.push_back(QString::number(cm));
                std::string caption;
                std::vector<std::string> vorgaben;
                std::function<void(std::size_t)> tippen = [&](std::size_t i) {
                    test::WhenModalShown([&, i](QWidget* dialog) {
                        caption = dialog->windowTitle().toStdString();
                        auto* edit = dialog->findChild<QLineEdit*>("Edit_Number");
                        ASSERT_NE(edit, nullptr);
                        vorgaben.push_back(edit->text().toStdString());
                        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(edit, getippt[i]);
                        QTest::keyClick(edit, Qt::Key_Return);
                        if (i + 1 < getippt.size()) tippen(i + 1);
                    });
                };
                tippen(0);
                Click("Button_SpaceTesk3");
                EXPECT_EQ(caption, "Platzhalter einfügen");
                std::vector<std::string> gemeldet;
                for (const auto& b : boxes.shown) gemeldet.push_back(b.text);
                const std::vector<std::string> vorgabenErwartet =
                    zuBreitZuerst ? std::vector<std::string>{"1", "1000"} : std::vector<std::string>{"1"};
                const std::vector<std::string> gemeldetErwartet =
                    zuBreitZuerst ? std::vector<std::string>{"Ungültige Eingabe"}
                                  : std::vector<std::string>{};
                EXPECT_EQ(vorgaben, vorgabenErwartet);
                EXPECT_EQ(gemeldet, gemeldetErwartet);

                const TElement n = MarkedListFirst();
                ASSERT_FALSE(ElementIsEmpty(n)) << "placed and marked";
                TMorvelElement* e = GetElementObject(n);
                ASSERT_NE(e, nullptr);
                EXPECT_EQ((Placed{e->Modellreihe, e->indexID, e->custombreite}),
                          (Placed{series, row, cm * 10}));
                expected.push_back({series, row, cm * 10});

                // Drawn as a placeholder: the picture on three upright faces, 2 m high, the typed width.
                EXPECT_EQ(test::PolygonsWithTexture(*e->ElementMesh, PlatzhalterTexture).size(), 3u);
                const auto near = [](const TBoundingbox& a, const TBoundingbox& b) {
                    return test::NearBox(a, b);
                };
                EXPECT_PRED2(near, test::BoxOf(*e->ElementMesh),
                             test::MakeBox(0, static_cast<float>(cm * 10), 0, 2000, 0, 50));
                EXPECT_FALSE(e->listed());
            }
            ASSERT_EQ(PlacedInSlot(), expected);
            // Never listed: the slot's article list holds no line at all.
            TArticleList list;
            KojeFillArticleList(list, {});
            EXPECT_EQ(list.count, 0);

            // Saved and opened again, the plan holds the same placeholders and saves the same bytes.
            dialogs.script = {first};
            Click("Button_Save");
            MarkedListClear();
            boxes.shown.clear();
            boxes.answer = platform::MsgResult::No;  // Open asks first whether to save the plan on screen
            dialogs.script = {first};
            Click("Button_Load");
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, "Vor dem Schließen speichern?");
            EXPECT_EQ(PlacedInSlot(), expected);
            dialogs.script = {again};
            Click("Button_Save");
            EXPECT_EQ(test::ReadFileText(again), test::ReadFileText(first));
            Mainwin->close();
        }),
        0);
}

TEST_F(PlaceholderWindowTest, ASeriesWithoutAPlaceholderPlacesNothingAndSaysNothing) {
    EXPECT_EQ(RunPlanner([&] {
                  ChooseSeries(Component<QComboBox>("CB_Reihe"), TMRTESK5);
                  SerienStartartikel.SetStartartikel(TMRTESK5, 0);  // as a catalogue without one has it
                  bool asked = false;
                  test::WhenModalShown([&](QWidget* dialog) {
                      asked = true;
                      dialog->close();
                  });
                  Click("Button_SpaceTesk3");
                  QTest::qWait(100);
                  EXPECT_FALSE(asked);
                  EXPECT_TRUE(boxes.shown.empty());
                  EXPECT_TRUE(PlacedInSlot().empty());
                  EXPECT_TRUE(MarkedListIsEmpty());
                  boxes.answer = platform::MsgResult::No;
                  Mainwin->close();
              }),
              0);
}

}  // namespace
}  // namespace kv
