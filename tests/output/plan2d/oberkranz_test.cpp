// The cornice plan on the recording canvas at scale 1, the origin at the top left: which chains take part,
// the pages of seven pieces, the customer block and the title before each chain.
#include "output/plan2d/oberkranz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planning/file/plan_texts.h"
#include "planning/kranz/kranz_2d.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/recording_canvas.h"

namespace kv {
namespace {

using Written = test::RecordingCanvas::Written;
constexpr const char* kTitel = "Planung Oberkranz \"Zenta\"";

class OberkranzTest : public ::testing::Test {
protected:
    OberkranzTest() {
        PlanTexteReset();
        Option.CODE1 = "12345";
    }
    ~OberkranzTest() override { PlanTexteReset(); }

    // Chain k of slot 1 of the series with `teile` straight pieces, piece n of the plan `erstes` + n - 1
    // long 1000 + its number.
    void Kette(std::uint8_t k, TModellReihe serie, std::int32_t teile, std::int32_t erstes = 1) {
        TKette& kette = plan.Chain(1, k, serie, 0);
        kette.Kranz.Teile.Anzahl = teile;
        for (std::int32_t n = 1; n <= teile; ++n) kette.Kranz.Teile.Teil[n].Laenge = 1000 + erstes + n - 1;
    }
    std::int32_t Draw(bool kundenblock, bool titel, std::int32_t seite) {
        canvas = {};
        return DrawOberkranz(c, canvas, {{0, 0}, 1.0f, 0, 0}, {kundenblock, titel, seite});
    }
    // Pieces drawn: each is filled black once.
    std::size_t Gezeichnet() const { return canvas.Starting("brush 0,0,0").size(); }
    // Whether the length text of piece n was written.
    bool TeilText(std::int32_t n) const {
        const std::string laenge = Kranz2DLaengeText(1000 + n);
        return std::any_of(canvas.written.begin(), canvas.written.end(),
                           [&](const Written& w) { return w.text.find(laenge) != std::string::npos; });
    }
    std::vector<Written> Texte(const std::string& text) const {
        std::vector<Written> out;
        std::copy_if(canvas.written.begin(), canvas.written.end(), std::back_inserter(out),
                     [&](const Written& w) { return w.text == text; });
        return out;
    }

    test::HooksScope hooks;
    test::OptionsScope options;
    test::PlanScope plan;
    test::RecordingCanvas canvas;
    TForm2DP c;
};

TEST_F(OberkranzTest, WithoutACorniceChainTheCanvasIsOnlyClearedAndTheCountIs0) {
    EXPECT_EQ(Draw(true, true, 0), 0);
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"brush 255,255,255", "fill"}));
    // A chain of a series without top cornices adds nothing, whatever cornice data it holds.
    Kette(1, TMRZenta3, 4);
    Kette(2, TMRPalvo, 2);
    EXPECT_EQ(Draw(true, true, 0), 0);
    EXPECT_EQ(canvas.lines, (std::vector<std::string>{"brush 255,255,255", "fill"}));
}

TEST_F(OberkranzTest, ThePageDrawsItsSevenPiecesAndTheCountCoversAllChains) {
    Kette(1, TMRZenta1, 5, 1);
    Kette(3, TMRTESK4_3, 4, 6);
    EXPECT_EQ(Draw(true, true, 2), 9);
    EXPECT_EQ(Gezeichnet(), 2u);
    EXPECT_TRUE(TeilText(8));
    EXPECT_TRUE(TeilText(9));
    EXPECT_FALSE(TeilText(7));
    // Both chains write block and title; nothing of the first chain is drawn, so the second's follow at
    // once: block row 0, title over it, block row 600, title over it.
    EXPECT_EQ(Texte(kTitel), (std::vector<Written>{{false, -500, 0, kTitel}, {false, -500, 600, kTitel}}));
    EXPECT_EQ(Texte("12345"), (std::vector<Written>{{false, 1400, 0, "12345"}, {false, 1400, 600, "12345"}}));

    EXPECT_EQ(Draw(false, false, 0), 9);  // every piece again: the walk starts over each time
    EXPECT_EQ(Gezeichnet(), 9u);
    EXPECT_TRUE(Texte(kTitel).empty());
    EXPECT_TRUE(Texte("12345").empty());
}

TEST_F(OberkranzTest, APageBeyondThePiecesDrawsNoneButBlockAndTitle) {
    Kette(1, TMRZenta1, 14);
    EXPECT_EQ(Draw(true, true, 3), 14);
    EXPECT_EQ(Gezeichnet(), 0u);
    EXPECT_EQ(Texte(kTitel).size(), 1u);
    EXPECT_EQ(Texte("12345").size(), 1u);
}

TEST_F(OberkranzTest, AChainWithoutPiecesStillGetsBlockAndTitleAndMovesTheCursor) {
    Kette(1, TMRZenta2, 0);
    Kette(2, TMRHolmby, 1, 1);
    EXPECT_EQ(Draw(true, true, 0), 1);
    EXPECT_EQ(Texte(kTitel), (std::vector<Written>{{false, -500, 0, kTitel}, {false, -500, 600, kTitel}}));
    EXPECT_EQ(Gezeichnet(), 1u);
}

TEST_F(OberkranzTest, PiecesStandHeightAnd500Apart) {
    Kette(1, TMRZenta1, 2);
    TMesh2DKranz erstes;
    std::int32_t h = 0;
    KranzTeil2DReset(Kojen.Koje[1].Ketten[1].Kranz);
    ASSERT_TRUE(KranzGetNextTeil2D(Kojen.Koje[1].Ketten[1].Kranz, erstes, h));
    Draw(false, false, 0);
    // The texts of the second piece are those of the first, moved down by h + 500.
    const std::vector<Written> eins = Texte(Kranz2DLaengeText(1001));
    const std::vector<Written> zwei = Texte(Kranz2DLaengeText(1002));
    ASSERT_FALSE(eins.empty());
    ASSERT_EQ(eins.size(), zwei.size());
    EXPECT_EQ(zwei[0].y - eins[0].y, h + 500);
}

}  // namespace
}  // namespace kv
