// The front layouts of chests, bedside tables and consoles: one recipe per drawer code and door
// arrangement, made of drawer fronts, hinged doors, dividers, partitions and inner shelves.
#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <utility>

#include "base/code_set.h"
#include "catalogue/modellreihe.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/doors/front_builders.h"
#include "mesh/interior/shelf_builders.h"
#include "mesh/lookups/builder_lookups.h"
#include "mesh/shapes/mesh_primitives.h"
#include "meshbuild/chests/kommode.h"

namespace kv {

namespace {

// The series sets the layouts test.
constexpr CodeSet kA1{{TMRJastelPlus, TMRDonsaExtra},
                      {TMRIvettaA, TMRIvettaH},
                      TMRTobrin,
                      TMRCrella,
                      TMRSarvel,
                      TMRKolpin,
                      TMRAmbrixKK,
                      TMRVirlo,
                      TMRVirloDel};
// The list of kA1 without TMRAmbrixKK. S16 builds nothing for a series outside this list, so
// TMRAmbrixKK gets no drawer there, while S1Ohne still gives it the narrow drawer through kA1.
constexpr CodeSet kA16{{TMRJastelPlus, TMRDonsaExtra},
                       {TMRIvettaA, TMRIvettaH},
                       TMRTobrin,
                       TMRCrella,
                       TMRSarvel,
                       TMRKolpin,
                       TMRVirlo,
                       TMRVirloDel};
// Admits the series of S8Eins. It is wider than kC, which gates the other door layouts of drawer
// code 8, so a series added here gets that one layout only.
constexpr CodeSet kB{{TMRJastelPlus, TMRDonsaExtra}, TMRTobrin, TMRCrella, TMRVirlo, TMRVirloDel};
constexpr CodeSet kC{TMRVirlo, TMRVirloDel};

// Whether a door is built only while doors are shown ([v] in the layouts) or always.
enum class Sicht : std::uint8_t { Immer, NurSichtbar };
constexpr Sicht kV = Sicht::NurSichtbar;

// A z that a part takes from its kind (fronts D - 16, fronts set on the body D, doors D - 24).
constexpr std::int32_t kEigenesZ = INT_MIN;

// A part built once in a scratch mesh and appended; "again" moves the same scratch mesh once more by an
// offset and appends it once more, so the offsets add up. A part left out appends nothing, again or not.
class Teil {
public:
    // Keeps a pointer to the target mesh, which must outlive the part. The scratch mesh sits on
    // the heap, so a part can be moved through Setze and returned from a recipe helper without its
    // geometry being copied.
    explicit Teil(TMeshData2& ziel) : ziel_(&ziel), mesh_(std::make_unique<ScratchMesh>()) {}

    // The first star reaches the ScratchMesh, the second the mesh data it holds. A part that has
    // been moved from has no scratch mesh left and must not be used again.
    TMeshData2& Mesh() { return **mesh_; }
    // Moves the part by the offset and appends it.
    Teil& Nochmal(std::int32_t dx, std::int32_t dy, std::int32_t dz = 0) {
        // The translation changes the scratch mesh itself, so each offset counts from the last
        // copy and not from the origin. Moving by (16, 300) and then by (0, 200) appends copies at
        // (16, 300) and (16, 500).
        MeshTranslate(Mesh(), dx, dy, dz);
        MeshAppend(*ziel_, Mesh());
        return *this;
    }
    // The same in Single arithmetic.
    Teil& NochmalF(float dx, float dy, float dz = 0.0f) {
        MeshTranslateF(Mesh(), dx, dy, dz);
        MeshAppend(*ziel_, Mesh());
        return *this;
    }

private:
    TMeshData2* ziel_;
    std::unique_ptr<ScratchMesh> mesh_;
};

// The part kinds of the four textures of a stack of fronts: the top face, the lower faces, the inner face,
// the edges.
struct FrontTexturen {
    TTeilArt oben, unten, innen, rand;
};
constexpr FrontTexturen kFrontVor{TTeilArt::FrontOben, TTeilArt::Schubkastenfront, TTeilArt::FrontInnen,
                                  TTeilArt::Korpus};
constexpr FrontTexturen kFrontAuf{TTeilArt::FrontOben, TTeilArt::Schubkastenfront, TTeilArt::KorpusInnen,
                                  TTeilArt::Korpus};
constexpr FrontTexturen kFrontKorpus{TTeilArt::FrontOben, TTeilArt::Schubkastenfront, TTeilArt::Korpus,
                                     TTeilArt::Korpus};
// Gives the lower faces the same texture kind as the top face. S14Paar builds one column from two
// separate stacks, and with kFrontVor the faces below the top one of the lower stack would take a
// different kind.
constexpr FrontTexturen kFrontGleich{TTeilArt::FrontOben, TTeilArt::FrontOben, TTeilArt::FrontInnen,
                                     TTeilArt::Korpus};

}  // namespace

// The parts of the layouts over one chest: W, H, D, Q, U, and what the recipes ask of the row.
class KommodeTeile {
public:
    // The measures are copied, but the mesh and the input are held by reference, so both must live
    // as long as this object. The measures are read from the parameter because in_ is declared
    // last and is not yet bound at that point.
    explicit KommodeTeile(TMeshData2& mesh, const KommodeLayoutInput& in)
        : W(in.m.w), H(in.m.h), D(in.m.d), Q(in.m.q), U(in.m.u), mesh_(mesh), in_(in) {}

    // The recipes treat Q as the foot of the inner height and Q + U as its top. Widths start at 0
    // on the left outer edge, and W - 32 starting at x 16 leaves 16 for each side.
    const std::int32_t W, H, D, Q, U;

    std::uint8_t Serie() const { return in_.row.Modellreihe(); }
    bool SerieIn(const CodeSet& set) const { return set.Contains(Serie()); }
    bool SerieIn(std::initializer_list<int> serien) const {
        // A flat brace list of series picks this overload. A list with an inner pair, as in
        // S14Ohne, cannot become a list of ints and goes to the CodeSet overload instead. The
        // series is widened to int so that both sides of the comparison have the same type.
        return std::find(serien.begin(), serien.end(), int{Serie()}) != serien.end();
    }
    std::uint8_t Typ() const { return in_.row.Artikelname(); }
    std::uint16_t Modell() const { return in_.row.Beschreibung(); }
    std::int16_t BreiteN() const { return in_.row.BreiteN(); }
    std::int16_t HoeheN() const { return in_.row.HoeheN(); }
    bool Nenn(std::int16_t breiteN, std::int16_t hoeheN) const {
        return BreiteN() == breiteN && HoeheN() == hoeheN;
    }
    std::uint8_t Boeden() const { return in_.row.Zusatz(); }           // +84, the inner shelves
    std::uint8_t Anordnung() const { return in_.row.TuerenAnzahl(); }  // +80, the door arrangement
    bool Tueren() const { return in_.tuerenSichtbar; }

