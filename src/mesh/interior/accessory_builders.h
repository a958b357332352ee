// Part builders of single accessories: lighting with its light cones, mounting rails with trays and
// hooks, drawers and drawer units, divisions of a compartment, shelf inserts, clothes rails and feet.
#pragma once

#include <cstdint>

#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/interior/lamp_source.h"
#include "mesh/shapes/mesh_parts.h"

namespace kv {

// Every builder writes its part into `result` at a local origin (x across the width to the right, y up,
// z through the depth toward the front: z = depth is the front face) and rebuilds it from empty, except
// where a builder says it leaves the result as it was. The caller moves the part into place and
// appends it. Sizes are millimetres. A piece whose size comes out zero or negative is left out rather
// than built inside out. Textures are read from the texture tables (mesh/lookups/texture_tables.h).

// ---- Lighting ----------------------------------------------------------------------------------------

// One lighting unit for the first lamp kind the list holds, asked in a fixed order (cornice light,
// halogen T set, LED T set, lamp set, clip-on set, cabinet light bar, LED sets of types 1 to 4, the U,
// T and S LED sets): the lamp body and its light cones of `width` (callers pass 700) hanging
// coneLength (plus a per-kind allowance) down. Most kinds show their cones only when conesVisible
// (the doors are closed); the cornice light, type 3 and the U, T and S LED sets always show them.
// Returns the lamp count of the kind drawn; 0, with an empty result, when the list holds no lighting.
std::int32_t MakeBeleuchtung(TMeshData2& result, const LampSource& zub, std::int32_t width,
                             std::int32_t coneLength, bool conesVisible);
// A light cone alone, the middle band of the picture, 10 in front of the origin.
void MakeLichtkegelVorne(TMeshData2& result, std::int32_t width, std::int32_t height);

// ---- Mounting rails ----------------------------------------------------------------------------------

// Flag bits of MakeBefestigungsleisteMitAblagen.
inline constexpr std::uint8_t kMitUtensilienablage = 0x01;  // hang the utensil tray on the rail
inline constexpr std::uint8_t kMitAblagefachA4 = 0x02;      // hang the A4 trays on the rail
// Flag bit of MakeGarderobenhaken.
inline constexpr std::uint8_t kMitGarderobenhaken = 0x04;  // show the coat hooks

// The 129 cm mounting rail standing upright in the x-y plane (x 0..length, at most 1290; y -70..0),
// with the trays its flags ask for.
void MakeBefestigungsleisteMitAblagen(TMeshData2& result, std::int32_t length, std::uint8_t flags);
// The 40 cm mounting rail standing in the y-z plane (z 0..length, at most 400; y -70..0), with the
// coat-hook picture when flags has kMitGarderobenhaken.
void MakeGarderobenhaken(TMeshData2& result, std::int32_t length, std::uint8_t flags);
// The frosted-glass utensil tray: 390 wide, 160 deep, compartments and a stepped block.
void MakeUtensilienablage(TMeshData2& result);
// Three stacked frosted-glass A4 trays, 270 wide, 350 deep, 86 apart.
void MakeAblagefachA4(TMeshData2& result);
// The coat-hook picture, length long in the y-z plane like the 40 cm rail.
void MakeGarderobenhakenBild(TMeshData2& result, std::int32_t length);

// ---- Drawers and drawer units ------------------------------------------------------------------------

// A drawer filling x 0..width, y 0..height, z 0..depth in the colour's decor, its front face (+z)
// showing frontTexture once. When frontTexture is the colour's frosted-front picture, the inner face of
// the front is glass.
void MakeSchubkasten(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                     std::uint8_t colour, TextureId frontTexture);
// The high or low drawer: always 464 wide (the width is not read), its front in the colour's strip
// decor showing the drawer-front picture. The last argument is not read.
void MakeSchubkastenHochNiedrig(TMeshData2& result, std::int32_t width, std::int32_t depth,
                                std::int32_t height, std::uint8_t colour, TextureId unused = kNoTexture);
// The first step of a drawer block: a middle panel, a clothes rail to its left and three boards to its
// right at a quarter, a half and three quarters of the height.
void MakeStangeUndBoeden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height);
// The same with the panel and boards in `board`.
void MakeStangeUndBoeden(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                         TextureId board);
// A drawer block of a corner interior: MakeStangeUndBoeden, on the left a 630 high drawer (withDrawer;
// then at most 2 boards) and up to 3 boards from the top down at quarters of the height.
void MakeSchubkastenblock(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                          std::uint8_t colour, std::int32_t boardCount, bool withDrawer);
// Combination drawers: a 412 wide drawer in the middle under a top board, side boards at half height.
void MakeKombiSchubkaesten(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                           std::uint8_t colour, TextureId frontTexture);
// The drawer insert right/left: the same with a 632 wide drawer.
void MakeSchubkasteneinsatzReLi(TMeshData2& result, std::int32_t width, std::int32_t depth,
                                std::int32_t height, std::uint8_t colour, TextureId frontTexture);
