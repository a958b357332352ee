// The Tolva2 beds and the roll-out bed box.
#include "seriesmesh/tolva2/tolva2_betten.h"

#include <array>

#include "base/checked.h"
#include "base/code_set.h"
#include "elements/zubehoer/zub_element.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "mesh/shapes/mesh_profiles.h"
#include "meshbuild/beds/bett_teile.h"
#include "seriesmesh/series_parts.h"
#include "seriesmesh/tolva2/tolva2_mesh.h"

namespace kv {

namespace {

using F = TTolva2Fuesse;
// Legs by plinth kind 0..8; a higher kind has none.
constexpr std::array<F, 9> kFutonFuesse{F::Keine, F::Keine, F::Vierkant, F::Ecken, F::Bogen,
                                        F::Kufen, F::Chrom, F::Kufen,    F::Chrom};

// The two style codes that give a futon bed a strip; Tolva2FutonLeiste answers Keine for other
// codes.
constexpr std::uint8_t kStilAluleiste = 77;
constexpr std::uint8_t kStilChromleiste = 78;
constexpr std::uint8_t kEckSockel = 3;  // the plinth kind whose boards stand between corner posts

// In centimetres, compared for an exact match: 176 is in the set, 175 is not and gives panelled
// ends.
constexpr CodeSet kGepolsterteBreiten{106, 116, 156, 176, 196, 216};

constexpr int kMatratze = 2;  // the mattresses' colour

// Sizes here come from catalogue rows, so differences go through the checked subtraction instead
// of a plain minus.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return CheckedSub(a, b);
}

// Keine would also come out as aluminium here, so callers must rule it out first, as FutonBrett
// does.
TextureId LeistenBild(TTolva2Leiste leiste) {
    return leiste == TTolva2Leiste::Chrom ? ChromTexture : Aluminium();
}

// A board `laenge` long across the bed (x) or along it (z), 32 thick, from y 180 (200 with a strip, the
// strip 180..200) up to 0 before its place; `quer` turns it across.
void FutonBrett(TMeshData2& teil, std::int32_t laenge, std::int32_t h, TTolva2Leiste leiste, TextureId b,
                bool quer) {
    // Both branches cover the same span below the top edge. With h = 400 a plain board is 220
    // wide; with a strip the board is 200 wide and the 20 wide strip follows it, again 220. Change
    // the 180, 200 and 20 together.
    if (leiste == TTolva2Leiste::Keine) {
        MeshMakeBoxUpright(teil, laenge, Sub(h, 180), 32, b);
    } else {
        MeshMakeBoxUpright(teil, laenge, Sub(h, 200), 32, b);
        ScratchMesh streifen;
        MeshMakeBoxUpright(streifen, laenge, 20, 32, LeistenBild(leiste));
        PlaceAndAppend(teil, streifen, Place(0, 0, Sub(h, 200)));
    }
    // The piece was built standing, its length along y. The tip by 90 lays the length along z and
    // lets the width hang below y 0, which is why the callers lift the board by h afterwards.
    MeshTransform(teil, 0, 0, 0, quer ? 90.0f : 0.0f, 90.0f, 0.0f);
}

// Four square legs 50 x 50 x 230 in the texture.
void VierkantFuesse(TMeshData2& mesh, std::int32_t w, std::int32_t l, TextureId t) {
    // The legs are 50 wide and stand 50 in from the outer edges, hence the 100 on the far sides:
    // with w = 1000 the right legs take x 900 to 950.
    ScratchMesh bein;
    MeshMakeBox(bein, 50, 50, 230, t);
    AppendCopies(mesh, bein,
                 {Place(50, 0, 50), Place(Sub(w, 100), 0, 50), Place(Sub(w, 100), 0, Sub(l, 100)),
                  Place(50, 0, Sub(l, 100))});
}

// The L-shaped corner posts of plinth kind 3.
void Eckpfosten(TMeshData2& mesh, std::int32_t w, std::int32_t l, std::int32_t h, TextureId b) {
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, h, 200, 32, RotTexture);
    AppendCopies(mesh, teil,
                 {Place(0, 0, 0), Place(Sub(w, 32), 0, 0), Place(Sub(w, 32), 0, Sub(l, 200)),
                  Place(0, 0, Sub(l, 200))});
    // The second arm of the L is 168 = 200 - 32 long, because the first arm already fills the
    // outer 32. After the quarter turn it runs from x 32 to 200, so both arms measure 200 from the
    // corner.
    MeshMakeBoxUpright(teil, h, 168, 32, b);
    MeshTransform(teil, 32, 0, 32, 90.0f, 0.0f, 0.0f);
    AppendCopies(mesh, teil,
                 {Place(0, 0, 0), Place(Sub(w, 232), 0, 0), Place(0, 0, Sub(l, 32)),
                  Place(Sub(w, 232), 0, Sub(l, 32))});
}

