// Plan-slot blocks of versions 1 to 8: the group table by version, the flat element list (passed over,
// found near, rebuilt from the default row, freed), the chains and the room they carry, and old files
// that must fail without touching the plan on screen.
#include "planning/file/koje_alt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/tfile_buffer.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/load_state.h"
#include "elements/tesk3/tesk3_series.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_blocks.h"
#include "planning/file/plan_file.h"
#include "storage/ram_drive.h"
#include "storage/room_record.h"
#include "support/block_writer.h"
#include "support/golden.h"
#include "support/old_plan.h"
#include "support/plan_file_fixture.h"
#include "support/plan_invariants.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using K = TElementKlasse;
using test::AltElement;
using test::AltKette;
using test::AltKoje;
using test::BlockWriter;
using test::Bytes;

constexpr const char* kWarnung =
    "Ein oder mehrere Elemente konnten nicht so wiederhergestellt werden, wie sie gespeichert wurden. "
    "Möglicherweise werden sie nicht mehr angeboten oder haben sich verändert.";

// A Tobrin row beside the sample catalogue, for the Palvo group's series 55.
constexpr const char* kTobrinZeile =
    "\ngeneral Modellreihe=55 Modellnummer=TB100 Artikelnummer=TB100-WS Artikelname=20 Breite=1000\n";

std::int32_t Tesk3(std::string_view a) {
    return test::RowOf<TTesk3DataEntry>(a);
}
std::int32_t General(std::string_view a) {
    return test::RowOf<TDataElementArrayEntry>(a);
}

class KojeAlt : public test::PlanFileTest {
protected:
    // A flat-list entry of the row `row` of the class: its texts and the class's record of it.
    static AltElement Eintrag(std::int32_t nummer, std::int32_t series, K klasse, std::int32_t row,
                              std::string model, std::string article, std::uint8_t recordVersion = 24) {
        auto element = NewElementOfKlasse(klasse, TElement{}, row, 0, 0);
        EXPECT_TRUE(element) << "no element of row " << row;
        return {nummer,
                series,
                std::move(model),
                std::move(article),
                {},
                test::AlterElementBlock(*element, recordVersion)};
    }
    // The block of a chain of new elements of the class for the rows, as chain version `version` stores it.
    TKette& Kette(std::uint8_t nr, TModellReihe series, K klasse, const std::vector<std::int32_t>& rows) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (const std::int32_t row : rows)
            elements.push_back(NewElementOfKlasse(klasse, TElement{}, row, 0, 0));
        return plan.Chain(1, nr, series, std::move(elements));
    }
    Bytes KettenBlock(std::uint8_t nr, TModellReihe series, K klasse, const std::vector<std::int32_t>& rows,
                      std::uint8_t version) {
        const Bytes bytes = test::AlterKettenBlock(Kette(nr, series, klasse, rows), version);
        KetteClear(Kojen.Koje[1].Ketten[nr]);
        return bytes;
    }
    // A sound old slot of each version: a Tesk3 and a Tolva2 element in the flat list, then (but in
    // version 2) a Fennor chain 5 and a Tesk3 chain 2 read last, and a room of the version's day.
    AltKoje Gesund(std::uint8_t version) {
        const std::uint8_t record = static_cast<std::uint8_t>(std::min(18 + version, 24));
        const std::uint8_t ketteVersion = static_cast<std::uint8_t>(std::min(16 + version, 23));
        AltKoje koje{version, {}, {}, {}};
        koje.elemente.push_back(Eintrag(1, 1, K::Tesk3, Tesk3("K100-2D-WS"), "K100", "K100-2D-WS", record));
        koje.elemente.push_back(Eintrag(2, 6, K::Tolva2, test::RowOf<TTolva2DataEntry>("TV300-160-SO"),
                                        "TV300", "TV300-160-SO", record));
        if (version == 2) return koje;
        koje.ketten.push_back({5, KettenBlock(5, TMRFennor, K::Fennor,
                                              {General("100-2T-WS"), General("150-3T-SO")}, ketteVersion)});
        koje.ketten.push_back({2, KettenBlock(2, TMRTesk3Classic, K::Tesk3,
                                              {Tesk3("K050-1D-WS"), Tesk3("K100-2D-WS")}, ketteVersion)});
        TRaum raum;
        RaumDefaults(raum);
        raum.WIDTH = 4321;
        raum.DEPTH = 3456;
        koje.raum = BlockWriter().Raum(version <= 4 ? 5 : version, raum, "Wand.bmp", "Boden.bmp").bytes();
        return koje;
    }
    static Bytes Datei(const AltKoje& koje) {
        return test::AltPlanDatei({test::AltKojeBlock(koje)}, koje.version == 1 ? 1 : 2);
    }
    TPlanLadeErgebnis Laden(const Bytes& bytes) {
        TFile_RAM f;
        EXPECT_TRUE(f.OpenFileForWrite("alt.undo", true));
        for (const std::uint8_t b : bytes) EXPECT_TRUE(f.PutByte(b));
        EXPECT_TRUE(f.CloseFile());
        return LoadPlan(PlanLoadState, "alt.undo", true);
    }
    // The slot block alone, read into slot 1.
    static bool SlotLesen(const Bytes& bytes) {
        return test::RamRead(bytes, [](TFile& f) { return KojeLoad(Kojen.Koje[1], f); });
    }
    static bool StoreLeer() {
        for (const auto& e : PlanLoadState.storedElements)
            if (e) return false;
        return true;
    }
};