    // `n` fronts of equal share of the height `top`, `w` wide, with the textures of the kinds, at (x, y, z).
    Teil Fronten(const FrontTexturen& t, std::int32_t top, std::int32_t w, std::int32_t n, std::int32_t x,
                 std::int32_t y, std::int32_t z, std::int32_t bottom = 0) {
        return Setze(FrontenTeil(t, top, w, n, bottom), x, y, z);
    }
    // F: fronts in front of the body.
    Teil F(std::int32_t top, std::int32_t w, std::int32_t n, std::int32_t x, std::int32_t y,
           std::int32_t bottom = 0) {
        return Fronten(kFrontVor, top, w, n, x, y, D - 16, bottom);
    }
    // F*: fronts set onto the body's front edge.
    Teil Fs(std::int32_t top, std::int32_t w, std::int32_t n, std::int32_t x, std::int32_t y) {
        return Fronten(kFrontAuf, top, w, n, x, y, D);
    }
    // F placed in Single arithmetic.
    Teil FReal(std::int32_t top, std::int32_t w, std::int32_t n, float x, float y) {
        // Takes the stack from FrontenTeil, which has not placed it yet. Going through Fronten
        // would already append a copy at whole-number coordinates, and this one would come on top
        // of it.
        Teil teil = FrontenTeil(kFrontVor, top, w, n, 0);
        teil.NochmalF(x, y, static_cast<float>(D - 16));
        return teil;
    }

    // DL: a left-hinged leaf h high, w wide, s its inner strip.
    Teil DL(std::int32_t h, std::int32_t w, bool s, std::int32_t x, std::int32_t y,
            Sicht sicht = Sicht::Immer, std::int32_t z = kEigenesZ) {
        return Tuer(true, h, w, s, x, y, sicht, z);
    }
    // DR: a right-hinged leaf.
    Teil DR(std::int32_t h, std::int32_t w, std::int32_t x, std::int32_t y, Sicht sicht = Sicht::Immer,
            std::int32_t z = kEigenesZ) {
        // Callers pass the hinge side as x: a leaf ending at the body's right edge gets W - 16,
        // where DL gets 0 for the left edge. There is no inner strip to choose, so in a pair it is
        // the left leaf that carries it.
        return Tuer(false, h, w, false, x, y, sicht, z);
    }

    // div: the divider across the inner width at y.
    Teil Div(std::int32_t y) { return Box(W - 32, D - 36, 16, TTeilArt::KorpusInnen, 16, y); }
    // shelf: a shelf w wide at (x, y).
    Teil Shelf(std::int32_t w, std::int32_t x, std::int32_t y) {
        return Box(w, D - 86, 16, TTeilArt::Fachboden, x, y);
    }
    // P and P20: an upright partition over the inner height at x, D - 36 or D - 20 deep.
    Teil P(std::int32_t x) { return Wand(x, D - 36); }
    // Reaches 16 further forward than P. The layouts that use it set their fronts at D instead of
    // D - 16, so the partition follows the fronts by the same amount. Switching a recipe between F
    // and Fs means switching the partition too.
    Teil P20(std::int32_t x) { return Wand(x, D - 20); }
    // A wire shelf at (x, y).
    Teil Gitter(std::int32_t x, std::int32_t y) {
        Teil teil(mesh_);
        if (W - 32 <= 0 || D - 86 <= 0) return teil;
        MakeGitterboden(teil.Mesh(), W - 32, D - 86);
        return Setze(std::move(teil), x, y, 4);
    }
    // The three shelves W - 64 wide of the three-door layouts: the same shelf moved by one offset three
    // times, each copy once more than the one before.
    void DreiBoeden() {
        // Built by hand because Box would place and append the shelf once before the loop. The
        // offset adds up in all three directions: with U = 800 and Q = 50 it is (16, 166, 4), so
        // the copies stand at y 166, 332 and 498 and at x 16, 32 and 48. The third ends at 48 + W
        // - 64 = W - 16, the inner face of the right side, which is why the shelf is W - 64 wide.
        Teil teil(mesh_);
        if (W - 64 <= 0 || D - 86 <= 0) return;
        MeshMakeBox(teil.Mesh(), W - 64, D - 86, 16, Tex(TTeilArt::Fachboden));
        for (int i = 0; i < 3; ++i) teil.Nochmal(16, U / 3 + Q - 150, 4);
    }

    // The recipes unpack this by position into W, H, D, Q, U. Changing the order of the fields
    // here or in TKommodeMasse would swap measures in every recipe without a compiler error, since
    // all of them are integers.
    TKommodeMasse Masse() const { return {W, H, D, Q, U}; }

private:
    TextureId Tex(TTeilArt art) const { return GetTeilMaterial(in_.row, art); }
    // Takes the part by value and hands it back, so the caller can go on chaining Nochmal from the
    // place set here.
    static Teil Setze(Teil teil, std::int32_t x, std::int32_t y, std::int32_t z) {
        teil.Nochmal(x, y, z);
        return teil;
    }

    Teil FrontenTeil(const FrontTexturen& t, std::int32_t top, std::int32_t w, std::int32_t n,
                     std::int32_t bottom) {
        Teil teil(mesh_);
        // A stack without height, width or count stays an empty mesh. Moving and appending it adds
        // nothing, so recipes can chain further copies without testing the size first. The height
        // must exceed the bottom allowance, not just zero.
        if (top - bottom <= 0 || w <= 0 || n <= 0) return teil;
        MakeFronten(teil.Mesh(), {.series = Serie(),
                                  .height = top,
                                  .width = w,
                                  .count = n,
                                  .faceTexture = Tex(t.oben),
                                  .lowerFaceTexture = Tex(t.unten),
                                  .innerTexture = Tex(t.innen),
                                  .bodyTexture = Tex(t.rand),
                                  .handleCode = HandleCode(in_.row.Griff()),
                                  .extraBottom = bottom});
        return teil;
    }

