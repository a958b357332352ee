// The article gallery: the cap of 120 entries, the pages and their text boxes, the hit test with its
// strict edges, the preview builder each series' table goes to, and the Fennor option block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/catalogue_tables.h"
#include "mesh/scratch_mesh.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "ui/model/mainwin/mainwin_layout.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Runs the gallery's free functions on a TArticleAuswahl owned by the fixture, over a catalogue of
// 130 general rows. SetUp publishes the rows, puts a recorder in the SetArticleMemo hook and
// clears the gallery; Add then fills it, and the tests read back entries, recorded texts or the
// preview builder that was called. Entries refer to catalogue rows by number, so the rows must be
// published before anything is added. The place rectangles in TArticleAuswahlRect live outside the
// fixture, so the test that writes them also empties them.
class ArticleGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string lines;
        // 130 rows are more than the cap, so Add(121) still finds a catalogue row for its last
        // candidate.
        for (int i = 1; i <= 130; ++i)
            lines += "general Modellreihe=63 Artikelname=28 BreiteN=" + std::to_string(i) + "\n";
        catalogue.Publish(lines);
        // The recorder keeps the calls in order and joins the three lines with bars, so a place
        // that is written empty reads "||".
        UiHooks().SetArticleMemo = [this](std::int32_t n, const std::string& a, const std::string& b,
                                          const std::string& c) {
            memos.push_back({n, a + "|" + b + "|" + c});
        };
        ArticleAuswahlClear(gallery);
    }
    // Adds candidates 1..n: row k with the lines "k", "b", "c".
    void Add(int n) {
        for (int k = 1; k <= n; ++k) ArticleAuswahlAdd(gallery, 63, k, std::to_string(k), "b", "c");
    }
    struct Memo {
        std::int32_t n;
        std::string text;
    };
    // Declared first, so it is constructed before the other members and destroyed after them.
    test::HooksScope hooks;
    test::CatalogueScope catalogue;
    TArticleAuswahl gallery;
    std::vector<Memo> memos;
};

TEST_F(ArticleGalleryTest, The121stCandidateOverwritesEntry120) {
    Add(121);
    EXPECT_EQ(gallery.Count, 120);
    for (int k = 1; k <= 119; ++k) EXPECT_EQ(gallery.Entry(k).index, k);
    EXPECT_EQ(gallery.Entry(120).index, 121);
    EXPECT_EQ(gallery.Entry(120).line1, "121");
    // Entry is bounded by the 120 slots and not by Count: the preview test reads entry 3 while
    // only two candidates are in.
    EXPECT_THROW(gallery.Entry(121), ERangeError);
}

TEST_F(ArticleGalleryTest, TheLastPageShowsWhatIsLeftAndEmptiesTheOtherPlaces) {
    // A page has 14 places, so page 9 starts at candidate 8 * 14 + 1 = 113. With 113 candidates
    // one place is filled, with 120 eight are, and an empty gallery still has one page.
    const struct {
        int count, scrollMax;
        std::vector<std::string> page9;  // places 1.. that show a candidate
    } cases[] = {
        {0, 1, {}},
        {113, 9, {"113"}},
        {120, 9, {"113", "114", "115", "116", "117", "118", "119", "120"}},
    };
    for (const auto& c : cases) {
        ArticleAuswahlClear(gallery);
        Add(c.count);
        EXPECT_EQ(GalerieScrollMax(gallery.Count), c.scrollMax);
        memos.clear();
        ArticleAuswahlShowPage(gallery, 9);
        // All 14 places are written on every page, the empty ones too; otherwise a short page
        // would keep texts of the page shown before.
        ASSERT_EQ(memos.size(), 14u);
        for (int n = 1; n <= 14; ++n) {
            EXPECT_EQ(memos[static_cast<std::size_t>(n - 1)].n, n);
            const bool filled = n <= static_cast<int>(c.page9.size());
            EXPECT_EQ(memos[static_cast<std::size_t>(n - 1)].text,
                      filled ? c.page9[static_cast<std::size_t>(n - 1)] + "|b|c" : "||")
                << c.count << " candidates, place " << n;
        }
    }
}

