// The sliding-door assistant with the planner's own classes, builders and pick on the sample catalogue: each
// end panel reaches from its line to the chosen wall, flush and no further, on every wall, in rooms 2 and 3
// and under a low sloped ceiling, and to the face of a corner cut-out as to a wall (from the room's side
// only); the rail's chain is left without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/core/element_ref_ops.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "planning/chains/kette_logik.h"
#include "planning/chains/plan_slots.h"
#include "scene/room/room_geometry.h"
#include "support/assistant_picker.h"
#include "support/sample_placing.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/series_selection.h"

namespace kv {
namespace {

// The box face of a piece that meets wall 1..4 (z = 0, x = W, z = D, x = 0), and that wall's coordinate.
float ZurWand(const TBoundingbox& box, int wand) {
    const float seiten[] = {box.minZ, box.maxX, box.maxZ, box.minX};
    return seiten[wand - 1];
}
float WandKoordinate(const TRaum& raum, int wand) {
    const float waende[] = {0.0f, static_cast<float>(raum.WIDTH), static_cast<float>(raum.DEPTH), 0.0f};
    return waende[wand - 1];
}
// The chain's Restmaß to wall 1..4 in whole millimetres ("nach A" .. "nach D").
std::int32_t Restmass(const TRaumAbstand& r, int wand) {
    const std::int32_t abstaende[] = {r.AbstandHinten, r.AbstandRechts, r.AbstandVorne, r.AbstandLinks};
    return abstaende[wand - 1];
}

class SchiebetuerenWangen : public test::SamplePlacingTest {
protected:
    SchiebetuerenWangen() : farbe2_(KatPickerState.Palvo.Farbe2) {
        AktModellReihe = TMRZenta3;
        KatPickerState.Palvo.Farbe2 = 2;  // the white end panels of the sample
        Kojen.Anzahl = 3;
        Raum(2, 4200, 3600);
        Raum(3, 3800, 3200);
    }
    ~SchiebetuerenWangen() override { KatPickerState.Palvo.Farbe2 = farbe2_; }

    // Slot `koje` 2.50 high, W wide and D deep, with its room meshes for the pick.
    static void Raum(std::uint8_t koje, std::int32_t W, std::int32_t D) {
        TRaum& raum = Kojen.Koje[koje].Raum;
        raum.HEIGHT = 2500;
        raum.WIDTH = W;
        raum.DEPTH = D;
        BuildRoomMeshes(koje);
    }
    // Slot 1 5.00 x 4.00 with corner 1 (at walls A and D) or 4 (at walls C and D) cut out 1.00 x 0.80.
    static void EckRaum(long ecke) {
        Kojen.Koje[1].Raum.Ecken[ecke] = {true, 1000, 800, 0, ecke == 1 ? 0 : 4000 - 800};
        Raum(1, 5000, 4000);
    }

    // Slot `koje` shown and emptied; the assistant for a two-lane rail along the wall, the distances typed
    // in metres, both end panels ticked and "Fertig stellen" pressed.
    bool FertigMitWangen(std::uint8_t koje, int wand, const char* lx, const char* rx, const char* hz) {
        KojenSetCurrent(koje);
        MarkedListClear();
        KojeClear(Kojen.Koje[koje]);
        a.Wandnr = wand;
        a.spuren = 2;
        a.Platzierung_FormShow();
        a.Edit1 = lx;
        a.Edit2 = rx;
        a.Edit3 = hz;
        a.wangeLinks = a.wangeRechts = true;
        return a.BnOKClick(test::ScenePicker());
    }

    // The end panels of the rail's chain in chain order: their side, length and floor-plan box.
    struct Wange {
        bool rechts = false;
        std::int32_t laenge = 0;
        float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    };
    std::vector<Wange> Wangen() const {
        std::vector<Wange> out;
        const TKette& kette = Kojen.Koje[Kojen.Aktuell].Ketten[a.Schienenteil.Kette];
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
            const auto* w = dynamic_cast<const TPalvoElement*>(kette.Elements[i].get());
            if (w == nullptr ||
                (w->Art() != PalvoArt::kAbschlusswange && w->Art() != PalvoArt::kAbschlusswangeSchraege))
                continue;
            const TBoundingbox& b = w->BBox3D;
            out.push_back({w->Seite == LRRechts, w->custombreite, b.minX, b.maxX, b.minZ, b.maxZ});
        }
        return out;
    }

