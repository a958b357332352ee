// The Zenta3 (series 16) wall shelf typed into the text plan on the sample catalogue, alone and with the
// shelf corner after it: the article list lists the shelf side as itself at its own price, and after that
// listing the plan saves and opens with the side as itself again. Every shelf side is listed as the first
// side of its colour, so the plain side must be that first side; the corner, which becomes a side of its
// own, lists as that side and carries the corner shelf of its colour. The series' hanging chests, typed in
// alone, are listed, drawn and saved each as itself: a chest is no shelf combination, which every list
// prices as the first row of its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/morvel_element.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "elements/palvo/zub_palvo.h"
#include "planning/file/plan_file.h"
#include "planning/plan_load_state.h"
#include "support/sample_placing.h"
#include "ui/model/plan/text_plan.h"

namespace kv {
namespace {

using Zenta3ShelfListTest = test::SamplePlacingTest;

constexpr const char* kSeite = "Z3W-51-97-WS";
constexpr std::uint8_t kEckFachboden = 6;  // the Palvo accessory name code of the corner shelf

// The general row of an article number; 0 when the sample has none.
std::int32_t ZeileVon(const std::string& artikel) {
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i)
        if (std::string(DataElementArray[i].Artikelnummer()) == artikel) return i;
    return 0;
}

// The chain the text plan built, by the article numbers its elements stand for.
std::vector<std::string> Kette() {
    std::vector<std::string> out;
    for (TKette& k : Kojen.Koje[Kojen.Aktuell].Ketten)
        if (k.used)
            for (std::int32_t i = 1; i <= k.ElementCount; ++i) out.push_back(k.Elements[i]->SArtikelnummer());
    return out;
}

// The drawn width (mm) of the first element of the chain the text plan built.
float GezeichneteBreite() {
    const TMorvelElement& e = *Kojen.Koje[Kojen.Aktuell].Ketten[1].Elements[1];
    return e.BBoxMesh.maxX - e.BBoxMesh.minX;
}

TEST_F(Zenta3ShelfListTest, EachHangingChestAloneIsListedDrawnAndSavedAsItself) {
    struct Kommode {
        const char* artikel;
        std::int32_t preis;  // cents
        float breite;        // mm
    };
    for (const Kommode& k : {Kommode{"Z3K-60-WS", 29900, 600.0f}, Kommode{"Z3K-100-WS", 39900, 1000.0f}}) {
        SCOPED_TRACE(k.artikel);
        NewEmptyPlan();
        const TTextPlanErgebnis e = ProcessTextPlan({std::string("Z3K ") + k.artikel}, true);
        ASSERT_TRUE(e.ok) << e.meldung.value_or("");
        ASSERT_EQ(Kette(), std::vector<std::string>{k.artikel}) << test::PlanDump();
        EXPECT_NEAR(GezeichneteBreite(), k.breite, 1.0f);

        const std::vector<std::string> erwartet = {std::string(k.artikel) + " " + std::to_string(k.preis)};
        EXPECT_EQ(test::ArticleLines(), erwartet);
        EXPECT_EQ(Kette().front(), k.artikel) << "after a listing";
        // Drawn anew after the listing, as any change to it draws it.
        Kojen.Koje[Kojen.Aktuell].Ketten[1].Elements[1]->BuildMeshes();
        EXPECT_NEAR(GezeichneteBreite(), k.breite, 1.0f) << "after a listing";
        EXPECT_EQ(test::ArticleLines(), erwartet) << "listed again";

        const std::string gezeigt = test::PlanDump();
        ASSERT_TRUE(SavePlan("kommode.tesk3", true));
        ASSERT_EQ(LoadPlan(PlanLoadState, "kommode.tesk3", true), TPlanLadeErgebnis::Geladen);
        EXPECT_EQ(test::PlanDump(), gezeigt) << "saved and opened again";
        EXPECT_EQ(Kette().front(), k.artikel) << "saved and opened again";
        EXPECT_NEAR(GezeichneteBreite(), k.breite, 1.0f) << "saved and opened again";
        EXPECT_EQ(test::ArticleLines(), erwartet) << "saved and opened again";
    }
}

TEST_F(Zenta3ShelfListTest, TheSideIsListedAndSavedAsItselfAloneAndBesideTheCorner) {
    const std::int32_t seite = ZeileVon(kSeite);
    ASSERT_NE(seite, 0);
    const std::string eigene = std::string(kSeite) + " " + std::to_string(DataElementArray[seite].Preis());
    for (const bool mitEcke : {false, true}) {
        SCOPED_TRACE(mitEcke ? "side and corner" : "side alone");
        NewEmptyPlan();
        std::vector<std::string> text = {std::string("Z3W ") + kSeite};
        if (mitEcke) text.emplace_back("Z3W Z3W-54-WS");
        const TTextPlanErgebnis e = ProcessTextPlan(text, true);
        ASSERT_TRUE(e.ok) << e.meldung.value_or("");
        // With the corner, the run ends in a closing side after it.
        EXPECT_EQ(Kette().size(), mitEcke ? 3u : 1u) << test::PlanDump();
        EXPECT_EQ(Kette().front(), kSeite);

        // The side as itself at its own price; the corner and the closing side, sides too, as the first
        // side of their colour.
        const std::vector<std::string> erwartet(Kette().size(), eigene);
        EXPECT_EQ(test::ArticleLines(), erwartet);
        EXPECT_EQ(Kette().front(), kSeite) << "after a listing";
        ASSERT_TRUE(SavePlan("regal.tesk3", true));
        ASSERT_EQ(LoadPlan(PlanLoadState, "regal.tesk3", true), TPlanLadeErgebnis::Geladen);
        EXPECT_EQ(Kette().front(), kSeite) << "saved and opened again";
        EXPECT_EQ(test::ArticleLines(), erwartet) << "saved and opened again";

        if (!mitEcke) continue;
        // The corner carries the corner shelf of its colour and draws it (in place of the placeholder).
        auto* ecke = dynamic_cast<TPalvoElement*>(Kojen.Koje[Kojen.Aktuell].Ketten[1].Elements[2].get());
        ASSERT_NE(ecke, nullptr);
        EXPECT_EQ(ecke->RegalWangenTyp, TTRWEck);
        const CZubehoerPalvo& zub = ecke->Zubehoer();
        int fachboeden = 0;
        for (std::int32_t z = 1; z <= zub.zubCount; ++z) {
            const CZubEntry& entry = zub.Entry(z);
            const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[entry.zIndex];
            if (row.Zubehoername() != kEckFachboden || row.Farbe() != ecke->Row().Farbe()) continue;
            ++fachboeden;
            EXPECT_GT(entry.polyNrFirst, 0) << "drawn";
            EXPECT_GE(entry.PolyNrLast, entry.polyNrFirst) << "drawn";
        }
        EXPECT_EQ(fachboeden, 1) << "the corner shelf of its colour";
    }
}

}  // namespace
}  // namespace kv