// The mesh-basket pull-out (also box and fabric box): its own heights and textures; only width and
// depth are read.
void MakeMeshkorb(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t unusedHeight = 0,
                  std::uint8_t unusedColour = 0, TextureId unusedTexture = kNoTexture);

// ---- Divisions ---------------------------------------------------------------------------------------

// The cabinet division of a description code (81, 123, 124, 129, 151): a middle panel, boards, a front
// with joint lines and handles. Any other code leaves the result as it was. The colour is not read.
void MakeSchrankeinteilung(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                           std::uint8_t colour, std::uint8_t code);
// The L and T divisions of a description code (141 to 148): an 800 high side panel and 22 thick boards
// on top, some of glass. Any other code leaves the result as it was. Height and colour are not read.
void MakeTLEinteilung(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t unusedHeight,
                      std::uint8_t unusedColour, std::uint8_t code);
// A middle panel with two boards to its left at one and two thirds of the height and a board of
// twice their width on top. The last argument is not read.
void MakeDrittelboedenLinks(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                            std::uint8_t unused = 0);
// The same with the two boards to the right.
void MakeDrittelboedenRechts(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                             std::uint8_t unused = 0);
// The half division, 1540 high and 530 deep: side panel, clothes rail and three boards, with the drawer
// of the accessory master row drawerRow built in when that row is loaded and a 2 or 3 drawer set
// (drawerRow 0: none).
void Make12Einteilung(TMeshData2& result, std::int32_t width, std::uint8_t colour, std::int32_t drawerRow);
// The same for 482 deep bodies, with a panel of the given height.
void Make12Einteilung482(TMeshData2& result, std::int32_t height, std::int32_t width, std::uint8_t colour,
                         std::int32_t drawerRow);
// A shelf insert: three boards and two 6 thick dividers at one and two thirds of the width. The last
// argument is not read.
void MakeRegaleinsatz(TMeshData2& result, std::int32_t width, std::int32_t depth, std::int32_t height,
                      std::uint8_t colour, TextureId unused = kNoTexture);

// ---- Rails and feet ----------------------------------------------------------------------------------

// A chrome clothes rail of radius 11 lying along x from 0 to length, centred on y = 0 and z = 0.
void MakeKleiderstange(TMeshData2& result, std::int32_t length);
// A chrome clothes rail of the length along x (MakeKleiderstange) at its place; left out (false) for a
// length below 1.
bool AppendRail(TMeshData2& result, std::int32_t length, const Place& at);
// A hanging rail: two 40 high posts at x = 6 and width - 6 and a rod between them, all 40 below y = 0.
void MakeHaengestange(TMeshData2& result, std::int32_t width);
// Round feet of radius 20 standing on y = 0: 8 segments in aluminium, or 20 segments in the
// "Artisan" decor.
void MakeFussRund8(TMeshData2& result, std::int32_t height);
void MakeFussRund20(TMeshData2& result, std::int32_t height);

}  // namespace kv