// ---- The group table ----------------------------------------------------------------------------------

TEST_F(KojeAlt, TheGroupTableByVersionAtItsEdges) {
    plan.catalogue.Load(test::SampleCatalogueLines() + kTobrinZeile);
    struct Fall {
        std::uint8_t version, series;
        const char *model, *article;
        K klasse;  // Keine: outside the version's groups
    };
    const Fall kFaelle[] = {
        {3, 17, "Z3100", "Z3100-2D-AR", K::Keine},
        {4, 17, "Z3100", "Z3100-2D-AR", K::Zenta3AZ},
        {7, 17, "Z3100", "Z3100-2D-AR", K::Zenta3AZ},
        {8, 17, "Z3100", "Z3100-2D-AR", K::Zenta3AZ},
        {7, 20, "H310", "H310-SK-WS", K::Keine},
        {8, 20, "H310", "H310-SK-WS", K::Holmby},
        {4, 54, "HA310", "HA310-TK-SO", K::Hamor},
        {5, 54, "HA310", "HA310-TK-SO", K::Keine},
        {3, 19, "BR301", "BR301-180-WS", K::Keine},
        {4, 19, "BR301", "BR301-180-WS", K::Brisal},
        {8, 19, "BR301", "BR301-180-WS", K::Brisal},
        {3, 55, "TB100", "TB100-WS", K::Keine},
        {4, 55, "TB100", "TB100-WS", K::Tobrin},
        {7, 55, "TB100", "TB100-WS", K::Tobrin},
        {8, 55, "TB100", "TB100-WS", K::Keine},
        {1, 1, "K100", "K100-2D-WS", K::Tesk3},
        {1, 6, "TV300", "TV300-160-SO", K::Tolva2},
        {8, 4, "OL110", "OL110-NT-WS", K::Olvena},
        {1, 8, "Q100", "Q100-WS", K::Quenta},
        {8, 10, "SR100", "SR100-SO", K::Selvan},
        {5, 29, "F100", "100-2T-WS", K::Keine},
        {8, 78, "", "", K::Keine},
        // Exact in the Tesk3 group: the stored series gives the class, whatever the row's.
        {2, 13, "K100", "K100-2D-WS", K::Zenta1},
        // Near: the row's series.
        {2, 1, "M999", "M100-2D-LE", K::Mirek},
    };
    for (const Fall& f : kFaelle) {
        const TAltFund fund = AltElementSuchen(f.version, TModellReihe(f.series), f.model, f.article);
        EXPECT_EQ(fund.inGruppe, f.klasse != K::Keine) << int(f.version) << "/" << int(f.series);
        EXPECT_EQ(fund.klasse, f.klasse) << int(f.version) << "/" << int(f.series);
        if (f.klasse != K::Keine)
            EXPECT_LE(fund.status, kArticleFoundNear) << int(f.version) << "/" << int(f.series);
    }
    // A near row of a series the group does not list (54 is no longer in the version 8 group): nothing.
    const TAltFund fremd = AltElementSuchen(8, TMRBrisal, "BR999", "HA310-TK-SO");
    EXPECT_TRUE(fremd.inGruppe);
    EXPECT_EQ(fremd.status, kArticleFoundNear);
    EXPECT_EQ(fremd.klasse, K::Keine);
    EXPECT_EQ(AltElementSuchen(4, TMRBrisal, "BR999", "HA310-TK-SO").klasse, K::Hamor);
    // The third text never counts.
    EXPECT_EQ(AltElementSuchen(3, TMRTesk3Classic, "K100", "K100-2D-WS").status, kArticleFoundExact);
}