    Teil Tuer(bool links, std::int32_t h, std::int32_t w, bool s, std::int32_t x, std::int32_t y, Sicht sicht,
              std::int32_t z) {
        Teil teil(mesh_);
        // A leaf left out for its size or because doors are hidden returns as an empty part.
        // Recipes can therefore chain Nochmal on a door, as S1ZweiReihen does, without asking
        // whether it was built.
        if (h <= 0 || w <= 0 || (sicht == kV && !Tueren())) return teil;
        const TuerParams leaf{.series = Serie(),
                              .height = h,
                              .width = w,
                              .openAngle = in_.offenheit,
                              .frontTexture = GetFrontTextur(in_.row, 1),
                              .bodyTexture = Tex(TTeilArt::Tuer),
                              .innerTexture = Tex(TTeilArt::TuerInnen),
                              .handleCode = HandleCode(in_.row.Griff()),
                              .innerStrip = s};
        if (links)
            MakeTuerLinks(teil.Mesh(), leaf);
        else
            MakeTuerRechts(teil.Mesh(), leaf);
        // INT_MIN marks a caller that gave no z, since 0 or a negative number could be a real
        // position. S14EineTuer and S14Paar pass D - 8 instead, 16 further out than D - 24, to go
        // with fronts that stand at D rather than D - 16.
        return Setze(std::move(teil), x, y, z == kEigenesZ ? D - 24 : z);
    }
    Teil Box(std::int32_t w, std::int32_t d, std::int32_t h, TTeilArt art, std::int32_t x, std::int32_t y) {
        Teil teil(mesh_);
        if (w <= 0 || d <= 0 || h <= 0) return teil;
        MeshMakeBox(teil.Mesh(), w, d, h, Tex(art));
        return Setze(std::move(teil), x, y, 4);
    }
    Teil Wand(std::int32_t x, std::int32_t d) {
        Teil teil(mesh_);
        if (U <= 0 || d <= 0) return teil;
        MeshMakeBoxUpright(teil.Mesh(), U, d, 16, Tex(TTeilArt::Fachboden));
        return Setze(std::move(teil), x, Q, 4);
    }

    TMeshData2& mesh_;
    const KommodeLayoutInput& in_;
};

namespace {

using K = KommodeTeile;

// Keeps a drawer code with an unlisted door arrangement from falling through to Sonst, which would
// add inner shelves and doors. The table uses it for codes 1, 10, 14 and 15.
void Nichts(K&) {}

// ---- Drawer code 1: one drawer --------------------------------------------------------------------------

void S1Ohne(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // These series get a drawer of half the inner height set between the sides, with a divider
    // under it. For the rest a single front covers the full width and the whole inner height.
    if (k.SerieIn(kA1)) {
        k.F(U / 2, W - 32, 1, 16, U / 2);
        k.Div(U / 2);
    } else {
        k.F(U, W, 1, 0, Q);
    }
}
// The drawer above one door, and the shelf of +84 = 1.
void S1UeberTuer(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The drawer takes the top 150 of the inner height and the callers' doors the U - 150 below.
    // With U = 800 and Q = 50 the door runs from 50 to 700 and the drawer from 700 to 850. The 150
    // here and in S1Links and S1Rechts must change together, or a gap or an overlap appears.
    k.F(150, W, 1, 0, Q + U - 150);
    k.Div(Q + U - 150);
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, U / 2 + Q - 150);
}
void S1Links(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DL(U - 150, W, false, 0, Q, kV);
    S1UeberTuer(k);
}
void S1Rechts(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DR(U - 150, W, W - 16, Q, kV);
    S1UeberTuer(k);
}
void S1Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Each leaf is 2 short of half the width, which leaves a gap of 4 between them. The strip on
    // the left leaf belongs to this gap between two leaves, so single doors are built without it.
    k.DL(U - 150, W / 2 - 2, true, 0, Q);
    k.DR(U - 150, W / 2 - 2, W - 16, Q);
    k.Div(Q + U - 150);
    k.F(150, W, 1, 0, Q + U - 150);
    k.Div(Q + U - 150);
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, U / 2 + Q - 150);
}
// Two rows of doors with a drawer between them.
void S1ZweiReihen(K& k, bool links, bool rechts) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Height of one door row once the 120 drawer is taken out. With U = 1100 it is 490: lower
    // doors from Q to Q + 490, the drawer up to Q + 610, upper doors up to Q + 1100. The upper row
    // is the lower leaf moved by h2 + 120, and an odd remainder leaves 1 free at the top.
    const std::int32_t h2 = (U - 120) / 2;
    const bool paar = links && rechts;
    if (links) k.DL(h2, paar ? W / 2 - 2 : W, paar, 0, Q, kV).Nochmal(0, h2 + 120);
    if (rechts) k.DR(h2, paar ? W / 2 - 2 : W, W - 16, Q, kV).Nochmal(0, h2 + 120);
    k.F(120, W, 1, 0, h2 + Q);
    k.Div(h2 + Q).Nochmal(0, 120);
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, 3 * (U / 4) + Q);
}
void S1ZweiReihenLinks(K& k) {
    S1ZweiReihen(k, true, false);
}
void S1ZweiReihenRechts(K& k) {
    S1ZweiReihen(k, false, true);
}
void S1ZweiReihenPaar(K& k) {
    S1ZweiReihen(k, true, true);
}
void S1DreiTueren(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The outer leaves take the full inner height; only the middle one is 150 shorter, to make
    // room for the drawer above it. With W = 1500 the leaves are 498 wide, the middle one is
    // hinged at 984, and the drawer spans x 500 to 1000.
    k.DL(U, W / 3 - 2, true, 0, Q);
    k.DR(U - 150, W / 3 - 2, 2 * (W / 3) - 16, Q);
    k.DR(U, W / 3 - 2, W - 16, Q);
    k.F(150, W / 3, 1, W / 3, U - 150 + Q);
    if (k.Boeden() == 3) k.DreiBoeden();
}

// ---- Drawer codes 16 and 17: drawers in a niche ---------------------------------------------------------

void S16(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kA16)) return;
    k.F(U / 2, W - 32, 1, 16, U / 6);
    // The second divider lies U / 2 - 16 above the first, so its top is level with the top of the
    // front. With U = 600 the front spans 100 to 400 and the dividers 100 to 116 and 384 to 400.
    k.Div(U / 6).Nochmal(0, U / 2 - 16);
}
void S17(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The stack starts 16 below the inner foot and is 32 higher than two thirds of the inner
    // height, so it laps 16 over at both ends. With U = 600 and Q = 50 it runs from 34 to 466.
    // Here U is doubled before the division, unlike the 2 * (U / 3) of other recipes.
    k.Fs((2 * U) / 3 + 32, W, 2, 0, Q - 16);
}

// ---- Drawer code 2: two drawers -------------------------------------------------------------------------

