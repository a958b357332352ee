// A sample piece stood away from its wall through the special sizes' "Abstand": its doors go with it in
// the room, the distance to wall A and the printed floor plan's depth chain count the piece where it
// stands, and the plan opens again as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "output/plan2d/grundriss.h"
#include "planning/chains/plan_slots.h"
#include "planning/chains/raum_abstand.h"
#include "support/recording_canvas.h"
#include "support/sample_placing.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/panels/spezial/spezial_panel.h"
#include "ui/model/view/special_sizes.h"

namespace kv {
namespace {

// The boxes in the room of an element's sub-elements and of theirs, in plan order.
std::vector<TBoundingbox> UnterKaesten(const TMorvelElement& e) {
    std::vector<TBoundingbox> out;
    for (std::int32_t j = 1; j <= e.SubElementCount; ++j) {
        const TMorvelElement& s = *e.SubElements[j];
        out.push_back(s.BBox3D);
        for (std::int32_t k = 1; k <= s.SubElementCount; ++k) out.push_back(s.SubElements[k]->BBox3D);
    }
    return out;
}

// `nachher` is `vorher` moved by dz along z, nothing else.
void Verschoben(const TBoundingbox& vorher, const TBoundingbox& nachher, float dz) {
    EXPECT_NEAR(nachher.minX, vorher.minX, 0.01f);
    EXPECT_NEAR(nachher.maxX, vorher.maxX, 0.01f);
    EXPECT_NEAR(nachher.minY, vorher.minY, 0.01f);
    EXPECT_NEAR(nachher.maxY, vorher.maxY, 0.01f);
    EXPECT_NEAR(nachher.minZ, vorher.minZ + dz, 0.01f);
    EXPECT_NEAR(nachher.maxZ, vorher.maxZ + dz, 0.01f);
}

std::string Mm(std::int32_t v) {
    return " " + std::to_string(v) + " mm ";
}

class WandAbstandTest : public test::SamplePlacingTest {
public:
    // The Ambrix base carcass with two hinged doors, each hung on it with the carcass marked.
    TElement AmbrixMitTueren() {
        const TElement korpus = PlaceByDoubleClick(test::SampleArticleNumbered("A-K100-236-G"));
        for (int i = 0; i < 2; ++i) PlaceByDoubleClick(test::SampleArticleNumbered("A-DT50-236-DK"), korpus);
        return korpus;
    }
    // The Fennor sliding-door carcass FK-226-WS as the Spezial panel offers it with its first door pattern.
    TElement FennorMitTueren() {
        const std::vector<TSpezialKandidat> kandidaten = SpezialGalleryCandidates(SpezialSelection(
            {.series = 29, .hoehe = 229, .breite = 226, .korpus = 2, .front1 = 2, .front2 = 2, .griff = 19}));
        EXPECT_GE(kandidaten.size(), 2u);
        if (kandidaten.size() < 2) return {};
        EXPECT_EQ(test::SampleArticleNumbered("FK-226-WS").row, kandidaten[1].index);
        return PlaceByDoubleClick(kandidaten[1]);
    }

protected:
    // The piece set `abstand` from its wall in the special sizes' row, Enter pressed.
    static void AbstandTippen(const TElement& ref, std::int32_t abstand) {
        MarkedListSet(ref);
        TSonderMasse rows;
        rows.UpdateSpins();
        ASSERT_TRUE(rows.Zeile(TSonderZeile::Abstand).enabled);
        rows.SpinEditChange(TSonderZeile::Abstand, std::to_string(abstand));
        rows.SpinEditKeyPress(TSonderZeile::Abstand, '\r');
        ASSERT_EQ(GetElementObject(ref)->posModyUser.Coord.z, static_cast<float>(abstand));
    }
    // The texts of the printed floor plan's depth chain of the furniture (right of the room), sorted.
    static std::vector<std::string> Tiefenkette() {
        test::RecordingCanvas canvas;
        TForm2DP c;
        DrawGrundriss(c, canvas, {{0, 0}, 1.0f, 0, 0}, false, {});
        // The chain's row: 360 right of the room, the plan's offset 150, a text 5 left of its line; the text
        // of a segment under 400 stands 125 further out.
        const std::int32_t zeile = Kojen.Koje[Kojen.Aktuell].Raum.WIDTH + 360 + 150 - 5;
        std::vector<std::string> out;
        for (const test::RecordingCanvas::Written& w : canvas.written)
            if (w.turned && (w.x == zeile || w.x == zeile + 125)) out.push_back(w.text);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The depth chain of the furniture: the piece `tiefe` deep standing `abstand` from wall A.
    static std::vector<std::string> Kette(std::int32_t abstand, std::int32_t tiefe) {
        std::vector<std::string> out = {Mm(tiefe),
                                        Mm(Kojen.Koje[Kojen.Aktuell].Raum.DEPTH - abstand - tiefe)};
        if (abstand > 10) out.push_back(Mm(abstand));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(WandAbstandTest, ThePiecesDoorsGoWithItsDistanceFromTheWallAndThePlanCountsItWhereItStands) {
    const struct {
        const char* name;
        TElement (WandAbstandTest::*platzieren)();
        std::int32_t abstand;
        const char* nachA;
        std::int32_t tiefe;  // of the piece at the wall, its doors included
    } cases[] = {
        {"A-K100-236-G", &WandAbstandTest::AmbrixMitTueren, 800, "nach A: 0.80 m", 555},
        {"A-K100-236-G", &WandAbstandTest::AmbrixMitTueren, 50, "nach A: 0.05 m", 555},
        {"FK-226-WS", &WandAbstandTest::FennorMitTueren, 1000, "nach A: 1.00 m", 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.abstand));
        NewEmptyPlan();
        const TElement korpus = (this->*c.platzieren)();
        ASSERT_FALSE(ElementIsEmpty(korpus));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
        EXPECT_EQ(Tiefenkette(), Kette(0, c.tiefe));
        const TBoundingbox korpusVorher = GetElementObject(korpus)->BBox3D;
        const std::vector<TBoundingbox> vorher = UnterKaesten(*GetElementObject(korpus));
        ASSERT_EQ(GetElementObject(korpus)->SubElementCount, 2) << "two doors hang on the carcass";

        AbstandTippen(korpus, c.abstand);
        // Once as typed, once more after the plan was saved and opened again.
        for (const char* wann : {"typed", "opened again"}) {
            SCOPED_TRACE(wann);
            const TMorvelElement& e = *GetElementObject(korpus);
            Verschoben(korpusVorher, e.BBox3D, static_cast<float>(c.abstand));
            const std::vector<TBoundingbox> nachher = UnterKaesten(e);
            ASSERT_EQ(nachher.size(), vorher.size());
            for (std::size_t i = 0; i < vorher.size(); ++i) {
                SCOPED_TRACE("sub-element " + std::to_string(i + 1));
                Verschoben(vorher[i], nachher[i], static_cast<float>(c.abstand));
            }
            MarkedListSet(korpus);
            EXPECT_EQ(RestMassAnzeige().labels[L_fore].text, c.nachA);
            EXPECT_EQ(Tiefenkette(), Kette(c.abstand, c.tiefe));
            if (std::string(wann) == "typed") ASSERT_TRUE(test::OpensAsSaved("abstand.tesk3"));
        }
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kv
