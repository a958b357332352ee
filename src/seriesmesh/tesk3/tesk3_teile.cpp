// The smallest Tesk3 parts: part colours, drawer-front pictures, back panel, front strips, cornice pieces.
#include "seriesmesh/tesk3/tesk3_teile.h"

#include <array>
#include <cstddef>

#include "base/checked.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "mesh/lookups/build_context.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/series_parts.h"

namespace kv {

namespace {

// Where a drawer-front picture comes from: a family of drawer pictures, the cross-grain fronts, or a table
// the start-up loader leaves empty (five drawers wide, the two defaults).
enum class TSchubQuelle : std::uint8_t { Leer, Quer, Familie };
// Which of the two colour bytes indexes the table.
enum class TSchubFarbe : std::uint8_t { Erste, Zweite };

// One source of drawer pictures. `familie` counts only when `quelle` is Familie, and with Leer
// neither it nor `farbe` affects the result. The member defaults describe an empty table, which is
// what makes `kStandard{}` give no picture.
struct SchubTafel {
    TSchubQuelle quelle = TSchubQuelle::Leer;
    TDrawerPictureFamily familie = TDrawerPictureFamily::sk1s;
    TSchubFarbe farbe = TSchubFarbe::Zweite;
};

// Family pictures are indexed by the first colour byte; only the cross-grain table is also read at
// the second one.
constexpr SchubTafel Fam(TDrawerPictureFamily f) {
    return {TSchubQuelle::Familie, f, TSchubFarbe::Erste};
}
constexpr SchubTafel kQuer1{TSchubQuelle::Quer, TDrawerPictureFamily::sk1s, TSchubFarbe::Erste};
// Same table as kQuer1 at the other colour byte: type 17 reads it at colour2 for an 80 cm drawer,
// at colour1 for a 60 cm one.
constexpr SchubTafel kQuer2{TSchubQuelle::Quer, TDrawerPictureFamily::sk1s, TSchubFarbe::Zweite};
constexpr SchubTafel kLeer1{TSchubQuelle::Leer, TDrawerPictureFamily::sk1s, TSchubFarbe::Erste};
// The default tables, read at colour2: the loader puts no picture into them.
constexpr SchubTafel kStandard{};

// One row per article type; the lookup stops at the first match, so a second row of the same type
// would have no effect.
struct SchubTyp {
    std::uint8_t type;
    SchubTafel breit;  // width above 60 cm
    SchubTafel schmal;
};

using F = TDrawerPictureFamily;
// Article type -> the table of its drawer fronts; any other type reads the default tables.
constexpr SchubTyp kSchubTypen[] = {
    {17, kQuer2, kQuer1},
    {42, Fam(F::sk1b), Fam(F::sk1s)},
    {63, Fam(F::sk1b), Fam(F::sk1s)},
    {43, Fam(F::sk1b_glas), Fam(F::sk1s_glas)},
    {44, Fam(F::sk2b), Fam(F::sk2s)},
    {64, Fam(F::sk2b), Fam(F::sk2s)},
    {48, Fam(F::sk2b), kStandard},
    {45, Fam(F::sk2b_glas), Fam(F::sk2s_glas)},
    {49, Fam(F::sk2b_glas), kStandard},
    {46, Fam(F::sk3b), Fam(F::sk3s)},
    {65, Fam(F::sk3b), Fam(F::sk3s)},
    {50, kStandard, Fam(F::sk3s)},
    {47, Fam(F::sk3b_glas), Fam(F::sk3s_glas)},
    {51, kStandard, Fam(F::sk3s_glas)},
    {66, kLeer1, Fam(F::sk5s)},
};

TextureId Lies(const SchubTafel& tafel, std::uint8_t colour1, std::uint8_t colour2) {
    const int colour = tafel.farbe == TSchubFarbe::Erste ? colour1 : colour2;
    switch (tafel.quelle) {
        case TSchubQuelle::Quer:
            return ColourEntry(GlassFrontTextureTable, colour);
        case TSchubQuelle::Familie:
            return DrawerPicture(tafel.familie, colour);
        case TSchubQuelle::Leer:
            break;
    }
    // Reached through the Leer case, whatever the colour is.
    return kNoTexture;
}

// A sum of sizes that must stay a 32-bit size.
std::int32_t Sum(std::int64_t value) {
    // Callers widen the first operand to 64 bits, so the sum itself cannot wrap and the range is
    // checked once, on the way back.
    return CheckedNarrow<std::int32_t>(value);
}

// Depends on the height code alone: a height cut lowers a cornice through the `y` its caller
// passes but does not shrink it, and the side and front pieces of one body stay equally high.
std::int32_t KranzHoehe(std::int32_t heightCode) {
    return Sum(std::int64_t{GetHeightDimension(heightCode, 1)} - GetHeightDimension(heightCode, 0));
}

}  // namespace

std::uint8_t Tesk3TeilFarbe(const TTesk3DataEntry& row, std::uint8_t kind) {
    return SerienTeilFarbe(row, kind);
}

// Gives a starting set that callers may still change before building: the corner units' leaf
// helper overwrites `mirror` and `offenheit` and adds the holder and inner mirror flags.
Tesk3DrehtuerParams Tesk3Drehfluegel(const TTesk3DataEntry& row, std::int32_t hoehe, std::int32_t breite,
                                     std::int32_t ref) {
    return {.series = row.Modellreihe(),
            .H = hoehe,
            .V = breite,
            .innerColour = Tesk3TeilFarbe(row, 12),
            .frontColour = Tesk3TeilFarbe(row, 13),
            .frontCode = row.Front(),
            .handleCode = row.Griff(),
            .ref = ref,
            .mirror = row.Spiegel() == 2,
            .flags = {.A = row.Schubkasten() != 0},
            .offenheit = CurrentBuild().doorOpening};
}

// The initialisers must keep the member order of the struct. The handle position `P` is not set
// here; the corner units assign it afterwards.
Tesk3TuerParams Tesk3Faltfluegel(const TTesk3DataEntry& row, std::int32_t hoehe, std::int32_t breite,
                                 std::int32_t ref) {
    return {.H = hoehe,
            .W = breite,
            .series = row.Modellreihe(),
            .innerColour = Tesk3TeilFarbe(row, 12),
            .frontColour = Tesk3TeilFarbe(row, 13),
            .frontCode = row.Front(),
            .handleCode = row.Griff(),
            .ref = ref,
            .type = row.Artikelname(),
            .offenheit = CurrentBuild().doorOpening};
}

TextureId Tesk3SchubkastenFrontTextur(std::uint8_t colour1, std::uint8_t colour2, std::uint8_t type,
                                      std::int32_t widthCm) {
    // Exactly 60 cm still counts as narrow. Type 48 shows the effect: at 80 cm it reads sk2b at
    // colour1, at 60 cm it falls to the default table and gets no picture.
    const bool breit = widthCm > 60;
    for (const SchubTyp& row : kSchubTypen)
        if (row.type == type) return Lies(breit ? row.breit : row.schmal, colour1, colour2);
    return Lies(kStandard, colour1, colour2);
}

void MakeTesk3Rueckwand(TMeshData2& mesh, std::int32_t width, std::int32_t top, std::int32_t bottom,
                        std::uint8_t colour) {
    MeshMakeBoxUpright(mesh, Sum(std::int64_t{top} - bottom), width, 4, ColourTexture(colour));
    // The quarter turn brings the panel's width onto x and leaves its thickness behind z = 0; the
    // shift by 4 puts it back at z 0..4. The height is a difference, so top 2000 and bottom 74
    // give a panel 1926 high; `top` must lie above `bottom`.
    MeshTransform(mesh, 0, bottom, 4, 90.0f, 0.0f, 0.0f);
}

// The height of 52 ends the strip at the underside of the corner units' bottom board, which lies
// at 74 - 22.
void MakeTesk3Blende52(TMeshData2& mesh, std::int32_t width, std::int32_t depth, TextureId texture) {
    MeshMakeBox(mesh, width, 16, 52, texture);
    MeshTranslate(mesh, 0, 0, Sum(std::int64_t{depth} - 16));
}

// Unlike the straight strip, `z` is the back face, so the caller takes off the 16 itself: the
// angled wardrobe passes its depth less 32 here and less 16 to the straight strip, and both backs
// line up.
void MakeTesk3Blende52Schraeg(TMeshData2& mesh, std::int32_t width, std::int32_t z, std::int32_t skew,
                              TextureId texture) {
    MeshMakeBoxSkewed(mesh, width, 16, skew, 52, texture);
    MeshTranslate(mesh, 0, 0, z);
}

void MakeTesk3KranzSeite(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                         TextureId texture, bool full) {
    const std::int32_t h = KranzHoehe(heightCode);
    // With depth 600 the full piece covers z 0..655 and the short one 580..655, so both end at the
    // same front.
    const std::int32_t vorn = Sum(std::int64_t{depth} + 55);
    MeshMakeBox(mesh, full ? vorn : 75, h, 16, texture);
    // The box is made lying, its length along x and the cornice height along z; the two turns set
    // the length along z and the height upright.
    MeshTransform(mesh, 0, y, full ? 0 : Sum(std::int64_t{depth} - 20), -90.0f, -90.0f, 0.0f);
}

// Fills the same space as the full side piece, but is built in place without turns.
void MakeTesk3KranzSeiteStehend(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                                TextureId texture) {
    MeshMakeBox(mesh, 16, Sum(std::int64_t{depth} + 55), KranzHoehe(heightCode), texture);
    MeshTranslate(mesh, 0, y, 0);
}

void MakeTesk3KranzAbschluss(TMeshData2& mesh, std::int32_t depth, std::int32_t heightCode, std::int32_t y,
                             TextureId texture) {
    MakeTesk3KranzSeite(mesh, depth, heightCode, y, texture, true);
}

void MakeTesk3KranzBlende(TMeshData2& mesh, std::int32_t width, std::int32_t depth, std::int32_t heightCode,
                          std::int32_t y, TextureId texture) {
    MeshMakeBox(mesh, width, 75, KranzHoehe(heightCode), texture);
    // The 16 in x leaves room for the side piece, so `width` is the body's width less that side. A
    // caller that turns the board must allow for it, as the L-shaped corner does by taking 16 off
    // its z. Starting 20 behind the body's front, the 75 depth ends 55 before it.
    MeshTranslate(mesh, 16, y, Sum(std::int64_t{depth} - 20));
}

void MakeTesk3KranzBlendeSchraeg(TMeshData2& mesh, std::int32_t depth, std::int32_t z2, std::int32_t width,
                                 std::int32_t heightCode, std::int32_t y, TextureId texture) {
    // Only the difference of the depths goes into the skew, as the shift below applies to both
    // ends: depth 600 and z2 450 give -150, so the right end spans z 430..505.
    MeshMakeBoxSkewed(mesh, width, 75, Sum(std::int64_t{z2} - depth), KranzHoehe(heightCode), texture);
    MeshTranslate(mesh, 16, y, Sum(std::int64_t{depth} - 20));
}

void MakeTesk3KranzBlendeEck(TMeshData2& mesh, std::int32_t depth, std::int32_t z2, std::int32_t width,
                             std::int32_t heightCode, std::int32_t y, TextureId texture) {
    // The left end is cut along z, 75 deep around the body's front, the right end along x at z2,
    // 75 long. With width 500 the right end runs from x 445 to 520, or 461 to 536 after the shift,
    // which matches the front cornice of a leg standing at a right angle.
    const std::int32_t h = KranzHoehe(heightCode);
    auto f = [](std::int64_t v) { return static_cast<float>(Sum(v)); };
    const TQuad base{{0.0f, 0.0f, f(std::int64_t{depth} - 20)},
                     {f(std::int64_t{width} + 20), 0.0f, static_cast<float>(z2)},
                     {f(std::int64_t{width} - 55), 0.0f, static_cast<float>(z2)},
                     {0.0f, 0.0f, f(std::int64_t{depth} + 55)}};
    MeshMakeBoxCorners(mesh, base, h, static_cast<float>(width) / kTextureScale, 0.11f,
                       static_cast<float>(h) / kTextureScale, texture);
    // No z shift here: the base corners already hold the final depths.
    MeshTranslate(mesh, 16, y, 0);
}

}  // namespace kv