void S2UnterTuer(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Two fronts of 120 fill the lowest 240, which is why the doors of S2Links and S2Rechts start
    // at Q + 240 and are U - 240 high. They are built whether or not the doors are shown.
    k.F(120, W, 1, 0, Q).Nochmal(0, 120);
    k.Div(Q + U - 360);
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, U / 2 + Q);
}
void S2Links(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DL(U - 240, W, false, 0, Q + 240, kV);
    S2UnterTuer(k);
}
void S2Rechts(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DR(U - 240, W, W - 16, Q + 240, kV);
    S2UnterTuer(k);
}
constexpr std::uint8_t kVertiko = 49;
void S2Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // This article type has its own arrangement and returns before the height tests below. With U
    // = 1200 the doors take 840 from the foot, then follow a front of 240 and one of 120 at the
    // top.
    if (k.Typ() == kVertiko) {
        k.DL(U - 360, W / 2 - 2, true, 0, Q, kV);
        k.DR(U - 360, W / 2 - 2, W - 16, Q, kV);
        k.Div(Q + U - 360);
        k.F(240, W, 1, 0, Q + U - 360);
        k.F(120, W, 1, 0, Q + U - 120);
        return;
    }
    if (k.Tueren() && k.HoeheN() > 110) {
        k.F(120, W, 1, 0, Q).Nochmal(0, 120);
        k.Div(Q + 240);
        k.DL(U - 240, W / 2 - 2, true, 0, Q + 240);
        k.DR(U - 240, W / 2 - 2, W - 16, Q + 240);
        // The second copy also moves 16 to the right. A width of W - 48 lets it end at 32 + W - 48
        // = W - 16, on the inner face of the right side; a shelf W - 32 wide would run into that
        // side.
        k.Shelf(W - 48, 16, U / 3 + Q).Nochmal(16, U / 3);
    } else if (k.HoeheN() < 119 && k.Tueren()) {
        // With doors shown, nominal heights above 110 have already gone to the branch before, so
        // this one serves 110 and less, such as 100.
        k.DL(U - 150, W / 2 - 2, true, 0, Q);
        k.DR(U - 150, W / 2 - 2, W - 16, Q);
        k.Div(Q + U - 150);
        k.F(150, W / 2, 1, 0, Q + U - 150).Nochmal(W / 2, 0);
    }
    if (k.HoeheN() == 119) {
        k.DL(U - 300, W / 2 - 2, true, 0, Q, kV);
        k.DR(U - 300, W / 2 - 2, W - 16, Q, kV);
        if (k.Tueren()) k.Div(Q + U - 150);
        // Starts with the topmost front and moves the copy down by 150, so the two fill the 300
        // that the doors leave free.
        k.F(150, W, 1, 0, Q + U - 150).Nochmal(0, -150);
    } else {
        k.F(150, W / 2, 1, 0, Q + U - 150).Nochmal(W / 2, 0);
    }
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, U / 2 + Q - 150);
}
constexpr std::uint16_t kModellHalbeFronten = 208;
void S2Sonst(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The series is tested before the model, so a row with model 208 in one of these series still
    // gets the two full-width fronts with the bottom allowance of 100, not the pair of half-width
    // ones.
    if (k.SerieIn({TMRSelvanKorra, TMRVantroBetten, TMRTuvikA, TMRTuvikB, TMRTuvikC, TMRTuvikD, TMRTuvikE,
                   TMRFennor, TMRFennorExtra, TMROlvast, TMRKolpin})) {
        k.F(U, W, 2, 0, Q, 100);
    } else if (k.Modell() == kModellHalbeFronten) {
        k.Fronten(kFrontKorpus, U / 2 + 15, W / 2, 1, 0, Q, D).Nochmal(W / 2, 0);
    } else {
        k.F(U, W, 2, 0, Q);
    }
}

// ---- Drawer code 23: two drawers below a pair of doors, all only while doors are shown -----------------

void S23(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // One test covers the whole recipe, so the doors below need no kV. The drawers disappear with
    // the doors here, unlike in S2Links and S2Rechts, where the drawers remain.
    if (!k.Tueren()) return;
    k.DL(U - 300, W / 2 - 2, true, 0, Q + 300);
    k.DR(U - 300, W / 2 - 2, W - 16, Q + 300);
    k.Div(Q + U - 150);
    k.F(150, W, 1, 0, Q).Nochmal(0, 150);
}

// ---- Drawer codes 8 and 9: three drawers ----------------------------------------------------------------

