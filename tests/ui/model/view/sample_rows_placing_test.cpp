// Every row of the sample catalogue placed alone into an empty room by a double click, as a dealer does:
// the plan the planner then shows is saved, opened again and is the same plan, saved alike; a placement
// that is refused leaves the plan as it was, and only the rows of the reviewed list are refused, each with
// its message; a piece placed stands in the room without the collision warning, but for the few that are
// not made to stand alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "elements/core/element_ref_ops.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/golden.h"
#include "support/sample_placing.h"
#include "ui/model/view/view_texts.h"

namespace kv {
namespace {

using SampleRowsPlacingTest = test::SamplePlacingTest;

constexpr const char* kDatei = "sweep.tesk3";

// The reviewed list of the rows that placed alone are refused: parts that need their element first (doors,
// fronts, panels, handles, end panels, spacer bars ...) and pieces that need a neighbour. One line a row:
// its series and article number, a tab, and the messages shown, joined by " | ", or "(no message)".
constexpr const char* kAbgelehntListe = "view/sample_refused_rows.txt";
constexpr const char* kOhneMeldung = "(no message)";

std::string Zeile(const test::SampleArticle& a) {
    return std::to_string(int{a.series}) + " " + Cp1252ToUtf8(a.artikelnummer);
}

std::string Meldungen(const std::vector<std::string>& gezeigt) {
    std::string text;
    for (const std::string& meldung : gezeigt) text += (text.empty() ? "" : " | ") + meldung;
    return text.empty() ? kOhneMeldung : text;
}

// The list's rows and their messages; lines starting with '#' are comments.
std::map<std::string, std::string> AbgelehntListe() {
    std::map<std::string, std::string> liste;
    for (const std::string& zeile :
         test::Lines(test::ReadText(std::string(KV_GOLDEN_DIR) + "/" + kAbgelehntListe))) {
        if (zeile.empty() || zeile.front() == '#') continue;
        const std::size_t tab = zeile.find('\t');
        EXPECT_NE(tab, std::string::npos) << "a line of the list without its tab: " << zeile;
        if (tab == std::string::npos) continue;
        EXPECT_TRUE(liste.emplace(zeile.substr(0, tab), zeile.substr(tab + 1)).second)
            << "listed twice: " << zeile;
    }
    return liste;
}

TEST_F(SampleRowsPlacingTest, EveryRowPlacedAloneIsSavedAndOpensAsTheSamePlan) {
    const std::vector<test::SampleArticle> artikel = test::SampleArticles();
    ASSERT_GT(artikel.size(), 300u) << "the sample catalogue's article rows";
    const std::map<std::string, std::string> liste = AbgelehntListe();
    ASSERT_FALSE(liste.empty()) << kAbgelehntListe;
    std::set<std::string> zeilen;
    std::ostringstream abgelehntText;  // the list as this run finds it, for a review when it differs
    for (const test::SampleArticle& a : artikel) {
        SCOPED_TRACE(test::SampleArticleName(a));
        NewEmptyPlan();
        const std::string leer = test::PlanDump();
        const TElement neu = PlaceByDoubleClick(a);
        // What placing said is the series walk's concern where a piece is placed; a refusal says it here.
        const std::string meldungen = Meldungen(TakeShown());
        zeilen.insert(Zeile(a));
        const auto gelistet = liste.find(Zeile(a));
        if (ElementIsEmpty(neu)) {
            // Refused, with or without its message: nothing changed, and the list names the row and what
            // it was told.
            EXPECT_EQ(test::PlanDump(), leer);
            abgelehntText << Zeile(a) << '\t' << meldungen << '\n';
            if (gelistet == liste.end())
                ADD_FAILURE() << "refused, and not on the list of refused rows: " << meldungen;
            else
                EXPECT_EQ(meldungen, gelistet->second) << "what the refusal says";
            continue;
        }
        EXPECT_TRUE(gelistet == liste.end()) << "listed as refused, but it places: take it off the list";
        EXPECT_GE(ElementCount(), 1);
        const std::string gezeigt = test::PlanDump();
        if (!SavePlan(kDatei, true)) {
            ADD_FAILURE() << "the plan shown cannot be saved:\n" << gezeigt;
            continue;
        }
        const test::Bytes gespeichert = test::RamFileBytes(kDatei);
        if (LoadPlan(PlanLoadState, kDatei, true) != TPlanLadeErgebnis::Geladen) {
            ADD_FAILURE() << "the plan saved does not open:\n" << gezeigt;
            continue;
        }
        EXPECT_EQ(TakeShown(), std::vector<std::string>{}) << "opening the plan";
        EXPECT_EQ(test::PlanDump(), gezeigt);
        ASSERT_TRUE(SavePlan(kDatei, true));
        EXPECT_EQ(test::RamFileBytes(kDatei), gespeichert) << "saved again after opening";
    }
    // The list names no row the sample does not have.
    for (const auto& [zeile, meldung] : liste)
        EXPECT_TRUE(zeilen.contains(zeile))
            << zeile << " is on the list of refused rows but no row of the sample";
    if (HasFailure()) std::cout << "The refused rows of this run:\n" << abgelehntText.str();
}

// The rows that rightly draw the collision warning when placed alone into the empty room. Two are top
// units for a chest, built centred on their place so that they stand on the middle of the chest below
// them: alone at the wall a new run starts at, their left half stands in the wall. The Tesk3 double unit
// is built to stand in front of its partner, back by its depth and 100 mm: alone, it stands in the wall.
// The Olvena design bed's corner fittings reach 4 mm past its rail at x = 0, into that wall.
const std::set<std::string> kNichtAlleinStehend = {
    "OL108-AS-WS",   // Olvena top cabinet for a chest (kind 8)
    "OL202-160-WS",  // Olvena design bed (kind 1, height code 83)
    "T536-DK-WS",    // Tesk3 double unit (type 36)
    "TV314-AF-SO",   // Tolva2 top unit for chests (kind 14)
};

TEST_F(SampleRowsPlacingTest, EveryRowPlacedAloneStandsInTheEmptyRoom) {
    const std::string warnung = AnsichtText(TAnsichtText::EinfuegenNichtMoeglich);
    std::set<std::string> gewarnt;
    for (const test::SampleArticle& a : test::SampleArticles()) {
        SCOPED_TRACE(test::SampleArticleName(a));
        NewEmptyPlan();
        PlaceByDoubleClick(a);
        const std::vector<std::string> gezeigt = TakeShown();
        if (std::find(gezeigt.begin(), gezeigt.end(), warnung) == gezeigt.end()) continue;
        gewarnt.insert(a.artikelnummer);
        EXPECT_TRUE(kNichtAlleinStehend.contains(a.artikelnummer))
            << "the collision warning in an empty room";
    }
    // The list names no row that stands alone after all.
    EXPECT_EQ(gewarnt, kNichtAlleinStehend);
}

}  // namespace
}  // namespace kv
