// meshtool rows of the Tesk3 part kit: back panel, front strips, cornice pieces, handles, folding doors,
// hinged leaves and the accessory pictures of the leaves; one row a builder, arguments in its own order.
#include <cstdint>
#include <string>
#include <vector>

#include "builders.h"
#include "seriesmesh/tesk3/doors/tesk3_falttueren.h"
#include "seriesmesh/tesk3/doors/tesk3_griffe.h"
#include "seriesmesh/tesk3/doors/tesk3_tuerfronten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"

namespace meshtool {

namespace {

using kv::TMeshData2;

// The side flag: 1 for a leaf hinged at its left edge (the handle goes to its right edge).
kv::Side SideOf(const BuilderArgs& a, std::size_t i) {
    // The value returned names the edge of the handle, not that of the hinge: 1 gives Right and 0
    // gives Left. Turning it round would put the handle on the hinged edge.
    return a.Bool(i) ? kv::Side::Right : kv::Side::Left;
}

// Reads four arguments in a row, A to D, starting at first. The braces fill the struct by
// position, so the order of its fields matters. The folding doors start at 9 and use 9..12; the
// hinged leaves start at 12 and use 12..15.
kv::Tesk3GriffFlags FlagsOf(const BuilderArgs& a, std::size_t first) {
    return {a.Bool(first), a.Bool(first + 1), a.Bool(first + 2), a.Bool(first + 3)};
}

// Defaults: a 2000-high door of series 1 (Classic) in white with a white inside, plain front 1, handle 3.
constexpr const char* kFaltArgs =
    "H=2000 W=1000 series=1 innerColour=2 frontColour=2 frontCode=1 handleCode=3 ref=789 P=0 A=0 B=0 C=0 D=0 "
    "type=1 open=0";

// Shared by the left and the right folding door, so both take the same text. The four flags occupy
// 9..12, which is why type is read at 13 and the opening at 14. The opening travels inside the
// parameters, so no build scope is set up for these rows.
kv::Tesk3TuerParams FaltArgs(const BuilderArgs& a) {
    return {.H = a.Int(0),
            .W = a.Int(1),
            .series = Byte(a, 2),
            .innerColour = Byte(a, 3),
            .frontColour = Byte(a, 4),
            .frontCode = Word(a, 5),
            .handleCode = Byte(a, 6),
            .ref = a.Int(7),
            .P = Byte(a, 8),
            .flags = FlagsOf(a, 9),
            .type = Byte(a, 13),
            .offenheit = a.Float(14)};
}

// Here series comes first and H second, while kFaltArgs starts with H and W; an argument line for
// one kind of door does not fit the other. The three accessories of the leaf are switched on by
// default, so a plain run shows them.
constexpr const char* kLeafArgs =
    "series=1 H=2000 V=500 innerColour=2 frontColour=2 frontCode=1 handleCode=3 ref=600 mirror=0 plinth=0 "
    "stripLeaf=0 glass=0 A=0 B=0 C=0 D=0 tieHolder=1 innerMirror=1 garmentHolder=1 open=0";

// The positions follow kLeafArgs: four switches at 8..11, the flags at 12..15, the accessories at
// 16..18 and the opening at 19. A new switch before the flags would move the start index given to
// FlagsOf and everything behind it.
kv::Tesk3DrehtuerParams LeafArgs(const BuilderArgs& a) {
    return {.series = Byte(a, 0),
            .H = a.Int(1),
            .V = a.Int(2),
            .innerColour = Byte(a, 3),
            .frontColour = Byte(a, 4),
            .frontCode = Word(a, 5),
            .handleCode = Byte(a, 6),
            .ref = a.Int(7),
            .mirror = a.Bool(8),
            .plinth = a.Bool(9),
            .stripLeaf = a.Bool(10),
            .glass = a.Bool(11),
            .flags = FlagsOf(a, 12),
            .tieHolder = a.Bool(16),
            .innerMirror = a.Bool(17),
            .garmentHolder = a.Bool(18),
            .offenheit = a.Float(19)};
}

}  // namespace

// Rows of one group resemble each other but differ in the order of their arguments, so an index
// copied from a neighbour can be wrong. Since most values are plain integers, such a mix-up
// compiles and shows up only in the mesh.
std::vector<MeshBuilder> Tesk3TeileBuilders() {
    return {
        // ---- Boards and cornice pieces ----
        {"MakeTesk3Rueckwand", "width=800 top=2000 bottom=100 colour=2",
         [](TMeshData2& m, const BuilderArgs& a) {
             // top comes before bottom, 2000 and 100 by default; both are integers, so exchanged
             // values would go through without an error.
             kv::MakeTesk3Rueckwand(m, a.Int(0), a.Int(1), a.Int(2), Byte(a, 3));
         }},
        {"MakeTesk3Blende52", "width=800 depth=580 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTesk3Blende52(m, a.Int(0), a.Int(1), a.Texture(2));
         }},
        {"MakeTesk3Blende52Schraeg", "width=800 z=564 skew=200 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The second argument is z here, not depth as in the straight strip above, and skew
             // pushes the texture back to position 3.
             kv::MakeTesk3Blende52Schraeg(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeTesk3KranzSeite", "depth=580 heightCode=223 y=2224 texture=0 full=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // heightCode and y are passed independently, 223 and 2224 by default. Nothing here
             // works one out from the other, so trying another height means setting both.
             kv::MakeTesk3KranzSeite(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3), a.Bool(4));
         }},
        {"MakeTesk3KranzSeiteStehend", "depth=580 heightCode=223 y=2224 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Takes the same first four arguments as the side above but has no full flag.
             kv::MakeTesk3KranzSeiteStehend(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeTesk3KranzAbschluss", "depth=580 heightCode=223 y=2224 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTesk3KranzAbschluss(m, a.Int(0), a.Int(1), a.Int(2), a.Texture(3));
         }},
        {"MakeTesk3KranzBlende", "width=1000 depth=580 heightCode=223 y=2224 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The width leads here, ahead of the depth; the slanted and the corner strip below
             // take depth and z2 first.
             kv::MakeTesk3KranzBlende(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Texture(4));
         }},
        {"MakeTesk3KranzBlendeSchraeg", "depth=580 z2=780 width=1000 heightCode=223 y=2224 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The order is depth, z2, width: with the defaults the depth value is 580, z2 is 780
             // and the width is 1000. The corner strip repeats this order with a width of 400.
             kv::MakeTesk3KranzBlendeSchraeg(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4),
                                             a.Texture(5));
         }},
        {"MakeTesk3KranzBlendeEck", "depth=580 z2=780 width=400 heightCode=223 y=2224 texture=0",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTesk3KranzBlendeEck(m, a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.Int(4), a.Texture(5));
         }},
        // ---- Handles ----
        {"MakeTesk3GriffBogen215", "sideFlag=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffBogen215(m, SideOf(a, 0)); }},
        {"MakeTesk3GriffStange215", "sideFlag=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffStange215(m, SideOf(a, 0)); }},
        {"MakeTesk3GriffLeiste215", "sideFlag=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffLeiste215(m, SideOf(a, 0)); }},
        {"MakeTesk3GriffDreiteilig", "sideFlag=1 colour=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Needs a colour besides the side, unlike the other 215 handles; its crosswise form
             // takes the colour alone, at position 0.
             kv::MakeTesk3GriffDreiteilig(m, SideOf(a, 0), Byte(a, 1));
         }},
        {"MakeTesk3GriffBogen215Kappen", "sideFlag=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffBogen215Kappen(m, SideOf(a, 0)); }},
        {"MakeTesk3GriffStange215Kappen", "sideFlag=1",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffStange215Kappen(m, SideOf(a, 0)); }},
        {"MakeTesk3GriffLeiste215Quer", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3GriffLeiste215Quer(m); }},
        {"MakeTesk3GriffDreiteiligQuer", "colour=26",
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3GriffDreiteiligQuer(m, Byte(a, 0)); }},
        {"MakeTesk3GriffBogen115", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3GriffBogen115(m); }},
        {"MakeTesk3Griff250", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3Griff250(m); }},
        {"MakeTesk3Knopf", "", [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3Knopf(m); }},
        {"MakeTesk3Muschelgriff", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3Muschelgriff(m); }},
        {"MakeTesk3GriffKurzCode", "sideFlag=1 colour=26 code=30",
         [](TMeshData2& m, const BuilderArgs& a) {
             // Colour comes before code. Both are Bytes, so swapping them would compile.
             kv::MakeTesk3GriffKurzCode(m, SideOf(a, 0), Byte(a, 1), Byte(a, 2));
         }},
        {"MakeTesk3GriffKurz", "sideFlag=1 colour=26 code=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The defaults for colour and code are both 26, so a swap of the two would not show
             // until one of them is changed; the same holds for the curved long handle.
             kv::MakeTesk3GriffKurz(m, SideOf(a, 0), Byte(a, 1), Byte(a, 2));
         }},
        {"MakeTesk3GriffLang", "sideFlag=1 colour=26 code=36",
         [](TMeshData2& m, const BuilderArgs& a) {
             // The default code 36 differs from the colour 26, so here the two arguments can be
             // told apart in a plain run.
             kv::MakeTesk3GriffLang(m, SideOf(a, 0), Byte(a, 1), Byte(a, 2));
         }},
        {"MakeTesk3GriffLangGebogen", "sideFlag=1 colour=26 code=26",
         [](TMeshData2& m, const BuilderArgs& a) {
             kv::MakeTesk3GriffLangGebogen(m, SideOf(a, 0), Byte(a, 1), Byte(a, 2));
         }},
        // ---- Folding doors and hinged leaves ----
        {"MakeTesk3TuerLinks", kFaltArgs,
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3TuerLinks(m, FaltArgs(a)); }},
        {"MakeTesk3TuerRechts", kFaltArgs,
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3TuerRechts(m, FaltArgs(a)); }},
        {"MakeTesk3TuerfrontLinks", kLeafArgs,
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3TuerfrontLinks(m, LeafArgs(a)); }},
        {"MakeTesk3TuerfrontRechts", kLeafArgs,
         [](TMeshData2& m, const BuilderArgs& a) { kv::MakeTesk3TuerfrontRechts(m, LeafArgs(a)); }},
        {"MakeTesk3KrawattenhalterBild", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3KrawattenhalterBild(m); }},
        {"MakeTesk3GarderobenhalterBild", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3GarderobenhalterBild(m); }},
        {"MakeTesk3InnenspiegelBild", "",
         [](TMeshData2& m, const BuilderArgs&) { kv::MakeTesk3InnenspiegelBild(m); }},
    };
}

}  // namespace meshtool