// The shelves beside the drawers: +84 = 1 one at mid height, 2 two at a third and two thirds.
void S8Boeden(K& k, std::int32_t w, std::int32_t xEins, std::int32_t xZwei) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Each shelf count has its own x because the callers place the single shelf and the pair
    // differently. A count other than 1 or 2 adds no shelf.
    if (k.Boeden() == 1) k.Shelf(w, xEins, U / 2 + Q);
    if (k.Boeden() == 2) k.Shelf(w, xZwei, U / 3 + Q).Nochmal(0, U / 3);
}
void S8Links(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kC)) return;
    if (k.Nenn(120, 62)) {
        // Thirds are divided first and multiplied afterwards, so that parts which share an edge
        // round alike. With W = 1001, 2 * (W / 3) gives 666 while 2 * W / 3 would give 667.
        k.F(U, 2 * (W / 3), 3, W / 3, Q);
        k.P(2 * (W / 3));
        k.DL(U, W / 3 - 2, true, 0, Q, kV);
    } else {
        k.F(U, W / 2, 3, W / 2, Q);
        k.P(W / 2);
        k.DL(U, W / 2 - 2, true, 0, Q, kV);
    }
    S8Boeden(k, W / 2 - 16, 0, 16);
}
void S8Rechts(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kC)) return;
    if (k.Nenn(120, 62)) {
        k.F(U, 2 * (W / 3), 3, 0, Q);
        k.P(W / 2);
        k.DR(U, W / 3, W - 16, Q, kV);
        if (k.Boeden() == 1) k.Shelf(W / 3 - 16, 2 * (W / 3), U / 2 + Q);
        if (k.Boeden() == 2) k.Shelf(W / 3 - 16, 16, U / 3 + Q).Nochmal(2 * (W / 3), U / 3);
    } else {
        // Outside 120 x 62 the drawers take the left half, and the leaf on the right half is
        // hinged at the middle, beside the partition, although the arrangement is the right-hand
        // one.
        k.F(U, W / 2, 3, 0, Q);
        k.P(W / 2);
        // A lone leaf: no inner strip, which would stand past the body's side.
        k.DL(U, W / 2 - 2, false, W / 2, Q, kV);
        S8Boeden(k, W / 2 - 16, 0, 16);
    }
}
void S8Eins(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kB)) return;
    k.F(U, W / 2, 3, 0, Q);
    k.P(W / 2);
    k.DR(U, W / 2, W - 16, Q, kV);
    S8Boeden(k, W / 2 - 16, 16, 16);
}
void S8Dreizehn(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kC)) return;
    // Only this nominal size gets doors and drawers; in another size just the shelf below can
    // appear. With W = 1200 the pair covers x 0 to 800 and the drawers 800 to 1200.
    if (k.Nenn(120, 62)) {
        k.DL(U, W / 3, false, 0, Q);
        k.DR(U, W / 3 + 1, 2 * (W / 3) - 16, Q);
        k.F(U, W / 3, 3, 2 * (W / 3), Q);
    }
    if (k.Boeden() == 1) k.Shelf(2 * (W / 3) - 16, 16, U / 3 + Q);
}
void S8Vierzehn(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kC)) return;
    if (k.Nenn(160, 62)) {
        k.F(U, W / 2, 3, 0, Q);
        k.DL(U, W / 4, false, W / 2, Q);
        k.DR(U, W / 4, W - 16, Q);
    }
    if (k.Boeden() == 1) k.Shelf(W / 2 - 16, W / 2, U / 3 + Q);
}
// Drawers between a pair of doors `tuer` wide, and with +84 = 2 a shelf behind each door.
void S8PaarUmFronten(K& k, std::int32_t tuer, std::int32_t fronten, std::int32_t rechtesFachX) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The drawers begin where the left door ends, so twice the door width plus the drawer width
    // must come to W, and rechtesFachX must be the start of the right door. S8Paar keeps this with
    // three thirds for 120 x 62 and with quarter, half, quarter for 160 x 62.
    k.F(U, fronten, 3, tuer, Q);
    k.DL(U, tuer, false, 0, Q);
    k.DR(U, tuer, W - 16, Q);
    if (k.Boeden() == 2) {
        k.Shelf(tuer - 16, 0, U / 3 + Q);
        k.Shelf(tuer - 16, rechtesFachX, U / 3 + Q);
    }
}
void S8Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn(kC)) return;
    if (k.Nenn(120, 62)) S8PaarUmFronten(k, W / 3, W / 3, 2 * (W / 3));
    if (k.Nenn(160, 62)) S8PaarUmFronten(k, W / 4, W / 2, 3 * (W / 4));
}
void S8DreiTueren(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DL(U - 150, W / 3 - 2, true, 0, Q);
    k.DR(U - 150, W / 3 - 2, 2 * (W / 3), Q);
    k.DR(U - 150, W / 3 - 2, W - 16, Q);
    // One front is built and moved twice by a third, because a count of 3 would stack the fronts
    // instead of setting them side by side. With W = 1500 they stand at x 0, 500 and 1000.
    k.F(150, W / 3, 1, 0, U - 150 + Q).Nochmal(W / 3, 0).Nochmal(W / 3, 0);
    if (k.Boeden() == 3) k.DreiBoeden();
}
void S8Sonst(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.Fs(U + 32, W, 3, 0, Q - 16);
}

// ---- Drawer codes 10 and 11: four drawers ---------------------------------------------------------------

void S10Ohne(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.BreiteN() == 80 && (k.HoeheN() == 62 || k.HoeheN() == 81)) {
        // In these two sizes a series outside the list gets nothing at all; it does not fall back
        // to the four full-width fronts of the other branch.
        if (!k.SerieIn({{TMRJastelPlus, TMRDonsaExtra}, TMRCrella, TMRVirlo, TMRVirloDel})) return;
        // The same geometry as ZweiOben with a divisor of 3 and two full-width fronts below, so a
        // change to the seam there has to be made here as well.
        k.Fs(U / 3 + 15, W / 2, 1, 0, H - U / 3 - 16).Nochmal(W / 2, 0);
        k.Fs(2 * (U / 3) + 16, W, 2, 0, Q - 16);
    } else {
        k.F(U, W, 4, 0, Q);
    }
}
// A door on the left of a partition, two shelves behind it, and the drawers to its right.
void S10TuerLinks(K& k, std::int32_t breite, std::int32_t schubBreite) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.DL(U, breite, false, 0, Q, kV);
    k.P(breite);
    // The shelves start inside the left side and end at x 16 + breite - 16 = breite, where the
    // partition stands.
    k.Shelf(breite - 16, 16, U / 3 + Q).Nochmal(0, U / 3);
    k.F(U, schubBreite, 4, breite, Q);
}
void S10Links(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The three tests are not alternatives: a row can meet more than one, and then the parts of
    // each are appended. A row of width 90 from a series outside the lists meets none and builds
    // nothing.
    if (k.SerieIn({TMRFennor, TMRFennorExtra})) {
        k.F(U - 240, W / 2, 2, W / 2, Q);
        k.F(240, W / 2, 2, W / 2, Q + U - 240);
    }
    if (k.SerieIn({TMROlvast, TMRSarvel, TMRVirlo, TMRVirloDel}) && k.BreiteN() == 80)
        S10TuerLinks(k, W / 2, W / 2);
    if (k.BreiteN() > 100) S10TuerLinks(k, W / 3, 2 * (W / 3));
}
void S10Rechts(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn({TMRDonsaBase, TMRDonsaExtra, TMROlvast, TMRVirlo, TMRVirloDel})) return;
    k.F(U, 2 * (W / 3), 4, 0, Q);
    k.P(2 * (W / 3));
    k.DR(U, W / 3, W - 16, Q);
    if (k.Boeden() == 1) k.Shelf(W / 2 - 16, W / 2 - 16, U / 2 + Q);
    if (k.Boeden() == 2) k.Shelf(W / 2 - 16, W / 2 - 16, U / 3 + Q).Nochmal(0, U / 3);
}
void S10Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Sizes outside this test and the next build nothing. Here the doors take a quarter each and
    // the drawers half the width; at 140 x 81 doors and drawers take a third each.
    if (k.Nenn(120, 80) || k.Nenn(160, 80)) {
        k.DL(U, W / 4, false, 0, Q);
        k.DR(U, W / 4, W - 16, Q);
        k.Shelf(W - 48, 16, U / 3 + Q).Nochmal(16, U / 3);
        k.F(U, W / 2, 4, W / 4, Q);
    }
    if (k.Nenn(140, 81)) {
        k.DL(U, W / 3, false, 0, Q);
        k.DR(U, W / 3, W - 16, Q);
        k.Shelf(W - 48, 16, U / 3 + Q).Nochmal(16, U / 3);
        k.F(U, W / 3, 4, W / 3, Q);
    }
}
void S10Dreizehn(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.Nenn(120, 80)) {
        k.DL(U, W / 3, false, 0, Q);
        k.DR(U, W / 3, 2 * (W / 3) - 16, Q);
        k.F(U, W / 3, 4, 2 * (W / 3), Q);
        k.Shelf(2 * (W / 3) - 16, 16, U / 3 + Q).Nochmal(16, U / 3);
    }
    if (k.Nenn(160, 80)) {
        k.DL(U, W / 4, false, 0, Q);
        k.DR(U, W / 4, 2 * (W / 4) - 16, Q);
        k.Shelf(W / 2 - 16, 16, U / 3 + Q).Nochmal(16, U / 3);
        k.F(U, W / 2, 4, W / 2, Q);
    }
}