TEST_F(ArticleGalleryTest, APressSelectsOnlyInsideAFilledPlace) {
    Add(3);
    // Place 1 at x 100..200, y 50..130 from the bottom of a view 400 high: top 270, bottom 350.
    TArticleAuswahlRect.Fill(TAuswahlRect{});
    // The first four values are x, distance from the bottom, width and height; the fifth is the
    // gallery entry shown there. The top edge is 400 - 50 - 80 = 270.
    TArticleAuswahlRect[1] = {100, 50, 100, 80, 2};
    TArticleAuswahlRect[2] = {300, 50, 100, 80, 5};  // beyond Count
    const struct {
        std::int32_t x, y, selected;
    } cases[] = {
        {150, 300, 2}, {100, 300, 0},  // left edge
        {150, 270, 0},                 // top edge
        {199, 349, 2}, {200, 300, 0},  // right edge
        {150, 350, 0},                 // bottom edge
        {350, 300, 0},                 // a place beyond Count
    };
    for (const auto& c : cases) {
        // A value no case expects, so a miss has to write 0 itself and cannot pass by leaving the
        // old selection.
        gallery.SelectedArticle = 99;
        ArticleAuswahlHitTest(gallery, c.x, c.y, 400);
        EXPECT_EQ(gallery.SelectedArticle, c.selected) << c.x << "," << c.y;
        if (c.selected != 0) EXPECT_EQ(gallery.SelectedEntry, 2);
    }
    // Selects entry 2 first, so that the clear below has a selection to take back.
    ArticleAuswahlHitTest(gallery, 150, 300, 400);
    ArticleAuswahlClear(gallery);
    EXPECT_EQ(gallery.SelectedArticle, 0);
    TArticleAuswahlRect.Fill(TAuswahlRect{});
}

TEST_F(ArticleGalleryTest, EachSeriesTableBuildsItsPreviewWithItsBuilder) {
    // The builders below capture this local by reference, so they may only be called while this
    // test runs.
    std::string called;
    UiHookTable& h = UiHooks();
    h.BuildTesk3ArticlePreviewMesh = [&](TMeshData2&, const TTesk3DataEntry&) { called = "Tesk3"; };
    h.BuildOlvenaPreviewMesh = [&](TMeshData2&, const TOlvenaDataEntry&) { called = "Olvena"; };
    h.BuildTolva2PreviewMesh = [&](TMeshData2&, const TTolva2DataEntry&) { called = "Tolva2"; };
    h.BuildPalvoPreviewMesh = [&](TMeshData2&, const TDataElementArrayEntry&) { called = "Palvo"; };
    h.BuildPreviewElementMesh = [&](TMeshData2&, const TDataElementArrayEntry&) { called = "General"; };
    h.BuildPreviewFennorMesh = [&](TMeshData2&, const TFennorElementSchrank&, const TDataElementArrayEntry&) {
        called = "Fennor";
    };
    // One row per table makes row 1 valid for each series below and row 2 out of range for series
    // 4. The Palvo, General and Fennor cases use the general rows from SetUp.
    catalogue.Publish(std::vector<TTesk3DataEntry>(1));
    catalogue.Publish(std::vector<TOlvenaDataEntry>(1));
    catalogue.Publish(std::vector<TTolva2DataEntry>(1));
    const struct {
        std::uint8_t series;
        const char* builder;
    } cases[] = {{1, "Tesk3"},   {70, "Tesk3"},   {64, "Tesk3"},  {4, "Olvena"},  {5, "Palvo"},
                 {57, "Palvo"},  {6, "Tolva2"},   {60, "Tolva2"}, {29, "Fennor"}, {30, "Fennor"},
                 {0, "General"}, {63, "General"}, {8, "General"}, {71, "General"}};
    for (const auto& c : cases) {
        // Emptied before each case, so a series that calls no builder fails instead of matching
        // the case before.
        called.clear();
        ArticleAuswahlAdd(gallery, c.series, 1, "", "", "");
        EXPECT_EQ(called, c.builder) << int{c.series};
    }
    // A row the series' table does not hold is a range error.
    EXPECT_THROW(ArticleAuswahlAdd(gallery, 4, 2, "", "", ""), ERangeError);
}