// The aluminium strips on the corner posts of plinth kind 3, outside the box.
void Eckleisten(TMeshData2& mesh, std::int32_t w, std::int32_t l, std::int32_t h) {
    // From y 178 a height of h - 176 ends at h + 2, and the 36 depth placed at -2 runs to 34. The
    // strip thus stands 2 proud of the 32 thick post above, before and behind, and sits against
    // the post's edge at 200.
    ScratchMesh leiste;
    MeshMakeBoxUpright(leiste, Sub(h, 176), 36, 6, Aluminium());
    AppendCopies(mesh, leiste,
                 {Place(200, 178, -2), Place(Sub(w, 206), 178, -2), Place(Sub(w, 206), 178, Sub(l, 34)),
                  Place(200, 178, Sub(l, 34))});
    // AppendCopies leaves the piece where it was made, so the same strip can be turned here and
    // used for the edges along the sides.
    MeshTransform(leiste, 0, 0, 0, 90.0f, 0.0f, 0.0f);
    AppendCopies(mesh, leiste,
                 {Place(-2, 178, 206), Place(Sub(w, 34), 178, 206), Place(Sub(w, 34), 178, Sub(l, 200)),
                  Place(-2, 178, Sub(l, 200))});
}

// Four bowed legs, splayed out at the corners.
void BogenFuesse(TMeshData2& mesh, std::int32_t w, std::int32_t l, TextureId b) {
    ScratchMesh bein;
    MeshExtrudeProfile(bein, {.height = 0,
                              .width = 50,
                              .topBulge = 40,
                              .bottomBulge = -40,
                              .segments = SegmentCount(7),
                              .depth = 230,
                              .texture = b});
    // A tip of -90 would stand the extrusion upright; -75 leaves it leaning by 15 degrees, so the
    // 230 long leg rises about 222. The turns in the places below then point each leg to its own
    // corner.
    MeshTransform(bein, 0, 0, 0, 0.0f, -75.0f, 0.0f);
    AppendCopies(mesh, bein,
                 {Place(90, 0, 100, 45.0f), Place(Sub(w, 90), 0, 50, -45.0f),
                  Place(Sub(w, 90), 0, Sub(l, 50), -135.0f), Place(90, 0, Sub(l, 50), -225.0f)});
}

// Four aluminium runners, two at each end.
void Kufen(TMeshData2& mesh, std::int32_t w, std::int32_t l) {
    ScratchMesh kufe, fuss;
    MeshMakeBoxUpright(kufe, 182, 120, 10, Aluminium());
    MeshMakeBox(fuss, 25, 120, 10, Aluminium());
    PlaceAndAppend(kufe, fuss, Place(20, 0, 0));
    // AppendChain moves the piece on from its last position, so the order of the places matters.
    // The half turn in the third place maps x to w + 30 - x: with w = 1000 the runner standing at
    // 880 to 1000 lands at 30 to 150, and the fourth place shifts it on from there.
    AppendChain(mesh, kufe,
                {Place(10, 0, 60, 90.0f), Place(Sub(w, 130), 0, 0),
                 Place(CheckedAdd(w, 30), 0, Sub(l, 20), -180.0f), Place(Sub(w, 160), 0, 0)});
}