    TSchiebetuerenAssistent a;

private:
    std::uint8_t farbe2_;
};

TEST_F(SchiebetuerenWangen, BothEndPanelsEndFlushWithTheChosenWallAndTheChainHasNoError) {
    const struct {
        std::uint8_t koje;
        int wand;
        const char *lx, *rx, *hz;
    } cases[] = {
        {2, 1, "0.50", "0.30", "0.60"}, {2, 2, "0.50", "0.30", "0.60"}, {2, 3, "0.50", "0.30", "0.60"},
        {2, 4, "0.50", "0.30", "0.60"}, {3, 1, "0.40", "0.20", "0.65"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.koje) + ", wall " + std::to_string(c.wand));
        ASSERT_TRUE(FertigMitWangen(c.koje, c.wand, c.lx, c.rx, c.hz));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
        const TRaum& raum = Kojen.Koje[c.koje].Raum;
        TKette& kette = Kojen.Koje[c.koje].Ketten[a.Schienenteil.Kette];

        // The rail where the table puts it.
        const TSchieneAnWand pose = SchieneAnWand(c.wand, raum.WIDTH, raum.DEPTH, a.lx, a.rx, a.hz);
        const TMorvelElement& schiene = *GetElementObject(a.Schienenteil);
        EXPECT_EQ(schiene.pos3D.Coord.x, pose.x);
        EXPECT_EQ(schiene.pos3D.Coord.z, pose.z);
        EXPECT_EQ(schiene.custombreite, pose.laenge);

        int links = 0, rechts = 0;
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
            const auto* wange = dynamic_cast<const TPalvoElement*>(kette.Elements[i].get());
            if (wange == nullptr || (wange->Art() != PalvoArt::kAbschlusswange &&
                                     wange->Art() != PalvoArt::kAbschlusswangeSchraege))
                continue;
            (wange->Seite == LRLinks ? links : rechts)++;
            // Flush: neither through the wall nor short of it (the turned pose leaves a float's noise).
            EXPECT_NEAR(ZurWand(wange->BBox3D, c.wand), WandKoordinate(raum, c.wand), 0.01f)
                << (wange->Seite == LRLinks ? "left" : "right") << " panel";
        }
        EXPECT_EQ(links, 1);
        EXPECT_EQ(rechts, 1);
        EXPECT_EQ(Restmass(kette.RaumAbstand, c.wand), 0);
        EXPECT_EQ(KetteCheckAfterLogic(kette).bits, 0u);
    }
}