// ---- Drawer code 14: five drawers -----------------------------------------------------------------------

void S14Ohne(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.SerieIn({TMRTelva, TMRTelvaPlus, TMROlvast, TMRSarvel, TMRVirlo, TMRVirloDel})) {
        if (k.HoeheN() == 100) {
            k.Fs(U + 32, W, 5, 0, Q - 16);
        } else {
            // Two half-width drawers fill the top quarter above three full-width ones. Both lines
            // use 3 * (U / 4), so the seam closes for every U: with U = 803 both give 600, while 3
            // * U / 4 would give 602.
            k.F(U / 4, W / 2, 1, 0, 3 * (U / 4) + Q).Nochmal(W / 2, 0);
            k.F(3 * (U / 4), W, 3, 0, Q);
        }
    } else if (k.SerieIn({TMRSelvanRinna, TMRVantroBeimoebel, {TMRTuvikA, TMRFennorExtra}})) {
        k.F(U - 120, W, 4, 0, Q);
        k.F(120, W, 1, 0, Q + U - 120);
    } else if (k.SerieIn({TMRJastelPlus, TMRDonsaBase, TMRDonsaPlus, TMRDonsaExtra})) {
        k.Fs(U + 32, W, 5, 0, Q - 16);
    } else {
        k.F(U, W, 5, 0, Q);
    }
}
void S14EineTuer(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.SerieIn({{TMRJastelPlus, TMRDonsaExtra},
                   TMRTobrin,
                   TMRCrella,
                   TMROlvast,
                   TMRSarvel,
                   TMRKolpin,
                   TMRVirlo,
                   TMRVirloDel})) {
        k.Fs(U + 32, W / 2, 4, 0, Q - 16);
        k.P20(W / 2);
        // The single drawer sits on top of the door in the right half. With U = 800 and Q = 50 the
        // door runs from 66 to 666 and this front from 666 to 866, which is also where the left
        // stack ends: 34 + 832 = 866.
        k.Fronten(kFrontAuf, U / 4, W / 2, 1, W / 2, Q + 16 + 3 * (U / 4), D);
        k.DR(3 * (U / 4), W / 2, W - 16, Q + 16, kV, D - 8);
        if (k.Boeden() == 1) k.Shelf(W / 2 - 16, W / 2 - 16, U / 2 + Q - 150);
    } else {
        k.F(U, W / 2, 5, W / 2, Q);
        k.P(W / 2);
        k.DL(U, W / 2, false, 0, Q, kV);
    }
    k.Shelf(W / 2 - 16, 16, U / 3 + Q).Nochmal(0, U / 3);
}
// The four shelves beside the drawers of the two-door layout.
void S14VierBoeden(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The one shelf travels in a loop: up, across, down. With W = 1500, U = 800 and Q = 50 it
    // stands at (16, 316), (16, 582), (1000, 582) and (1000, 316). Integer division rounds towards
    // zero, so (-U) / 3 undoes U / 3 exactly.
    k.Shelf(W / 3 - 16, 16, U / 3 + Q).Nochmal(0, U / 3).Nochmal(2 * (W / 3) - 16, 0).Nochmal(0, (-U) / 3);
}
void S14Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.SerieIn({{TMRJastelPlus, TMRDonsaExtra}, TMRVirlo, TMRVirloDel})) {
        k.Fs(U + 32, W / 3, 5, W / 3, Q - 16);
        // The second partition moves by W / 3 - 16, so its right face, not its left, lies at two
        // thirds of the width. With W = 1500 the partitions fill 500 to 516 and 984 to 1000, both
        // within the drawer column.
        k.P20(W / 3).Nochmal(W / 3 - 16, 0);
        k.DL(U + 32, W / 3, false, 0, Q - 16, kV, D - 8);
        k.DR(U + 32, W / 3 + 1, W - 16, Q - 16, kV, D - 8);
        S14VierBoeden(k);
    } else {
        k.Fronten(kFrontGleich, U - 120, W / 3, 4, W / 3, Q, D - 16);
        k.Fronten(kFrontGleich, 120, W / 3, 1, W / 3, Q + U - 120, D - 16);
        k.P(W / 3).Nochmal(W / 3 - 16, 0);
        k.DL(U, W / 3, false, 0, Q, kV);
        k.DR(U, W / 3 + 1, W - 16, Q, kV);
    }
    if (k.Boeden() == 4) S14VierBoeden(k);
}

// ---- Drawer code 15: six drawers ------------------------------------------------------------------------

// Two half-width drawers on top of a full-width stack (or, halved, two stacks), fronts set on the body.
void ZweiOben(K& k, std::int32_t teiler, std::int32_t untenBreite, std::int32_t untenAnzahl) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The inner height is cut into `teiler` shares, the top one for the two half-width drawers.
    // With teiler = 5, U = 1000, Q = 50 and H = 1066 the top fronts start at 1066 - 200 - 16 =
    // 850, and the lower stack ends at 34 + 816 = 850. The seam closes this way when H is Q + U +
    // 16.
    k.Fs(U / teiler + 15, W / 2, 1, 0, H - U / teiler - 16).Nochmal(W / 2, 0);
    Teil unten = k.Fs((teiler - 1) * (U / teiler) + 16, untenBreite, untenAnzahl, 0, Q - 16);
    // A lower stack narrower than the body is repeated on the right, so untenBreite must be W or W
    // / 2. The count is per stack: with W / 2 and 2 there are four drawers below.
    if (untenBreite != W) unten.Nochmal(W / 2, 0);
}
void S15Ohne(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.SerieIn({TMRSarvel, TMRVirlo, TMRVirloDel})) {
        if (k.Nenn(80, 100))
            ZweiOben(k, 5, W, 4);
        else
            k.Fs(6 * (U / 6) + 16, W, 6, 0, Q - 16);
    } else if (k.SerieIn({TMRTelvaPlus, TMRTelvaNeu})) {
        ZweiOben(k, 5, W, 4);
    } else {
        ZweiOben(k, 3, W / 2, 2);
    }
}
void S15Eins(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // The layout exists for this one series, and others get nothing from it. S15Links, its mirror
    // image, has no such test and builds for every series.
    if (k.Serie() != TMRDonsaExtra) return;
    k.Fs(U + 15, W / 2, 5, 0, Q - 16);
    k.F(U / 5, W / 2, 1, W / 2, 4 * (U / 5) + Q);
    k.DR(4 * (U / 5), W / 2 + 1, W - 16, Q);
}
void S15Links(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    k.Fs(U + 15, W / 2, 5, W / 2, Q - 16);
    k.F(U / 5, W / 2, 1, 0, 4 * (U / 5) + Q);
    k.DL(4 * (U / 5), W / 2 + 1, false, 0, Q);
}
void S15Paar(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (!k.SerieIn({TMROlvast, TMRSarvel})) return;
    const float w = static_cast<float>(W), u = static_cast<float>(U);
    k.DL(U - 150, W / 3, false, 0, Q);
    k.DR(U - 150, W / 3 + 1, W - 16, Q);
    if (k.Boeden() == 2) k.Shelf(W / 3 - 16, 16, U / 3 + Q - 150).NochmalF(w / 3.0f - 16.0f, 0.0f);
    k.F(U, W / 3, 4, W / 3, Q);
    // Placed in Single arithmetic, so the fraction of the thirds is kept: with W = 1000 the second
    // front stands at 666.67, where whole numbers would give 666. The first is at the left edge
    // above the left door, the second above the right one.
    k.FReal(150, W / 3, 1, 0.0f, 3.0f * u / 4.0f + static_cast<float>(Q)).NochmalF(2.0f * w / 3.0f, 0.0f);
}

