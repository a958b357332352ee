// Tests of the Palvo accessory list: counters, the n-th entry of a group, removal by kind, the stored
// block with its re-finding by text keys, and the rule which accessories fit which element.
#include "elements/palvo/zub_palvo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "elements/palvo/palvo_element.h"
#include "support/block_roundtrip.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/palvo_fixture.h"
#include "support/ram_blocks.h"

namespace kv {
namespace {

using test::Bytes;

// Palvo accessory rows of the given kinds (row n the n-th kind), group 5.
void KindRows(test::PlanScope& plan, const std::vector<int>& kinds) {
    // The article number is the same in every row, so the model numbers K1, K2 and so on tell the
    // rows apart; kinds[0] becomes row 1.
    std::string lines;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        lines += "palvozub Modellnummer=K" + std::to_string(i + 1) +
                 " Artikelnummer=A Gruppe=5 Zubehoername=" + std::to_string(kinds[i]) + " Farbe=2 Breite=0\n";
    // The tests address rows by number, so the rows must stay in the order written; any other
    // order would put different kinds behind the numbers.
    plan.catalogue.Publish(lines, test::RowOrder::AsGiven);
}

// A list of one entry per row, in the order given.
std::unique_ptr<CZubehoerPalvo> ListOf(const std::vector<int>& rows) {
    auto list = std::make_unique<CZubehoerPalvo>();
    // A row given twice makes two entries, and the order of the calls fixes the entry numbers,
    // which start at 1.
    for (const int row : rows) list->AddZub(row, 1, TMRPalvo);
    return list;
}

class ZubPalvoTest : public ::testing::Test {
protected:
    test::RamDriveScope drive;
    test::HooksScope hooks;
    test::PlanScope plan;
};

TEST_F(ZubPalvoTest, AnalyseCountsTheGroupsByKind) {
    // Rows 1..29 of kinds 0..28.
    std::vector<int> kinds;
    // Kind k lies in row k + 1, which is why the cases below add 1 to the kind.
    for (int k = 0; k <= 28; ++k) kinds.push_back(k);
    KindRows(plan, kinds);
    struct Case {
        int kind;
        std::int32_t eck, fach, schub, stange, lift;
    };
    // Eight kinds count as shelves and two, 8 and 27, as rails. Kinds 28, 20 and 2 belong to none
    // of the five groups and must leave every counter at 0.
    const Case cases[] = {{1, 1, 0, 0, 0, 0},  {4, 0, 1, 0, 0, 0},  {5, 0, 1, 0, 0, 0},  {6, 0, 1, 0, 0, 0},
                          {13, 0, 1, 0, 0, 0}, {21, 0, 1, 0, 0, 0}, {22, 0, 1, 0, 0, 0}, {23, 0, 1, 0, 0, 0},
                          {24, 0, 1, 0, 0, 0}, {7, 0, 0, 1, 0, 0},  {8, 0, 0, 0, 1, 0},  {27, 0, 0, 0, 1, 0},
                          {9, 0, 0, 0, 0, 1},  {28, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        // Two entries of the same row show that the counters add up and do not merely note that a
        // kind is there.
        const auto list = ListOf({c.kind + 1, c.kind + 1});
        list->Analyse();
        EXPECT_EQ(list->GetEckstollenCount(), 2 * c.eck) << c.kind;
        EXPECT_EQ(list->GetFachboedenCount(), 2 * c.fach) << c.kind;
        EXPECT_EQ(list->GetSchubkastenCount(), 2 * c.schub) << c.kind;
        EXPECT_EQ(list->GetKleiderstangenCount(), 2 * c.stange) << c.kind;
        EXPECT_EQ(list->GetKleiderliftCount(), 2 * c.lift) << c.kind;
    }
    // A new analysis starts from 0; adding entries alone changes nothing.
    const auto list = ListOf({5});
    list->Analyse();
    // The counters hold the state of the last Analyse, so the count stays at 1 until the list is
    // analysed again. Code that changes the list has to call it before reading them.
    list->AddZub(5, 3, TMRPalvo);
    EXPECT_EQ(list->GetFachboedenCount(), 1);
    list->DeleteAllZub();
    list->Analyse();
    EXPECT_EQ(list->GetFachboedenCount(), 0);
    // Row numbers start at 1, so an entry with row 0 ends in a range error and is not passed over.
    EXPECT_THROW(ListOf({0})->Analyse(), ERangeError);
}

// The kind decides before the place in the list. The first list holds kinds 5, 4, 5, so shelf 1 is
// entry 2 with kind 4, and shelves 2 and 3 are entries 1 and 3. A missing one also gives 1, so the
// result alone cannot tell it from a real first entry.
TEST_F(ZubPalvoTest, TheNthEntryOfAGroupGoesKindByKindAndIsOneWhenMissing) {
    // Rows: 1 kind 5, 2 kind 4, 3 kind 13, 4 kind 27, 5 kind 8, 6 kind 24, 7 kind 1.
    KindRows(plan, {5, 4, 13, 27, 8, 24, 1});
    const auto list = ListOf({1, 2, 1});
    EXPECT_EQ(list->GetFachbodenEntry(1), 2);
    EXPECT_EQ(list->GetFachbodenEntry(2), 1);
    EXPECT_EQ(list->GetFachbodenEntry(3), 3);
    EXPECT_EQ(list->GetFachbodenEntry(4), 1);
    EXPECT_EQ(list->GetKleiderliftEntry(1), 1);

    // Shelves: 4, 5, 6, 21, 22, 23, 24, then 13; rails: 8, then 27.
    const auto gemischt = ListOf({3, 6, 1, 4, 5, 7, 7});
    EXPECT_EQ(gemischt->GetFachbodenEntry(1), 3);
    EXPECT_EQ(gemischt->GetFachbodenEntry(2), 2);
    EXPECT_EQ(gemischt->GetFachbodenEntry(3), 1);
    EXPECT_EQ(gemischt->GetKleiderstangenEntry(1), 5);
    EXPECT_EQ(gemischt->GetKleiderstangenEntry(2), 4);
    EXPECT_EQ(gemischt->GetEckstollenEntry(2), 7);
    EXPECT_EQ(gemischt->GetSchubkastenEntry(1), 1);
}

TEST_F(ZubPalvoTest, DeleteAllZubehoerByNameKeepsTheOthersInOrder) {
    KindRows(plan, {20, 4, 7});
    const auto list = ListOf({1, 2, 1, 1, 3});
    // The argument is a kind and not a row number. Entries 3 and 4 are both of kind 20, so a
    // removal that skips the entry after a deleted one would leave one behind.
    list->DeleteAllZubehoerByName(20);
    ASSERT_EQ(list->zubCount, 2);
    EXPECT_EQ(list->Entry(1).zIndex, 2);
    EXPECT_EQ(list->Entry(2).zIndex, 3);
    EXPECT_EQ(CZubehoerPalvo::ConvertStaerke(1), 22);
    for (const int code : {0, 2, 5, 255}) EXPECT_EQ(CZubehoerPalvo::ConvertStaerke(code), 16);
}

// Row 42 repeats the texts of row 17, which makes the search by text ambiguous on purpose. The
// last match wins.
TEST_F(ZubPalvoTest, TheBlockStoresTextKeysAndFindsTheLastRowWithThem) {
    std::string lines;
    for (int i = 1; i <= 42; ++i)
        lines += "palvozub Modellnummer=M" + std::to_string(i == 42 ? 17 : i) + " Artikelnummer=A" +
                 std::to_string(i == 42 ? 17 : i) + " Gruppe=5 Zubehoername=4 Farbe=2 Breite=0\n";
    plan.catalogue.Publish(lines, test::RowOrder::AsGiven);
    const auto list = ListOf({17, 3, 42});
    const Bytes bytes = test::Saved(*list);
    CZubehoerPalvo back;
    ASSERT_TRUE(test::LoadInto(back, bytes));
    ASSERT_EQ(back.zubCount, 3);
    EXPECT_EQ(back.Entry(1).zIndex, 42) << "rows 17 and 42 share their texts";
    EXPECT_EQ(back.Entry(2).zIndex, 3);
    // Entry 1 now points to row 42 and no longer to 17, yet the bytes are equal: the block depends
    // on the texts and not on the row number.
    EXPECT_EQ(test::Saved(back), bytes);
    // No shortened block may be accepted, wherever it is cut off.
    EXPECT_EQ(test::AcceptedTruncations(bytes, [](TFile& f) { return CZubehoerPalvo().load(f); }),
              std::vector<std::size_t>{});

    // Version 1 keeps the texts as ShortStrings; the list is written again as version 2.
    const Bytes v1 = test::RamWritten([&](TFile& f) {
        return f.PutByte(1) && list->CZubBasis::save(f) && f.PutShortString("M3") && f.PutShortString("A3") &&
               f.PutShortString("M9") && f.PutShortString("A9") && f.PutShortString("M0") &&
               f.PutShortString("A0");
    });
    // back still holds the entries of the earlier load, and loading has to replace them.
    ASSERT_TRUE(test::LoadInto(back, v1));
    EXPECT_EQ(back.Entry(1).zIndex, 3);
    EXPECT_EQ(back.Entry(2).zIndex, 9);
    EXPECT_EQ(back.Entry(3).zIndex, 0) << "not found again";
    // An entry without a row is refused before anything is written.
    EXPECT_TRUE(test::RangeErrorBeforeWriting([&](TFile& f) { return back.save(f); }));
    // A block with an unknown version number, here 3, is refused.
    EXPECT_FALSE(test::LoadInto(back, test::RamWritten([&](TFile& f) { return f.PutByte(3); })));
}

// Breite of a row is in centimetres and the widths of a panel in millimetres, so the shelf of 97
// fits the panel of 970.
TEST_F(ZubPalvoTest, TheFitRuleByElementTypePanelKindAndWidth) {
    // Rows: 1 shelf 97, 2 shelf made to measure, 3 corner post, 4 light for every panel, 5 rail accessory,
    // 6 shelf of another group, 7 shelf 49, 8 shelf of any width, 9 light that fits no panel.
    const std::string zub =
        "palvozub Modellnummer=Z Artikelnummer=1 Gruppe=5 Zubehoername=4 Farbe=2 Breite=97\n"
        "palvozub Modellnummer=Z Artikelnummer=2 Gruppe=5 Zubehoername=5 Farbe=2 Breite=0\n"
        "palvozub Modellnummer=Z Artikelnummer=3 Gruppe=5 Zubehoername=1 Farbe=2 Breite=0 Code110=1\n"
        "palvozub Modellnummer=Z Artikelnummer=4 Gruppe=5 Zubehoername=2 Farbe=2 Breite=0 Code110=1\n"
        "palvozub Modellnummer=Z Artikelnummer=5 Gruppe=5 Zubehoername=20 Farbe=2 Breite=0 Code110=2\n"
        "palvozub Modellnummer=Z Artikelnummer=6 Gruppe=16 Zubehoername=4 Farbe=2 Breite=97 Code110=1\n"
        "palvozub Modellnummer=Z Artikelnummer=7 Gruppe=5 Zubehoername=4 Farbe=2 Breite=49\n"
        "palvozub Modellnummer=Z Artikelnummer=8 Gruppe=5 Zubehoername=4 Farbe=2 Breite=0\n"
        "palvozub Modellnummer=Z Artikelnummer=9 Gruppe=5 Zubehoername=2 Farbe=2 Breite=0\n";
    plan.catalogue.Publish(std::string(test::kPalvoGeneral) + zub);
    struct Case {
        const char* artikel;
        std::int32_t urbreite, breite;
        TPalvoRegalWange typ;
        std::vector<bool> passt;  // rows 1..9
    };
    // The second case has a panel of 970 cut to 700: standard shelves drop out, even the one of
    // any width, and only the shelf made to measure and the light remain. A corner panel takes the
    // post and the light, the closing panel nothing, and the rail only its own accessory.
    const Case cases[] = {
        {"PW-51", 970, 970, TTRW97, {true, false, false, true, false, false, false, true, false}},
        {"PW-51", 970, 700, TTRW97, {false, true, false, true, false, false, false, false, false}},
        {"PW-51", 490, 490, TTRW49, {false, false, false, true, false, false, true, true, false}},
        {"PW-51", 560, 560, TTRWEck, {false, false, true, true, false, false, false, false, false}},
        {"PW-51", 970, 970, TTRWLetzte, {false, false, false, false, false, false, false, false, false}},
        {"PS-55", 108, 0, TTRWAuswahl49, {false, false, false, false, true, false, false, false, false}},
        {"PT-19", 1000, 1000, TTRW97, {false, false, false, false, false, false, false, false, false}},
        {"PR-32", 1000, 1000, TTRW97, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        test::PalvoChain(plan, {{c.artikel, c.urbreite}});
        TPalvoElement& e = test::PalvoAt(1);
        e.custombreite = c.artikel == std::string("PS-55") ? 0 : c.breite;
        e.RegalWangenTyp = c.typ;
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(PalvoZubehoerPasstZuElement(test::Ref(1, 1, 1), n),
                      c.passt[static_cast<std::size_t>(n - 1)])
                << c.artikel << " " << c.breite << " kind " << int{c.typ} << " row " << n;
    }
    // An empty place is a plain false, so callers need not check first that the element exists.
    EXPECT_FALSE(PalvoZubehoerPasstZuElement(test::Ref(1, 2, 1), 1)) << "no element there";
}

}  // namespace
}  // namespace kv
