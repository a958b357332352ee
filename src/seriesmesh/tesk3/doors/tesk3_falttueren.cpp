// Tesk3 folding doors: panels, applied strips, handle, folding and pictures.
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"

#include <array>
#include <span>

#include "base/checked.h"
#include "base/code_set.h"
#include "base/vector.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/handles/handle_builders.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/doors/tesk3_leisten.h"

namespace kv {

namespace {

// ---- Pictures -------------------------------------------------------------------------------------------

enum class TFaltBild : std::uint8_t {
    Farbe,           // FrontTextur[frontColour, code]
    Reihe0,          // FrontTextur[0, code]: the colour-free fronts
    Serie20Spiegel,  // series 20: the mirror; others FrontTextur[frontColour, code]
};
// How a yes/no column of the picture table is decided; Wahl resolves it from the series and the
// type.
enum class TFaltWahl : std::uint8_t {
    Nein,
    Ja,
    NichtT,     // true unless the type is 5, 6, 12 or 13
    Serien178,  // series 20, 47..53 (not 50), 62, 70: false; others as NichtT
};

// One row of the picture table. `halb` decides whether the front's own picture is split over the
// two panels, `split` does the same for the mirror picture. Tesk3FrontTexturen takes the first row
// that contains the code.
struct FaltBildZeile {
    CodeSet codes;
    TFaltBild bild;
    TFaltWahl halb;
    TFaltWahl split;
};

// front code -> picture, halfFlag, split; codes not listed take their picture whole. Fronts 181 and 200
// show their own picture like any other front (the door would otherwise show an unset one).
constexpr FaltBildZeile kFaltBilder[] = {
    {{1}, TFaltBild::Farbe, TFaltWahl::Nein, TFaltWahl::Nein},
    {{95}, TFaltBild::Farbe, TFaltWahl::NichtT, TFaltWahl::Ja},
    {{104, 127}, TFaltBild::Farbe, TFaltWahl::NichtT, TFaltWahl::Nein},
    {{160}, TFaltBild::Reihe0, TFaltWahl::Ja, TFaltWahl::Nein},
    {{161, 163, 164, 165, 169, 170, 171}, TFaltBild::Reihe0, TFaltWahl::Nein, TFaltWahl::Nein},
    {{178}, TFaltBild::Serie20Spiegel, TFaltWahl::Serien178, TFaltWahl::NichtT},
    {{258}, TFaltBild::Serie20Spiegel, TFaltWahl::Serien178, TFaltWahl::Nein},
    {{180}, TFaltBild::Farbe, TFaltWahl::Nein, TFaltWahl::Ja},
    {{181, 199, 200}, TFaltBild::Farbe, TFaltWahl::NichtT, TFaltWahl::NichtT},
    {{108, 123, 131, 144, 179}, TFaltBild::Farbe, TFaltWahl::Nein, TFaltWahl::Ja},
};
// Stands outside the table because its empty code set matches nothing; the lookup starts from it
// and keeps it when no row fits, as for code 157.
constexpr FaltBildZeile kFaltBildSonst{{}, TFaltBild::Farbe, TFaltWahl::Nein, TFaltWahl::Nein};

// The inner pair is a range and so takes in TMRTESK4_2. TMRTESK4_4 is not in the set, so for it
// the type alone decides.
constexpr CodeSet kSerienOhneHalbe{
    TMRHolmby, {TMRTESK4_1, TMRTESK4_3}, TMRTESK4_5, TMRTESK4_6, TMRTESK4_7, TMRTESK4_8, TMRTESK5};

// For example, Serien178 with type 1 gives true in TMRTESK4_4 but false in TMRHolmby, and with
// type 5 it gives false in both.
bool Wahl(TFaltWahl wahl, std::uint8_t series, std::uint8_t type) {
    const bool t = type == 5 || type == 6 || type == 12 || type == 13;
    switch (wahl) {
        case TFaltWahl::Ja:
            return true;
        case TFaltWahl::NichtT:
            return !t;
        case TFaltWahl::Serien178:
            return !kSerienOhneHalbe.Contains(series) && !t;
        case TFaltWahl::Nein:
            break;
    }
    return false;
}

// ---- Strips ----------------------------------------------------------------------------------------------

using L = TLeistenStoff;
// Widths below are the panel's (W / 2). Strips lie at z 10..14 unless they say otherwise.
constexpr LeistenMass kZ10 = Mm(10);
// Used by the uprights of the 258 designs, which therefore sit 6 further forward than their cross
// boards.
constexpr LeistenMass kZ16 = Mm(16);

constexpr Leiste k258Links[] = {
    Brett(Mm(0), Mm(0), BreitePlus(-32), 4, 20, L::Kante, kZ10),
    Brett(Mm(0), HoehePlus(-20), BreitePlus(-32), 4, 20, L::Kante, kZ10),
    Stab(Mm(-16), HoehePlus(0), 4, 20, L::Kante, Mm(0), kZ16),
    Stab(BreitePlus(-32), HoehePlus(0), 4, 20, L::Kante, Mm(0), kZ16),
};
// The right panel runs from the hinge towards negative x, so positions count from -b: with b = 400
// the boards start at -368 and run 368 to 0, mirroring the left door's 0 to 368.
constexpr Leiste k258Rechts[] = {
    Brett(MinusBreitePlus(32), Mm(0), BreitePlus(-32), 4, 20, L::Kante, kZ10),
    Brett(MinusBreitePlus(32), HoehePlus(-20), BreitePlus(-32), 4, 20, L::Kante, kZ10),
    Stab(MinusBreitePlus(16), HoehePlus(0), 4, 20, L::Kante, Mm(0), kZ16),
    Stab(Mm(0), HoehePlus(0), 4, 20, L::Kante, Mm(0), kZ16),
};
constexpr Leiste k36Links[] = {
    Stab(Mm(0), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
    Stab(BreitePlus(-36), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
};
constexpr Leiste k52Links[] = {
    Stab(Mm(0), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
    Stab(BreitePlus(-52), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
};
// Differs from k36Links in the second upright alone: with b = 400 it is placed at 348 instead of
// 364.
constexpr Leiste k36Rechts[] = {
    Stab(MinusBreitePlus(16), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
    Stab(Mm(-20), HoehePlus(0), 4, 36, L::Kante, Mm(0), kZ10),
};
constexpr Leiste kRahmenLinks[] = {
    Brett(Mm(0), Mm(0), BreitePlus(-16), 4, 36, L::Kante, kZ10),
    Brett(Mm(0), HoehePlus(-36), BreitePlus(-16), 4, 36, L::Kante, kZ10),
    Stab(Mm(0), HoehePlus(-16), 4, 36, L::Kante, Mm(0), kZ10),
    Stab(BreitePlus(-42), HoehePlus(-16), 4, 36, L::Kante, Mm(0), kZ10),
};
// The right door's frame starts 16 in from the panel's outer end for every P (its strips were once
// placed from the whole opening's width, outside the panel).
constexpr Leiste kRahmenRechts[] = {
    Brett(MinusBreitePlus(16), Mm(0), BreitePlus(-16), 4, 36, L::Kante, kZ10),
    Brett(MinusBreitePlus(16), HoehePlus(-36), BreitePlus(-16), 4, 36, L::Kante, kZ10),
    Stab(MinusBreitePlus(16), HoehePlus(-16), 4, 36, L::Kante, Mm(0), kZ10),
    Stab(Mm(-16), HoehePlus(-16), 4, 36, L::Kante, Mm(0), kZ10),
};
// The cross board of the frame: [links][with P 1..3 and A]
constexpr Leiste kKreuz[2][2][1] = {
    {{Brett(MinusBreitePlus(16), HalbeHoehePlus(-240), BreitePlus(-36), 4, 150, L::Kante, kZ10)},
     {Brett(MinusBreitePlus(16), HalbeHoehePlus(-520), BreitePlus(-36), 4, 150, L::Kante, kZ10)}},
    {{Brett(Mm(0), HalbeHoehePlus(-240), BreitePlus(-36), 4, 150, L::Kante, kZ10)},
     {Brett(Mm(0), HalbeHoehePlus(-520), BreitePlus(-36), 4, 150, L::Kante, kZ10)}},
};

// What the front face shows at the strips' step.
enum class TFaltFace : std::uint8_t {
    Bild,              // the picture
    // A face left unchanged keeps the body's plain colour until the picture step paints over it,
    // if it does.
    BildMitP,          // the picture when P is 1..3, else unchanged
    BildOhneP,         // the picture when P is not 1..3, else unchanged
    BildOderSpiegelP,  // the mirror when P is 1..3, else the picture
};

// A row applies when both the series and the front code match, and FaltTuer stops at the first
// such row, so a narrower row must stand before a wider one. An empty design adds no strips.
struct FaltLeistenZeile {
    CodeSet series;
    CodeSet codes;
    TFaltFace face;
    LeistenDesign mitP;   // P 1..3
    LeistenDesign ohneP;  // other P
    bool kreuz = false;   // the frame's cross board
};

// This group and kSerien48 have no series in common. A series in neither gets no strips, and its
// face stays plain until the picture step.
constexpr CodeSet kSerien14{TMRZenta2, TMRTESK4_4, TMRTESK4_8};
constexpr CodeSet kSerien48{TMRTESK4_2, TMRTESK4_3, TMRTESK4_5, TMRTESK4_6, TMRTESK4_7};
constexpr CodeSet kFronten1{1, 160, 161, 163, 164, 169, 170, 171};
constexpr CodeSet kFronten104{104, 107, 119, 122, 127, 130, 178};
constexpr CodeSet kFronten108{108, 123, 131, 179};

constexpr FaltLeistenZeile kLeistenLinks[] = {
    {kSerien14, {1}, TFaltFace::BildMitP, {}, {}},
    {kSerien14, {258}, TFaltFace::Bild, k258Links, k258Links},
    {kSerien48, kFronten1, TFaltFace::BildOderSpiegelP, k36Links, {}},
    {kSerien48, kFronten104, TFaltFace::BildOderSpiegelP, k52Links, k52Links},
    {kSerien48, kFronten108, TFaltFace::BildOderSpiegelP, kRahmenLinks, kRahmenLinks, true},
};
// In a nested code set a pair is a range, so {169, 171} also covers 170. Code 1 has its own row
// here because without P 1..3 it shows its picture and gets no strips.
constexpr FaltLeistenZeile kLeistenRechts[] = {
    {kSerien14, {1}, TFaltFace::BildMitP, {}, {}},
    {kSerien14, {178, 258}, TFaltFace::Bild, k258Rechts, k258Rechts},
    {kSerien48, {1}, TFaltFace::BildOhneP, k36Rechts, {}},
    {kSerien48,
     {{160, 161}, {163, 164}, {169, 171}, 104, 107, 119, 122, 127, 130, 178},
     TFaltFace::Bild,
     k36Rechts,
     k36Rechts},
    {kSerien48, kFronten108, TFaltFace::BildOderSpiegelP, kRahmenRechts, kRahmenRechts, true},
};

// ---- Handles
// -----------------------------------------------------------------------------------------------

enum class TFaltGriff : std::uint8_t {
    // Must stay the first value: FaltGriffTafel value-initialises its array, so handle codes it
    // does not name end up here and the door gets no handle.
    Keiner,
    Bogen,
    Stange,
    Bogen8,
    Bogen9,
    Stange59,
    Lang62,
    KurzCode,
    Tuer900
};

// Evaluated at compile time. The 256 entries cover the full range of a one-byte code, so the
// lookup in FaltGriff needs no bounds test.
constexpr std::array<TFaltGriff, 256> FaltGriffTafel() {
    std::array<TFaltGriff, 256> t{};
    t[3] = TFaltGriff::Bogen;
    t[4] = TFaltGriff::Stange;
    t[8] = t[49] = TFaltGriff::Bogen8;
    t[9] = t[50] = TFaltGriff::Bogen9;
    t[11] = t[12] = t[45] = t[46] = TFaltGriff::Stange59;
    t[26] = t[27] = t[43] = t[44] = TFaltGriff::Lang62;
    t[29] = t[30] = t[31] = TFaltGriff::KurzCode;
    t[47] = t[48] = t[75] = t[76] = TFaltGriff::Tuer900;
    return t;
}
constexpr std::array<TFaltGriff, 256> kFaltGriffe = FaltGriffTafel();

constexpr CodeSet kBogenSerien{TMRZenta2, TMRZenta22, TMRZenta5};

// Callers add in 64 bits and narrow here, so a sum of 32-bit sizes cannot wrap before it is
// checked.
std::int32_t Sum(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

// Builds the handle into `griff` and says where it goes; false for none.
bool FaltGriff(TMeshData2& griff, const Tesk3TuerParams& d, bool links, std::int32_t b, std::int32_t pos,
               Place& at) {
    // The handle belongs to the free edge, which lies on the side opposite the door's hinge.
    const Side side = links ? Side::Right : Side::Left;
    const HandleCode code(d.handleCode);
    const std::int32_t kante = links ? b : -b;  // the panel's free edge
    // The default place is the panel's real edge, 8 short of b because the panel is shifted by 8
    // past the hinge: b = 400 gives x = 392 on the left and -392 on the right. z = 8 is the front
    // face.
    const Place gemeinsam{Sum(std::int64_t{kante} + (links ? -8 : 8)), pos, 8};
    at = gemeinsam;
    const bool bogen = kBogenSerien.Contains(d.series);
    switch (kFaltGriffe[d.handleCode]) {
        case TFaltGriff::Bogen:
            MakeTesk3GriffBogen215Kappen(griff, side);
            return true;
        case TFaltGriff::Stange:
            MakeTesk3GriffStange215Kappen(griff, side);
            return true;
        case TFaltGriff::Bogen8:
            if (bogen)
                MakeBogengriffStandard(griff, side);
            else
                MakeTesk3GriffBogen215Kappen(griff, side);
            return true;
        case TFaltGriff::Bogen9:
            if (bogen)
                MakeBogengriffStandardChrom(griff, side);
            else
                MakeTesk3GriffBogen215Kappen(griff, side);
            return true;
        case TFaltGriff::Stange59:
            // On false the caller appends nothing, so the value already stored in `at` does not
            // matter.
            if (d.series != TMRZenta5) return false;
            MakeTesk3GriffStange215Kappen(griff, side);
            if (links) at = Place{Sum(std::int64_t{b} + 8), pos, 8};
            return true;
        case TFaltGriff::Lang62:
            if (d.series != TMRTESK4_8) return false;
            if (d.flags.A) {
                MakeTesk3GriffKurz(griff, side, d.frontColour, d.handleCode);
                at = Place{kante, pos, 0};
            } else {
                MakeTesk3GriffLangGebogen(griff, side, d.frontColour, d.handleCode);
                at = Place{Sum(std::int64_t{kante} - 8), Sum(std::int64_t{pos} * 2), 8};
            }
            return true;
        case TFaltGriff::KurzCode:
            MakeTesk3GriffKurzCode(griff, side, d.frontColour, d.handleCode);
            return true;
        case TFaltGriff::Tuer900: {
            if (d.series != TMRZenta2 && d.series != TMRZenta5) return false;
            // These builders take the opposite side from the other handles, so `side` cannot be
            // passed on here.
            const Side rund = links ? Side::Left : Side::Right;
            // Sits 60 in from the edge: with b = 400 at 340 on the left and -340 on the right.
            const std::int32_t x = Sum(std::int64_t{kante} + (links ? -60 : 60));
            if (d.flags.A) {
                MakeTuergriff250(griff, rund, code);
                // With flag A the handle goes 150 below the computed position, for example to 850
                // when pos is 1000.
                at = Place{x, Sum(std::int64_t{pos} - 150), 0};
            } else {
                MakeTuergriff900(griff, rund, code);
                at = Place{x, pos, 0};
            }
            return true;
        }
        case TFaltGriff::Keiner:
            break;
    }
    return false;
}

// The panel's front face: polygon 2 of its body, the mesh's first part.
constexpr int kVorne = 4;

void Ganz(TMeshData2& panel, TextureId texture) {
    MeshSetGroupTextureUV(panel, kVorne, texture);
}
// `half` selects which half of the picture is laid on the face and is ignored when `halb` is
// false.
void HalbOderGanz(TMeshData2& panel, bool halb, int half, TextureId texture) {
    if (halb)
        MeshSetGroupTextureHalf(panel, kVorne, half, texture);
    else
        Ganz(panel, texture);
}

// Builds both panels of one door in scratch meshes and joins them at the end. The order of steps
// carries the result: the second panel is copied after the strips but before the handle, the
// handle is added before the first panel turns, and the pictures are set while each panel still
// has its own polygon numbering.
void FaltTuer(TMeshData2& mesh, const Tesk3TuerParams& d, bool links) {
    MeshClear(mesh);
    // Whole-number division: W = 801 gives two panels of 400, and W = 1 gives 0.
    const std::int32_t b = d.W / 2;
    // The mesh has been cleared by now, so a door without a usable size leaves it empty.
    if (d.H <= 0 || b <= 0) return;
    const std::int32_t H = d.H;
    const bool p13 = d.P >= 1 && d.P <= 3;

    // 1. The first panel.
    ScratchMesh erste;
    MeshMakeBoxUpright(erste, H, b, 16, ColourTexture(d.frontColour));
    MeshSetTextureByCode(erste, 5, ColourTexture(d.innerColour));
    // The hinge axis is x = 0, 8 inside the panel's outer edge: with b = 400 the left panel spans
    // -8..392 and the right one -392..8. In depth both lie at z -8..8, centred on the axis they
    // turn about.
    MeshTransform(erste, links ? -8 : Sum(8 - std::int64_t{b}), 0, 8, 90.0f, 0.0f, 0.0f);

    // 2. Face and applied strips.
    const TextureId bild = FrontTexture(d.frontColour, d.frontCode);
    const std::span<const FaltLeistenZeile> zeilen = links
                                                         ? std::span<const FaltLeistenZeile>(kLeistenLinks)
                                                         : std::span<const FaltLeistenZeile>(kLeistenRechts);
    for (const FaltLeistenZeile& z : zeilen) {
        if (!z.series.Contains(d.series) || !z.codes.Contains(d.frontCode)) continue;
        switch (z.face) {
            case TFaltFace::Bild:
                Ganz(erste, bild);
                break;
            case TFaltFace::BildMitP:
                if (p13) Ganz(erste, bild);
                break;
            case TFaltFace::BildOhneP:
                if (!p13) Ganz(erste, bild);
                break;
            case TFaltFace::BildOderSpiegelP:
                Ganz(erste, p13 ? SpiegelTexture : bild);
                break;
        }
        // Strips are appended behind the body, so kVorne still addresses the front face
        // afterwards.
        AppendLeisten(erste, p13 ? z.mitP : z.ohneP, b, H, d.frontColour);
        // The cross board is left out just when flag A is set and P is not 1..3. With both A and P
        // 1..3 it takes the lower place: for H = 2000 at 480 instead of 760.
        if (z.kreuz && !(!p13 && d.flags.A))
            AppendLeisten(erste, kKreuz[links ? 1 : 0][p13 && d.flags.A ? 1 : 0], b, H, d.frontColour);
        break;
    }

    // 3. The second panel: the first one as it is now, without the handle.
    ScratchMesh zweite;
    // Copying here gives the second panel the same colours and strips; a copy taken after the next
    // step would carry a second handle.
    MeshAppend(zweite, erste);

    // 4. The handle.
    const std::int32_t pos = Tesk3GriffPosition(d.handleCode, H, d.ref, d.flags);
    // A negative position means no handle.
    if (pos >= 0) {
        ScratchMesh griff;
        Place at;
        if (FaltGriff(griff, d, links, b, pos, at)) PlaceAndAppend(erste, griff, at);
    }

    // 5. Folding: the first panel turns about the hinge, the second hangs on the first one's free edge.
    const float a = d.offenheit;
    // Left and right doors turn in opposite directions, so that both fold to the same side of the
    // wardrobe front.
    const float gier = links ? -a : a;
    if (a != 0.0f) MeshTransformF(erste, 0.0f, 0.0f, 0.0f, gier, 0.0f, 0.0f);
    // The joint, 16 short of b; the missing 16 is added unrotated when the second panel is placed.
    // Closed with b = 400 that makes 384 + 16 = 400, so the second left panel spans 392..792 and
    // meets the first at 392.
    TVector kante{static_cast<float>(links ? b - 16 : 16 - b), 0.0f, 0.0f};
    if (a != 0.0f) {
        float s = 0.0f, c = 1.0f;
        // The factor turns degrees into radians; the mesh transforms take degrees.
        SinCosSingle(gier * 0.017453292f, s, c);
        VectorRotateYSinCos(kante, s, c);
    }
    // The second panel was copied before the first one turned, so it needs the full opposite
    // angle, not twice the angle. Opened by 90 degrees, the left joint's x falls to about 0 and
    // the 16 remains: the panels then stand side by side, one panel thickness apart.
    MeshTransformF(zweite, kante.x + (links ? 16.0f : -16.0f), 0.0f, kante.z, -gier, 0.0f, 0.0f);

    // 6. Pictures.
    const Tesk3FrontBilder f =
        Tesk3FrontTexturen(links ? 4 : 5, d.series, d.frontCode, d.frontColour, d.type);
    // The two panels take complementary halves, and the right door swaps them because its first
    // panel is the outer one on the other side.
    const int halbErste = links ? 4 : 5;
    const int halbZweite = links ? 5 : 4;
    switch (d.frontCode) {
        case 1:
        case 178:
        case 199:
            // P tells which panels are mirrors: 1 both, 2 the first, 3 the second. With 2 and 3
            // the halves are exchanged compared with 1. For another P nothing is painted here and
            // the face from the strips' step stays.
            if (d.P == 1) {
                HalbOderGanz(erste, f.split, halbErste, f.mirrorPicture);
                HalbOderGanz(zweite, f.split, halbZweite, f.mirrorPicture);
            } else if (d.P == 2) {
                HalbOderGanz(erste, f.split, halbZweite, f.mirrorPicture);
                HalbOderGanz(zweite, f.halfFlag, halbErste, f.picture);
            } else if (d.P == 3) {
                HalbOderGanz(erste, f.halfFlag, halbZweite, f.picture);
                HalbOderGanz(zweite, f.split, halbErste, f.mirrorPicture);
            }
            break;
        case 157:
        case 158:
            // Both codes show the picture of 157. With another P the panels keep their plain
            // colour, since no strip row lists these codes.
            if (d.P == 1) {
                const TextureId grau = FrontTexture(d.frontColour, 157);
                HalbOderGanz(erste, f.split, halbErste, grau);
                HalbOderGanz(zweite, f.split, halbZweite, grau);
            }
            break;
        default:
            // Paints both panels whatever P is, so for these codes the face chosen at the strips'
            // step is replaced.
            HalbOderGanz(erste, f.halfFlag, halbErste, f.picture);
            HalbOderGanz(zweite, f.halfFlag, halbZweite, f.picture);
            break;
    }
    // Joined last: once appended, the second panel's front would no longer be found at kVorne.
    MeshAppend(mesh, erste);
    MeshAppend(mesh, zweite);
}

}  // namespace

// A plain lookup that touches no mesh. The side has no influence on the result; the caller picks
// the halves itself.
Tesk3FrontBilder Tesk3FrontTexturen(std::uint8_t /*side*/, std::uint8_t series, std::uint16_t frontCode,
                                    std::uint8_t frontColour, std::uint8_t type) {
    const FaltBildZeile* zeile = &kFaltBildSonst;
    for (const FaltBildZeile& z : kFaltBilder)
        if (z.codes.Contains(frontCode)) {
            zeile = &z;
            break;
        }
    Tesk3FrontBilder f;
    // Filled in for every code, so a caller may use it without asking whether the front has a
    // mirror.
    f.mirrorPicture = SpiegelTexture;
    f.halfFlag = Wahl(zeile->halb, series, type);
    f.split = Wahl(zeile->split, series, type);
    switch (zeile->bild) {
        case TFaltBild::Reihe0:
            f.picture = FrontTexture(0, frontCode);
            break;
        case TFaltBild::Serie20Spiegel:
            f.picture = series == TMRHolmby ? SpiegelTexture : FrontTexture(frontColour, frontCode);
            break;
        case TFaltBild::Farbe:
            f.picture = FrontTexture(frontColour, frontCode);
            break;
    }
    return f;
}

// The door extends from the hinge at x = 0 towards positive x.
void MakeTesk3TuerLinks(TMeshData2& mesh, const Tesk3TuerParams& door) {
    FaltTuer(mesh, door, true);
}

// Same construction, extending towards negative x.
void MakeTesk3TuerRechts(TMeshData2& mesh, const Tesk3TuerParams& door) {
    FaltTuer(mesh, door, false);
}

}  // namespace kv