// The aluminium caps at the four corners of the frame of plinth kinds 2 and 4.
void Eckkappen(TMeshData2& mesh, std::int32_t w, std::int32_t l, std::int32_t h) {
    ScratchMesh kappe;
    // Same height rule as the corner strips: from 178 up to h + 2. The places turn each cap by a
    // multiple of 45 degrees so that it lies across its corner.
    MeshMakeBoxUpright(kappe, Sub(h, 176), 64, 6, Aluminium());
    AppendCopies(mesh, kappe,
                 {Place(-2, 178, 2, 45.0f), Place(Sub(w, 2), 178, -2, -45.0f),
                  Place(0, 178, CheckedAdd(l, 3), 135.0f), Place(CheckedAdd(w, 2), 178, Sub(l, 2), 225.0f)});
}

// The bed box is made in its own scratch mesh because MakeTolva2Rollbettkasten lifts and turns the
// whole mesh it is given; handed the bed's mesh, it would move the bed too. A null list or one
// without the box adds nothing.
void Rollbettkasten(TMeshData2& mesh, const TTolva2DataEntry& row, std::int32_t hb, const CZubElement* zub) {
    if (!zub || !zub->HasTolva2Rollbettkasten()) return;
    ScratchMesh kasten;
    MakeTolva2Rollbettkasten(kasten, row, hb);
    MeshAppend(mesh, kasten);
}

// The upholstered panel of a comfort bed's end: a bowed board in the head-board picture of colour a.
void Polsterbrett(TMeshData2& teil, std::int32_t hoehe, std::int32_t w, int a) {
    // The width leaves 96 at either side for the end posts. The extrusion and the picture profile
    // below take the same segment count, so change both together.
    MeshExtrudeProfile(teil, {.height = hoehe,
                              .width = Sub(w, 192),
                              .topBulge = 100,
                              .bottomBulge = 100,
                              .segments = SegmentCount(7),
                              .depth = 16,
                              .texture = ColourTexture(a)});
    MeshApplyTexturProfil(teil, SegmentCount(7), ColourEntry(KopfteilTextur, a), KomfortbettProfil());
}

// The bowed top rail of a comfort bed's upholstered end.
void Polsterleiste(TMeshData2& teil, std::int32_t w, TextureId a) {
    MeshExtrudeProfile(teil, {.height = 16,
                              .width = Sub(w, 192),
                              .topBulge = 100,
                              .bottomBulge = 100,
                              .segments = SegmentCount(7),
                              .depth = 48,
                              .texture = a});
}

// The heights are fixed numbers: the bed's own height is not passed in and has no effect on
// upholstered ends.
void GepolsterteEnden(TMeshData2& mesh, std::int32_t w, std::int32_t l, int a) {
    const TextureId t = ColourTexture(a);
    ScratchMesh teil;
    Polsterbrett(teil, 534, w, a);
    PlaceAndAppend(mesh, teil, Place(96, 200, 0));
    MeshMakeBoxUpright(teil, 750, 48, 96, t);
    AppendChain(mesh, teil, {Place(0, 0, 0), Place(Sub(w, 96), 0, 0)});
    Polsterleiste(teil, w, t);
    PlaceAndAppend(mesh, teil, Place(96, 584, 0));
    // The foot end: the panel rises from 200 to 584 at its sides, and the 16 high rail on it ends
    // at 600, level with the foot posts.
    Polsterbrett(teil, 384, w, a);
    PlaceAndAppend(mesh, teil, Place(96, 200, Sub(l, 48)));
    // This post is made lying down, 600 along x, and the roll by 90 in the first place stands it
    // up. The roll carries its 96 thickness to negative x, so placing it at x 96 makes it fill 0
    // to 96. The second place is relative to the first.
    MeshMakeBox(teil, 600, 48, 96, t);
    AppendChain(mesh, teil, {Place(96, 0, Sub(l, 48), 0.0f, 0.0f, 90.0f), Place(Sub(w, 96), 0, 0)});
    Polsterleiste(teil, w, t);
    PlaceAndAppend(mesh, teil, Place(96, 584, Sub(l, 48)));
}

