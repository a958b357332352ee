// The shared builder look-ups: raster heights, part materials, accessory pictures and door fronts,
// read against texture tables whose ids name their table and index.
#include "mesh/builder_lookups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "mesh/texture_tables.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::TextureName;

// The codes of an article row that the look-ups read.
struct RowSpec {
    // Each code defaults to 0, so a case names just the codes that matter and the others reach the
    // row as 0. Designated initialisers must follow the declaration order, so moving a field here
    // breaks every case that names its neighbours in the old order. The fields are plain int,
    // which lets lambdas pass int variables in braces; narrower types would make those narrowing
    // errors.
    int S = 0, A = 0, Au = 0, B = 0, AF = 0, F = 0, F3 = 0, Fr = 0, TA = 0, TT = 0, SP = 0, SK = 0, HS = 0,
        G = 0;
};

// Passes the fourteen codes through their setters, which makes this the one place that ties the
// short names to the row: S is the Modellreihe, TA the TuerenAnzahl, SP the Spiegel and so on. A
// row field without a setter call here keeps the value its constructor gives it. A look-up that
// starts to read another field needs both a new RowSpec field and a setter call here.
TDataElementArrayEntry MakeRow(const RowSpec& s) {
    TDataElementArrayEntry row;
    // The explicit casts wrap silently. A case that gave 256 for one of the 8-bit codes would test
    // code 0 and might pass for the wrong reason, so those codes must stay within 0..255.
    row.SetModellreihe(static_cast<std::uint8_t>(s.S));
    row.SetArtikelname(static_cast<std::uint8_t>(s.A));
    row.SetAusfuehrung(static_cast<std::uint8_t>(s.Au));
    // Sixteen bits are needed here: the cases go up to description 289, which would arrive as 33
    // in eight bits.
    row.SetBeschreibung(static_cast<std::uint16_t>(s.B));
    row.SetAussenfarbe(static_cast<std::uint8_t>(s.AF));
    row.SetFarbe(static_cast<std::uint8_t>(s.F));
    row.SetFarbe3(static_cast<std::uint8_t>(s.F3));
    // Front codes also need sixteen bits. The cases that step outside the table use 300, which
    // eight bits would turn into the valid looking code 44, and 259, which would become 3.
    row.SetFront(static_cast<std::uint16_t>(s.Fr));
    row.SetTuerenAnzahl(static_cast<std::uint8_t>(s.TA));
    row.SetTuerenArt(static_cast<std::uint8_t>(s.TT));
    row.SetSpiegel(static_cast<std::uint8_t>(s.SP));
    row.SetSchubkasten(static_cast<std::uint8_t>(s.SK));
    row.SetHoehenstufe(static_cast<std::uint8_t>(s.HS));
    row.SetGriff(static_cast<std::uint8_t>(s.G));
    return row;
}

// GoogleTest builds a new fixture object for each TEST_F, so the tables are set up afresh around
// every test body that uses this class. The raster, sub-kind and cleared-table tests use plain
// TEST under suite names of their own, because one suite may not mix TEST and TEST_F.
class BuilderLookups : public ::testing::Test {
    // Held just for its lifetime, which spans the test body; no test touches it by name, so it can
    // stay private. The expected texture names hold only while it is alive.
    test::TextureTablesScope tables_;
};

// ---- Raster heights ----------------------------------------------------------------------------

TEST(BuilderLookupsRaster, HeightsByNominalHeight) {
    // This test needs no texture tables, since the look-up turns a position and a height code
    // straight into a number.
    struct Case {
        // The position n counts from 1 in these cases. An expected 0 means that the height code
        // has no raster, so a caller has to tell it apart from a real height; used as a height, it
        // would put a shelf on the floor.
        int n, hoeheN, expected;
    };
    // The codes match singly, not as ranges: 200 gives 0 although 197 and 201 have a raster, and
    // so does 231 between 230 and 234. Below the top the heights fall in even steps: 1496, 1174,
    // 852 is 322 each time, 1764, 1542, 1320 is 222, and 1784, 1542, 1300 is 242. Codes 222 and
    // 236 repeat the top height at position 2, whereas 221 is already one step down there, at
    // 1606. The entry 2210 shows that ten times a known code is not scaled back.
    const Case cases[] = {
        // Positions 1 and 2 share the top height in the 197..211 rows.
        {1, 197, 1496},
        {2, 201, 1496},
        {1, 210, 1496},
        {2, 210, 1496},
        {3, 210, 1174},
        {4, 211, 852},
        {1, 221, 1848},
        {2, 221, 1606},
        {3, 240, 1364},
        {4, 226, 1122},
        {2, 230, 1606},
        {2, 234, 1606},
        {1, 222, 1764},
        {2, 222, 1764},
        {3, 222, 1542},
        {4, 222, 1320},  //
        {1, 236, 1784},
        {2, 236, 1784},
        {3, 236, 1542},
        {4, 236, 1300},  //
        // Heights without a raster.
        {1, 200, 0},
        {2, 225, 0},
        {1, 231, 0},
        {3, 0, 0},
        {1, 2210, 0},
    };
    // Every failure in the loop is reported at the same source line, so the trace is what
    // identifies the case. EXPECT rather than ASSERT lets the remaining cases run after a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + ", height " + std::to_string(c.hoeheN));
        EXPECT_EQ(GetRasterHoehe(c.n, c.hoeheN), c.expected);
    }
}

// ---- Part materials ----------------------------------------------------------------------------