// A preview is built with the room of a full mesh, so that its builder stops where it always did, and kept
// at its used size with what the builder made.
TEST_F(ArticleGalleryTest, APreviewIsBuiltWithFullRoomAndKeptAtItsUsedSize) {
    // Copied before the hook is replaced: the wrapper forwards to it, and the comparison below
    // calls it directly without adding to vollerRaum.
    const auto standIn = UiHooks().BuildPreviewElementMesh;
    std::vector<bool> vollerRaum;
    UiHooks().BuildPreviewElementMesh = [&](TMeshData2& mesh, const TDataElementArrayEntry& row) {
        vollerRaum.push_back(MeshHasFullRoom(mesh));
        standIn(mesh, row);
    };
    Add(3);
    ArticleAuswahlClear(gallery);
    Add(2);
    // Three builds from the first fill and two from the second; a refill builds again and does not
    // reuse the old preview.
    EXPECT_EQ(vollerRaum, std::vector<bool>(5, true));
    // Entry 3 is beyond Count after the second fill, yet its preview from the first fill must
    // still be whole.
    for (std::int32_t k = 1; k <= 3; ++k) {
        const TMeshData2& preview = *gallery.Entry(k).preview;
        EXPECT_TRUE(MeshAtUsedSize(preview)) << k;
        ScratchMesh frisch;
        standIn(frisch, DataElementArray[k]);
        ASSERT_EQ(preview.vertexCount, frisch->vertexCount) << k;
        ASSERT_EQ(preview.polygonCount, frisch->polygonCount) << k;
        EXPECT_GT(preview.polygonCount, 0) << k;
        for (long n = 1; n <= preview.vertexCount; ++n) EXPECT_EQ(preview.vertices[n], frisch->vertices[n]);
        for (long n = 1; n <= preview.polygonCount; ++n) EXPECT_EQ(preview.polygons[n], frisch->polygons[n]);
    }
}

TEST_F(ArticleGalleryTest, ARefillGivesThePreviewANewStampAndAFennorEntryKeepsItsOptions) {
    Add(1);
    // Copied by value, because the refill changes what the entry's preview holds.
    const std::uint64_t first = gallery.Entry(1).preview->stamp;
    EXPECT_GT(gallery.Entry(1).preview->polygonCount, 0);  // the stand-in's box of the row
    ArticleAuswahlClear(gallery);
    Add(1);
    // The same row gives the same shape, but the refilled preview must still be told apart by its
    // stamp.
    EXPECT_NE(gallery.Entry(1).preview->stamp, first);

    TFennorElementSchrank seen{};
    UiHooks().BuildPreviewFennorMesh = [&](TMeshData2&, const TFennorElementSchrank& o,
                                           const TDataElementArrayEntry&) { seen = o; };
    TFennorElementSchrank optionen{};
    optionen.Modellreihe = TMRFennor;
    optionen.Breite = 181;
    optionen.Muster = 9;
    ArticleAuswahlAddEntry(gallery, 29, 3, optionen, "", "", "");
    // Entry 1 is the general row from above, so this one is entry 2. The options must reach both
    // the entry and the builder.
    EXPECT_EQ(gallery.Entry(2).optionen, optionen);
    EXPECT_EQ(seen, optionen);
    ArticleAuswahlAdd(gallery, 29, 4, "", "", "");
    // An entry added without options gets empty ones, not the Muster 9 of the entry before it.
    EXPECT_EQ(gallery.Entry(3).optionen.Muster, 0);
}

}  // namespace
}  // namespace kv