// A board w x d x h stood up (tipped -90 about x) at its place.
void Stehend(TMeshData2& mesh, std::int32_t w, std::int32_t d, std::int32_t h, TextureId t, const Place& at) {
    ScratchMesh teil;
    MeshMakeBox(teil, w, d, h, t);
    // After the tip the depth d points up and the thickness h points to negative z. The z of a
    // place is therefore the board's far face: thickness 48 placed at z 48 fills 0 to 48, and
    // placed at l it fills l - 48 to l.
    MeshTransform(teil, 0, 0, 0, 0.0f, -90.0f, 0.0f);
    PlaceAndAppend(mesh, teil, at);
}

// Unlike the upholstered ends, the posts, top rails and panels follow the bed height h; the foot
// end is 350 lower than the head end.
void GetafelteEnden(TMeshData2& mesh, std::uint8_t art, std::int32_t w, std::int32_t l, std::int32_t h,
                    TextureId t) {
    ScratchMesh pfosten;
    MeshMakeBoxUpright(pfosten, h, 96, 48, t);
    MeshTransform(pfosten, 0, 0, 48, 90.0f, 0.0f, 0.0f);
    AppendCopies(mesh, pfosten, {Place(0, 0, 0), Place(Sub(w, 96), 0, 0)});
    Stehend(mesh, Sub(w, 192), 64, 48, t, Place(96, 200, 48));
    Stehend(mesh, w, 48, 48, t, Place(0, Sub(h, 48), 48));
    // The panel is 32 thick in a 48 deep frame, so z 40 centres it at 8 to 40. It ends at h - 30,
    // which tucks 18 behind the lower edge of the top rail at h - 48.
    Stehend(mesh, Sub(w, 192), 768, 32, t, Place(96, Sub(h, 798), 40));
    MeshMakeBoxUpright(pfosten, Sub(h, 350), 96, 48, t);
    MeshTransform(pfosten, 0, 0, l, 90.0f, 0.0f, 0.0f);
    AppendCopies(mesh, pfosten, {Place(0, 0, 0), Place(Sub(w, 96), 0, 0)});
    // Kind 5 has a narrow lower rail from 200 to 264; the kinds with drawer blocks get one from 64
    // to 256.
    if (art == 5)
        Stehend(mesh, Sub(w, 192), 64, 48, t, Place(96, 200, l));
    else
        Stehend(mesh, Sub(w, 192), 192, 48, t, Place(96, 64, l));
    Stehend(mesh, w, 48, 48, t, Place(0, Sub(h, 398), l));
    // Centred in the frame like the head panel: l - 40 to l - 8. Its top at h - 380 again reaches
    // 18 into the rail that starts at h - 398.
    Stehend(mesh, Sub(w, 192), 280, 32, t, Place(96, Sub(h, 660), Sub(l, 8)));
}

}  // namespace

// The range check comes before the lookup because the plinth kind is an unchecked byte and the
// table ends at 8.
TTolva2Fuesse Tolva2FutonFuesse(std::uint8_t sockel) {
    return sockel < kFutonFuesse.size() ? kFutonFuesse[sockel] : F::Keine;
}

TTolva2Leiste Tolva2FutonLeiste(std::uint8_t stil) {
    return stil == kStilAluleiste     ? TTolva2Leiste::Aluminium
           : stil == kStilChromleiste ? TTolva2Leiste::Chrom
                                      : TTolva2Leiste::Keine;
}

bool Tolva2KomfortGepolstert(std::int32_t breiteCm) {
    return kGepolsterteBreiten.Contains(breiteCm);
}

