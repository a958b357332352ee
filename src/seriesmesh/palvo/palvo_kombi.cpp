// The series-55 panel combinations as one table of panel copies, shelf stacks and drawer blocks, and the
// builder that reads it.
#include "seriesmesh/palvo/palvo_kombi.h"

#include "base/checked.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"

namespace kv {

namespace {

// ---- Table notation: F fixed, W + n, W / 2 + n, NW + n, NW div 2 + n, NH + n ----
constexpr KombiMass F(int n) {
    // The offset is stored in 16 bits and the cast hides a value that does not fit, so table
    // entries must stay within -32768..32767.
    return {KombiBasis::Fest, static_cast<std::int16_t>(n)};
}
constexpr KombiMass Wp(int n) {
    return {KombiBasis::W, static_cast<std::int16_t>(n)};
}
// The only basis that can give a fraction, because W may be odd. It is used for a position (the
// middle side of block a) and never for a size.
constexpr KombiMass WH(int n) {
    return {KombiBasis::WHalb, static_cast<std::int16_t>(n)};
}
constexpr KombiMass NWp(int n) {
    return {KombiBasis::NW, static_cast<std::int16_t>(n)};
}
// NW is ten times a whole number, so the halving is exact: NW = 1150 gives 575, and NWH(-16) then
// gives 559.
constexpr KombiMass NWH(int n) {
    return {KombiBasis::NWHalb, static_cast<std::int16_t>(n)};
}
constexpr KombiMass NHp(int n) {
    return {KombiBasis::NH, static_cast<std::int16_t>(n)};
}
// N is the capacity and the second member the count in use, so Ms<2>(F(30)) is a list of one and
// its spare slot is not an entry at 0. Too many entries stop the build.
template <std::size_t N, typename... A>
constexpr KombiListe<KombiMass, N> Ms(A... a) {
    static_assert(sizeof...(A) <= N);
    return {{a...}, sizeof...(A)};
}
template <std::size_t N, typename... A>
constexpr KombiListe<std::int16_t, N> Zs(A... a) {
    static_assert(sizeof...(A) <= N);
    return {{static_cast<std::int16_t>(a)...}, sizeof...(A)};
}
// One shelf width and one x for up to four heights. The heights may stand in any order, as each
// shelf is placed on its own.
template <typename... A>
constexpr KombiBodenstapel Boeden(KombiMass breite, KombiMass x, A... hoehen) {
    return {breite, x, Ms<4>(hoehen...)};
}
template <typename... A>
constexpr KombiListe<KombiBodenstapel, 4> Stapel(A... stapel) {
    static_assert(sizeof...(A) <= 4);
    return {{stapel...}, sizeof...(A)};
}
// Turns block letters into indexes of kBloecke: 'a' gives 0 and 'r' gives 17. The letters must
// stay within a..r, and a row inserted or moved in kBloecke changes what the later letters mean.
// Bl() is a combination without drawer blocks.
template <typename... A>
constexpr KombiListe<std::uint8_t, 2> Bl(A... bloecke) {
    return {{static_cast<std::uint8_t>(bloecke - 'a')...}, sizeof...(A)};
}

using B = KombiBild;

// Drawer blocks a..r: boards (width at x; heights), fronts (height x width at x; heights; picture),
// backs (width at x), sides (height at x).
constexpr KombiSchubkastenblock kBloecke[] = {
    /* a */ {Wp(0), F(0), Zs<3>(50, 350, 550), 300, Wp(-16), Ms<2>(F(30)), Zs<4>(50), B::Sk2Neben, Wp(0),
             Ms<2>(F(0)), 500, Ms<3>(F(30), WH(14), Wp(-12))},
    /* b */
    {F(550), F(1776), Zs<3>(600, 900), 300, F(550), Ms<2>(F(1776)), Zs<4>(600), B::Sk2Ueber, F(550),
     Ms<2>(F(1776)), 300, Ms<3>(F(1776), F(2326))},
    /* c */
    {F(1200), F(550), Zs<3>(50, 350, 550), 300, F(1200), Ms<2>(F(550)), Zs<4>(50), B::Sk2Neben, F(1200),
     Ms<2>(F(550)), 500, Ms<3>(F(550), F(1150), F(1750))},
    /* d */
    {F(550), F(0), Zs<3>(600, 900), 300, F(550), Ms<2>(F(0)), Zs<4>(600), B::Sk2Ueber, F(550), Ms<2>(F(0)),
     300, Ms<3>(F(0), F(550))},
    /* e */
    {Wp(-550), F(550), Zs<3>(50, 350, 550), 300, Wp(-550), Ms<2>(F(550)), Zs<4>(50), B::Sk2Neben, Wp(-550),
     Ms<2>(F(550)), 500, Ms<3>(F(550), F(1150), F(1750))},
    /* f */
    {F(534), F(16), Zs<3>(600, 900), 300, F(534), Ms<2>(F(16)), Zs<4>(600), B::Sk2Ueber, F(550), Ms<2>(F(16)),
     300, Ms<3>(F(16), F(550))},
    /* g */
    {F(1168), Wp(-1168), Zs<3>(50, 950), 900, F(1168), Ms<2>(Wp(-1168)), Zs<4>(50), B::Sk2NebenHoch, F(1168),
     Ms<2>(Wp(-1168)), 500, Ms<3>(Wp(-1168), Wp(-568), Wp(0))},
    /* h */
    {F(1184), F(16), Zs<3>(50, 1250), 300, F(1200), Ms<2>(F(16)), Zs<4>(50, 350, 650, 950), B::Sk2Neben,
     F(1200), Ms<2>(F(16)), 1200, Ms<3>(F(16), F(616), F(1200))},
    /* i */
    {F(1184), F(1166), Zs<3>(600, 900), 300, F(584), Ms<2>(F(1166), F(1746)), Zs<4>(600), B::Sk2Ueber, F(600),
     Ms<2>(F(1166), F(1766)), 300, Ms<3>(F(1166), F(1750), F(2350))},
    /* j */
    {F(1184), F(0), Zs<3>(50, 350, 550), 300, F(1184), Ms<2>(F(30)), Zs<4>(50), B::Sk2Neben, F(1184),
     Ms<2>(F(0)), 500, Ms<3>(F(16), F(600), F(1174))},
    /* k */
    {F(1184), F(1750), Zs<3>(50, 350, 550), 300, F(1168), Ms<2>(F(1780)), Zs<4>(50), B::Sk2Neben, F(1168),
     Ms<2>(F(1780)), 500, Ms<3>(F(1780), F(2348), F(2916))},
    /* l */
    {F(534), F(1216), Zs<3>(50, 1250), 300, F(550), Ms<2>(F(1232)), Zs<4>(50, 350, 650, 950), B::Sk1Neben,
     F(550), Ms<2>(F(1232)), 1200, Ms<3>(F(1216), F(1784))},
    /* m */
    {NWH(-16), F(16), Zs<3>(600, 900), 300, F(534), Ms<2>(F(16), F(596)), Zs<4>(600), B::Sk2Ueber, F(580),
     Ms<2>(F(16), F(596)), 300, Ms<3>(F(16), F(580), F(1160))},
    /* n */
    {F(1150), F(16), Zs<3>(600, 900), 300, F(534), Ms<2>(F(16), F(596)), Zs<4>(600), B::Sk2Ueber, F(580),
     Ms<2>(F(16), F(596)), 300, Ms<3>(F(16), F(580), F(1160))},
    /* o */
    {F(1184), F(616), Zs<3>(50, 950), 300, F(1200), Ms<2>(F(616)), Zs<4>(50, 350, 650), B::Sk2Neben, F(1200),
     Ms<2>(F(616)), 900, Ms<3>(F(616), F(1216), F(1800))},
    /* p */
    {F(550), F(0), Zs<3>(600, 900), 300, F(550), Ms<2>(F(0)), Zs<4>(600), B::Sk2Ueber, F(550), Ms<2>(F(0)),
     300, Ms<3>(F(0), F(550))},
    /* q */
    {F(550), F(1200), Zs<3>(600, 900), 300, F(550), Ms<2>(F(1200)), Zs<4>(600), B::Sk2Ueber, F(550),
     Ms<2>(F(1200)), 300, Ms<3>(F(1200), F(1750))},
    /* r */
    {F(534), F(16), Zs<3>(50, 950), 300, F(550), Ms<2>(F(32)), Zs<4>(50, 350, 650), B::Sk1Klein, F(550),
     Ms<2>(F(32)), 900, Ms<3>(F(16), F(584))},
};

// The top shelves the combinations share.
constexpr KombiBodenstapel kOben179 = Boeden(Wp(0), F(16), NHp(-40), NHp(-440), NHp(-840));
// Starts at 16 and ends at W, whereas kOben179 is the full W wide and ends at W + 16. With NH =
// 2200 the shelves lie at 2160, 1760 and 1360.
constexpr KombiBodenstapel kOben183 = Boeden(Wp(-16), F(16), NHp(-40), NHp(-440), NHp(-840));
constexpr KombiBodenstapel kOben188 = Boeden(Wp(-16), F(16), NHp(-40));
constexpr KombiBodenstapel kOben195 = Boeden(Wp(-16), F(16), NHp(-40), NHp(-380));
// Left bay of models 188 and 189, whose panel copies stand at NW / 2 and NW. With NW = 2400 these
// shelves run from x = 16 to 1200.
constexpr KombiBodenstapel kFach188a = Boeden(NWH(-16), F(16), F(300), F(1200), F(1500), F(1800));
// Right bay to kFach188a: with NW = 2400 it starts at x = 1232, is 1184 wide and ends at 2416.
constexpr KombiBodenstapel kFach188b = Boeden(NWH(-16), NWH(32), F(900));
// Runs from x = 16 to 566; kFach195b goes on at 582, which leaves a gap of 16 between the two
// bays.
constexpr KombiBodenstapel kFach195a = Boeden(F(550), F(16), F(1200), F(1500));
constexpr KombiBodenstapel kFach195b = Boeden(F(1200), F(582), F(1000), F(1300));

// Stacks marked "open x" in the drawings keep their x for every copy; model 182's second pair stands 1750
// right of its first.
constexpr PalvoKombination kKombinationen[] = {
    {179, Ms<4>(Wp(0)), Stapel(kOben179), Bl('a')},
    {180, Ms<4>(Wp(0), F(550), F(1750)), Stapel(kOben179, Boeden(F(550), F(16), F(200), F(600))),
     Bl('b', 'c')},
    {181, Ms<4>(Wp(0), F(550)), Stapel(kOben179, Boeden(F(550), F(16), F(200))), Bl('d', 'e')},
    {182, Ms<4>(Wp(0), F(550), F(1750), F(2300)),
     Stapel(kOben179, Boeden(F(534), F(16), F(200), F(600)), Boeden(F(534), F(1766), F(600), F(200)),
            Boeden(F(1200), F(582), F(200))),
     Bl('f', 'g')},
    {183, Ms<4>(Wp(0), F(1200), F(1750)),
     Stapel(kOben183, Boeden(F(550), F(1216), F(200), F(500), F(800), F(1100))), Bl('h')},
    {184, Ms<4>(Wp(0), F(1184), F(2384)),
     Stapel(kOben183, Boeden(F(1184), F(16), F(200), F(500), F(800), F(1100)),
            Boeden(F(1184), F(1232), F(200))),
     Bl('i')},
    {185, Ms<4>(Wp(0), F(1200), F(1750)),
     Stapel(kOben183, Boeden(F(550), F(1216), F(200), F(500), F(800), F(1100))), Bl('j', 'k')},
    {186, Ms<4>(Wp(0), F(1200)), Stapel(kOben183), Bl('l')},
    {187, Ms<4>(Wp(0), F(550), F(1750)), Stapel(kOben179, Boeden(F(550), F(16), F(200), F(600))), Bl()},
    {188, Ms<4>(NWH(0), NWp(0)), Stapel(kOben188, kFach188a, kFach188b), Bl('m')},
    {189, Ms<4>(NWH(0), NWp(0)), Stapel(kOben188, kFach188a, kFach188b), Bl()},
    {190, Ms<4>(F(1150), NWp(0)),
     Stapel(kOben183, Boeden(F(1150), F(16), F(300), F(1200)), Boeden(F(600), F(1166), F(300))), Bl('n')},
    {191, Ms<4>(Wp(0), Wp(-1200)), Stapel(kOben188, Boeden(F(550), F(16), F(300), F(600), F(900))), Bl('o')},
    {192, Ms<4>(Wp(0)), Stapel(Boeden(Wp(-16), F(16), NHp(-40), NHp(-1540), NHp(-1940))), Bl()},
    {193, Ms<4>(Wp(0)), Stapel(Boeden(Wp(-16), F(16), NHp(-40), NHp(-1940))), Bl('p')},
    {194, Ms<4>(Wp(0), F(1200)),
     Stapel(kOben188, Boeden(F(1200), F(16), F(200), F(500)),
            Boeden(F(550), F(1216), F(200), F(1300), F(1700))),
     Bl('q')},
    {195, Ms<4>(Wp(0), Wp(-1200)), Stapel(kOben195, kFach195a, kFach195b), Bl('r')},
    {196, Ms<4>(Wp(0), Wp(-550), Wp(-1750)),
     Stapel(kOben195, kFach195a, kFach195b, Boeden(F(550), Wp(-550), F(300), F(700), F(1100))), Bl('r')},
};

// Checks the number of rows only: 18 blocks for the letters a to r and 18 models from 179 to 196.
// Rows in the wrong order still pass.
static_assert(std::size(kBloecke) == 18 && std::size(kKombinationen) == 18);

// Whole millimetres of a size (the table's sizes never take the exact half).
std::int32_t Groesse(KombiMass mass, const KombiBezug& bezug) {
    return CheckedRound(KombiWert(mass, bezug));
}
// Positions keep their fraction, unlike sizes: WH(14) with W = 1215 stays 621.5.
float Lage(KombiMass mass, const KombiBezug& bezug) {
    return static_cast<float>(KombiWert(mass, bezug));
}

// Appends one drawer block in the order boards, fronts, backs, sides. Block a, for example, has
// boards at 50, 350 and 550, two columns of one front each, one back and three sides 500 high that
// reach from the lowest board to the highest.
void BlockAnfuegen(TMeshData2& mesh, const KombiSchubkastenblock& block, const KombiBezug& bezug,
                   std::int32_t DP, TextureId farbe, TextureId bild) {
    // The first listed board height is the foot of all backs and sides, so the lowest board must
    // come first in bodenHoehen.
    const auto unten = static_cast<float>(block.bodenHoehen.werte[0]);
    const float x = Lage(block.bodenX, bezug);
    for (const std::int16_t h : block.bodenHoehen.Alle())
        AppendBox(mesh, Groesse(block.bodenBreite, bezug), DP, 16, farbe,
                  Place(x, static_cast<float>(h), 0.0f));
    ScratchMesh front;
    // Turned by 90 degrees, a front reaches 16 back from this z. With DP = 400 its outer face lies
    // at 380 and its back at 364, behind the front edge of the boards.
    const float frontZ = static_cast<float>(CheckedSub(DP, 20));
    // Every x is combined with every height: block h has one x and four heights, which stacks four
    // fronts of 300 from 50 up to 1250.
    for (const KombiMass fx : block.frontX.Alle())
        for (const std::int16_t h : block.frontHoehen.Alle()) {
            // Built anew for each place. A front that cannot be made is skipped and the rest of
            // the block still follows; block e, for example, has no front width left when W is
            // 550.
            if (!MakeUprightPart(front, block.frontHoehe, Groesse(block.frontBreite, bezug), 16, farbe))
                continue;
            // Code 4 is the face at x = 0 of the upright part, which looks forward once the part
            // is turned. It has to be set before the front is merged into the mesh.
            MeshSetGroupTextureUV(front, 4, bild);
            PlaceAndAppend(mesh, front, Place(Lage(fx, bezug), static_cast<float>(h), frontZ, 90.0f));
        }
    // Backs are 300 high whatever the height of the sides. The turn puts their thickness behind
    // the given z, so z = 16 makes them fill 0..16.
    for (const KombiMass rx : block.rueckX.Alle())
        AppendUpright(mesh, 300, Groesse(block.rueckBreite, bezug), 16, farbe,
                      Place(Lage(rx, bezug), unten, 16.0f, 90.0f));
    // Sides are not turned: they run along the depth from z = 0 to DP and are 16 thick in x.
    for (const KombiMass sx : block.seitenX.Alle())
        AppendUpright(mesh, block.seitenHoehe, DP, 16, farbe, Place(Lage(sx, bezug), unten, 0.0f));
}

}  // namespace

// Resolves a table size against the row's measures. The offset is added as a double, so a large
// measure cannot overflow here; whole numbers come back only through Groesse.
double KombiWert(KombiMass mass, const KombiBezug& bezug) {
    const double plus = mass.plus;
    switch (mass.basis) {
        case KombiBasis::Fest:
            return plus;
        case KombiBasis::W:
            return bezug.W + plus;
        case KombiBasis::WHalb:
            return bezug.W / 2.0 + plus;
        case KombiBasis::NW:
            return bezug.NW + plus;
        case KombiBasis::NWHalb:
            // Integer division, unlike the W case above, though it loses nothing because the
            // builder passes a multiple of 10.
            return bezug.NW / 2 + plus;
        case KombiBasis::NH:
            return bezug.NH + plus;
    }
    // Reached only with a value outside the enumeration, which then counts as a fixed size.
    return plus;
}

// Gives the table and not the picture; the caller picks the entry for the row's colour from it.
const ColourTextures& KombiBildTabelle(KombiBild bild) {
    switch (bild) {
        case KombiBild::Sk2Neben:
            return PalvoSk2NebenTextur;
        case KombiBild::Sk1Neben:
            return PalvoSk1NebenTextur;
        case KombiBild::Sk2NebenHoch:
            return PalvoSk2NebenHochTextur;
        case KombiBild::Sk2Ueber:
            return PalvoSk2UeberTextur;
        case KombiBild::Sk1Klein:
            return PalvoSk1KleinTextur;
    }
    return PalvoSk2NebenTextur;
}

std::span<const PalvoKombination> PalvoKombinationen() {
    return kKombinationen;
}

// In letter order, so the numbers in a combination's bloecke list index this span directly.
std::span<const KombiSchubkastenblock> PalvoKombiBloecke() {
    return kBloecke;
}

// The result points into the constant table, so it stays valid and must not be freed; an unknown
// model gives null.
const PalvoKombination* FindPalvoKombination(std::uint16_t modell) {
    for (const PalvoKombination& k : kKombinationen)
        if (k.modell == modell) return &k;
    return nullptr;
}

// On entry the mesh must hold the left panel with its rods and nothing else, because all of it is
// taken as the pattern for the other panels. A row whose model is not in the table leaves the mesh
// as it is. W comes from the caller, while NW, NH and the depth are the row's own sizes times 10,
// so W and NW need not be equal.
void PalvoKombinationAnfuegen(TMeshData2& mesh, const TDataElementArrayEntry& row, std::int32_t W) {
    const PalvoKombination* kombi = FindPalvoKombination(row.Beschreibung());
    if (!kombi) return;
    const KombiBezug bezug{W, CheckedMul<std::int32_t>(row.BreiteN(), 10),
                           CheckedMul<std::int32_t>(row.HoeheN(), 10)};
    const std::int32_t DP = CheckedMul<std::int32_t>(row.TiefeN(), 10);
    const TextureId farbe = ColourTexture(row.Farbe());

    // Each copy of the left panel and its rods stands at its listed place.
    ScratchMesh wange;
    // The pattern is saved before the loop because the mesh grows with each copy; copying from the
    // mesh itself would repeat the panels already added. The original stays at its place, so model
    // 180 with three listed places ends up with four panels.
    MeshAppend(wange, mesh);
    ScratchMesh kopie;
    for (const KombiMass x : kombi->wangen.Alle()) {
        // Emptied each time, or the second place would receive the pattern twice.
        MeshClear(kopie);
        MeshAppend(kopie, wange);
        PlaceAndAppend(mesh, kopie, Place(Lage(x, bezug), 0.0f, 0.0f));
    }
    // These shelves are 22 thick, the boards of the drawer blocks 16. The listed height is the
    // underside: NHp(-40) with NH = 2200 fills 2160 to 2182.
    for (const KombiBodenstapel& stapel : kombi->boeden.Alle()) {
        const std::int32_t breite = Groesse(stapel.breite, bezug);
        const float x = Lage(stapel.x, bezug);
        for (const KombiMass h : stapel.hoehen.Alle())
            AppendBox(mesh, breite, DP, 22, farbe, Place(x, Lage(h, bezug), 0.0f));
    }
    // Blocks come last and use the same depth and colour as the shelves; only their fronts take a
    // picture, chosen by the block's table and the row's colour.
    for (const std::uint8_t b : kombi->bloecke.Alle()) {
        const KombiSchubkastenblock& block = kBloecke[b];
        BlockAnfuegen(mesh, block, bezug, DP, farbe, ColourEntry(KombiBildTabelle(block.bild), row.Farbe()));
    }
}

}  // namespace kv
