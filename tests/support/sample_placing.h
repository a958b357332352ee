// The sample catalogue placed as a dealer places it: the subsystems started as every tool starts them
// (real element classes, mesh builders and chain logic), an empty room, and one article row chosen in the
// gallery and placed by a double click in the 3D view, its number entries and decisions answered as a
// dealer who takes what they offer, its questions with Yes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/subsystems.h"
#include "catalogue/modellreihe.h"
#include "planning/planning_hooks.h"
#include "planning/planning_seams.h"
#include "storage/element_ref.h"
#include "storage/room_record.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/file_bytes.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"
#include "support/temp_dir.h"
#include "support/view_fixture.h"
#include "ui/model/panels/spezial/spezial_panel.h"

namespace kv::test {

// A row of an article table (Tesk3, general, Olvena or Tolva2) with the series whose gallery shows it.
struct SampleArticle {
    TModellReihe series{};
    std::int32_t row = 0;       // 1-based, in the series' table
    std::string artikelnummer;  // as the row stores it (Windows-1252)
};
// Every row of the sample's article tables whose series takes its articles from that table.
std::vector<SampleArticle> SampleArticles();
// "series 37 D100-2T-WS (row 12)" for test messages.
std::string SampleArticleName(const SampleArticle& article);
// The first sample row with the article number (as the row stores it); a failure when there is none.
SampleArticle SampleArticleNumbered(const std::string& artikelnummer);

// Every element and sub-element of the plan as text, one line each, in plan order: its class, row,
// series, reference, set partner, poses, sizes, accessories and sub-element count; then the chains'
// series, poses, cornices and errors. Two plans that print alike are alike for the dealer.
std::string PlanDump();

// The piece at `ref` as the dealer gets it: "class, row, series and article number", empty when none stands
// there; a piece placed into another chain is the same as placed alone.
std::string PieceAt(const TElement& ref);

// The article lines of the current plan slot as the screen's list shows them (sets and prices applied, the
// accessory lines left out), one entry a unit: "article number, a blank, unit price in cents".
std::vector<std::string> ArticleLines();
// The shortening and bevel lines of the current plan slot as the screen's list shows them, one entry a
// line: "article number, a blank, text; size" ("9P06 Höhenkürzung 2-trg. Schrank; 2000 mm").
std::vector<std::string> KuerzungsLines();

// Every line of the current plan slot's list as the screen shows it: "article number, a blank, text;size
// text;extra text; quantity x unit price" (in cents), and last the sum of the priced lines' quantities
// times their unit prices ("Summe 111400").
std::vector<std::string> PricedListLines();

// The room of the plan on screen (slot 1) made `breite` x 4000 x `hoehe` mm with the slopes given over
// walls A..D (`schraegen[0]` over A), its meshes built anew: the attic rooms a dealer's chain stands in
// along wall A.
void DachRaum(std::int32_t breite, std::int32_t hoehe, const std::array<TDachschraege, 4>& schraegen);
// The same 2500 mm high with slopes over walls A and C only.
void DachRaum(std::int32_t breite, const TDachschraege& wandA, const TDachschraege& wandC = {});

// The plan shown, saved to the RAM drive under `datei` and opened again: success when the save worked, the
// plan opened prints as it did before and saves again to the same bytes; else what went wrong.
::testing::AssertionResult OpensAsSaved(const std::string& datei);

class SamplePlacingTest : public ::testing::Test {
protected:
    SamplePlacingTest();
    ~SamplePlacingTest() override;

    // A new plan (as the New button makes one): one slot, an empty room of the default size.
    void NewEmptyPlan();
    // The article chosen alone in the gallery and placed by a double click with `markiert` marked (nothing
    // when it is empty), as a door is hung on the carcass marked; the reference the double click marked,
    // empty when it placed nothing.
    TElement PlaceByDoubleClick(const SampleArticle& article, const TElement& markiert = {});
    // A candidate of the Spezial panel (a Fennor cabinet row with its option block) chosen alone in the
    // gallery and placed the same way with nothing marked.
    TElement PlaceByDoubleClick(const TSpezialKandidat& kandidat);
    // The chain of `stueck` dragged in the 3D view as a dealer drags it: Shift and the left button pressed
    // on the piece, the mouse drawn toward the dealer by `mm` / 5 pixels, and released. The view looks along
    // -z, so the chain goes `mm` further from wall A where nothing stops it; the question whether it stays
    // where it does not fit the room is answered with `view.antwort` (the dealer keeps it there).
    void DragTowardTheDealer(const TElement& stueck, std::int32_t mm);
    // The texts of the message boxes shown since the last call, in order.
    std::vector<std::string> TakeShown();
    // The number of elements (chain positions) in every slot in use.
    static std::int32_t ElementCount();
    // The plan on screen written to `datei` as its file holds it (PlanDateiSchreiben: a damaged plan, which
    // a save refuses, too), and its bytes. With a `seed` they must be the bytes of that plan-file fuzz seed
    // in `corpus`, which KV_UPDATE_GOLDEN=1 writes anew.
    Bytes SavedAsSeed(const std::string& datei, const std::string& corpus, const char* seed);
    // A new plan of one K100-2D-WS on screen, then `datei` opened over it. Refused, the load shows "Fehler
    // beim Laden" alone and leaves the plan on screen and the file as they were; else it opens with no
    // message. Whether it opened.
    bool OpenedOverAPlan(const std::string& datei, bool refused);

    PlatformFakes platformFakes;
    TempDir dir;
    HooksScope hooks;
    ElementClassesScope classes;

private:
    // The gallery holding the one row (with its option block) and a double click in the 3D view.
    TElement Doppelklick(TModellReihe series, std::int32_t row, const TElement& markiert,
                         const TFennorElementSchrank* optionen);

    PlanningHookTable planningHooks_;
    PlanningSeamTable planningSeams_;

protected:
    SubsystemsScope subsystems{SzenenArt::Ohne};
    OptionsScope options;
    CatalogueScope catalogue;
    RamDriveScope ram;
    RecordingBoxes boxes;
    FakeView view;
};

}  // namespace kv::test