// Built with the bed length db along x and the width wb along z; the last transform turns it into
// the bed's frame. Work on the parts in between must use the unturned axes.
void MakeTolva2Rollbettkasten(TMeshData2& mesh, const TTolva2DataEntry& row, std::int32_t hb) {
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t wb = m.Wn, db = m.D;
    const TextureId b = ColourTexture(row.Farbe());
    // The bottom is 16 smaller both ways and moved in by 8, so it fits between the 8 thick boards
    // around it.
    MeshMakeBox(mesh, Sub(db, 16), Sub(wb, 16), 8, b);
    MeshTranslate(mesh, 8, 0, 8);
    ScratchMesh teil;
    MeshMakeBoxUpright(teil, hb, wb, 8, b);
    AppendCopies(mesh, teil, {Place(0, 0, 0), Place(Sub(db, 8), 0, 0)});
    MeshMakeBoxUpright(teil, hb, Sub(db, 16), 8, b);
    AppendChain(mesh, teil, {Place(8, 0, 8, 90.0f), Place(0, 0, Sub(wb, 8))});
    // The lift has to come before the castors are appended: the box then starts at 32, on top of
    // the 32 high castors, which stay on the floor.
    MeshTranslate(mesh, 0, 32, 0);
    MeshMakeBox(teil, 32, 32, 32, SchwarzGlattTexture);
    AppendCopies(mesh, teil,
                 {Place(32, 0, 32), Place(Sub(db, 64), 0, 32), Place(Sub(db, 64), 0, Sub(wb, 64)),
                  Place(32, 0, Sub(wb, 64))});
    MeshTransform(mesh, 0, 0, db, 90.0f, 0.0f, 0.0f);
}

void BuildTolva2Futonbett(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                          const CZubElement* zub) {
    MeshClear(mesh);
    // The mesh is already cleared here, so a row of another kind gives an empty mesh, and box
    // keeps the value the caller passed in.
    if (Tolva2ArtTafel(row.Artikelname()).bauer != TTolva2Bauer::Futonbett) return;
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t w = m.W, l = m.L, h = m.H;
    const TextureId b = ColourTexture(row.Farbe());
    const bool ecken = row.Sockel() == kEckSockel;
    const TTolva2Leiste leiste = Tolva2FutonLeiste(row.Beschreibung());
    ScratchMesh teil;
    // Head and foot boards.
    if (ecken) {
        // Between corner posts the board loses 200 at each end and never carries a strip, whatever
        // the style code; Eckleisten adds that plinth kind's metal later.
        FutonBrett(teil, Sub(w, 400), h, TTolva2Leiste::Keine, b, true);
        MeshTranslate(teil, 200, h, 32);
    } else {
        FutonBrett(teil, w, h, leiste, b, true);
        MeshTranslate(teil, 0, h, 32);
    }
    AppendChain(mesh, teil, {Place::AsMade(), Place(0, 0, Sub(l, 32))});
    // Side rails.
    if (ecken) {
        FutonBrett(teil, Sub(l, 400), h, TTolva2Leiste::Keine, b, false);
        MeshTranslate(teil, 0, h, 200);
    } else {
        // The rails are 64 shorter than the bed because the head and foot boards take 32 at each
        // end.
        FutonBrett(teil, Sub(l, 64), h, leiste, b, false);
        MeshTranslate(teil, 0, h, 32);
    }
    AppendChain(mesh, teil, {Place::AsMade(), Place(Sub(w, 32), 0, 0)});
    // Mattress and pillows; the pillows' factors act on the centimetres.
    MeshMakeBox(teil, Sub(w, 64), Sub(l, 64), 100, ColourTexture(kMatratze));
    // The 100 thick mattress is sunk by half: it runs from h - 50 to h + 50, which is where the
    // pillows are put.
    PlaceAndAppend(mesh, teil, Place(32, Sub(h, 50), 32));
    const std::int32_t breiteCm = static_cast<std::int16_t>(row.AufsatzOffset());
    const std::int32_t laengeCm = row.Laenge();
    // Ten millimetres to the centimetre make the factors 2 and 4 a fifth of the length and two
    // fifths of the width. For a width of 160 a pillow is 640 wide, the first starts at x 105.6
    // and the second 745.6 further on, so the gap between them is again 105.6.
    MakeKissen(teil, CheckedMul(laengeCm, 2), CheckedMul(breiteCm, 4), 100);
    AppendChain(mesh, teil,
                {Place(static_cast<float>(breiteCm * 0.66), static_cast<float>(CheckedAdd(h, 50)),
                       static_cast<float>(CheckedAdd(CheckedMul(laengeCm, 2), 30))),
                 Place(static_cast<float>(breiteCm * 4.66), 0.0f, 0.0f)});
    const TTolva2Fuesse fuesse = Tolva2FutonFuesse(row.Sockel());
    switch (fuesse) {
        case F::Keine:
            break;
        case F::Vierkant:
            VierkantFuesse(mesh, w, l, b);
            break;
        case F::Chrom:
            VierkantFuesse(mesh, w, l, ChromTexture);
            break;
        case F::Ecken:
            Eckpfosten(mesh, w, l, h, b);
            break;
        case F::Bogen:
            BogenFuesse(mesh, w, l, b);
            break;
        case F::Kufen:
            Kufen(mesh, w, l);
            break;
    }
    // Taken before the strips and caps, which reach 2 beyond the frame and would otherwise enlarge
    // the box. Mattress and pillows are already in the mesh and do count.
    MeshGetBoundingbox(box, mesh);
    if (fuesse == F::Ecken) Eckleisten(mesh, w, l, h);
    if (fuesse == F::Vierkant || fuesse == F::Bogen) Eckkappen(mesh, w, l, h);
    // The box's boards are lifted by 32, so with h - 32 they end at the bed height h.
    Rollbettkasten(mesh, row, Sub(h, 32), zub);
}