TEST_F(BuilderLookups, PartMaterialsBySeriesAndKind) {
    // One table covers all kinds, because many rules hand over to another kind. Kind 9 with
    // description 99 ends in the rule of kind 10, for example, and kind 5 falls back to kind 1
    // unless both type and series match.
    struct Case {
        const char* what;
        // Codes left out are 0, and that can decide a case. A row without .SP has no mirror code,
        // and one without .B has description 0, which sends it past the rules that depend on a
        // description.
        RowSpec row;
        // A plain int, so that numbers outside the known kinds can be tried as well: -1, 21 and 25
        // must give no texture rather than fall back to a default material.
        int kind;
        // The name that TextureName gives for the id, with table and index, or a bitmap name for a
        // texture that stands alone. The string "none" marks the empty id. Comparing names makes a
        // failure show which table and which colour were picked.
        const char* expected;
    };
    // Where the source field matters, the colours differ so that the index reveals it: with .AF =
    // 2, .F = 4, .F3 = 5, a result of [5] can come only from Farbe3. Where AF and F3 are equal,
    // that equality is itself the condition. Series 5 with 11 and 11 takes the main colour 4, but
    // with 2 and 11 takes the outer colour 2. Likewise "carcass same" for a white front compares
    // AF with F3, not with F: 3 and 4 give [3], 3 and 3 give [2].
    const Case cases[] = {
        {"back panel series 66: carcass colour",
         {.S = 66, .AF = 2, .F = 4, .F3 = 5},
         0,
         "ColourTextureTable[2]"},
        {"back panel other series: third colour",
         {.S = 10, .AF = 2, .F = 4, .F3 = 5},
         0,
         "ColourTextureTable[5]"},
        {"kind 2 like kind 0", {.S = 66, .AF = 2, .F3 = 5}, 2, "ColourTextureTable[2]"},
        {"kind 21 has no rule", {.S = 10, .F = 4}, 21, "none"},
        {"kind 25 has no rule", {.S = 10, .F = 4}, 25, "none"},
        {"negative kind", {.S = 10, .F = 4}, -1, "none"},
        // Kind 1 and the kinds that share its rule.
        {"Palvo group, Sonoma pair: main colour",
         {.S = 5, .AF = 11, .F = 4, .F3 = 11},
         1,
         "ColourTextureTable[4]"},
        {"Palvo group otherwise carcass", {.S = 5, .AF = 2, .F = 4, .F3 = 11}, 1, "ColourTextureTable[2]"},
        {"series 77 in the Palvo group", {.S = 77, .AF = 2, .F = 4, .F3 = 5}, 1, "ColourTextureTable[2]"},
        {"high-gloss series, gloss colour: carcass", {.S = 33, .AF = 7, .F = 41}, 1, "ColourTextureTable[7]"},
        {"high-gloss series, colour 62", {.S = 76, .AF = 7, .F = 62}, 1, "ColourTextureTable[7]"},
        {"high-gloss series, colour 40: main", {.S = 33, .AF = 7, .F = 40}, 1, "ColourTextureTable[40]"},
        {"series 74: carcass", {.S = 74, .AF = 7, .F = 4}, 1, "ColourTextureTable[7]"},
        {"other series: main colour", {.S = 10, .AF = 3, .F = 5, .F3 = 4}, 1, "ColourTextureTable[5]"},
        {"other series, white front, carcass differs",
         {.S = 10, .AF = 3, .F = 2, .F3 = 4},
         1,
         "ColourTextureTable[3]"},
        {"other series, white front, carcass same",
         {.S = 10, .AF = 3, .F = 2, .F3 = 3},
         1,
         "ColourTextureTable[2]"},
        {"kind 6 like kind 1", {.S = 74, .AF = 7, .F = 4}, 6, "ColourTextureTable[7]"},
        {"kind 17 like kind 1", {.S = 10, .AF = 3, .F = 2, .F3 = 4}, 17, "ColourTextureTable[3]"},
        {"colour code beyond the catalogue's", {.S = 10, .F = 200}, 1, "none"},
        // Kind 3.
        {"kind 3, Ambrix: main colour", {.S = 65, .AF = 3, .F = 2, .F3 = 4}, 3, "ColourTextureTable[2]"},
        {"kind 3, other: white front rule", {.S = 10, .AF = 3, .F = 2, .F3 = 4}, 3, "ColourTextureTable[3]"},
        // Kind 4.
        {"kind 4, glass 211", {.S = 33, .B = 211}, 4, "glas_basalt_sk.bmp"},
        {"kind 4, glass 215", {.S = 75, .B = 215}, 4, "glas_basalt_sk.bmp"},
        {"kind 4, glass 216", {.S = 34, .B = 216}, 4, "glas_schwarz_sk.bmp"},
        {"kind 4, glass 213", {.S = 67, .B = 213}, 4, "glas_kristallweiss_sk.bmp"},
        {"kind 4, no glass: carcass", {.S = 33, .B = 100, .AF = 7, .F = 4}, 4, "ColourTextureTable[7]"},
        {"kind 4, other series: kind 1", {.S = 10, .B = 211, .AF = 7, .F = 4}, 4, "ColourTextureTable[4]"},
        // Kind 5.
        {"kind 5, type 68 of series 29: aluminium",
         {.S = 29, .A = 68, .AF = 7, .F = 4},
         5,
         "ColourTextureTable[3]"},
        {"kind 5, type 68 elsewhere: kind 1",
         {.S = 31, .A = 68, .AF = 7, .F = 4},
         5,
         "ColourTextureTable[4]"},
        {"kind 5, series 30 other type: kind 1",
         {.S = 30, .A = 67, .AF = 7, .F = 4},
         5,
         "ColourTextureTable[7]"},
        // Kinds 7, 8, 11.
        {"kind 7: third colour", {.S = 66, .AF = 2, .F3 = 5}, 7, "ColourTextureTable[5]"},
        {"kind 8: third colour", {.S = 10, .F3 = 6}, 8, "ColourTextureTable[6]"},
        {"kind 11: third colour", {.S = 10, .F3 = 7}, 11, "ColourTextureTable[7]"},
        // Kind 9.
        {"kind 9, frosted", {.S = 10, .B = 1}, 9, "milchglas_sk.bmp"},
        {"kind 9, glass 105", {.S = 10, .B = 2, .Fr = 105}, 9, "GlassDoorTextures[0]"},
        {"kind 9, glass 113", {.S = 10, .B = 2, .Fr = 113}, 9, "GlassDoorTextures[1]"},
        {"kind 9, glass 120", {.S = 10, .B = 2, .Fr = 120}, 9, "GlassDoorTextures[3]"},
        {"kind 9, glass 128", {.S = 10, .B = 2, .Fr = 128}, 9, "GlassDoorTextures[2]"},
        {"kind 9, glass 194", {.S = 10, .B = 2, .Fr = 194}, 9, "GlassDoorTextures[4]"},
        {"kind 9, glass other front", {.S = 10, .B = 2, .F = 5, .Fr = 106}, 9, "ColourTextureTableSk[5]"},
        {"kind 9, description 61", {.S = 10, .B = 61, .F = 28}, 9, "ColourTextureTableSk[28]"},
        {"kind 9, description 94", {.S = 10, .B = 94, .F = 5}, 9, "ColourTextureTableSk[5]"},
        {"kind 9, description 99: kind 10", {.S = 10, .B = 99, .Fr = 84}, 9, "FrontTextureTableSk[84]"},
        {"kind 9, other: kind 10", {.S = 22, .B = 7, .Fr = 84}, 9, "FrontTextureTableSk[84]"},
        // Kind 10.
        {"kind 10, description 69", {.S = 22, .B = 69, .F = 46, .Fr = 84}, 10, "ColourTextureTableSk[46]"},
        {"kind 10, description 99", {.S = 10, .B = 99, .F = 5, .Fr = 84}, 10, "FrontTextureTableSk[84]"},
        {"kind 10, series 14 glass drawer",
         {.S = 14, .F = 5, .Fr = 84, .SK = 2},
         10,
         "FrontTextureTableSk[84]"},
        {"kind 10, series 59 glass drawer",
         {.S = 59, .F = 5, .Fr = 192, .SK = 10},
         10,
         "FrontTextureTableSk[192]"},
        {"kind 10, series 14 other front",
         {.S = 14, .F = 5, .Fr = 85, .SK = 2},
         10,
         "ColourTextureTableSk[5]"},
        {"kind 10, series 59 outer drawer", {.S = 59, .AF = 7, .F = 5, .SK = 9}, 10, "ColourTextureTable[7]"},
        {"kind 10, series 22", {.S = 22, .F = 5, .Fr = 50}, 10, "FrontTextureTableSk[50]"},
        {"kind 10, series 24 white front", {.S = 24, .F = 5, .Fr = 66}, 10, "ColourTextureTableSk[2]"},
        {"kind 10, series 30 Sonoma front", {.S = 30, .F = 5, .Fr = 186}, 10, "ColourTextureTableSk[11]"},
        {"kind 10, series 27 outer front",
         {.S = 27, .AF = 7, .F = 5, .Fr = 136},
         10,
         "ColourTextureTableSk[7]"},
        {"kind 10, series 24 other front",
         {.S = 24, .AF = 7, .F = 5, .Fr = 50},
         10,
         "ColourTextureTableSk[5]"},
        {"kind 10, series 61", {.S = 61, .AF = 7, .F = 5}, 10, "ColourTextureTableSk[7]"},
        {"kind 10, series 66 sk front", {.S = 66, .F = 5, .Fr = 216}, 10, "FrontTextureTableSk[216]"},
        {"kind 10, series 66 other front", {.S = 66, .F = 5, .Fr = 217}, 10, "ColourTextureTableSk[5]"},
        {"kind 10, series 63 front 241", {.S = 63, .F = 5, .Fr = 241}, 10, "FrontTextureTableSk[241]"},
        {"kind 10, series 63 front 248", {.S = 63, .F = 5, .Fr = 248}, 10, "ColourTextureTableSk[5]"},
        {"kind 10, other series", {.S = 10, .F = 5, .Fr = 84}, 10, "ColourTextureTableSk[5]"},
        {"kind 10, front code beyond the table", {.S = 22, .F = 5, .Fr = 300}, 10, "none"},
        // Kind 12.
        {"kind 12, Palvo maple pair", {.S = 5, .AF = 1, .F = 4, .F3 = 1}, 12, "ColourTextureTable[4]"},
        {"kind 12, Palvo Sonoma pair", {.S = 57, .AF = 11, .F = 4, .F3 = 11}, 12, "ColourTextureTable[4]"},
        {"kind 12, Palvo mixed", {.S = 5, .AF = 1, .F = 4, .F3 = 11}, 12, "ColourTextureTable[1]"},
        {"kind 12, other series", {.S = 10, .AF = 1, .F = 4}, 12, "ColourTextureTable[4]"},
        // Kinds 13..16.
        {"insert, listed front", {.S = 38, .B = 146, .Fr = 84}, 13, "FrontTextureTableBb[84]"},
        {"insert, front 168", {.S = 77, .B = 289, .Fr = 168}, 16, "FrontTextureTableBb[168]"},
        {"insert, unlisted front", {.S = 38, .B = 146, .Fr = 85}, 13, "none"},
        {"insert, mirror code", {.S = 64, .B = 147, .Fr = 85, .SP = 13}, 14, "FrontTextureTableBb[192]"},
        {"insert, mirror code 67", {.S = 69, .B = 146, .Fr = 84, .SP = 67}, 15, "FrontTextureTableBb[207]"},
        {"insert, other description", {.S = 38, .B = 148, .Fr = 84}, 13, "none"},
        {"insert, series 43 front 201", {.S = 43, .F = 26, .Fr = 201}, 13, "DrawerPictureTables[sk1s][26]"},
        {"insert, series 43 other front", {.S = 43, .F = 26, .Fr = 200}, 13, "none"},
        {"sliding panel 160", {.S = 56, .B = 160, .TT = 3}, 13, "FrontTextureTableBb[2]"},
        {"sliding panel 166", {.S = 56, .B = 166, .TT = 3}, 14, "FrontTextureTableBb[127]"},
        {"sliding panel 172", {.S = 56, .B = 172, .TT = 3}, 15, "FrontTextureTableBb[192]"},
        {"sliding panel 173", {.S = 56, .B = 173, .TT = 3}, 16, "FrontTextureTableBb[202]"},
        {"sliding panel 178", {.S = 56, .B = 178, .TT = 3}, 13, "FrontTextureTableBb[207]"},
        {"sliding panel 179", {.S = 56, .B = 179, .TT = 3}, 13, "none"},
        {"series 56 swing doors", {.S = 56, .B = 160, .TT = 1}, 13, "none"},
        {"series 63", {.S = 63, .B = 146, .Fr = 84}, 13, "none"},
        // Kinds 18..20.
        {"kind 18, other type", {.S = 10, .A = 19, .AF = 3, .F = 5}, 18, "none"},
        {"kind 18, white, maple pair",
         {.S = 10, .A = 20, .AF = 1, .F = 2, .F3 = 1},
         18,
         "ColourTextureTable[2]"},
        {"kind 18, white, mixed", {.S = 10, .A = 20, .AF = 3, .F = 2, .F3 = 4}, 18, "ColourTextureTable[3]"},
        {"kind 18, other colour", {.S = 10, .A = 20, .AF = 3, .F = 5, .F3 = 3}, 18, "ColourTextureTable[3]"},
        {"kind 19, type 38", {.S = 10, .A = 38, .F = 5, .Fr = 157}, 19, "FrontTextureTable[0][157]"},
        {"kind 19, type 43", {.S = 10, .A = 43, .F = 5, .Fr = 157}, 19, "ColourTextureTable[5]"},
        {"kind 19, type 39", {.S = 10, .A = 39, .F = 5}, 19, "none"},
        {"kind 20, type 41", {.S = 10, .A = 41, .F = 5, .Fr = 84}, 20, "FrontTextureTable[0][84]"},
        {"kind 20, type 42: kind 1", {.S = 74, .A = 42, .AF = 7, .F = 5}, 20, "ColourTextureTable[7]"},
        {"kind 20, type 44", {.S = 10, .A = 44, .F = 5}, 20, "none"},
    };
    // The kinds 13 to 16 show an order of precedence worth knowing before editing. A mirror code
    // beats the front: code 67 with the listed front 84 gives entry 207, not 84, and code 13 gives
    // 192 even with the unlisted front 85. For series 56 the description picks the panel, but only
    // with TuerenArt 3; description 160 gives entry 2 there and nothing with TuerenArt 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is built anew for each case, so no code carries over from the case before.
        // Neighbouring codes guard the edges of the lists: for kind 10, series 66 takes front 216
        // from the front table but 217 from the colour table, and series 63 does the same with 241
        // and 248.
        EXPECT_EQ(TextureName(GetTeilMaterial(MakeRow(c.row), c.kind)), c.expected);
    }
}