TEST_F(KojeAlt, APalvoRowUnderAnotherSeriesIsANearRowFromVersion4WithTheClassOfItsSeries) {
    const TAltFund nah = AltElementSuchen(4, TModellReihe(55), "PW", "PW-51-97");
    EXPECT_EQ(nah.status, kArticleFoundNear);
    EXPECT_EQ(nah.series, TMRPalvo);
    EXPECT_EQ(nah.klasse, K::Palvo);
    EXPECT_EQ(nah.index, General("PW-51-97"));
    EXPECT_EQ(AltElementSuchen(4, TMRPalvo, "PW", "PW-51-97").status, kArticleFoundExact);

    // Read whole: the near row warns, the Palvo record is read, and the element is freed.
    AltKoje koje{4, {Eintrag(3, 55, K::Palvo, General("PW-51-97"), "PW", "PW-51-97", 22)}, {}, {}};
    ASSERT_EQ(Laden(Datei(koje)), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    EXPECT_TRUE(StoreLeer());
    EXPECT_FALSE(PlanLoadState.replaced[3]);
}

TEST_F(KojeAlt, AVanishedArticleIsBuiltFromTheDefaultRowReadNeverAttachedAndFreed) {
    const TAltFund fund = AltElementSuchen(3, TMRTesk3Classic, "K100", "K100-WEG");
    EXPECT_EQ(fund.status, kArticleFoundDefault);
    EXPECT_EQ(fund.klasse, K::Tesk3);
    const std::uint8_t art = Tesk3DataArray[fund.index].Artikelname();
    EXPECT_TRUE(art == 1 || art == 42);
    for (std::int32_t i = fund.index + 1; i <= Tesk3DataArray.Count(); ++i)
        EXPECT_NE(Tesk3DataArray[i].Artikelname(), 1) << "not the last default row";

    AltKoje koje = Gesund(3);
    koje.elemente[0] = Eintrag(7, 1, K::Tesk3, Tesk3("K100-2D-WS"), "K100", "K100-WEG");
    ASSERT_EQ(Laden(Datei(koje)), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    EXPECT_TRUE(PlanLoadState.replaced[7]);
    EXPECT_TRUE(StoreLeer());
    EXPECT_EQ(Kojen.Koje[1].Ketten[2].ElementCount, 2) << "nothing attached";

    // A group without a row of its default kind creates nothing: the read fails.
    plan.catalogue.Publish("general Modellreihe=5 Modellnummer=PS Artikelnummer=PS-55 Artikelname=55\n");
    const TAltFund keiner = AltElementSuchen(3, TMRPalvo, "PW", "PW-WEG");
    EXPECT_EQ(keiner.klasse, K::Keine);
    EXPECT_TRUE(keiner.inGruppe);
}

// ---- The reader ---------------------------------------------------------------------------------------

TEST_F(KojeAlt, EntriesOutsideTheGroupsArePassedOverOnlyWithoutANumber) {
    const Bytes tesk3 = Eintrag(1, 1, K::Tesk3, Tesk3("K100-2D-WS"), "K100", "K100-2D-WS").block;
    // An entry of series 29 (no group) with `nummer` and no block, then a sound one and an empty chain list.
    const auto slot = [&](std::int32_t nummer, std::int32_t series) {
        BlockWriter w;
        w.Byte(3).Int(2).AltEintrag(3, nummer, series, "F100", "100-2T-WS");
        w.AltEintrag(3, 1, 1, "K100", "K100-2D-WS").Append(tesk3).Int(0);
        TRaum raum;
        RaumDefaults(raum);
        return w.Raum(8, raum, "", "").bytes();
    };
    EXPECT_TRUE(SlotLesen(slot(0, 29)));
    EXPECT_TRUE(SlotLesen(slot(-5, 29)));
    EXPECT_TRUE(SlotLesen(slot(0, 17))) << "17 is in no group of version 3";
    EXPECT_TRUE(StoreLeer());
    EXPECT_TRUE(ElementsChangedOnLoad);
    EXPECT_FALSE(SlotLesen(slot(1, 29)));
    EXPECT_FALSE(SlotLesen(slot(3, 17)));
    EXPECT_TRUE(StoreLeer()) << "a failed read frees what it stored";
}

TEST_F(KojeAlt, AVersion2SlotLeavesTheSlotWithoutChainsFreesItsElementsAndWarns) {
    ASSERT_EQ(Laden(Datei(Gesund(2))), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    EXPECT_TRUE(test::PlanAbbild().empty());
    for (const TKette& k : Kojen.Koje[1].Ketten) EXPECT_FALSE(k.used);
    EXPECT_TRUE(StoreLeer());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

TEST_F(KojeAlt, TheRoomReadsByItsOwnVersionAndTheTwoFlagsAreReadAndDropped) {
    for (const std::uint8_t version : {1, 3, 4, 5, 6, 7, 8}) {
        ASSERT_EQ(Laden(Datei(Gesund(version))), TPlanLadeErgebnis::Geladen) << int(version);
        EXPECT_EQ(Kojen.Koje[1].Raum.WIDTH, 4321) << int(version);
        EXPECT_EQ(Kojen.Koje[1].Raum.DEPTH, 3456) << int(version);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    }
    // A version 6 slot without its flags fails.
    Bytes bytes = test::AltKojeBlock(Gesund(6));
    bytes.resize(bytes.size() - 3);
    EXPECT_FALSE(SlotLesen(bytes));
}

TEST_F(KojeAlt, AVersion3SlotWithTwoChainsKeepsTheirElementsAndSavesAsTheNewestVersions) {
    AltKoje koje = Gesund(3);
    // Number 1 again: the element stored under it first is freed.
    koje.elemente.push_back(
        Eintrag(1, 6, K::Tolva2, test::RowOf<TTolva2DataEntry>("TV300-180-SO"), "TV300", "TV300-180-SO"));
    ASSERT_EQ(Laden(Datei(koje)), TPlanLadeErgebnis::Geladen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{kWarnung});
    const TKette& fennor = Kojen.Koje[1].Ketten[5];
    const TKette& tesk3 = Kojen.Koje[1].Ketten[2];
    ASSERT_EQ(fennor.ElementCount, 2);
    ASSERT_EQ(tesk3.ElementCount, 2);
    EXPECT_EQ(tesk3.Elements[1]->indexID, Tesk3("K050-1D-WS"));
    EXPECT_EQ(tesk3.Kranz.Schraenke.Modellnummer, "K050") << "the last chain's cornice";
    EXPECT_EQ(fennor.Kranz.Schraenke.Modellnummer, "");
    // Poses from the chain's origin (the records held none): the second element stands beside the first.
    EXPECT_GT(tesk3.Elements[2]->pos3D.Coord.x - tesk3.Elements[1]->pos3D.Coord.x, 400.0f);
    EXPECT_TRUE(test::PlanInvariantsHold());
    EXPECT_TRUE(StoreLeer());

    const Bytes gespeichert = SavedBytes();
    const std::vector<test::ElementAbbild> abbild = test::PlanAbbild();
    // Header of 9 bytes, body 4, slot list 2, one slot, slot block 9 with two chains of version 23.
    ASSERT_GT(gespeichert.size(), 19u);
    EXPECT_EQ(Bytes(gespeichert.begin() + 9, gespeichert.begin() + 17), (Bytes{4, 2, 1, 9, 2, 0, 0, 0}));
    EXPECT_EQ(gespeichert[21], kKetteBlockVersion);
    ASSERT_EQ(LoadPlan(PlanLoadState, "fixture.tesk3", true), TPlanLadeErgebnis::Geladen);
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_EQ(test::PlanAbbild(), abbild);
    EXPECT_EQ(SavedBytes(), gespeichert);
}

TEST_F(KojeAlt, Version1TakesTheLastChainsPoseFromItsFirstElementAndVersion4ItsStoredNumber) {
    ASSERT_EQ(Laden(Datei(Gesund(1))), TPlanLadeErgebnis::Geladen);
    const TKette& letzte = Kojen.Koje[1].Ketten[2];
    EXPECT_EQ(letzte.position.Coord, letzte.Elements[1]->pos3D.Coord);
    EXPECT_EQ(Kojen.Koje[1].Ketten[2].Kranz.Schraenke.Modellnummer, "") << "version 1 names no cornice";

    // A chain stored as number 9 under the number 2 of the list: version 4 takes the stored number.
    for (const std::uint8_t version : {3, 4}) {
        AltKoje koje = Gesund(version);
        koje.ketten = {{2, KettenBlock(9, TMRFennor, K::Fennor, {General("100-2T-WS")}, 20)}};
        TKoje frei;
        ASSERT_TRUE(test::RamRead(test::AltKojeBlock(koje), [&](TFile& f) { return KojeLoad(frei, f); }));
        EXPECT_EQ(frei.Ketten[2].KettenNr, version == 4 ? 2 : 9) << int(version);
        KojeClear(frei);
    }
}

// ---- Hostile files ------------------------------------------------------------------------------------

TEST_F(KojeAlt, HostileOldSlotsFailCleanlyAndLeaveThePlanByteIdentical) {
    std::vector<Bytes> feindlich;
    const auto mitListe = [&](std::uint8_t version, const std::function<void(BlockWriter&)>& liste) {
        BlockWriter w;
        w.Byte(version);
        liste(w);
        feindlich.push_back(test::AltPlanDatei({w.bytes()}));
    };
    for (const std::int32_t n : {-1, 0x7FFFFFFF}) mitListe(3, [n](BlockWriter& w) { w.Int(n).Int(0); });
    const Bytes tesk3 = Eintrag(1, 1, K::Tesk3, Tesk3("K100-2D-WS"), "K100", "K100-2D-WS").block;
    for (const std::int32_t nr : {0, 101, -1})
        mitListe(3, [&](BlockWriter& w) {
            w.Int(1).AltEintrag(3, nr, 1, "K100", "K100-2D-WS").Append(tesk3).Int(0);
        });
    mitListe(3, [&](BlockWriter& w) { w.Int(1).AltEintrag(3, 4, 29, "F100", "100-2T-WS").Int(0); });
    const Bytes kette = KettenBlock(1, TMRFennor, K::Fennor, {General("100-2T-WS")}, 23);
    for (const std::vector<std::int32_t>& nummern :
         std::vector<std::vector<std::int32_t>>{{51}, {-1}, {1, 1}})
        mitListe(5, [&](BlockWriter& w) {
            w.Int(0).Int(static_cast<std::int32_t>(nummern.size()));
            for (const std::int32_t k : nummern) w.Int(k).Append(kette);
        });
    mitListe(5, [&](BlockWriter& w) { w.Int(0).Int(51); });
    // Sound files of each version, cut short.
    std::vector<Bytes> gesund;
    for (std::uint8_t v = 1; v <= 8; ++v) gesund.push_back(Datei(Gesund(v)));
    // Each slot block cut short fails its read and keeps nothing in the store: at every length through the
    // flat list, the chain count and the head of the first chain block, and through the two flags at the
    // end; at every 17th in the chain blocks and the room between, which their own sweeps cover (each
    // read makes and frees the elements before its cut).
    for (std::uint8_t v = 1; v <= 8; ++v) {
        AltKoje koje = Gesund(v);
        const Bytes block = test::AltKojeBlock(koje);
        std::vector<AltKette> ketten;
        ketten.swap(koje.ketten);
        const std::size_t listenEnde = test::AltKojeBlock(koje).size() - koje.raum.size() - (v >= 6 ? 3 : 0);
        for (std::size_t n = 0; n < block.size();
             n += n < listenEnde + 40 || n + 16 >= block.size() ? 1 : 17) {
            TFile_Buffer f;
            f.bytes.assign(block.begin(), block.begin() + static_cast<long>(n));
            f.OpenForRead();
            KojeClear(Kojen.Koje[1]);
            ASSERT_FALSE(KojeLoad(Kojen.Koje[1], f)) << "version " << int(v) << " length " << n;
            ASSERT_TRUE(StoreLeer()) << "version " << int(v) << " length " << n;
        }
    }
    KojeClear(Kojen.Koje[1]);

    BuildRichPlan();
    const Bytes vorher = SavedBytes();
    for (std::size_t i = 0; i < feindlich.size(); ++i) {
        EXPECT_EQ(Laden(feindlich[i]), TPlanLadeErgebnis::Fehlgeschlagen) << "case " << i;
        EXPECT_EQ(SavedBytes(), vorher) << "case " << i;
        EXPECT_TRUE(StoreLeer()) << "case " << i;
    }
    // Whole files cut short: every 61st length (each load sets the rich plan aside and brings it back).
    for (std::size_t v = 0; v < gesund.size(); ++v)
        for (std::size_t n = 40 + v; n < gesund[v].size(); n += 61) {
            ASSERT_EQ(Laden(Bytes(gesund[v].begin(), gesund[v].begin() + static_cast<long>(n))),
                      TPlanLadeErgebnis::Fehlgeschlagen)
                << "version " << v + 1 << " length " << n;
            ASSERT_EQ(SavedBytes(), vorher) << "version " << v + 1 << " length " << n;
        }
    EXPECT_TRUE(TakeShown().empty());
    EXPECT_TRUE(test::PlanInvariantsHold());
}

// ---- Seeds and plantool ------------------------------------------------------------------------------

// The plan file fuzz target gets one old file of each slot version; KV_UPDATE_GOLDEN=1 writes them afresh.
TEST_F(KojeAlt, TheFuzzSeedsHoldASoundFileOfEachSlotVersion) {
    for (std::uint8_t v = 1; v <= 8; ++v) {
        const Bytes bytes = Datei(Gesund(v));
        const std::string seed = std::string(KV_PLAN_CORPUS) + "/old_slot_v" + std::to_string(v) + ".tesk3";
        if (std::getenv(test::kUpdateGoldenVariable) != nullptr) test::WriteFileBytes(seed, bytes);
        EXPECT_EQ(test::ReadFileBytes(seed), bytes) << "rewrite with " << test::kUpdateGoldenVariable << "=1";
        EXPECT_EQ(Laden(bytes), TPlanLadeErgebnis::Geladen) << int(v);
    }
}

TEST_F(KojeAlt, PlantoolDumpShowsTheFlatElementList) {
    AltKoje koje = Gesund(3);
    koje.elemente[1] = Eintrag(7, 1, K::Tesk3, Tesk3("K100-2D-WS"), "K100", "K100-WEG");
    test::TempDir dir;
    test::WriteFileBytes(dir.File("alt.tesk3"), Datei(koje));
    std::string out;
    const std::string befehl = std::string(KV_PLANTOOL_PATH) + " dump " + dir.File("alt.tesk3") + " 2>&1";
    ASSERT_EQ(test::RunCommand(test::WithTimeGuard(befehl), out), 0) << out;
    EXPECT_NE(out.find("slot 1 version 3 elements 2"), std::string::npos) << out;
    EXPECT_NE(out.find("element 1: series 1 \"K100\" \"K100-2D-WS\" \"\" found 0 row " +
                       std::to_string(Tesk3("K100-2D-WS")) + " TTesk3Element\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("element 7: series 1 \"K100\" \"K100-WEG\" \"\" found 2"), std::string::npos) << out;
    EXPECT_NE(out.find("TTesk3Element replaced"), std::string::npos) << out;
    EXPECT_NE(out.find("chain 2 version 19"), std::string::npos) << out;
    EXPECT_NE(out.find("room 4321 x 3456"), std::string::npos) << out;
}

}  // namespace
}  // namespace kv