// ---- Drawer codes 20 and 21: eight and ten drawers ------------------------------------------------------

void S20(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    // Both ways come to eight drawers: two on top of six full-width ones, or two on top of two
    // stacks of three.
    if (k.SerieIn({TMRTelvaPlus, TMRTelvaNeu}))
        ZweiOben(k, 7, W, 6);
    else
        ZweiOben(k, 4, W / 2, 3);
}
void S21(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.SerieIn({TMRDonsaBase, TMRDonsaExtra}))
        k.Fs(U + 15, W / 2, 5, 0, Q - 16).Nochmal(W / 2, 0);
    else
        S20(k);
}

// ---- Every other drawer code: inner shelves and doors ---------------------------------------------------

void Sonst(K& k) {
    const auto [W, H, D, Q, U] = k.Masse();
    if (k.Boeden() == 1) k.Shelf(W - 32, 16, U / 2 + Q);
    if (k.Boeden() == 2) k.Shelf(W - 32, 16, U / 3 + Q).Nochmal(0, U / 3);
    // Three wire shelves, one third of the inner height apart and the first 100 below the first
    // third. With U = 900 and Q = 50 they lie at y 250, 550 and 850.
    if (k.Boeden() == 6) k.Gitter(16, U / 3 + Q - 100).Nochmal(0, U / 3).Nochmal(0, U / 3);
    switch (k.Anordnung()) {
        case 2:  // one door hinged on the left
            k.DL(U, W, false, 0, Q, kV);
            break;
        case 3:  // one door hinged on the right
            k.DR(U, W, W - 16, Q, kV);
            break;
        case 12:  // a pair
            k.DL(U, W / 2, true, 0, Q, kV);
            k.DR(U, W / 2, W - 16, Q, kV);
            break;
        default:
            // Other arrangements, including 0 and 1, leave the front open; only the shelves above
            // are built.
            break;
    }
}

constexpr std::uint8_t J = kKommodeJede;