// ---- Accessory pictures ------------------------------------------------------------------------

TEST_F(BuilderLookups, AccessoryPicturesByNameDescriptionAndWidth) {
    // The look-up depends on four codes together, so the cases change one at a time around a known
    // result. A change of width alone, from 60 to 61, moves name 38 from sk1s to sk1b.
    struct Case {
        // The description is an int so that a case can give either a character such as 'M' or a
        // bare number such as 129 or 138. Those two do not fit a signed char and could turn
        // negative if the field were one.
        int name, description, width, colour;
        const char* expected;
    };
    // Name 38 needs both description and width: 'n' gives nothing at width 50 but sk1b at 100.
    // Names 94 and 95 carry the choice in the description instead, so '2' gives a wide picture and
    // '3' a narrow one at the same width 50. The same description also means different things
    // under different names: '2' is sk2b for 94 and sk3b for 95. Colour 100 yields no picture, so
    // the colour index is limited as well.
    const Case cases[] = {
        // Drawers: 60 cm and narrower take the narrow pictures, wider the wide ones; 118 is always narrow.
        {38, 'M', 60, 26, "DrawerPictureTables[sk1s][26]"},
        {38, 'M', 61, 26, "DrawerPictureTables[sk1b][26]"},
        {178, 'M', 60, 8, "DrawerPictureTables[sk1s][8]"},
        {178, 'M', 61, 8, "DrawerPictureTables[sk1b][8]"},
        {118, 'M', 120, 26, "DrawerPictureTables[sk1s][26]"},
        {38, 'N', 50, 2, "DrawerPictureTables[sk1s_glas][2]"},
        {38, 'O', 50, 2, "DrawerPictureTables[sk2s][2]"},
        {38, 129, 50, 2, "DrawerPictureTables[sk2s][2]"},
        {38, 'P', 50, 2, "DrawerPictureTables[sk2s_glas][2]"},
        {38, 'Q', 50, 2, "DrawerPictureTables[sk3s][2]"},
        {118, '{', 50, 2, "DrawerPictureTables[sk3s][2]"},
        {38, 'R', 50, 2, "DrawerPictureTables[sk3s_glas][2]"},
        {38, 'n', 50, 2, "none"},
        {38, 'n', 100, 2, "DrawerPictureTables[sk1b][2]"},
        {38, 'h', 100, 2, "DrawerPictureTables[sk1b_glas][2]"},
        {38, 'u', 100, 2, "DrawerPictureTables[sk2b][2]"},
        {178, 129, 100, 2, "DrawerPictureTables[sk2b][2]"},
        {38, 'P', 100, 2, "DrawerPictureTables[sk2b_glas][2]"},
        {38, 'v', 100, 2, "DrawerPictureTables[sk3b][2]"},
        {38, '{', 100, 2, "DrawerPictureTables[sk3b][2]"},
        {38, 'i', 100, 2, "DrawerPictureTables[sk3b_glas][2]"},
        {38, '}', 100, 2, "DrawerPictureTables[sk3b_schloss][2]"},
        {38, '~', 100, 2, "DrawerPictureTables[sk1b_schloss][2]"},
        {38, 138, 100, 2, "DrawerPictureTables[sk4b_schloss][2]"},
        {38, 'S', 100, 2, "none"},
        // Drawer sets.
        {94, '2', 50, 3, "DrawerPictureTables[sk2b][3]"},
        {94, '3', 50, 3, "DrawerPictureTables[sk2s][3]"},
        {94, '=', 50, 3, "DrawerPictureTables[sk2b_glas][3]"},
        {94, '>', 50, 3, "DrawerPictureTables[sk2s_glas][3]"},
        {94, 'M', 50, 3, "none"},
        {95, '2', 50, 3, "DrawerPictureTables[sk3b][3]"},
        {95, '3', 50, 3, "DrawerPictureTables[sk3s][3]"},
        {95, '=', 50, 3, "DrawerPictureTables[sk3b_glas][3]"},
        {95, '>', 50, 3, "DrawerPictureTables[sk3s_glas][3]"},
        {151, 'l', 50, 3, "DrawerPictureTables[sk2b_gitter][3]"},
        {151, 'm', 50, 3, "DrawerPictureTables[sk3b_gitter][3]"},
        {151, 'n', 50, 3, "none"},
        // Boxes whatever the description.
        {215, 0, 50, 8, "DrawerPictureTables[box][8]"},
        {230, 'M', 50, 8, "DrawerPictureTables[box][8]"},
        // No picture.
        {39, 'M', 50, 8, "none"},
        {38, 'M', 50, 100, "none"},
    };
    // The names 215 and 230 ignore the description, shown by trying 0 and 'M'. Name 39, next to
    // 38, gets no picture although its description, width and colour would be valid for 38.
    for (const Case& c : cases) {
        SCOPED_TRACE("name " + std::to_string(c.name) + ", description " + std::to_string(c.description) +
                     ", width " + std::to_string(c.width));
        // A new entry in each pass, so that a code set for one case cannot leak into the next.
        TDataZubArrayEntry zub;
        zub.SetZubehoername(static_cast<std::uint8_t>(c.name));
        // The cast goes from int straight to an unsigned byte, so 129 and 138 arrive unchanged.
        zub.SetBeschreibung(static_cast<std::uint8_t>(c.description));
        // Width in centimetres, unlike the millimetre sizes used for whole elements. The limit
        // tested is inclusive: 60 still counts as narrow.
        zub.SetBreiteN(static_cast<std::uint16_t>(c.width));
        zub.SetFarbe(static_cast<std::uint8_t>(c.colour));
        EXPECT_EQ(TextureName(GetZubehoerTextur(zub)), c.expected);
    }
}