void BuildTolva2KomfortBett(TMeshData2& mesh, const TTolva2DataEntry& row, TBoundingbox& box,
                            const CZubElement* zub) {
    MeshClear(mesh);
    const std::uint8_t art = row.Artikelname();
    if (Tolva2ArtTafel(art).bauer != TTolva2Bauer::KomfortBett) return;
    const Tolva2Masse m = Tolva2MasseVon(row);
    const std::int32_t w = m.W, l = m.L, h = m.H;
    // The masked value serves both as the colour and as the index of the head-board picture, so
    // mask before either use.
    const int a = row.Aussenfarbe() & 0x7F;
    const TextureId t = ColourTexture(a);
    if (Tolva2KomfortGepolstert(static_cast<std::int16_t>(row.AufsatzOffset())))
        GepolsterteEnden(mesh, w, l, a);
    else
        GetafelteEnden(mesh, art, w, l, h, t);
    ScratchMesh teil;
    // The rails start at the inner side of the 96 wide posts, x 96 to 112 and w - 112 to w - 96,
    // which leaves w - 224 for the mattress.
    MeshMakeBoxUpright(teil, 250, Sub(l, 64), 16, t);
    AppendCopies(mesh, teil, {Place(96, 200, 16), Place(Sub(w, 112), 200, 16)});
    // Drawer blocks: kind 6 one on the right half, kind 7 one on each half.
    if (art >= 6) {
        // The blocks are 200 high and end where the side rails begin. With w = 2000 they are 904
        // wide: the right one fills x 1024 to 1928, the left one 48 to 952.
        MeshMakeBoxUpright(teil, 200, Sub(l, 64), Sub(w / 2, 96), t);
        AppendCopies(mesh, teil, {Place(CheckedAdd(w / 2, 24), 0, 32)});
        if (art == 7) AppendCopies(mesh, teil, {Place(48, 0, 32)});
    }
    MeshMakeBox(teil, Sub(w, 224), Sub(l, 64), 150, ColourTexture(kMatratze));
    PlaceAndAppend(mesh, teil, Place(112, 320, 16));
    // With w = 2000 a pillow is 788 wide: 162 to 950, and after the shift of 888 below 1050 to
    // 1838, leaving 162 free on both sides.
    MakeKissen(teil, 400, Sub(w, 424) / 2, 80);
    PlaceAndAppend(mesh, teil, Place(162, 470, 448));
    MeshGetBoundingbox(box, mesh);
    // The piece still stands where the first pillow was placed, so this place is just the sideways
    // step between the two.
    PlaceAndAppend(mesh, teil, Place(Sub(w, 224) / 2, 0, 0));
    Rollbettkasten(mesh, row, 200, zub);
}

}  // namespace kv