TEST_F(SchiebetuerenWangen, The740CapCountsFromThePanelsLine) {
    // Wall A of room 2: the panels' front edge stands 20 in front of the rail, hz + 20 from the wall.
    const struct {
        const char* hz;
        std::int32_t laenge;
        bool gekuerzt;
    } cases[] = {{"0.72", 740, false}, {"0.73", 740, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        ASSERT_TRUE(FertigMitWangen(2, 1, "0.50", "0.30", c.hz));
        const std::vector<std::string> zuLang(
            2, "Die maximale Länge einer Abschlusswange wurde überschritten, die Wand wird nicht erreicht.");
        EXPECT_EQ(TakeShown(), c.gekuerzt ? zuLang : std::vector<std::string>{});
        const TKette& kette = Kojen.Koje[2].Ketten[a.Schienenteil.Kette];
        ASSERT_EQ(kette.ElementCount, 3);
        for (std::int32_t i = 2; i <= 3; ++i) {
            EXPECT_EQ(kette.Elements[i]->custombreite, c.laenge);
            EXPECT_NEAR(kette.Elements[i]->BBox3D.minZ, c.gekuerzt ? 10.0f : 0.0f, 0.01f);
        }
    }
}

TEST_F(SchiebetuerenWangen, AnEndPanelMeetsTheFaceOfACornerCutOutAsAWall) {
    const std::string zuLang =
        "Die maximale Länge einer Abschlusswange wurde überschritten, die Wand wird nicht erreicht.";
    const struct {
        long ecke;
        int wand;
        const char *lx, *rx, *hz;
        bool rechts;  // the panel at the cut-out's end of the rail
        float ende;   // where its box ends toward the wall: at the cut-out's face or at the wall beside it
        std::vector<std::string> meldungen;
    } cases[] = {
        // In front of the cut-out: the panel ends at its face, not inside it; the other end's is capped.
        {1, 1, "0.50", "0.30", "1.00", false, 800.0f, {zuLang}},
        {4, 3, "0.30", "0.50", "1.00", true, 3200.0f, {zuLang}},
        // Beside the cut-out, 200 from its face: the face stands at the side, the panel reaches the wall.
        {1, 1, "1.20", "0.30", "0.60", false, 0.0f, {}},
        {4, 3, "0.30", "1.20", "0.60", true, 4000.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("corner " + std::to_string(c.ecke) + ", " + c.lx + " / " + c.rx + " / " + c.hz);
        EckRaum(c.ecke);
        ASSERT_TRUE(FertigMitWangen(1, c.wand, c.lx, c.rx, c.hz));
        EXPECT_EQ(TakeShown(), c.meldungen);
        TKette& kette = Kojen.Koje[1].Ketten[a.Schienenteil.Kette];
        int beimAusschnitt = 0;
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
            const auto* wange = dynamic_cast<const TPalvoElement*>(kette.Elements[i].get());
            if (wange == nullptr || (wange->Art() != PalvoArt::kAbschlusswange &&
                                     wange->Art() != PalvoArt::kAbschlusswangeSchraege))
                continue;
            if ((wange->Seite == LRRechts) != c.rechts) continue;
            ++beimAusschnitt;
            EXPECT_NEAR(ZurWand(wange->BBox3D, c.wand), c.ende, 0.01f);
        }
        EXPECT_EQ(beimAusschnitt, 1);
        EXPECT_EQ(KetteCheckAfterLogic(kette).bits, 0u);
        EXPECT_EQ(KojeCheckChains(Kojen.Koje[1]).bits, 0u);
        Kojen.Koje[1].Raum.Ecken[c.ecke] = {};
    }
}

TEST_F(SchiebetuerenWangen, UnderALowSlopeTheEndPanelsAreAsWithoutIt) {
    // A slope's wall stands to the ceiling in the floor plan, though its picture ends at the knee, below the
    // rays: each panel reaches the wall, or stops at the cap, as in the room without the slope.
    const struct {
        long schraege;  // the wall under the slope
        const char* hz;
    } cases[] = {{4, "1.00"}, {4, "0.30"}, {1, "1.00"}, {1, "0.30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("slope " + std::to_string(c.schraege) + ", rail " + c.hz + " from wall A");
        TRaum& raum = Kojen.Koje[1].Raum;
        raum.Dachschraegen[c.schraege] = {};
        Raum(1, 5000, 4000);
        ASSERT_TRUE(FertigMitWangen(1, 1, "0.50", "0.30", c.hz));
        const std::vector<std::string> meldungen = TakeShown();
        const std::vector<Wange> ohne = Wangen();
        ASSERT_EQ(ohne.size(), 2u);

        raum.Dachschraegen[c.schraege] = {.used = true, .kneeHeight = 500, .slopeLength = 1500};
        Raum(1, 5000, 4000);
        ASSERT_TRUE(FertigMitWangen(1, 1, "0.50", "0.30", c.hz));
        EXPECT_EQ(TakeShown(), meldungen);
        const std::vector<Wange> mit = Wangen();
        EXPECT_EQ(mit.size(), ohne.size());
        for (std::size_t i = 0; i < std::min(mit.size(), ohne.size()); ++i) {
            const Wange &m = mit[i], &o = ohne[i];
            EXPECT_EQ(m.rechts, o.rechts);
            EXPECT_EQ(m.laenge, o.laenge);
            EXPECT_NEAR(m.minX, o.minX, 0.01f);
            EXPECT_NEAR(m.maxX, o.maxX, 0.01f);
            EXPECT_NEAR(m.minZ, o.minZ, 0.01f);
            EXPECT_NEAR(m.maxZ, o.maxZ, 0.01f);
            // Nothing beyond the room.
            EXPECT_GE(m.minX, -0.01f);
            EXPECT_LE(m.maxX, 5000.01f);
            EXPECT_GE(m.minZ, -0.01f);
            EXPECT_LE(m.maxZ, 4000.01f);
        }
        raum.Dachschraegen[c.schraege] = {};
    }
}

TEST_F(SchiebetuerenWangen, ARailFlushAgainstACutOutsFaceIsAsAtAWall) {
    // The left end of a rail along wall A touches wall D, or the face of corner 1's cut-out (1.00 x 0.80)
    // at x 1000: the rays start 16 mm behind the wall or inside the cut-out, and meet nothing on that side.
    // Under a slope over wall D that wall stands between the cut-outs only, as without it.
    const struct {
        const char* name;
        bool ausschnitt, schraege;
        const char* lx;
    } cases[] = {
        {"at wall D", false, false, "0"},
        {"at the cut-out's face", true, false, "1.00"},
        {"at the cut-out's face under a slope over wall D", true, true, "1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRaum& raum = Kojen.Koje[1].Raum;
        raum.Ecken[1] = {};
        raum.Dachschraegen[4] = {c.schraege, 500, 1500};
        if (c.ausschnitt)
            EckRaum(1);
        else
            Raum(1, 5000, 4000);
        ASSERT_TRUE(FertigMitWangen(1, 1, c.lx, "0.30", "0.60"));
        EXPECT_EQ(TakeShown(), std::vector<std::string>{"Auf dieser Seite wurde keine Wand gefunden."});
        const std::vector<Wange> wangen = Wangen();
        EXPECT_EQ(wangen.size(), 1u);
        for (const Wange& w : wangen) {
            EXPECT_TRUE(w.rechts);
            EXPECT_EQ(w.laenge, 620);
        }
        EXPECT_EQ(KetteCheckAfterLogic(Kojen.Koje[1].Ketten[a.Schienenteil.Kette]).bits, 0u);
    }
    Kojen.Koje[1].Raum.Ecken[1] = {};
    Kojen.Koje[1].Raum.Dachschraegen[4] = {};
}

}  // namespace
}  // namespace kv
