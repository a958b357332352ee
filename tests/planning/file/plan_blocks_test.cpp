// The plan-slot and chain blocks: articles found again after the catalogue changed, the chain reader's
// class table by version, chains of the planner's own walls, and the numbers a read chain gets.
#include "planning/file/plan_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_factory.h"
#include "elements/core/load_state.h"
#include "elements/general/data_series_elements.h"
#include "elements/tesk3/mirek_element.h"
#include "elements/tesk3/tesk3_series.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/planning_seams.h"
#include "storage/ram_drive.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using K = TElementKlasse;
using test::Bytes;
using test::Ref;

constexpr const char* kWarnung =
    "Ein oder mehrere Elemente konnten nicht so wiederhergestellt werden, wie sie gespeichert wurden. "
    "Möglicherweise werden sie nicht mehr angeboten oder haben sich verändert.";

// The sample catalogue with a text replaced.
std::string Geaendert(std::string_view alt, std::string_view neu) {
    std::string lines = test::SampleCatalogueLines();
    const std::size_t at = lines.find(alt);
    EXPECT_NE(at, std::string::npos) << alt;
    if (at != std::string::npos) lines.replace(at, alt.size(), neu);
    return lines;
}

class PlanBlocks : public test::PlanFileTest {
protected:
    // Chain `kette` of slot 1 with new elements of the class for the rows.
    TKette& Kette(std::uint8_t kette, TModellReihe series, K klasse, const std::vector<std::int32_t>& rows) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (const std::int32_t row : rows)
            elements.push_back(NewElementOfKlasse(klasse, TElement{}, row, 0, 0));
        return plan.Chain(1, kette, series, std::move(elements));
    }
    // Saves the plan to the RAM drive, publishes the catalogue lines and loads the plan back.
    TPlanLadeErgebnis NeuLaden(const std::string& katalog) {
        EXPECT_TRUE(SavePlan("probe.undo", true));
        plan.catalogue.Load(katalog);
        return LoadPlan(PlanLoadState, "probe.undo", true);
    }
    static std::int32_t General(std::string_view artikel) {
        return test::RowOf<TDataElementArrayEntry>(artikel);
    }
};

// ---- Finding articles again -----------------------------------------------------------------------------

TEST_F(PlanBlocks, AnArticleStillInTheCatalogueComesBackWithoutWarning) {
    Kette(1, TMRFennor, K::Fennor, {General("100-2T-WS"), General("150-3T-SO")});
    ASSERT_EQ(NeuLaden(test::SampleCatalogueLines()), TPlanLadeErgebnis::Geladen);
    EXPECT_FALSE(ElementsChangedOnLoad);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].Elements[2]->indexID, General("150-3T-SO"));
}

TEST_F(PlanBlocks, AChangedModelNumberFindsTheLowestRowWithTheArticleAndWarns) {
    Kette(1, TMRFennor, K::Fennor, {General("100-2T-WS")});
    const std::string katalog =
        Geaendert("Modellnummer=F100 Artikelnummer=100-2T-WS", "Modellnummer=F101 Artikelnummer=100-2T-WS") +
        "general Modellreihe=29 Modellnummer=F102 Artikelnummer=100-2T-WS Artikelname=20 Breite=1000\n";
    ASSERT_EQ(NeuLaden(katalog), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    ASSERT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 1);
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].Elements[1]->indexID, General("100-2T-WS"));
}