// ---- Second sub-kind ---------------------------------------------------------------------------

TEST(BuilderLookupsBauart, SecondSubKindUnlessHeightStep4) {
    // Only two fields decide the answer, so the remaining codes of the row stay 0, the series
    // included.
    struct Case {
        int ausfuehrung, hoehenstufe;
        bool expected;
    };
    // Steps 3 and 5 both give true around the false 4, which shows that 4 is a single exception
    // and not a threshold. The last entries show that step 4 has no say when the sub-kind is not
    // 2: the answer is false with step 0, 1 or 4 alike.
    const Case cases[] = {{2, 0, true},  {2, 1, true},  {2, 3, true},  {2, 5, true},
                          {2, 4, false}, {1, 0, false}, {3, 1, false}, {0, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sub-kind " + std::to_string(c.ausfuehrung) + ", step " + std::to_string(c.hoehenstufe));
        // The initialiser builds a temporary RowSpec in place; Au must stand before HS because
        // that is their order in the struct.
        const auto row = MakeRow({.Au = c.ausfuehrung, .HS = c.hoehenstufe});
        // Two functions are held to one expectation on the same row. If a change touches just one
        // of them, the step 4 case or its neighbours will show that they no longer agree.
        EXPECT_EQ(IsAusfuehrung2NotStep4(row), c.expected);
        EXPECT_EQ(IstBauartZwei(row), c.expected);
    }
}

// ---- Door fronts -------------------------------------------------------------------------------

struct DoorCase {
    // Several cases share one description and differ only in the door, so this text alone does not
    // identify a case; ExpectDoors adds the door number to the trace. It points to a string
    // literal, which lives as long as the program.
    const char* what;
    RowSpec row;
    // Counts from 1. Some cases ask for a door beyond those a rule covers, such as door 7 or 8, to
    // pin down what the look-up returns there.
    int door;
    // Written in the form that TextureName gives. "FrontTextureTable[4][50]" reads as colour 4
    // first, front code 50 second; "none" means that the row has no front texture for this door.
    const char* expected;
};

// Shared loop for the door tests, taking a pointer pair so that tables of different length fit.
// The end pointer is one past the last case and is not read, and an empty range checks nothing.
// The function is not part of the fixture, so the calling test must keep the texture tables filled
// while it runs.
void ExpectDoors(const DoorCase* begin, const DoorCase* end) {
    for (const DoorCase* c = begin; c != end; ++c) {
        // The message lasts for one pass of the loop. Without it, a failure would name only the
        // line below, which is the same for all door tests.
        SCOPED_TRACE(std::string(c->what) + ", door " + std::to_string(c->door));
        // Each case asks for one door of a new row. GetFrontTextur gets no state from the doors
        // asked before, so cases can be reordered or added freely.
        EXPECT_EQ(TextureName(GetFrontTextur(MakeRow(c->row), c->door)), c->expected);
    }
}

// Goes through the series one group at a time, since the series decides which rules apply to a row
// at all. Identical codes therefore give different results: front 50 and colour 4 give entry
// [4][50] for series 47, [0][50] for series 22, [4][1] for series 10 and no texture for series 50.
TEST_F(BuilderLookups, DoorFrontsBySeries) {
    // Three fallbacks recur. Entry [4][1] is colour 4 with front code 1 put in place of the row's
    // own; series 1 does this for front 95 but keeps 50. Row 0 of the table means that the colour
    // is ignored, as for series 21. A first index of 7 comes from the outer colour. The styled
    // fronts of series 1 form a list, not a range: 162, 168 and 200 keep their code, while 165 and
    // 180 between them do not. Codes past the tables, such as front 259 or colour 100, must give
    // "none".
    const DoorCase cases[] = {
        {"Palvo family", {.S = 5, .AF = 7, .F = 3, .Fr = 50}, 2, "FrontTextureTable[7][1]"},
        // Series 1 and 13: swing doors of count 12 only.
        {"series 1 styled front",
         {.S = 1, .F = 4, .Fr = 50, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][50]"},
        {"series 1 front 95 plain",
         {.S = 1, .F = 4, .Fr = 95, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 127 plain",
         {.S = 13, .F = 4, .Fr = 127, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 162 styled",
         {.S = 1, .F = 4, .Fr = 162, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][162]"},
        {"series 1 front 165 plain",
         {.S = 1, .F = 4, .Fr = 165, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 168 styled",
         {.S = 1, .F = 4, .Fr = 168, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][168]"},
        {"series 1 front 180 plain",
         {.S = 1, .F = 4, .Fr = 180, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 200 styled",
         {.S = 1, .F = 4, .Fr = 200, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[4][200]"},
        {"series 1 door count 19", {.S = 1, .F = 4, .Fr = 50, .TA = 19, .TT = 1}, 1, "none"},
        {"series 1 description 3 is a swing door",
         {.S = 1, .B = 3, .F = 4, .Fr = 50, .TA = 12, .TT = 2},
         1,
         "FrontTextureTable[4][50]"},
        {"series 13 folding door", {.S = 13, .B = 5, .F = 4, .Fr = 50, .TA = 12, .TT = 2}, 1, "none"},
        {"series 1 mirror, handle 2",
         {.S = 1, .F = 4, .Fr = 1, .TA = 12, .TT = 1, .SP = 13, .G = 2},
         3,
         "Spiegel.bmp"},
        {"series 1 mirror, handle 5",
         {.S = 1, .F = 4, .Fr = 1, .TA = 12, .TT = 1, .SP = 13, .G = 5},
         3,
         "none"},
        {"series 1 mirror, front 178",
         {.S = 1, .F = 4, .Fr = 178, .TA = 12, .TT = 1, .SP = 13},
         3,
         "Spiegel.bmp"},
        {"series 1 mirror, front 199",
         {.S = 1, .F = 4, .Fr = 199, .TA = 12, .TT = 1, .SP = 13},
         3,
         "FrontTextureTable[4][134]"},
        {"series 1 mirror, other front", {.S = 1, .F = 4, .Fr = 50, .TA = 12, .TT = 1, .SP = 13}, 3, "none"},
        {"series 1 other mirror code", {.S = 1, .F = 4, .Fr = 50, .TA = 12, .TT = 1, .SP = 12}, 3, "none"},
        // Series 14, 17, 20, 58, 59.
        {"series 14 styled", {.S = 14, .F = 4, .Fr = 84, .TA = 15, .TT = 1}, 1, "FrontTextureTable[4][84]"},
        {"series 59 front 199", {.S = 59, .F = 4, .Fr = 199, .TA = 15, .TT = 1}, 1, "Spiegel.bmp"},
        {"series 14 front 199",
         {.S = 14, .F = 4, .Fr = 199, .TA = 15, .TT = 1},
         1,
         "FrontTextureTable[4][199]"},
        {"series 20 description 4",
         {.S = 20, .B = 4, .F = 4, .Fr = 84, .TA = 16},
         1,
         "FrontTextureTable[4][84]"},
        {"series 17 door count 19", {.S = 17, .F = 4, .Fr = 84, .TA = 19, .TT = 1}, 1, "none"},
        {"series 14 mirror, front 180",
         {.S = 14, .F = 4, .Fr = 180, .TA = 15, .TT = 1, .SP = 13},
         1,
         "Spiegel.bmp"},
        {"series 58 mirror, front 199",
         {.S = 58, .F = 4, .Fr = 199, .TA = 15, .TT = 1, .SP = 13},
         1,
         "FrontTextureTable[4][134]"},
        {"series 59 mirror, front 199",
         {.S = 59, .F = 4, .Fr = 199, .TA = 15, .TT = 1, .SP = 13},
         1,
         "Spiegel.bmp"},
        {"series 14 mirror, front 178",
         {.S = 14, .F = 4, .Fr = 178, .TA = 15, .TT = 1, .SP = 13},
         1,
         "Spiegel.bmp"},
        {"series 17 mirror, front 178",
         {.S = 17, .F = 4, .Fr = 178, .TA = 15, .TT = 1, .SP = 13},
         1,
         "FrontTextureTable[4][0]"},
        {"series 17 mirror, front 1",
         {.S = 17, .F = 4, .Fr = 1, .TA = 15, .TT = 1, .SP = 13},
         1,
         "FrontTextureTable[4][0]"},
        {"series 17 mirror, other front",
         {.S = 17, .F = 4, .Fr = 50, .TA = 15, .TT = 1, .SP = 13},
         1,
         "none"},
        // Series 7, 24..28, 63.
        {"type 18, no mirror", {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 12}, 1, "FrontTextureTable[4][50]"},
        {"type 18, count 3 code 12",
         {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 3, .SP = 12},
         2,
         "Spiegel.bmp"},
        {"type 18, count 12 code 12 door 1",
         {.S = 24, .A = 18, .F = 4, .Fr = 50, .TA = 12, .SP = 12},
         1,
         "FrontTextureTable[4][50]"},
        {"type 18, count 12 code 12 door 2",
         {.S = 24, .A = 18, .F = 4, .Fr = 50, .TA = 12, .SP = 12},
         2,
         "Spiegel.bmp"},
        {"type 130, count 19 code 14",
         {.S = 63, .A = 130, .F = 4, .Fr = 50, .TA = 19, .SP = 14},
         3,
         "Spiegel.bmp"},
        {"type 18, count 20 code 13 door 1",
         {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 20, .SP = 13},
         1,
         "FrontTextureTable[4][50]"},
        {"type 18, count 20 code 13 door 3",
         {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 20, .SP = 13},
         3,
         "Spiegel.bmp"},
        {"type 28, count 21 code 12 door 3",
         {.S = 7, .A = 28, .F = 4, .Fr = 50, .TA = 21, .SP = 12},
         3,
         "Spiegel.bmp"},
        {"type 28, count 21 code 12 door 2",
         {.S = 7, .A = 28, .F = 4, .Fr = 50, .TA = 21, .SP = 12},
         2,
         "FrontTextureTable[4][50]"},
        {"type 29, count 22 code 13 door 4",
         {.S = 7, .A = 29, .F = 4, .Fr = 50, .TA = 22, .SP = 13},
         4,
         "Spiegel.bmp"},
        {"type 29, count 22 code 17 door 1",
         {.S = 7, .A = 29, .F = 4, .Fr = 50, .TA = 22, .SP = 17},
         1,
         "Spiegel.bmp"},
        {"type 18, mirror handle",
         {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 20, .SP = 12, .G = 13},
         1,
         "Spiegel.bmp"},
        {"type 18, mirror handle count 19",
         {.S = 7, .A = 18, .F = 4, .Fr = 50, .TA = 19, .SP = 12, .G = 13},
         1,
         "FrontTextureTable[4][50]"},
        {"type 13, front 84", {.S = 24, .A = 13, .F = 4, .Fr = 84}, 1, "FrontTextureTable[0][84]"},
        {"type 13, front 171", {.S = 24, .A = 13, .F = 4, .Fr = 171}, 1, "FrontTextureTable[0][171]"},
        {"type 114, front 243", {.S = 63, .A = 114, .F = 4, .Fr = 243}, 1, "FrontTextureTable[4][243]"},
        {"type 13, front 170", {.S = 24, .A = 13, .F = 4, .Fr = 170}, 1, "FrontTextureTable[4][1]"},
        {"type 13, front 50", {.S = 24, .A = 13, .F = 4, .Fr = 50}, 1, "FrontTextureTable[4][1]"},
        {"other type", {.S = 63, .A = 50, .F = 4, .Fr = 84}, 1, "FrontTextureTable[4][1]"},
        // Series 21, 22, 29, 31, 37.
        {"series 21 plain", {.S = 21, .F = 4, .Fr = 84, .TA = 19}, 1, "FrontTextureTable[0][84]"},
        {"series 21 count 3 code 12", {.S = 21, .F = 4, .Fr = 84, .TA = 3, .SP = 12}, 2, "Spiegel.bmp"},
        {"series 21 count 12 code 13", {.S = 21, .F = 4, .Fr = 84, .TA = 12, .SP = 13}, 3, "Spiegel.bmp"},
        {"series 21 count 19 code 12 door 2",
         {.S = 21, .F = 4, .Fr = 84, .TA = 19, .SP = 12},
         2,
         "Spiegel.bmp"},
        {"series 21 count 19 code 12 door 1",
         {.S = 21, .F = 4, .Fr = 84, .TA = 19, .SP = 12},
         1,
         "FrontTextureTable[0][84]"},
        {"series 21 count 20 code 13 door 3",
         {.S = 21, .F = 4, .Fr = 84, .TA = 20, .SP = 13},
         3,
         "Spiegel.bmp"},
        {"series 21 count 20 code 13 door 4",
         {.S = 21, .F = 4, .Fr = 84, .TA = 20, .SP = 13},
         4,
         "FrontTextureTable[0][84]"},
        {"series 22", {.S = 22, .F = 4, .Fr = 50}, 1, "FrontTextureTable[0][50]"},
        {"series 29", {.S = 29, .F = 4, .Fr = 50}, 1, "ColourTextureTable[4]"},
        {"series 31 gloss colour", {.S = 31, .F = 41, .Fr = 50}, 1, "ColourTextureTable[41]"},
        {"series 31 colour 40", {.S = 73, .F = 40, .Fr = 50}, 1, "FrontTextureTable[40][1]"},
        {"series 37 front 168", {.S = 37, .F = 4, .Fr = 168}, 1, "FrontTextureTable[0][168]"},
        {"series 37 front 142", {.S = 75, .F = 4, .Fr = 142}, 1, "FrontTextureTable[0][142]"},
        {"series 37 front 143", {.S = 37, .F = 4, .Fr = 143}, 1, "FrontTextureTable[4][1]"},
        // Series 40..45, 47.., 50, 62.
        {"series 40 front 133", {.S = 40, .AF = 7, .F = 4, .Fr = 133}, 1, "FrontTextureTable[7][133]"},
        {"series 45 front 139", {.S = 45, .AF = 7, .F = 44, .Fr = 139}, 1, "FrontTextureTable[7][139]"},
        {"series 41 colour 44", {.S = 41, .AF = 7, .F = 44, .Fr = 50}, 1, "ColourTextureTable[44]"},
        {"series 42 colour 46", {.S = 42, .AF = 7, .F = 46, .Fr = 50}, 1, "ColourTextureTable[46]"},
        {"series 43 other", {.S = 43, .AF = 7, .F = 4, .Fr = 50}, 1, "FrontTextureTable[4][1]"},
        {"series 47", {.S = 47, .F = 4, .Fr = 50}, 1, "FrontTextureTable[4][50]"},
        {"series 70", {.S = 70, .F = 4, .Fr = 50}, 1, "FrontTextureTable[4][50]"},
        {"series 50 front 160", {.S = 50, .F = 4, .Fr = 160}, 1, "FrontTextureTable[0][160]"},
        {"series 62 front 198", {.S = 62, .F = 4, .Fr = 198}, 1, "Spiegel.bmp"},
        {"series 50 other front", {.S = 50, .F = 4, .Fr = 50}, 1, "none"},
        // Series 56 sliding doors.
        {"series 56 sliding, code 40",
         {.S = 56, .F = 4, .Fr = 50, .TA = 12, .TT = 3, .SP = 40},
         1,
         "PanelTextureTable[104]"},
        {"series 56 sliding, code 42",
         {.S = 56, .F = 4, .Fr = 50, .TA = 12, .TT = 3, .SP = 42},
         2,
         "PanelTextureTable[84]"},
        {"series 56 sliding, count 19 code 51",
         {.S = 56, .F = 4, .Fr = 50, .TA = 19, .TT = 3, .SP = 51},
         3,
         "PanelTextureTable[146]"},
        {"series 56 sliding, no code",
         {.S = 56, .F = 4, .Fr = 50, .TA = 12, .TT = 3},
         1,
         "FrontTextureTable[4][50]"},
        {"series 56 sliding, count 20",
         {.S = 56, .F = 4, .Fr = 50, .TA = 20, .TT = 3, .SP = 40},
         1,
         "FrontTextureTable[4][1]"},
        // Series 64 and 77.
        {"series 64 type 127",
         {.S = 64, .A = 127, .AF = 7, .F = 4, .Fr = 50, .TA = 19},
         3,
         "FrontTextureTable[7][50]"},
        {"series 64 type 129, count 12",
         {.S = 64, .A = 129, .AF = 7, .F = 4, .Fr = 50, .TA = 12, .TT = 1},
         1,
         "FrontTextureTable[7][50]"},
        {"series 64 type 129, count 12",
         {.S = 64, .A = 129, .AF = 7, .F = 4, .Fr = 50, .TA = 12, .TT = 1},
         2,
         "Spiegel.bmp"},
        {"series 64 type 129, count 12",
         {.S = 64, .A = 129, .AF = 7, .F = 4, .Fr = 50, .TA = 12, .TT = 1},
         3,
         "ColourTextureTable[4]"},
        {"series 64 type 129, count 19",
         {.S = 64, .A = 129, .AF = 7, .F = 4, .Fr = 50, .TA = 19, .TT = 1},
         1,
         "ColourTextureTable[4]"},
        {"series 64 type 129, count 19",
         {.S = 64, .A = 129, .AF = 7, .F = 4, .Fr = 50, .TA = 19, .TT = 1},
         2,
         "ColourTextureTable[4]"},
        {"series 77 type 130, count 12",
         {.S = 77, .A = 130, .AF = 7, .F = 4, .Fr = 50, .TA = 12},
         2,
         "ColourTextureTable[7]"},
        {"series 77 type 132, count 12",
         {.S = 77, .A = 132, .AF = 7, .F = 4, .Fr = 50, .TA = 12},
         2,
         "FrontTextureTable[7][50]"},
        {"series 77 type 132, count 12",
         {.S = 77, .A = 132, .AF = 7, .F = 4, .Fr = 50, .TA = 12},
         3,
         "ColourTextureTable[4]"},
        {"series 64 other type",
         {.S = 64, .A = 10, .AF = 7, .F = 4, .Fr = 50, .TA = 12},
         1,
         "ColourTextureTable[4]"},
        // Every other series; codes outside the tables.
        {"other series", {.S = 10, .F = 4, .Fr = 50}, 1, "FrontTextureTable[4][1]"},
        {"front code beyond the table", {.S = 22, .F = 4, .Fr = 300}, 1, "none"},
        {"front code 259", {.S = 47, .F = 4, .Fr = 259}, 1, "none"},
        {"colour code beyond the catalogue's", {.S = 10, .F = 100, .Fr = 50}, 1, "none"},
    };
    // With a plain array, std::begin and std::end give exactly the pointers that ExpectDoors
    // takes, and the length follows the initialiser. A new case needs no count to be updated.
    ExpectDoors(std::begin(cases), std::end(cases));
}

// Checks precedence between two rules. For the listed element types the glass front is settled
// first, so mirror code 13 on a swing door of count 12 changes nothing. The same codes on type 20
// do reach the mirror rule, and door 1 becomes Spiegel.bmp.
TEST_F(BuilderLookups, GlassDoorsOfSeries8And9IgnoreTheMirrorCode) {
    // The glass index does not rise with the front code: 121 gives entry 3 and 129 gives entry 2.
    // The door codes also differ from those that part kind 9 reads for the same glass. Kind 9 uses
    // 105, 113, 120, 128 and 194, the doors 106, 114, 121, 129 and 196, so the two lists cannot be
    // merged or derived by adding one. An unlisted front such as 50 falls back to the plain
    // colour.
    const DoorCase cases[] = {
        {"front 106",
         {.S = 8, .A = 7, .F = 4, .Fr = 106, .TA = 12, .TT = 1, .SP = 13},
         1,
         "GlassDoorTextures[0]"},
        {"front 106",
         {.S = 8, .A = 7, .F = 4, .Fr = 106, .TA = 12, .TT = 1, .SP = 13},
         2,
         "GlassDoorTextures[0]"},
        {"front 114",
         {.S = 9, .A = 15, .F = 4, .Fr = 114, .TA = 2, .TT = 1, .SP = 12},
         1,
         "GlassDoorTextures[1]"},
        {"front 121", {.S = 8, .A = 17, .F = 4, .Fr = 121}, 1, "GlassDoorTextures[3]"},
        {"front 129", {.S = 8, .A = 114, .F = 4, .Fr = 129}, 1, "GlassDoorTextures[2]"},
        {"front 196",
         {.S = 8, .A = 7, .F = 4, .Fr = 196, .TA = 21, .TT = 2, .SP = 15},
         1,
         "GlassDoorTextures[4]"},
        {"other front",
         {.S = 8, .A = 7, .F = 4, .Fr = 50, .TA = 12, .TT = 1, .SP = 13},
         1,
         "ColourTextureTable[4]"},
        // Other element types of these series get no decor, but the mirror rules still apply.
        {"other type", {.S = 9, .A = 20, .F = 4, .Fr = 106, .TA = 12, .TT = 1, .SP = 13}, 1, "Spiegel.bmp"},
        {"other type", {.S = 9, .A = 20, .F = 4, .Fr = 106, .TA = 12, .TT = 1, .SP = 13}, 3, "none"},
    };
    ExpectDoors(std::begin(cases), std::end(cases));
    // Checks the naming helper on an id taken directly from the table. If this fails, the glass
    // results above say nothing about the look-up itself.
    EXPECT_EQ(TextureName(GlassDoorTextures[0]), "GlassDoorTextures[0]");
}

// For series 38 the description chooses the rule, and within description 145 the door count then
// decides which doors are outer and which are inner. The helpers below change just the codes that
// a group of cases is about.
TEST_F(BuilderLookups, DoorFrontsOfSeries38ByDescription) {
    // The outer colour 7 and the main colour 4 differ, so a result shows which one was used:
    // description 273 gives [7] on an outer door, description 269 gives [4].
    const RowSpec base{.S = 38, .B = 145, .AF = 7, .F = 4, .TA = 12};
    // Varies door count, front and mirror code under description 145. The three parameters are all
    // int, so swapped arguments compile without complaint; the order is count, front, mirror.
    auto with = [&](int ta, int fr, int sp) {
        // Works on a copy, so the base row stays the same for every case.
        RowSpec r = base;
        r.TA = ta;
        r.Fr = fr;
        r.SP = sp;
        return r;
    };
    // Varies description and front, and keeps the door count at 12 and the mirror code at 0 from
    // the base row.
    auto described = [&](int b, int fr) {
        RowSpec r = base;
        r.B = b;
        r.Fr = fr;
        return r;
    };
    // Counts 12 and 19 treat door 2 as the middle one; count 20 treats 2 and 3 as inner and 1 and
    // 4 as outer. The two groups have separate front lists. Front 18 leaves the middle door at
    // [4][1] but gives an inner door colour 19, and front 135 does the reverse: it brings glass to
    // the middle door and leaves the inner one alone. Smooth fronts map to a colour with no fixed
    // offset, as in 8 to 16, 15 to 9 and 20 to 24. Descriptions 269, 270 and 275 leave door 5 at
    // [4][1], while 278 still applies to door 6.
    const DoorCase cases[] = {
        // Description 145, door counts 12 and 19.
        {"outer door with mirror code", with(12, 50, 13), 1, "FrontTextureTable[0][50]"},
        {"outer door without", with(19, 50, 0), 3, "FrontTextureTable[4][1]"},
        {"middle door, front 192", with(12, 192, 0), 2, "Spiegel.bmp"},
        {"middle door, front 167", with(19, 167, 0), 2, "FrontTextureTable[0][167]"},
        {"middle door, front 135", with(12, 135, 0), 2, "glasauflage_kristallweiss.bmp"},
        {"middle door, front 142", with(12, 142, 0), 2, "glasauflage_seidengrau.bmp"},
        {"middle door, front 147", with(12, 147, 0), 2, "GlasMattBronze.bmp"},
        {"middle door, front 150", with(12, 150, 0), 2, "GlasMattSilber.bmp"},
        {"middle door, front 157", with(12, 157, 0), 2, "FrontTextureTable[0][157]"},
        {"middle door, front 127", with(12, 127, 0), 2, "glasplatte_schwarz.bmp"},
        {"middle door, front 84", with(12, 84, 0), 2, "glasplatte_basalt.bmp"},
        {"middle door, smooth 8", with(12, 8, 0), 2, "ColourTextureTable[16]"},
        {"middle door, smooth 15", with(12, 15, 0), 2, "ColourTextureTable[9]"},
        {"middle door, smooth 20", with(12, 20, 0), 2, "ColourTextureTable[24]"},
        {"middle door, front 18 keeps", with(12, 18, 0), 2, "FrontTextureTable[4][1]"},
        {"door 4", with(12, 84, 13), 4, "ColourTextureTable[4]"},
        // Description 145, door count 20.
        {"inner door, front 18", with(20, 18, 0), 2, "ColourTextureTable[19]"},
        {"inner door, front 164", with(20, 164, 0), 3, "FrontTextureTable[0][164]"},
        {"inner door, front 135 keeps", with(20, 135, 0), 3, "FrontTextureTable[4][1]"},
        {"inner door, front 192", with(20, 192, 0), 3, "Spiegel.bmp"},
        {"outer door, code 14", with(20, 50, 14), 1, "ColourTextureTable[4]"},
        {"outer door, code 15", with(20, 50, 15), 4, "FrontTextureTable[0][50]"},
        {"outer door, no code", with(20, 50, 0), 1, "FrontTextureTable[4][1]"},
        {"door 5", with(20, 50, 15), 5, "ColourTextureTable[4]"},
        {"other door count", with(3, 192, 13), 2, "FrontTextureTable[4][1]"},
        // Other descriptions.
        {"description 157", described(157, 50), 3, "FrontTextureTable[0][50]"},
        {"description 278 every door", described(278, 50), 6, "FrontTextureTable[0][50]"},
        {"description 268", described(268, 50), 1, "ColourTextureTable[4]"},
        {"description 269 outer", described(269, 50), 1, "ColourTextureTable[4]"},
        {"description 269 inner", described(269, 50), 2, "Spiegel.bmp"},
        {"description 269 door 5", described(269, 50), 5, "FrontTextureTable[4][1]"},
        {"description 270", described(270, 50), 4, "Spiegel.bmp"},
        {"description 270 door 5", described(270, 50), 5, "FrontTextureTable[4][1]"},
        {"description 273 outer", described(273, 50), 4, "ColourTextureTable[7]"},
        {"description 276 inner", described(276, 50), 3, "FrontTextureTable[0][50]"},
        {"description 274 outer", described(274, 50), 1, "FrontTextureTable[0][50]"},
        {"description 277 inner", described(277, 50), 2, "Spiegel.bmp"},
        {"description 275", described(275, 50), 2, "FrontTextureTable[0][50]"},
        {"description 275 door 5", described(275, 50), 5, "FrontTextureTable[4][1]"},
        {"other description, front 143", described(200, 143), 1, "FrontTextureTable[0][143]"},
        {"other description, front 50", described(200, 50), 1, "ColourTextureTable[4]"},
    };
    ExpectDoors(std::begin(cases), std::end(cases));
}

// Covers swing doors, TuerenArt 1, whose panel codes are read differently from those of the
// sliding doors of the same series. Code 42 on a door pair of count 12 gives panel 84 when
// sliding, but the plain colour here.
TEST_F(BuilderLookups, SwingDoorPanelsOfSeries56) {
    // Colour 4 and front 50 stay fixed, so the three results without a panel can be told apart:
    // [4][50] is the row's own front, [4][1] the plain front and ColourTextureTable[4] the bare
    // colour.
    const RowSpec base{.S = 56, .F = 4, .Fr = 50, .TA = 12, .TT = 1};
    // Varies door count first, mirror code second; the copy of the base row keeps the cases
    // independent.
    auto with = [&](int ta, int sp) {
        RowSpec r = base;
        r.TA = ta;
        r.SP = sp;
        return r;
    };
    // A code has meaning only together with the door count and the door. Panel 104 comes from code
    // 40 at count 12, from 35 on door 2 at count 19 and from 57 on door 3 at count 21. A missing
    // code is not treated alike either: at count 19, door 1 keeps its own front, while door 2
    // drops to the plain colour. Doors past the count's rule, such as door 3 at count 12 or door 7
    // at count 22, end at [4][1].
    const DoorCase cases[] = {
        {"count 12 code 40", with(12, 40), 1, "PanelTextureTable[104]"},
        {"count 12 code 40", with(12, 40), 2, "PanelTextureTable[104]"},
        {"count 12 code 40, door 3 keeps", with(12, 40), 3, "FrontTextureTable[4][1]"},
        {"count 12 code 45", with(12, 45), 1, "PanelTextureTable[146]"},
        // Only seven codes are listed: 42 falls back.
        {"count 12 code 42", with(12, 42), 1, "ColourTextureTable[4]"},
        {"count 12 code 13 is the mirror", with(12, 13), 2, "Spiegel.bmp"},
        {"count 19 code 31", with(19, 31), 3, "PanelTextureTable[157]"},
        {"count 19 no code", with(19, 0), 1, "FrontTextureTable[4][50]"},
        {"count 19 door 2 code 12", with(19, 12), 2, "PanelTextureTable[192]"},
        {"count 19 door 2 code 35", with(19, 35), 2, "PanelTextureTable[104]"},
        {"count 19 door 2 no code", with(19, 0), 2, "ColourTextureTable[4]"},
        {"count 20 door 2 code 53", with(20, 53), 2, "PanelTextureTable[127]"},
        {"count 20 door 4 code 56", with(20, 56), 4, "PanelTextureTable[146]"},
        {"count 20 door 5 keeps", with(20, 56), 5, "FrontTextureTable[4][1]"},
        {"count 21 door 5 code 61", with(21, 61), 5, "PanelTextureTable[146]"},
        {"count 21 door 3 code 57", with(21, 57), 3, "PanelTextureTable[104]"},
        {"count 21 door 6 keeps", with(21, 57), 6, "FrontTextureTable[4][1]"},
        {"count 22 door 6 code 64", with(22, 64), 6, "PanelTextureTable[148]"},
        {"count 22 door 5 code 55", with(22, 55), 5, "PanelTextureTable[149]"},
        {"count 22 door 1 no code", with(22, 0), 1, "FrontTextureTable[4][50]"},
        {"count 22 door 7 keeps", with(22, 55), 7, "FrontTextureTable[4][1]"},
    };
    ExpectDoors(std::begin(cases), std::end(cases));
}

// Uses series 10, whose plain result is [4][1] whatever the front code, so anything else in the
// table below was put there by the mirror code.
TEST_F(BuilderLookups, MirrorsAndFrostedGlassOnSwingAndFoldingDoors) {
    // Takes the door kind first, then the count, then the code, whereas RowSpec declares the count
    // before the kind. All three are int, so a swap compiles and tests another row.
    auto doors = [](int tt, int ta, int sp) {
        return RowSpec{.S = 10, .F = 4, .Fr = 50, .TA = ta, .TT = tt, .SP = sp};
    };
    // On swing doors the frosted codes lie 11 above the mirror codes: 12 and 13 mirror door 1 and
    // door 2, 23 and 24 frost them. This does not carry over to every folding door. Code 26 gives
    // frosted glass at counts 21 and 22 but a mirror on door 4 at count 20. At count 21 code 15
    // mirrors doors 1, 2, 4 and 5 and leaves the middle door 3 plain. Kinds 3 and 8 ignore the
    // same code.
    const DoorCase cases[] = {
        // Swing doors.
        {"swing count 3 code 12", doors(1, 3, 12), 1, "Spiegel.bmp"},
        {"swing count 3 code 12", doors(1, 3, 12), 2, "FrontTextureTable[4][1]"},
        {"swing count 2 code 23", doors(1, 2, 23), 1, "Milchglas.bmp"},
        {"swing count 13 code 13", doors(1, 13, 13), 2, "Spiegel.bmp"},
        {"swing count 14 code 24", doors(1, 14, 24), 2, "Milchglas.bmp"},
        {"swing count 14 code 24", doors(1, 14, 24), 3, "FrontTextureTable[4][1]"},
        {"swing count 19 code 13", doors(1, 19, 13), 1, "FrontTextureTable[4][1]"},
        // Folding doors and kinds 4..7.
        {"folding count 21 code 15", doors(2, 21, 15), 1, "Spiegel.bmp"},
        {"folding count 21 code 15", doors(2, 21, 15), 2, "Spiegel.bmp"},
        {"folding count 21 code 15", doors(2, 21, 15), 3, "FrontTextureTable[4][1]"},
        {"folding count 21 code 15", doors(2, 21, 15), 4, "Spiegel.bmp"},
        {"folding count 21 code 15", doors(2, 21, 15), 5, "Spiegel.bmp"},
        {"folding count 21 code 26", doors(2, 21, 26), 1, "Milchglas.bmp"},
        {"folding count 21 code 26", doors(2, 21, 26), 3, "FrontTextureTable[4][1]"},
        {"folding count 21 code 26", doors(2, 21, 26), 5, "Milchglas.bmp"},
        {"folding count 12 code 13", doors(2, 12, 13), 2, "Spiegel.bmp"},
        {"folding count 12 code 13", doors(2, 12, 13), 3, "FrontTextureTable[4][1]"},
        {"kind 4 count 14 code 24", doors(4, 14, 24), 1, "Milchglas.bmp"},
        {"folding count 19 code 19", doors(2, 19, 19), 3, "Spiegel.bmp"},
        {"folding count 19 code 19", doors(2, 19, 19), 1, "FrontTextureTable[4][1]"},
        {"folding count 19 code 24", doors(2, 19, 24), 3, "Milchglas.bmp"},
        {"folding count 20 code 27", doors(2, 20, 27), 2, "Spiegel.bmp"},
        {"folding count 20 code 27", doors(2, 20, 27), 1, "FrontTextureTable[4][1]"},
        {"folding count 20 code 26", doors(2, 20, 26), 4, "Spiegel.bmp"},
        {"folding count 20 code 22", doors(2, 20, 22), 4, "Spiegel.bmp"},
        {"folding count 20 code 22", doors(2, 20, 22), 3, "Spiegel.bmp"},
        {"folding count 20 code 22", doors(2, 20, 22), 2, "FrontTextureTable[4][1]"},
        {"folding count 22 code 26", doors(6, 22, 26), 2, "Milchglas.bmp"},
        {"folding count 22 code 26", doors(6, 22, 26), 1, "FrontTextureTable[4][1]"},
        {"kind 5 count 22 code 24", doors(5, 22, 24), 3, "Milchglas.bmp"},
        {"kind 7 count 23 code 18", doors(7, 23, 18), 7, "Spiegel.bmp"},
        {"kind 7 count 23 code 18", doors(7, 23, 18), 8, "FrontTextureTable[4][1]"},
        {"folding count 23 code 16", doors(2, 23, 16), 6, "Spiegel.bmp"},
        {"folding count 23 code 25", doors(2, 23, 25), 5, "Milchglas.bmp"},
        // Sliding doors and unknown kinds keep their decor.
        {"sliding count 21 code 15", doors(3, 21, 15), 1, "FrontTextureTable[4][1]"},
        {"kind 8 count 21 code 15", doors(8, 21, 15), 1, "FrontTextureTable[4][1]"},
    };
    ExpectDoors(std::begin(cases), std::end(cases));
}

// Stands outside the fixture because it controls the state of the tables itself.
TEST(BuilderLookupsCleared, ClearedTablesGiveNoTexture) {
    // Filling first is what gives the test its point: without it, the look-ups would come back
    // empty even if clearing did nothing.
    test::FillTextureTablesForTest();
    // The tables also stay cleared when the test ends, so it leaves no test ids behind for
    // whatever runs next.
    TextureTablesClear();
    // The same codes give Spiegel.bmp on door 2 while the tables are filled, as the series 38
    // cases show. An empty result here therefore comes from the clearing and not from a row
    // without a front. It also covers a texture that stands alone and is not an entry of a colour
    // or front table.
    const auto row = MakeRow({.S = 38, .B = 145, .AF = 7, .F = 4, .Fr = 192, .TA = 12});
    EXPECT_FALSE(GetFrontTextur(row, 2));
    // Kind 1 resolves to a colour table entry, so this checks another table than the door front
    // above.
    EXPECT_FALSE(GetTeilMaterial(row, 1));
    TDataZubArrayEntry zub;
    // Name 215 takes its picture whatever the description, so description and width can stay
    // unset. With filled tables, colour 8 would give the box picture with index 8.
    zub.SetZubehoername(215);
    zub.SetFarbe(8);
    EXPECT_FALSE(GetZubehoerTextur(zub));
}

}  // namespace
}  // namespace kv
