// The shared builder look-ups: raster heights, part materials, accessory pictures and door fronts,
// read against texture tables whose ids name their table and index.
#include "mesh/lookups/builder_lookups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "mesh/lookups/texture_tables.h"
#include "support/catalogue_fixture.h"
#include "support/texture_fixture.h"

namespace kv {
namespace {

using test::TextureName;

// An article row from the fields of its source line, with changes.
TDataElementArrayEntry Row(std::string_view fields, const test::Fields& changes = {}) {
    // The fields are space-separated Name=number pairs, and the changes are further pairs applied
    // on top of them. Callers count on a change replacing a field of the same name: the series 38
    // cases pass a base holding TuerenAnzahl=12 with a change to 20, and expect the textures that
    // belong to 20. The template argument picks the row type, which is why the accessory tests
    // call the same helper directly with TDataZubArrayEntry.
    return test::CatalogueRow<TDataElementArrayEntry>(fields, changes);
}

// Codes beyond the catalogue's, as a damaged file may hold them: the source format refuses them, so the
// row's own setters put them in.
TDataElementArrayEntry WithFarbe(TDataElementArrayEntry row, int farbe) {
    // The cast keeps the low eight bits, so farbe has to lie in 0..255. The codes used here, 100
    // and 200, fit. A value such as 256 would arrive as 0 and test an ordinary colour instead of
    // one beyond the catalogue. The row is a by-value copy, so the helper can wrap a temporary
    // from Row inside a case table and hand the changed copy back.
    row.SetFarbe(static_cast<std::uint8_t>(farbe));
    return row;
}
TDataElementArrayEntry WithFront(TDataElementArrayEntry row, int front) {
    // Front is set through sixteen bits because the cases need codes above 255. Cut to eight bits,
    // 300 would become 44 and 259 would become 3, and the cases that expect "none" for a code
    // beyond the table would be asking about small codes instead.
    row.SetFront(static_cast<std::uint16_t>(front));
    return row;
}

// GoogleTest builds a new fixture object for each TEST_F, so the tables object is constructed
// before a test body starts and destroyed after it ends. Tests that compare texture names derive
// from this class, since names such as ColourTextureTable[2] exist while the tables are filled.
// The raster and sub-kind tests compare plain numbers and booleans and use TEST without it.
class BuilderLookups : public ::testing::Test {
    // Held for its lifetime alone. It is private, so the test bodies, which GoogleTest turns into
    // derived classes, cannot reach it and have no need to.
    test::TextureTablesScope tables_;
};

// ---- Raster heights ----------------------------------------------------------------------------

TEST(BuilderLookupsRaster, HeightsByNominalHeight) {
    // One look-up with its result: n is the position counted from 1, hoeheN the nominal height,
    // and expected the raster height, with 0 meaning that the height has no raster.
    struct Case {
        int n, hoeheN, expected;
    };
    // The rows fall into families with their own top value and step. Height 210 gives 1496, 1496,
    // 1174 and 852 for positions 1 to 4, so it drops by 322 from position 2 on. The family of 221,
    // 226, 230, 234 and 240 drops by 242 from position 1 on: 1848, 1606, 1364, 1122. Heights 222
    // and 236 repeat their top value for position 2 as well, then drop by 222 and 242.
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
    for (const Case& c : cases) {
        // The trace belongs to the scope of one loop pass, so a failure reports the position and
        // height of its own case. Without it a failure would show just the two numbers that
        // differ, as all cases share one check.
        SCOPED_TRACE("n " + std::to_string(c.n) + ", height " + std::to_string(c.hoeheN));
        // EXPECT_EQ lets the loop go on after a mismatch, so one run shows each wrong case. The
        // zero cases pin exact matching: 225 lies between the known heights 221 and 226 and still
        // gives 0, so a look-up by range or by nearest height would fail here. 2210 gives 0 too,
        // although it starts with the digits of 221.
        EXPECT_EQ(GetRasterHoehe(c.n, c.hoeheN), c.expected);
    }
}

// ---- Part materials ----------------------------------------------------------------------------

TEST_F(BuilderLookups, PartMaterialsBySeriesAndKind) {
    struct Case {
        const char* what;
        // Where a case has to show which colour field was read, its fields carry different
        // numbers. With Aussenfarbe=2, Farbe=4 and Farbe3=5, an expected index of 2 can come from
        // Aussenfarbe alone and 5 from Farbe3 alone. Keep the numbers apart when adding cases, or
        // a look-up reading the wrong field would still pass. Equal numbers are used on purpose
        // where the rule compares Aussenfarbe with Farbe3.
        TDataElementArrayEntry row;
        // Signed, so that -1 can be passed. Kinds lean on one another, so a change to one rule can
        // move results elsewhere: 2 follows 0, 6 and 17 follow 1, and kinds 4, 5 and 20 fall back
        // to kind 1 for some rows. Kind 9 hands descriptions such as 99 and 7 on to kind 10.
        int kind;
        // The full name of the texture, table included, because the same index exists in several
        // tables. Kind 10 shows why this matters: most of its cases expect ColourTextureTableSk or
        // FrontTextureTableSk, while the series 59 outer drawer expects index 7 of the plain
        // ColourTextureTable. The text "none" is what a case expects when no texture is found.
        const char* expected;
    };
    // Kind 1 in an ordinary series shows how the rows work in pairs. Series 10 with Farbe=2,
    // Aussenfarbe=3 and Farbe3=4 has differing outer and third colours, so the result is index 3,
    // the carcass. With Farbe3=3 the two agree and the main colour, index 2, stays. With Farbe=5
    // the comparison plays no part: Aussenfarbe=3 and Farbe3=4 still differ, yet index 5 comes
    // back.
    const Case cases[] = {
        {"back panel series 66: carcass colour", Row("Modellreihe=66 Aussenfarbe=2 Farbe=4 Farbe3=5"), 0,
         "ColourTextureTable[2]"},
        {"back panel other series: third colour", Row("Modellreihe=10 Aussenfarbe=2 Farbe=4 Farbe3=5"), 0,
         "ColourTextureTable[5]"},
        {"kind 2 like kind 0", Row("Modellreihe=66 Aussenfarbe=2 Farbe3=5"), 2, "ColourTextureTable[2]"},
        {"kind 21 has no rule", Row("Modellreihe=10 Farbe=4"), 21, "none"},
        {"kind 25 has no rule", Row("Modellreihe=10 Farbe=4"), 25, "none"},
        {"negative kind", Row("Modellreihe=10 Farbe=4"), -1, "none"},
        // Kind 1 and the kinds that share its rule.
        {"Palvo group, Sonoma pair: main colour", Row("Modellreihe=5 Aussenfarbe=11 Farbe=4 Farbe3=11"), 1,
         "ColourTextureTable[4]"},
        {"Palvo group otherwise carcass", Row("Modellreihe=5 Aussenfarbe=2 Farbe=4 Farbe3=11"), 1,
         "ColourTextureTable[2]"},
        {"series 77 in the Palvo group", Row("Modellreihe=77 Aussenfarbe=2 Farbe=4 Farbe3=5"), 1,
         "ColourTextureTable[2]"},
        {"high-gloss series, gloss colour: carcass", Row("Modellreihe=33 Aussenfarbe=7 Farbe=41"), 1,
         "ColourTextureTable[7]"},
        {"high-gloss series, colour 62", Row("Modellreihe=76 Aussenfarbe=7 Farbe=62"), 1,
         "ColourTextureTable[7]"},
        {"high-gloss series, colour 40: main", Row("Modellreihe=33 Aussenfarbe=7 Farbe=40"), 1,
         "ColourTextureTable[40]"},
        {"series 74: carcass", Row("Modellreihe=74 Aussenfarbe=7 Farbe=4"), 1, "ColourTextureTable[7]"},
        {"other series: main colour", Row("Modellreihe=10 Aussenfarbe=3 Farbe=5 Farbe3=4"), 1,
         "ColourTextureTable[5]"},
        {"other series, white front, carcass differs", Row("Modellreihe=10 Aussenfarbe=3 Farbe=2 Farbe3=4"),
         1, "ColourTextureTable[3]"},
        {"other series, white front, carcass same", Row("Modellreihe=10 Aussenfarbe=3 Farbe=2 Farbe3=3"), 1,
         "ColourTextureTable[2]"},
        {"kind 6 like kind 1", Row("Modellreihe=74 Aussenfarbe=7 Farbe=4"), 6, "ColourTextureTable[7]"},
        {"kind 17 like kind 1", Row("Modellreihe=10 Aussenfarbe=3 Farbe=2 Farbe3=4"), 17,
         "ColourTextureTable[3]"},
        {"colour code beyond the catalogue's", WithFarbe(Row("Modellreihe=10"), 200), 1, "none"},
        // Kind 3.
        {"kind 3, Ambrix: main colour", Row("Modellreihe=65 Aussenfarbe=3 Farbe=2 Farbe3=4"), 3,
         "ColourTextureTable[2]"},
        {"kind 3, other: white front rule", Row("Modellreihe=10 Aussenfarbe=3 Farbe=2 Farbe3=4"), 3,
         "ColourTextureTable[3]"},
        // Kind 4.
        {"kind 4, glass 211", Row("Modellreihe=33 Beschreibung=211"), 4, "glas_basalt_sk.bmp"},
        {"kind 4, glass 215", Row("Modellreihe=75 Beschreibung=215"), 4, "glas_basalt_sk.bmp"},
        {"kind 4, glass 216", Row("Modellreihe=34 Beschreibung=216"), 4, "glas_schwarz_sk.bmp"},
        {"kind 4, glass 213", Row("Modellreihe=67 Beschreibung=213"), 4, "glas_kristallweiss_sk.bmp"},
        {"kind 4, no glass: carcass", Row("Modellreihe=33 Beschreibung=100 Aussenfarbe=7 Farbe=4"), 4,
         "ColourTextureTable[7]"},
        {"kind 4, other series: kind 1", Row("Modellreihe=10 Beschreibung=211 Aussenfarbe=7 Farbe=4"), 4,
         "ColourTextureTable[4]"},
        // Kind 5.
        {"kind 5, type 68 of series 29: aluminium",
         Row("Modellreihe=29 Artikelname=68 Aussenfarbe=7 Farbe=4"), 5, "ColourTextureTable[3]"},
        {"kind 5, type 68 elsewhere: kind 1", Row("Modellreihe=31 Artikelname=68 Aussenfarbe=7 Farbe=4"), 5,
         "ColourTextureTable[4]"},
        {"kind 5, series 30 other type: kind 1", Row("Modellreihe=30 Artikelname=67 Aussenfarbe=7 Farbe=4"),
         5, "ColourTextureTable[7]"},
        // Kinds 7, 8, 11.
        {"kind 7: third colour", Row("Modellreihe=66 Aussenfarbe=2 Farbe3=5"), 7, "ColourTextureTable[5]"},
        {"kind 8: third colour", Row("Modellreihe=10 Farbe3=6"), 8, "ColourTextureTable[6]"},
        {"kind 11: third colour", Row("Modellreihe=10 Farbe3=7"), 11, "ColourTextureTable[7]"},
        // Kind 9.
        {"kind 9, frosted", Row("Modellreihe=10 Beschreibung=1"), 9, "milchglas_sk.bmp"},
        {"kind 9, glass 105", Row("Modellreihe=10 Beschreibung=2 Front=105"), 9, "GlassDoorTextures[0]"},
        {"kind 9, glass 113", Row("Modellreihe=10 Beschreibung=2 Front=113"), 9, "GlassDoorTextures[1]"},
        {"kind 9, glass 120", Row("Modellreihe=10 Beschreibung=2 Front=120"), 9, "GlassDoorTextures[3]"},
        {"kind 9, glass 128", Row("Modellreihe=10 Beschreibung=2 Front=128"), 9, "GlassDoorTextures[2]"},
        {"kind 9, glass 194", Row("Modellreihe=10 Beschreibung=2 Front=194"), 9, "GlassDoorTextures[4]"},
        {"kind 9, glass other front", Row("Modellreihe=10 Beschreibung=2 Farbe=5 Front=106"), 9,
         "ColourTextureTableSk[5]"},
        {"kind 9, description 61", Row("Modellreihe=10 Beschreibung=61 Farbe=28"), 9,
         "ColourTextureTableSk[28]"},
        {"kind 9, description 94", Row("Modellreihe=10 Beschreibung=94 Farbe=5"), 9,
         "ColourTextureTableSk[5]"},
        {"kind 9, description 99: kind 10", Row("Modellreihe=10 Beschreibung=99 Front=84"), 9,
         "FrontTextureTableSk[84]"},
        {"kind 9, other: kind 10", Row("Modellreihe=22 Beschreibung=7 Front=84"), 9,
         "FrontTextureTableSk[84]"},
        // Kind 10.
        {"kind 10, description 69", Row("Modellreihe=22 Beschreibung=69 Farbe=46 Front=84"), 10,
         "ColourTextureTableSk[46]"},
        {"kind 10, description 99", Row("Modellreihe=10 Beschreibung=99 Farbe=5 Front=84"), 10,
         "FrontTextureTableSk[84]"},
        {"kind 10, series 14 glass drawer", Row("Modellreihe=14 Farbe=5 Front=84 Schubkasten=2"), 10,
         "FrontTextureTableSk[84]"},
        {"kind 10, series 59 glass drawer", Row("Modellreihe=59 Farbe=5 Front=192 Schubkasten=10"), 10,
         "FrontTextureTableSk[192]"},
        {"kind 10, series 14 other front", Row("Modellreihe=14 Farbe=5 Front=85 Schubkasten=2"), 10,
         "ColourTextureTableSk[5]"},
        {"kind 10, series 59 outer drawer", Row("Modellreihe=59 Aussenfarbe=7 Farbe=5 Schubkasten=9"), 10,
         "ColourTextureTable[7]"},
        {"kind 10, series 22", Row("Modellreihe=22 Farbe=5 Front=50"), 10, "FrontTextureTableSk[50]"},
        {"kind 10, series 24 white front", Row("Modellreihe=24 Farbe=5 Front=66"), 10,
         "ColourTextureTableSk[2]"},
        {"kind 10, series 30 Sonoma front", Row("Modellreihe=30 Farbe=5 Front=186"), 10,
         "ColourTextureTableSk[11]"},
        {"kind 10, series 27 outer front", Row("Modellreihe=27 Aussenfarbe=7 Farbe=5 Front=136"), 10,
         "ColourTextureTableSk[7]"},
        {"kind 10, series 24 other front", Row("Modellreihe=24 Aussenfarbe=7 Farbe=5 Front=50"), 10,
         "ColourTextureTableSk[5]"},
        {"kind 10, series 61", Row("Modellreihe=61 Aussenfarbe=7 Farbe=5"), 10, "ColourTextureTableSk[7]"},
        {"kind 10, series 66 sk front", Row("Modellreihe=66 Farbe=5 Front=216"), 10,
         "FrontTextureTableSk[216]"},
        {"kind 10, series 66 other front", Row("Modellreihe=66 Farbe=5 Front=217"), 10,
         "ColourTextureTableSk[5]"},
        {"kind 10, series 63 front 241", Row("Modellreihe=63 Farbe=5 Front=241"), 10,
         "FrontTextureTableSk[241]"},
        {"kind 10, series 63 front 248", Row("Modellreihe=63 Farbe=5 Front=248"), 10,
         "ColourTextureTableSk[5]"},
        {"kind 10, other series", Row("Modellreihe=10 Farbe=5 Front=84"), 10, "ColourTextureTableSk[5]"},
        {"kind 10, front code beyond the table", WithFront(Row("Modellreihe=22 Farbe=5"), 300), 10, "none"},
        // Kind 12.
        {"kind 12, Palvo maple pair", Row("Modellreihe=5 Aussenfarbe=1 Farbe=4 Farbe3=1"), 12,
         "ColourTextureTable[4]"},
        {"kind 12, Palvo Sonoma pair", Row("Modellreihe=57 Aussenfarbe=11 Farbe=4 Farbe3=11"), 12,
         "ColourTextureTable[4]"},
        {"kind 12, Palvo mixed", Row("Modellreihe=5 Aussenfarbe=1 Farbe=4 Farbe3=11"), 12,
         "ColourTextureTable[1]"},
        {"kind 12, other series", Row("Modellreihe=10 Aussenfarbe=1 Farbe=4"), 12, "ColourTextureTable[4]"},
        // Kinds 13..16.
        {"insert, listed front", Row("Modellreihe=38 Beschreibung=146 Front=84"), 13,
         "FrontTextureTableBb[84]"},
        {"insert, front 168", Row("Modellreihe=77 Beschreibung=289 Front=168"), 16,
         "FrontTextureTableBb[168]"},
        {"insert, unlisted front", Row("Modellreihe=38 Beschreibung=146 Front=85"), 13, "none"},
        {"insert, mirror code", Row("Modellreihe=64 Beschreibung=147 Front=85 Spiegel=13"), 14,
         "FrontTextureTableBb[192]"},
        {"insert, mirror code 67", Row("Modellreihe=69 Beschreibung=146 Front=84 Spiegel=67"), 15,
         "FrontTextureTableBb[207]"},
        {"insert, other description", Row("Modellreihe=38 Beschreibung=148 Front=84"), 13, "none"},
        {"insert, series 43 front 201", Row("Modellreihe=43 Farbe=26 Front=201"), 13,
         "DrawerPictureTables[sk1s][26]"},
        {"insert, series 43 other front", Row("Modellreihe=43 Farbe=26 Front=200"), 13, "none"},
        {"sliding panel 160", Row("Modellreihe=56 Beschreibung=160 TuerenArt=3"), 13,
         "FrontTextureTableBb[2]"},
        {"sliding panel 166", Row("Modellreihe=56 Beschreibung=166 TuerenArt=3"), 14,
         "FrontTextureTableBb[127]"},
        {"sliding panel 172", Row("Modellreihe=56 Beschreibung=172 TuerenArt=3"), 15,
         "FrontTextureTableBb[192]"},
        {"sliding panel 173", Row("Modellreihe=56 Beschreibung=173 TuerenArt=3"), 16,
         "FrontTextureTableBb[202]"},
        {"sliding panel 178", Row("Modellreihe=56 Beschreibung=178 TuerenArt=3"), 13,
         "FrontTextureTableBb[207]"},
        {"sliding panel 179", Row("Modellreihe=56 Beschreibung=179 TuerenArt=3"), 13, "none"},
        {"series 56 swing doors", Row("Modellreihe=56 Beschreibung=160 TuerenArt=1"), 13, "none"},
        {"series 63", Row("Modellreihe=63 Beschreibung=146 Front=84"), 13, "none"},
        // Kinds 18..20.
        {"kind 18, other type", Row("Modellreihe=10 Artikelname=19 Aussenfarbe=3 Farbe=5"), 18, "none"},
        {"kind 18, white, maple pair", Row("Modellreihe=10 Artikelname=20 Aussenfarbe=1 Farbe=2 Farbe3=1"),
         18, "ColourTextureTable[2]"},
        {"kind 18, white, mixed", Row("Modellreihe=10 Artikelname=20 Aussenfarbe=3 Farbe=2 Farbe3=4"), 18,
         "ColourTextureTable[3]"},
        {"kind 18, other colour", Row("Modellreihe=10 Artikelname=20 Aussenfarbe=3 Farbe=5 Farbe3=3"), 18,
         "ColourTextureTable[3]"},
        {"kind 19, type 38", Row("Modellreihe=10 Artikelname=38 Farbe=5 Front=157"), 19,
         "FrontTextureTable[0][157]"},
        {"kind 19, type 43", Row("Modellreihe=10 Artikelname=43 Farbe=5 Front=157"), 19,
         "ColourTextureTable[5]"},
        {"kind 19, type 39", Row("Modellreihe=10 Artikelname=39 Farbe=5"), 19, "none"},
        {"kind 20, type 41", Row("Modellreihe=10 Artikelname=41 Farbe=5 Front=84"), 20,
         "FrontTextureTable[0][84]"},
        {"kind 20, type 42: kind 1", Row("Modellreihe=74 Artikelname=42 Aussenfarbe=7 Farbe=5"), 20,
         "ColourTextureTable[7]"},
        {"kind 20, type 44", Row("Modellreihe=10 Artikelname=44 Farbe=5"), 20, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kinds 12 and 18 look alike but choose differently. Kind 12 in the Palvo group takes
        // Farbe when Aussenfarbe and Farbe3 are both 1 or both 11, and Aussenfarbe for the mix of
        // 1 and 11. Kind 18 starts from Aussenfarbe and takes Farbe in the white case with the 1
        // and 1 pair: Farbe=2 gives index 2 there, while Farbe=5 with the pair 3 and 3 gives index
        // 3.
        EXPECT_EQ(TextureName(GetTeilMaterial(c.row, c.kind)), c.expected);
    }
}

// ---- Accessory pictures ------------------------------------------------------------------------

TEST_F(BuilderLookups, AccessoryPicturesByNameDescriptionAndWidth) {
    struct Case {
        // The description is an int because its codes run past ASCII. Most are written as
        // characters, so 'M' is 77 and '{' is 123, but 129 and 138 have to be plain numbers. A
        // char could not hold them portably, since it may be signed.
        int name, description, width, colour;
        const char* expected;
    };
    // Width decides for names 38 and 178, and it also decides whether a description is known: 'n'
    // gives no picture at 50 and sk1b at 100. The sets 94, 95 and 151 go by description instead,
    // so 94 with '2' takes the wide sk2b at a width of 50. A description counts only together with
    // its name, as 'n' under 151 and 'M' under 94 give nothing. The last case has a known name,
    // description and width, and fails on colour 100 alone.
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
    for (const Case& c : cases) {
        // The description is printed as a number, so a failure of the 'M' cases reads "description
        // 77". The colour is left out of the trace, but it shows up as the last index of the
        // expected picture name.
        SCOPED_TRACE("name " + std::to_string(c.name) + ", description " + std::to_string(c.description) +
                     ", width " + std::to_string(c.width));
        // The field text is empty, so the three listed pairs are the whole input. The entry is
        // built anew on each pass, which keeps a colour or width from one case out of the next.
        auto zub = test::CatalogueRow<TDataZubArrayEntry>(
            "", {{"Zubehoername", c.name}, {"Beschreibung", c.description}, {"BreiteN", c.width}});
        zub.SetFarbe(static_cast<std::uint8_t>(c.colour));  // the cases hold colours beyond the catalogue's
        EXPECT_EQ(TextureName(GetZubehoerTextur(zub)), c.expected);
    }
}

// ---- Second sub-kind ---------------------------------------------------------------------------

TEST(BuilderLookupsBauart, SecondSubKindUnlessHeightStep4) {
    struct Case {
        int ausfuehrung, hoehenstufe;
        bool expected;
    };
    // The first four pairs and {2, 4} show that sub-kind 2 passes at steps 0, 1, 3 and 5 and fails
    // at 4. The neighbours 1 and 3 fail at ordinary steps, so a test for "at least 2" or "at most
    // 2" would be caught. {0, 4} has both conditions wrong and must be false, which a check that
    // merely compared the two conditions with each other would miss.
    const Case cases[] = {{2, 0, true},  {2, 1, true},  {2, 3, true},  {2, 5, true},
                          {2, 4, false}, {1, 0, false}, {3, 1, false}, {0, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sub-kind " + std::to_string(c.ausfuehrung) + ", step " + std::to_string(c.hoehenstufe));
        // The sub-kind goes in through the field list and the step through the setter below,
        // because the list is read in the source format and one of the steps does not fit there.
        auto row = Row("", {{"Ausfuehrung", c.ausfuehrung}});
        row.SetHoehenstufe(static_cast<std::uint8_t>(c.hoehenstufe));  // 5 lies beyond the source format
        EXPECT_EQ(IsAusfuehrung2NotStep4(row), c.expected);
        // Both functions are held to the same expected value, so they have to stay equivalent. A
        // change to the rule in one of them fails here until the other follows.
        EXPECT_EQ(IstBauartZwei(row), c.expected);
    }
}

// ---- Door fronts -------------------------------------------------------------------------------

struct DoorCase {
    // Used in the failure trace and nowhere else. Several cases may share a label as long as their
    // door numbers differ, because the trace prints both.
    const char* what;
    // Stored by value, so the rows made by Row, WithFront or a local lambda live as long as the
    // case array that holds them.
    TDataElementArrayEntry row;
    // Doors are counted from 1. Some cases go past the last door that a rule covers, to show what
    // such a door falls back to.
    int door;
    const char* expected;
};

// Takes a half-open pointer range because each test has its own array length. An empty range
// checks nothing. Failures from each door test are reported at the one comparison in this
// function, so the trace with label and door number is what leads back to the case. Texture names
// are compared, so two tables holding the same picture still count as different results.
void ExpectDoors(const DoorCase* begin, const DoorCase* end) {
    for (const DoorCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->what) + ", door " + std::to_string(c->door));
        EXPECT_EQ(TextureName(GetFrontTextur(c->row, c->door)), c->expected);
    }
}

TEST_F(BuilderLookups, DoorFrontsBySeries) {
    // In FrontTextureTable[a][b] the first index is the colour and the second the front. With
    // Farbe=4 and Front=50, the result [4][50] means the front's own decor in the article colour,
    // [4][1] the plain decor in that colour, and [0][50] a decor that ignores the colour.
    // ColourTextureTable[4] is the bare colour. Because 4, 50 and 1 differ, each name tells which
    // rule answered. A first index of 7 comes from Aussenfarbe, as in the Palvo case.
    const DoorCase cases[] = {
        {"Palvo family", Row("Modellreihe=5 Aussenfarbe=7 Farbe=3 Front=50"), 2, "FrontTextureTable[7][1]"},
        // Series 1 and 13: swing doors of count 12 only.
        {"series 1 styled front", Row("Modellreihe=1 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][50]"},
        {"series 1 front 95 plain", Row("Modellreihe=1 Farbe=4 Front=95 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 127 plain", Row("Modellreihe=13 Farbe=4 Front=127 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 162 styled", Row("Modellreihe=1 Farbe=4 Front=162 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][162]"},
        {"series 1 front 165 plain", Row("Modellreihe=1 Farbe=4 Front=165 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 168 styled", Row("Modellreihe=1 Farbe=4 Front=168 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][168]"},
        {"series 1 front 180 plain", Row("Modellreihe=1 Farbe=4 Front=180 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][1]"},
        {"series 1 front 200 styled", Row("Modellreihe=1 Farbe=4 Front=200 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[4][200]"},
        {"series 1 door count 19", Row("Modellreihe=1 Farbe=4 Front=50 TuerenAnzahl=19 TuerenArt=1"), 1,
         "none"},
        {"series 1 description 3 is a swing door",
         Row("Modellreihe=1 Beschreibung=3 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=2"), 1,
         "FrontTextureTable[4][50]"},
        {"series 13 folding door",
         Row("Modellreihe=13 Beschreibung=5 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=2"), 1, "none"},
        {"series 1 mirror, handle 2",
         Row("Modellreihe=1 Farbe=4 Front=1 TuerenAnzahl=12 TuerenArt=1 Spiegel=13 Griff=2"), 3,
         "Spiegel.bmp"},
        {"series 1 mirror, handle 5",
         Row("Modellreihe=1 Farbe=4 Front=1 TuerenAnzahl=12 TuerenArt=1 Spiegel=13 Griff=5"), 3, "none"},
        {"series 1 mirror, front 178",
         Row("Modellreihe=1 Farbe=4 Front=178 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 3, "Spiegel.bmp"},
        {"series 1 mirror, front 199",
         Row("Modellreihe=1 Farbe=4 Front=199 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 3,
         "FrontTextureTable[4][134]"},
        {"series 1 mirror, other front",
         Row("Modellreihe=1 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 3, "none"},
        {"series 1 other mirror code",
         Row("Modellreihe=1 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1 Spiegel=12"), 3, "none"},
        // Series 14, 17, 20, 58, 59.
        {"series 14 styled", Row("Modellreihe=14 Farbe=4 Front=84 TuerenAnzahl=15 TuerenArt=1"), 1,
         "FrontTextureTable[4][84]"},
        {"series 59 front 199", Row("Modellreihe=59 Farbe=4 Front=199 TuerenAnzahl=15 TuerenArt=1"), 1,
         "Spiegel.bmp"},
        {"series 14 front 199", Row("Modellreihe=14 Farbe=4 Front=199 TuerenAnzahl=15 TuerenArt=1"), 1,
         "FrontTextureTable[4][199]"},
        {"series 20 description 4", Row("Modellreihe=20 Beschreibung=4 Farbe=4 Front=84 TuerenAnzahl=16"), 1,
         "FrontTextureTable[4][84]"},
        {"series 17 door count 19", Row("Modellreihe=17 Farbe=4 Front=84 TuerenAnzahl=19 TuerenArt=1"), 1,
         "none"},
        {"series 14 mirror, front 180",
         Row("Modellreihe=14 Farbe=4 Front=180 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1, "Spiegel.bmp"},
        {"series 58 mirror, front 199",
         Row("Modellreihe=58 Farbe=4 Front=199 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1,
         "FrontTextureTable[4][134]"},
        {"series 59 mirror, front 199",
         Row("Modellreihe=59 Farbe=4 Front=199 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1, "Spiegel.bmp"},
        {"series 14 mirror, front 178",
         Row("Modellreihe=14 Farbe=4 Front=178 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1, "Spiegel.bmp"},
        {"series 17 mirror, front 178",
         Row("Modellreihe=17 Farbe=4 Front=178 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1,
         "FrontTextureTable[4][0]"},
        {"series 17 mirror, front 1",
         Row("Modellreihe=17 Farbe=4 Front=1 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1,
         "FrontTextureTable[4][0]"},
        {"series 17 mirror, other front",
         Row("Modellreihe=17 Farbe=4 Front=50 TuerenAnzahl=15 TuerenArt=1 Spiegel=13"), 1, "none"},
        // Series 7, 24..28, 63.
        {"type 18, no mirror", Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=12"), 1,
         "FrontTextureTable[4][50]"},
        {"type 18, count 3 code 12",
         Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=3 Spiegel=12"), 2, "Spiegel.bmp"},
        {"type 18, count 12 code 12 door 1",
         Row("Modellreihe=24 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=12 Spiegel=12"), 1,
         "FrontTextureTable[4][50]"},
        {"type 18, count 12 code 12 door 2",
         Row("Modellreihe=24 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=12 Spiegel=12"), 2, "Spiegel.bmp"},
        {"type 130, count 19 code 14",
         Row("Modellreihe=63 Artikelname=130 Farbe=4 Front=50 TuerenAnzahl=19 Spiegel=14"), 3, "Spiegel.bmp"},
        {"type 18, count 20 code 13 door 1",
         Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=20 Spiegel=13"), 1,
         "FrontTextureTable[4][50]"},
        {"type 18, count 20 code 13 door 3",
         Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=20 Spiegel=13"), 3, "Spiegel.bmp"},
        {"type 28, count 21 code 12 door 3",
         Row("Modellreihe=7 Artikelname=28 Farbe=4 Front=50 TuerenAnzahl=21 Spiegel=12"), 3, "Spiegel.bmp"},
        {"type 28, count 21 code 12 door 2",
         Row("Modellreihe=7 Artikelname=28 Farbe=4 Front=50 TuerenAnzahl=21 Spiegel=12"), 2,
         "FrontTextureTable[4][50]"},
        {"type 29, count 22 code 13 door 4",
         Row("Modellreihe=7 Artikelname=29 Farbe=4 Front=50 TuerenAnzahl=22 Spiegel=13"), 4, "Spiegel.bmp"},
        {"type 29, count 22 code 17 door 1",
         Row("Modellreihe=7 Artikelname=29 Farbe=4 Front=50 TuerenAnzahl=22 Spiegel=17"), 1, "Spiegel.bmp"},
        {"type 18, mirror handle",
         Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=20 Spiegel=12 Griff=13"), 1,
         "Spiegel.bmp"},
        {"type 18, mirror handle count 19",
         Row("Modellreihe=7 Artikelname=18 Farbe=4 Front=50 TuerenAnzahl=19 Spiegel=12 Griff=13"), 1,
         "FrontTextureTable[4][50]"},
        {"type 13, front 84", Row("Modellreihe=24 Artikelname=13 Farbe=4 Front=84"), 1,
         "FrontTextureTable[0][84]"},
        {"type 13, front 171", Row("Modellreihe=24 Artikelname=13 Farbe=4 Front=171"), 1,
         "FrontTextureTable[0][171]"},
        {"type 114, front 243", Row("Modellreihe=63 Artikelname=114 Farbe=4 Front=243"), 1,
         "FrontTextureTable[4][243]"},
        {"type 13, front 170", Row("Modellreihe=24 Artikelname=13 Farbe=4 Front=170"), 1,
         "FrontTextureTable[4][1]"},
        {"type 13, front 50", Row("Modellreihe=24 Artikelname=13 Farbe=4 Front=50"), 1,
         "FrontTextureTable[4][1]"},
        {"other type", Row("Modellreihe=63 Artikelname=50 Farbe=4 Front=84"), 1, "FrontTextureTable[4][1]"},
        // Series 21, 22, 29, 31, 37.
        {"series 21 plain", Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=19"), 1,
         "FrontTextureTable[0][84]"},
        {"series 21 count 3 code 12", Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=3 Spiegel=12"), 2,
         "Spiegel.bmp"},
        {"series 21 count 12 code 13", Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=12 Spiegel=13"), 3,
         "Spiegel.bmp"},
        {"series 21 count 19 code 12 door 2",
         Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=19 Spiegel=12"), 2, "Spiegel.bmp"},
        {"series 21 count 19 code 12 door 1",
         Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=19 Spiegel=12"), 1, "FrontTextureTable[0][84]"},
        {"series 21 count 20 code 13 door 3",
         Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=20 Spiegel=13"), 3, "Spiegel.bmp"},
        {"series 21 count 20 code 13 door 4",
         Row("Modellreihe=21 Farbe=4 Front=84 TuerenAnzahl=20 Spiegel=13"), 4, "FrontTextureTable[0][84]"},
        {"series 22", Row("Modellreihe=22 Farbe=4 Front=50"), 1, "FrontTextureTable[0][50]"},
        {"series 29", Row("Modellreihe=29 Farbe=4 Front=50"), 1, "ColourTextureTable[4]"},
        {"series 31 gloss colour", Row("Modellreihe=31 Farbe=41 Front=50"), 1, "ColourTextureTable[41]"},
        {"series 31 colour 40", Row("Modellreihe=73 Farbe=40 Front=50"), 1, "FrontTextureTable[40][1]"},
        {"series 37 front 168", Row("Modellreihe=37 Farbe=4 Front=168"), 1, "FrontTextureTable[0][168]"},
        {"series 37 front 142", Row("Modellreihe=75 Farbe=4 Front=142"), 1, "FrontTextureTable[0][142]"},
        {"series 37 front 143", Row("Modellreihe=37 Farbe=4 Front=143"), 1, "FrontTextureTable[4][1]"},
        // Series 40..45, 47.., 50, 62.
        {"series 40 front 133", Row("Modellreihe=40 Aussenfarbe=7 Farbe=4 Front=133"), 1,
         "FrontTextureTable[7][133]"},
        {"series 45 front 139", Row("Modellreihe=45 Aussenfarbe=7 Farbe=44 Front=139"), 1,
         "FrontTextureTable[7][139]"},
        {"series 41 colour 44", Row("Modellreihe=41 Aussenfarbe=7 Farbe=44 Front=50"), 1,
         "ColourTextureTable[44]"},
        {"series 42 colour 46", Row("Modellreihe=42 Aussenfarbe=7 Farbe=46 Front=50"), 1,
         "ColourTextureTable[46]"},
        {"series 43 other", Row("Modellreihe=43 Aussenfarbe=7 Farbe=4 Front=50"), 1,
         "FrontTextureTable[4][1]"},
        {"series 47", Row("Modellreihe=47 Farbe=4 Front=50"), 1, "FrontTextureTable[4][50]"},
        {"series 70", Row("Modellreihe=70 Farbe=4 Front=50"), 1, "FrontTextureTable[4][50]"},
        {"series 50 front 160", Row("Modellreihe=50 Farbe=4 Front=160"), 1, "FrontTextureTable[0][160]"},
        {"series 62 front 198", Row("Modellreihe=62 Farbe=4 Front=198"), 1, "Spiegel.bmp"},
        {"series 50 other front", Row("Modellreihe=50 Farbe=4 Front=50"), 1, "none"},
        // Series 56 sliding doors.
        {"series 56 sliding, code 40",
         Row("Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=3 Spiegel=40"), 1,
         "PanelTextureTable[104]"},
        {"series 56 sliding, code 42",
         Row("Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=3 Spiegel=42"), 2,
         "PanelTextureTable[84]"},
        {"series 56 sliding, count 19 code 51",
         Row("Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=19 TuerenArt=3 Spiegel=51"), 3,
         "PanelTextureTable[146]"},
        {"series 56 sliding, no code", Row("Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=3"), 1,
         "FrontTextureTable[4][50]"},
        {"series 56 sliding, count 20",
         Row("Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=20 TuerenArt=3 Spiegel=40"), 1,
         "FrontTextureTable[4][1]"},
        // Series 64 and 77.
        {"series 64 type 127",
         Row("Modellreihe=64 Artikelname=127 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=19"), 3,
         "FrontTextureTable[7][50]"},
        {"series 64 type 129, count 12",
         Row("Modellreihe=64 Artikelname=129 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1"), 1,
         "FrontTextureTable[7][50]"},
        {"series 64 type 129, count 12",
         Row("Modellreihe=64 Artikelname=129 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1"), 2,
         "Spiegel.bmp"},
        {"series 64 type 129, count 12",
         Row("Modellreihe=64 Artikelname=129 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1"), 3,
         "ColourTextureTable[4]"},
        {"series 64 type 129, count 19",
         Row("Modellreihe=64 Artikelname=129 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=19 TuerenArt=1"), 1,
         "ColourTextureTable[4]"},
        {"series 64 type 129, count 19",
         Row("Modellreihe=64 Artikelname=129 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=19 TuerenArt=1"), 2,
         "ColourTextureTable[4]"},
        {"series 77 type 130, count 12",
         Row("Modellreihe=77 Artikelname=130 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12"), 2,
         "ColourTextureTable[7]"},
        {"series 77 type 132, count 12",
         Row("Modellreihe=77 Artikelname=132 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12"), 2,
         "FrontTextureTable[7][50]"},
        {"series 77 type 132, count 12",
         Row("Modellreihe=77 Artikelname=132 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12"), 3,
         "ColourTextureTable[4]"},
        {"series 64 other type",
         Row("Modellreihe=64 Artikelname=10 Aussenfarbe=7 Farbe=4 Front=50 TuerenAnzahl=12"), 1,
         "ColourTextureTable[4]"},
        // Every other series; codes outside the tables.
        {"other series", Row("Modellreihe=10 Farbe=4 Front=50"), 1, "FrontTextureTable[4][1]"},
        {"front code beyond the table", WithFront(Row("Modellreihe=22 Farbe=4"), 300), 1, "none"},
        {"front code 259", WithFront(Row("Modellreihe=47 Farbe=4"), 259), 1, "none"},
        {"colour code beyond the catalogue's", WithFarbe(Row("Modellreihe=10 Front=50"), 100), 1, "none"},
    };
    // The mirrored door depends on door count, code and door together. For type 18 with count 12
    // and code 12, door 1 keeps [4][50] and door 2 is a mirror; with count 20 and code 13, door 3
    // is a mirror and door 1 keeps its decor. Griff=13 adds another route: with count 20 and code
    // 12 it makes door 1 a mirror, while the same handle with count 19 does not. Check these cases
    // together when touching any of the three.
    ExpectDoors(std::begin(cases), std::end(cases));
}

// The first cases carry door count 12, swing doors and code 13. With those same values, element
// type 20 turns door 1 into Spiegel.bmp, so getting glass for type 7 proves that the glass result
// is not overwritten by the mirror rules. The case with front 50 shows that this holds without
// glass as well: it gives ColourTextureTable[4] and no mirror.
TEST_F(BuilderLookups, GlassDoorsOfSeries8And9IgnoreTheMirrorCode) {
    // The slots do not follow the order of the front codes: 106, 114, 121, 129 and 196 lead to
    // slots 0, 1, 3, 2 and 4. Doors also use other codes than part kind 9, which reaches the same
    // slots with 105, 113, 120, 128 and 194. The two lists must stay separate, since 106 is glass
    // on a door but falls back to the colour for kind 9.
    const DoorCase cases[] = {
        {"front 106",
         Row("Modellreihe=8 Artikelname=7 Farbe=4 Front=106 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 1,
         "GlassDoorTextures[0]"},
        {"front 106",
         Row("Modellreihe=8 Artikelname=7 Farbe=4 Front=106 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 2,
         "GlassDoorTextures[0]"},
        {"front 114",
         Row("Modellreihe=9 Artikelname=15 Farbe=4 Front=114 TuerenAnzahl=2 TuerenArt=1 Spiegel=12"), 1,
         "GlassDoorTextures[1]"},
        {"front 121", Row("Modellreihe=8 Artikelname=17 Farbe=4 Front=121"), 1, "GlassDoorTextures[3]"},
        {"front 129", Row("Modellreihe=8 Artikelname=114 Farbe=4 Front=129"), 1, "GlassDoorTextures[2]"},
        {"front 196",
         Row("Modellreihe=8 Artikelname=7 Farbe=4 Front=196 TuerenAnzahl=21 TuerenArt=2 Spiegel=15"), 1,
         "GlassDoorTextures[4]"},
        {"other front",
         Row("Modellreihe=8 Artikelname=7 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 1,
         "ColourTextureTable[4]"},
        // Other element types of these series get no decor, but the mirror rules still apply.
        {"other type",
         Row("Modellreihe=9 Artikelname=20 Farbe=4 Front=106 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 1,
         "Spiegel.bmp"},
        {"other type",
         Row("Modellreihe=9 Artikelname=20 Farbe=4 Front=106 TuerenAnzahl=12 TuerenArt=1 Spiegel=13"), 3,
         "none"},
    };
    ExpectDoors(std::begin(cases), std::end(cases));
    // Reads slot 0 straight from the table, with no look-up in between. This ties the name used in
    // the cases above to the slot itself, so a match for front 106 means that the look-up returned
    // that entry.
    EXPECT_EQ(TextureName(GlassDoorTextures[0]), "GlassDoorTextures[0]");
}

TEST_F(BuilderLookups, DoorFrontsOfSeries38ByDescription) {
    // Shared starting row: description 145, door count 12 and no mirror code or front. The colours
    // 7 and 4 differ, so a result shows whether Aussenfarbe or Farbe was used.
    const std::string_view base = "Modellreihe=38 Beschreibung=145 Aussenfarbe=7 Farbe=4 TuerenAnzahl=12";
    // The arguments are door count, front and mirror code, in that order. They are plain ints, so
    // swapped values would compile and quietly build another article. The description stays at
    // 145, the one whose result depends on door count, front and code in the cases below.
    auto with = [&](int ta, int fr, int sp) {
        return Row(base, {{"TuerenAnzahl", ta}, {"Front", fr}, {"Spiegel", sp}});
    };
    // Swaps the description and sets the front, while the door count stays at 12 and no mirror
    // code is given. The differences between these cases therefore come from description, front
    // and door number.
    auto described = [&](int b, int fr) { return Row(base, {{"Beschreibung", b}, {"Front", fr}}); };
    // Door counts 12 and 20 have separate front lists for the doors between the outer ones. Under
    // 12, the smooth fronts 8, 15 and 20 lead to colours 16, 9 and 24, and front 18 keeps [4][1].
    // Under 20, front 18 leads to colour 19. Front 135 is a glass overlay under 12 and keeps the
    // plain decor under 20. Merging the two lists would break these cases.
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
    // A door past the covered range has no common fallback. Under description 145, door 4 at count
    // 12 and door 5 at count 20 get ColourTextureTable[4], while door 5 under 269, 270 and 275
    // keeps FrontTextureTable[4][1]. Description 278 has no such limit in the cases, as door 6
    // still gets [0][50]. Outer doors also differ by description: 273 uses Aussenfarbe and gives
    // colour 7, 269 uses Farbe and gives colour 4.
    ExpectDoors(std::begin(cases), std::end(cases));
}

TEST_F(BuilderLookups, SwingDoorPanelsOfSeries56) {
    // Colour 4 and front 50 keep three outcomes apart when no panel applies:
    // FrontTextureTable[4][50], ColourTextureTable[4] and the plain FrontTextureTable[4][1].
    const std::string_view base = "Modellreihe=56 Farbe=4 Front=50 TuerenAnzahl=12 TuerenArt=1";
    auto with = [&](int ta, int sp) { return Row(base, {{"TuerenAnzahl", ta}, {"Spiegel", sp}}); };
    // TuerenAnzahl is a code and not the number of doors: under 20 door 4 still gets a panel and
    // door 5 keeps the plain decor, under 21 that happens at door 6 and under 22 at door 7. The
    // fallback without a code depends on the door as well: under 19, door 1 gives [4][50] and door
    // 2 gives ColourTextureTable[4]. Code 12 on door 2 of count 19 is a panel, while code 13 on
    // count 12 is a mirror.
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
    // Code 42 shows why the swing rules cannot share one code list with the sliding doors of the
    // same series. On a sliding door with count 12 it gives PanelTextureTable[84], and here, with
    // the same count, it gives the bare colour. Code 40 gives panel 104 in both.
    ExpectDoors(std::begin(cases), std::end(cases));
}

TEST_F(BuilderLookups, MirrorsAndFrostedGlassOnSwingAndFoldingDoors) {
    // The door kind by the row's setter: the cases reach beyond the kinds 0..7 of the source format.
    auto doors = [](int tt, int ta, int sp) {
        // Series 10 is used because its own decor is FrontTextureTable[4][1], whatever the front.
        // In the cases below that name therefore means that the mirror rules left the door alone,
        // and any other name means that they replaced its decor.
        TDataElementArrayEntry row =
            Row("Modellreihe=10 Farbe=4 Front=50", {{"TuerenAnzahl", ta}, {"Spiegel", sp}});
        row.SetTuerenArt(static_cast<std::uint8_t>(tt));
        return row;
    };
    // The meaning of a code depends on the door count. Code 26 is frosted glass for counts 21 and
    // 22, but a mirror on door 4 of count 20. The doors it covers change too: with count 21 and
    // code 15, doors 1, 2, 4 and 5 are mirrors and door 3 keeps its decor, while with count 20 and
    // code 22, doors 3 and 4 are mirrors and door 2 is not.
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
    // The last two cases repeat count 21, code 15 and door 1, which give a mirror on a folding
    // door, with door kinds 3 and 8. Since nothing but the kind differs, they show that the rules
    // cover 2 and 4 to 7 by listing them and not by treating each kind other than 1 as folding.
    ExpectDoors(std::begin(cases), std::end(cases));
}

// Uses plain TEST because this test fills and clears the tables itself, in an order the fixture
// would not give.
TEST(BuilderLookupsCleared, ClearedTablesGiveNoTexture) {
    // Filling comes first so that the clearing has something to remove. On tables that had never
    // been filled, the three checks would pass even if TextureTablesClear did nothing.
    test::FillTextureTablesForTest();
    TextureTablesClear();
    // Chosen so that the door look-up would succeed with filled tables: series 38, description
    // 145, count 12 and front 192 give Spiegel.bmp on door 2. That picture is a single texture and
    // not an entry of an indexed table, so the check covers the clearing of those as well.
    const auto row = Row("Modellreihe=38 Beschreibung=145 Aussenfarbe=7 Farbe=4 Front=192 TuerenAnzahl=12");
    EXPECT_FALSE(GetFrontTextur(row, 2));
    EXPECT_FALSE(GetTeilMaterial(row, 1));
    // With filled tables, name 215 and colour 8 give DrawerPictureTables[box][8]. No description
    // or width is needed, because box pictures are found whatever the description.
    EXPECT_FALSE(GetZubehoerTextur(test::CatalogueRow<TDataZubArrayEntry>("Zubehoername=215 Farbe=8")));
}

}  // namespace
}  // namespace kv