TEST_F(PlanBlocks, AVanishedArticleIsReadFromTheDefaultRowAndDropped) {
    Kette(1, TMRFennor, K::Fennor, {General("100-2T-WS"), General("150-3T-SO"), General("050-1T-SO")});
    ASSERT_EQ(NeuLaden(Geaendert("Artikelnummer=150-3T-SO", "Artikelnummer=150-3T-XX")),
              TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    ASSERT_EQ(kette.ElementCount, 2);
    EXPECT_EQ(kette.Elements[1]->indexID, General("100-2T-WS"));
    EXPECT_EQ(kette.Elements[2]->indexID, General("050-1T-SO"));
    EXPECT_EQ(kette.Elements[2]->ownPosition, Ref(1, 1, 2));
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(PlanBlocks, TheThirdTextCountsOnlyInTheTesk3Group) {
    Kette(1, TMRTesk3Classic, K::Tesk3, {test::RowOf<TTesk3DataEntry>("K050-1D-WS")});
    Kette(2, TMRTolva2, K::Tolva2, {test::RowOf<TTolva2DataEntry>("TV316-NT-SO")});
    // Both rows get another Kennung: only the Tesk3 one is found merely near.
    std::string katalog = Geaendert("Kennung=\"Drehtürenschrank 1-türig\"", "Kennung=\"Anders\"");
    katalog.replace(katalog.find("Kennung=\"Nachttisch\" Bildname=tv316"), 20, "Kennung=\"Nachtkonsole\"");
    ASSERT_EQ(NeuLaden(katalog), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    EXPECT_EQ(Kojen.Koje[1].Ketten[1].ElementCount, 1);
    EXPECT_EQ(Kojen.Koje[1].Ketten[2].ElementCount, 1);

    ElementsChangedOnLoadReset();
    plan.catalogue.Publish(katalog);
    Kojen.Koje[1].Ketten[1].used = false;
    Kojen.Koje[1].Ketten[1].Elements[1].reset();
    Kojen.Koje[1].Ketten[1].ElementCount = 0;
    ASSERT_EQ(NeuLaden(katalog), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
}

// ---- The chain reader's classes ----------------------------------------------------------------------

TEST_F(PlanBlocks, TheClassTableFollowsTheChainBlockVersion) {
    struct Fall {
        std::uint8_t series;
        K ab17, ab18, ab20, ab21, ab22, ab23;
    };
    constexpr Fall kFaelle[] = {
        {65, K::Keine, K::Ambrix, K::Ambrix, K::Ambrix, K::Ambrix, K::Ambrix},
        {66, K::Keine, K::Keine, K::Keine, K::Skarno, K::Skarno, K::JastelTelvaDonsa},
        {64, K::Zenta5, K::Zenta5, K::Zenta5, K::Zenta5, K::Zenta5, K::Zenta5},
        {7, K::Mirek, K::Mirek, K::Mirek, K::Mirek, K::Mirek, K::Mirek},
        {67, K::Keine, K::Keine, K::Keine, K::Keine, K::JastelTelvaDonsa, K::JastelTelvaDonsa},
        {34, K::Keine, K::Keine, K::JastelTelvaDonsa, K::JastelTelvaDonsa, K::JastelTelvaDonsa,
         K::JastelTelvaDonsa},
        {68, K::Keine, K::Keine, K::Skarno, K::Skarno, K::Skarno, K::Skarno},
        {72, K::Keine, K::Keine, K::AmbrixKommoden, K::AmbrixKommoden, K::AmbrixKommoden, K::AmbrixKommoden},
        {0, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine},
        {46, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine},
        {78, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine, K::Keine},
    };
    for (const Fall& f : kFaelle) {
        EXPECT_EQ(KetteElementKlasse(17, f.series), f.ab17) << int(f.series);
        EXPECT_EQ(KetteElementKlasse(18, f.series), f.ab18) << int(f.series);
        EXPECT_EQ(KetteElementKlasse(20, f.series), f.ab20) << int(f.series);
        EXPECT_EQ(KetteElementKlasse(21, f.series), f.ab21) << int(f.series);
        EXPECT_EQ(KetteElementKlasse(22, f.series), f.ab22) << int(f.series);
        EXPECT_EQ(KetteElementKlasse(23, f.series), f.ab23) << int(f.series);
    }
    EXPECT_EQ(KetteElementKlasse(19, 68), K::Skarno);
    EXPECT_EQ(KetteElementKlasse(20, 66), K::Keine);
}

// A chain block of one element as stored at another version: the reader's answer and what it made.
class ChainVersions : public PlanBlocks {
protected:
    ChainVersions() {
        plan.catalogue.Publish(
            "general Modellreihe=65 Modellnummer=A Artikelnummer=A-20 Artikelname=20 Breite=500 Hoehe=2000 "
            "Tiefe=600\n"
            "general Modellreihe=66 Modellnummer=S930 Artikelnummer=930-2T-GR Artikelname=29 Breite=1000\n");
    }
    bool Lesen(std::uint8_t series, K klasse, std::uint8_t version) {
        Kette(1, TModellReihe(series), klasse, {1});
        if (series == 66) Kojen.Koje[1].Ketten[1].Elements[1]->indexID = 2;
        Bytes bytes = test::RamWritten([](TFile& f) { return KetteSave(Kojen.Koje[1].Ketten[1], f); });
        KetteClear(Kojen.Koje[1].Ketten[1]);
        bytes[0] = version;
        return test::RamRead(bytes, [](TFile& f) { return KetteLoad(Kojen.Koje[1].Ketten[1], f); });
    }
};

TEST_F(ChainVersions, Series65IsAnAmbrixElementFromVersion18On) {
    EXPECT_FALSE(Lesen(65, K::Ambrix, 17));
    ASSERT_TRUE(Lesen(65, K::Ambrix, 18));
    EXPECT_NE(dynamic_cast<TAmbrixElement*>(Kojen.Koje[1].Ketten[1].Elements[1].get()), nullptr);
}

// Series 66 is a Skarno element in versions 21 and 22; in version 23, the one written, it comes back as
// the JastelTelvaDonsa element that placing makes of it.
TEST_F(ChainVersions, Series66IsASkarnoElementFromVersion21OnAndAsPlacedInVersion23) {
    for (const std::uint8_t v : {17, 18, 19, 20}) EXPECT_FALSE(Lesen(66, K::Skarno, v)) << int(v);
    for (const std::uint8_t v : {21, 22}) {
        ASSERT_TRUE(Lesen(66, K::Skarno, v)) << int(v);
        EXPECT_NE(dynamic_cast<TSkarnoElement*>(Kojen.Koje[1].Ketten[1].Elements[1].get()), nullptr);
    }
    ASSERT_TRUE(Lesen(66, K::JastelTelvaDonsa, 23));
    EXPECT_NE(dynamic_cast<TJastelTelvaDonsaElement*>(Kojen.Koje[1].Ketten[1].Elements[1].get()), nullptr);
    EXPECT_EQ(KetteElementKlasse(23, 66), ElementKlasseOfSeries(66)) << "the placement's class";
    EXPECT_FALSE(Lesen(66, K::Skarno, 24));
    EXPECT_FALSE(Lesen(66, K::Skarno, 16));
}

// The Mirek element stores the series 64; the series of its row (7) gives its class back. A row of series
// 64 gives a Zenta 5 element (the class table above).
TEST_F(PlanBlocks, AMirekElementComesBackByTheSeriesOfItsRow) {
    Kette(1, TMRMirek, K::Mirek, {test::RowOf<TTesk3DataEntry>("M100-2D-LE")});
    ASSERT_EQ(Kojen.Koje[1].Ketten[1].Elements[1]->Modellreihe, TMRZenta6);
    Kette(2, TMRZenta6, K::Zenta5, {test::RowOf<TTesk3DataEntry>("100-2D-RI")});
    ASSERT_EQ(NeuLaden(test::SampleCatalogueLines()), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_NE(dynamic_cast<TMirekElement*>(Kojen.Koje[1].Ketten[1].Elements[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TZenta5Element*>(Kojen.Koje[1].Ketten[2].Elements[1].get()), nullptr);
}

// A Mirek chain as earlier builds saved it when a piece of another series was placed after its M100: every
// piece a Mirek element (the chain's class) storing the series 64, whatever its row's. It opens with each
// piece as it was, without the warning, and saves again to the same bytes.
TEST_F(PlanBlocks, AMirekChainHoldingRowsOfOtherSeriesOpensWithEveryPiece) {
    const std::vector<std::int32_t> rows = {
        test::RowOf<TTesk3DataEntry>("M100-2D-LE"),  test::RowOf<TTesk3DataEntry>("T610-2D-WS"),
        test::RowOf<TTesk3DataEntry>("T505-EK-WS"),  test::RowOf<TTesk3DataEntry>("600-2S-RI"),
        test::RowOf<TTesk3DataEntry>("Z2200-4D-WS"),
    };
    Kette(1, TMRMirek, K::Mirek, rows);
    Kette(2, TMRZenta6, K::Zenta5, {test::RowOf<TTesk3DataEntry>("100-2D-RI")});
    KojenBuildMeshes();  // as the plan on screen stands
    const std::vector<test::ElementAbbild> vorher = test::PlanAbbild();
    const Bytes gespeichert = SavedBytes();
    ASSERT_EQ(NeuLaden(test::SampleCatalogueLines()), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    const TKette& kette = Kojen.Koje[1].Ketten[1];
    ASSERT_EQ(kette.ElementCount, 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_NE(dynamic_cast<TMirekElement*>(kette.Elements[i].get()), nullptr) << i;
        EXPECT_EQ(kette.Elements[i]->indexID, rows[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_NE(dynamic_cast<TZenta5Element*>(Kojen.Koje[1].Ketten[2].Elements[1].get()), nullptr);
    EXPECT_EQ(test::PlanAbbild(), vorher);
    EXPECT_EQ(SavedBytes(), gespeichert);
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Chains of no stored series ----------------------------------------------------------------------

TEST_F(PlanBlocks, ChainsOfThePlannersOwnWallsAreWrittenAsZeroWithoutABlock) {
    plan.Chain(1, 3, TMRPlannerIntern, 0);
    plan.Chain(1, 9, TMRPlannerIntern, 0);
    const Bytes bytes = test::RamWritten([](TFile& f) { return KojeSave(Kojen.Koje[1], f); });
    // Version, N = 2, two zeros, then the room.
    ASSERT_GE(bytes.size(), 13u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 13), (Bytes{9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    KojeClear(Kojen.Koje[1]);
    ASSERT_TRUE(test::RamRead(bytes, [](TFile& f) { return KojeLoad(Kojen.Koje[1], f); }));
    EXPECT_FALSE(Kojen.Koje[1].Ketten[3].used);
    EXPECT_FALSE(Kojen.Koje[1].Ketten[9].used);
}

// The sample plan whose first chain says no series or the walls' series, one byte as only a damaged file
// holds it: its pieces stay, and the plan saves as the sample itself does.
TEST_F(PlanBlocks, AStoredChainOfNoSeriesOrOfTheWallsKeepsItsPiecesThroughASave) {
    ASSERT_EQ(LoadPlan(PlanLoadState, KV_SAMPLE_PLAN, false), TPlanLadeErgebnis::Geladen);
    const Bytes wieDieProbe = SavedBytes();
    const Bytes probe = test::ReadFileBytes(KV_SAMPLE_PLAN);
    // Version text, body version, slots, slot 1 head, chain 1's number and head: its series block at 28.
    constexpr std::size_t kSerie = 29;
    ASSERT_GT(probe.size(), kSerie);
    ASSERT_EQ(probe[kSerie], TMRTesk3Classic);
    test::TempDir dir;
    for (const TModellReihe serie : {TMRNix, TMRPlannerIntern}) {
        SCOPED_TRACE(int{serie});
        Bytes kaputt = probe;
        kaputt[kSerie] = serie;
        test::WriteFileBytes(dir.File("kaputt.tesk3"), kaputt);
        ASSERT_EQ(LoadPlan(PlanLoadState, dir.File("kaputt.tesk3"), false), TPlanLadeErgebnis::Geladen);
        EXPECT_TRUE(TakeShown().empty());
        EXPECT_EQ(Kojen.Koje[1].Ketten[1].Modellreihe, TMRTesk3Classic);
        EXPECT_EQ(SavedBytes(), wieDieProbe);
        EXPECT_TRUE(test::PlanInvariantsHold());
    }
}

// Such a block with no piece that stays has nothing to keep: the chain is not used, as after a save.
TEST_F(PlanBlocks, AStoredChainOfNoSeriesWithoutPiecesIsNotUsed) {
    for (const TModellReihe serie : {TMRNix, TMRPlannerIntern}) {
        TKette& kette = plan.Chain(1, 4, serie, 0);
        const Bytes bytes = test::RamWritten([&](TFile& f) { return KetteSave(kette, f); });
        KetteClear(kette);
        ASSERT_TRUE(test::RamRead(bytes, [&](TFile& f) { return KetteLoad(kette, f); })) << int{serie};
        EXPECT_FALSE(kette.used) << int{serie};
    }
}

TEST_F(PlanBlocks, OldSlotBlocksGoToTheirSeam) {
    EXPECT_FALSE(test::RamRead(Bytes{8, 0, 0, 0, 0}, [](TFile& f) { return KojeLoad(Kojen.Koje[1], f); }));
    std::vector<int> versionen;
    PlanningSeams().KojeLoadAlt = [&](TKoje&, TFile&, std::uint8_t v) {
        versionen.push_back(v);
        return true;
    };
    for (const std::uint8_t v : {1, 8})
        EXPECT_TRUE(test::RamRead(Bytes{v}, [](TFile& f) { return KojeLoad(Kojen.Koje[1], f); }));
    EXPECT_FALSE(test::RamRead(Bytes{10}, [](TFile& f) { return KojeLoad(Kojen.Koje[1], f); }));
    EXPECT_EQ(versionen, (std::vector<int>{1, 8}));
}

TEST_F(PlanBlocks, AReadChainIsNumberedByWhereItStands) {
    TKette& kette = Kette(5, TMRFennor, K::Fennor, {General("100-2T-WS"), General("050-1T-SO")});
    const Bytes bytes = test::RamWritten([&](TFile& f) { return KetteSave(kette, f); });
    ASSERT_TRUE(test::RamRead(bytes, [](TFile& f) { return KetteLoad(Kojen.Koje[2].Ketten[7], f); }));
    const TKette& gelesen = Kojen.Koje[2].Ketten[7];
    EXPECT_EQ(gelesen.KojeNr, 2);
    EXPECT_EQ(gelesen.KettenNr, 7);
    EXPECT_EQ(gelesen.Kranz.KojeNr, 2);
    EXPECT_EQ(gelesen.Kranz.KettenNr, 7);
    EXPECT_EQ(gelesen.Elements[2]->ownPosition, Ref(2, 7, 2));
}

}  // namespace
}  // namespace kv