// The layouts. Door arrangements (+80): 0 none, 1 and 2 one door hinged on the left, 3 on the right,
// 12 a pair, 13 and 14 two rows of left or right doors, 20 two rows of pairs, 19 three doors. The cases
// are series, nominal width and height (cm), type, model and +84.
constexpr KommodeZelle kZellen[] = {
    {1, 0, S1Ohne, {{TMRIvettaA, 80, 85}, {TMRSelvanRinna, 80, 85}}},
    {1, 1, S1Links, {{TMRSelvanRinna, 50, 60, 11, 0, 1}}},
    {1, 2, S1Links, {{TMRSelvanRinna, 50, 60, 11, 0, 1}}},
    {1, 3, S1Rechts, {{TMRSelvanRinna, 50, 60, 11, 0, 1}}},
    {1, 12, S1Paar, {{TMRSelvanRinna, 80, 80, 11, 0, 1}}},
    {1, 13, S1ZweiReihenLinks, {{TMRSelvanRinna, 50, 120, 11, 0, 1}}},
    {1, 14, S1ZweiReihenRechts, {{TMRSelvanRinna, 50, 120, 11, 0, 1}}},
    {1, 20, S1ZweiReihenPaar, {{TMRSelvanRinna, 80, 120, 11, 0, 1}}},
    {1, 19, S1DreiTueren, {{TMRSelvanRinna, 150, 90, 11, 0, 3}}},
    {1, J, Nichts, {{TMRSelvanRinna, 80, 80}}},
    {16, J, S16, {{TMRDonsaBase, 50, 50}, {TMRAmbrixKK, 50, 50}}},
    {17, J, S17, {{TMRSelvanRinna, 50, 50}}},
    {2, 2, S2Links, {{TMRSelvanRinna, 50, 90, 11, 0, 1}}},
    {2, 3, S2Rechts, {{TMRSelvanRinna, 50, 90, 11, 0, 1}}},
    {2,
     12,
     S2Paar,
     {{TMRSelvanRinna, 100, 119, 11, 0, 1},
      {TMRSelvanRinna, 100, 100},
      {TMRSelvanRinna, 100, 130},
      {TMRSelvanRinna, 100, 130, 49}}},
    {2, J, S2Sonst, {{TMRSelvanKorra, 50, 50}, {TMRDonsaExtra, 50, 50, 4, 208}, {TMRDonsaExtra, 50, 50}}},
    {23, J, S23, {{TMRSelvanRinna, 100, 100}}},
    {8, 2, S8Links, {{TMRVirlo, 120, 62, 11, 0, 2}, {TMRVirlo, 100, 62, 11, 0, 1}, {TMRDonsaExtra, 100, 62}}},
    {8,
     3,
     S8Rechts,
     {{TMRVirlo, 120, 62, 11, 0, 2}, {TMRVirlo, 100, 62, 11, 0, 1}, {TMRDonsaExtra, 100, 62}}},
    {8, 1, S8Eins, {{TMRDonsaExtra, 100, 62, 11, 0, 2}, {TMRSelvanRinna, 100, 62}}},
    {8,
     13,
     S8Dreizehn,
     {{TMRVirlo, 120, 62, 11, 0, 1}, {TMRVirlo, 100, 62, 11, 0, 1}, {TMRSelvanRinna, 120, 62}}},
    {8,
     14,
     S8Vierzehn,
     {{TMRVirlo, 160, 62, 11, 0, 1}, {TMRVirlo, 100, 62, 11, 0, 1}, {TMRSelvanRinna, 160, 62}}},
    {8,
     12,
     S8Paar,
     {{TMRVirlo, 120, 62, 11, 0, 2}, {TMRVirlo, 160, 62, 11, 0, 2}, {TMRSelvanRinna, 120, 62}}},
    {8, 19, S8DreiTueren, {{TMRSelvanRinna, 150, 90, 11, 0, 3}}},
    {8, J, S8Sonst, {{TMRSelvanRinna, 80, 80}}},
    {10, 0, S10Ohne, {{TMRDonsaBase, 80, 62}, {TMRSelvanRinna, 80, 62}, {TMRSelvanRinna, 90, 62}}},
    {10, 2, S10Links, {{TMRFennor, 120, 80}, {TMRVirlo, 80, 80}, {TMRDonsaExtra, 120, 80}}},
    {10, 1, S10Rechts, {{TMRDonsaBase, 120, 80, 11, 0, 2}, {TMRSelvanRinna, 120, 80}}},
    {10, 3, S10Rechts, {{TMRDonsaBase, 120, 80, 11, 0, 1}, {TMRSelvanRinna, 120, 80}}},
    {10,
     12,
     S10Paar,
     {{TMRSelvanRinna, 120, 80},
      {TMRSelvanRinna, 160, 80},
      {TMRSelvanRinna, 140, 81},
      {TMRSelvanRinna, 100, 80}}},
    {10, 13, S10Dreizehn, {{TMRSelvanRinna, 120, 80}, {TMRSelvanRinna, 160, 80}}},
    {10, J, Nichts, {{TMRSelvanRinna, 80, 80}}},
    {14,
     0,
     S14Ohne,
     {{TMRTelva, 100, 100},
      {TMRTelva, 100, 80},
      {TMRSelvanRinna, 100, 80},
      {TMRJastelPlus, 100, 80},
      {TMRIvettaA, 100, 80}}},
    {14, 1, S14EineTuer, {{TMRDonsaExtra, 100, 80, 11, 0, 1}, {TMRIvettaA, 100, 80}}},
    {14, 2, S14EineTuer, {{TMRDonsaExtra, 100, 80}, {TMRIvettaA, 100, 80}}},
    {14, 3, S14EineTuer, {{TMRDonsaExtra, 100, 80}, {TMRIvettaA, 100, 80}}},
    {14,
     12,
     S14Paar,
     {{TMRDonsaExtra, 150, 80, 11, 0, 4}, {TMRSelvanRinna, 150, 80, 11, 0, 4}, {TMRSelvanRinna, 150, 80}}},
    {14, J, Nichts, {{TMRIvettaA, 100, 80}}},
    {15,
     0,
     S15Ohne,
     {{TMRSarvel, 80, 100}, {TMRSarvel, 100, 100}, {TMRTelvaPlus, 100, 100}, {TMRSelvanRinna, 100, 100}}},
    {15, 1, S15Eins, {{TMRDonsaExtra, 100, 100}, {TMRSelvanRinna, 100, 100}}},
    {15, 2, S15Links, {{TMRSelvanRinna, 100, 100}}},
    {15, 12, S15Paar, {{TMROlvast, 150, 100, 11, 0, 2}, {TMRSelvanRinna, 150, 100}}},
    {15, J, Nichts, {{TMRSelvanRinna, 100, 100}}},
    {20, J, S20, {{TMRTelvaPlus, 100, 100}, {TMRSelvanRinna, 100, 100}}},
    {21, J, S21, {{TMRDonsaBase, 100, 100}, {TMRSelvanRinna, 100, 100}}},
    {J,
     J,
     Sonst,
     {{TMRSelvanRinna, 100, 80, 11, 0, 1},
      {TMRSelvanRinna, 100, 80, 11, 0, 2},
      {TMRSelvanRinna, 100, 80, 11, 0, 6}}},
};

// Drawer codes that build as another.
std::uint8_t Schubkastenklasse(std::uint8_t schubkasten) {
    // The table has rows for 8 and 10 only. Without this step codes 9 and 11 would match no row of
    // their own and end in Sonst.
    if (schubkasten == 9) return 8;
    if (schubkasten == 11) return 10;
    return schubkasten;
}

}  // namespace

std::span<const KommodeZelle> KommodeZellen() {
    // The span points at a constant table that lives as long as the program, so callers may keep
    // it.
    return kZellen;
}

const KommodeZelle& KommodeZelleOf(std::uint8_t schubkasten, std::uint8_t tueren) {
    const std::uint8_t klasse = Schubkastenklasse(schubkasten);
    const KommodeZelle* rest = nullptr;
    const KommodeZelle* sonst = nullptr;
    for (const KommodeZelle& zelle : kZellen) {
        // An exact match wins at once, wherever it stands in the table. Failing that, the row of
        // the drawer code for any door arrangement is taken, then the general row. Code 9 with
        // arrangement 12 gives S8Paar, code 8 with arrangement 5 gives S8Sonst, and code 3 gives
        // Sonst.
        if (zelle.schubkasten == klasse && zelle.tueren == tueren) return zelle;
        if (zelle.schubkasten == klasse && zelle.tueren == kKommodeJede) rest = &zelle;
        if (zelle.schubkasten == kKommodeJede) sonst = &zelle;
    }
    // Relies on the table's row with J in both places. Removing that row would leave a null
    // pointer to be dereferenced for an unlisted drawer code.
    return rest != nullptr ? *rest : *sonst;
}

std::span<const KommodeFall> Faelle(const KommodeZelle& zelle) {
    // Counts the cases up to the first with series 0, which marks an unfilled entry, or up to the
    // end of the array. A case with series 0 would therefore hide itself and all that follow it.
    std::size_t n = 0;
    while (n < std::size(zelle.faelle) && zelle.faelle[n].series != 0) ++n;
    // The span looks into the cell that was passed in, so the cell must outlive it.
    return {zelle.faelle, n};
}

void BuildKommodeFronten(TMeshData2& mesh, const KommodeLayoutInput& input) {
    KommodeTeile teile(mesh, input);
    // The recipe is called without a null test, so every row of the table needs one; a row that
    // should build nothing names Nichts. The parts are appended to what the mesh already holds.
    KommodeZelleOf(input.row.Schubkasten(), input.row.TuerenAnzahl()).rezept(teile);
}

}  // namespace kv
