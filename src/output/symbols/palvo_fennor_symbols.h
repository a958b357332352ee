// The plan symbols of the Palvo wardrobe bodies with their accessories, the doors and end panels of a
// Palvo sliding-door line, and the Fennor sliding fronts in their tracks, with the shapes they are drawn
// with and the table of the Fennor fronts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv {

class CZubehoerPalvo;

namespace symbols {

// A Fennor front by the carcass's door count and the front's position: its arrows and its track.
struct FennorFront {
    std::int32_t anzahl = 0, position = 0;
    bool pfeilLinks = false, pfeilRechts = false;
    std::int32_t y = 0;  // the track: the front is moved by (0, y)
};
inline constexpr std::array<FennorFront, 5> kFennorFronten = {{
    {2, 1, false, true, 50},
    {2, 2, true, false, 100},
    {3, 1, false, true, 50},
    {3, 2, true, true, 100},
    {3, 3, true, false, 50},
}};
// Null for a count or position without a front shape.
constexpr const FennorFront* FindFennorFront(std::int32_t anzahl, std::int32_t position) {
    for (const FennorFront& f : kFennorFronten)
        if (f.anzahl == anzahl && f.position == position) return &f;
    return nullptr;
}
inline constexpr std::int32_t kFennorFrontTiefe = 24;

// The depth bands of the Palvo accessories that have no depth of their own, in mm.
inline constexpr std::int32_t kKleiderstangeVon = 229, kKleiderstangeBis = 251;
inline constexpr std::int32_t kKleiderliftVon = 150, kKleiderliftBis = 330;
inline constexpr std::int32_t kPalvoBandStart = 240;  // where the band starts before any accessory
inline constexpr std::int32_t kPalvoWangeTiefe = 340, kPalvoWangeStaerke = 32;

// A dashed outline a x b: the lines along x at y 0 and b, the lines along y at x 0 and a - 5.
void Mesh2DStrichrechteck(TMesh2D& symbol, std::int32_t a, std::int32_t b);
// A frame a x b of boards c thick: along x at y 0 and b - c, along y at x 0 and a - c.
void Mesh2DRahmen(TMesh2D& symbol, std::int32_t a, std::int32_t b, std::int32_t c);
// Widens [lo, hi] so that it holds both depths.
void TiefenbereichErweitern(std::int32_t& lo, std::int32_t& hi, std::int32_t t1, std::int32_t t2);

}  // namespace symbols

// A Palvo wardrobe body of inner width `breite` (0: the closing end panel alone): its end panel, its
// width label and numbers, then the second panel and the dashed free space when it has no accessories,
// else the first corner post and a frame around the depth band its accessories use. The list (may be
// null) is recounted. A list position or accessory row out of range raises ERangeError.
void Mesh2DPalvoSchrank(TMesh2D& symbol, TDataElementArrayEntry row, std::string_view artikelnummer,
                        std::int32_t breite, CZubehoerPalvo* zub);
// A door or frame of a Palvo sliding-door line: a board `breite` x 16 with its width in mm, moved to the
// track -spurversatz. The room height is not drawn; the article text is shown as given.
void Mesh2DPalvoSchiebetuer(TMesh2D& symbol, const TDataElementArrayEntry& row,
                            std::string_view artikelnummer, std::int32_t breite, std::int32_t raumhoehe,
                            std::int32_t spurversatz);
// An end panel of a Palvo sliding-door line, `laenge` deep behind the line's front: at x -16..0, or at
// linienbreite.. +16 for a right-hand one. The article text is shown as given.
void Mesh2DPalvoWange(TMesh2D& symbol, const TDataElementArrayEntry& row, std::string_view artikelnummer,
                      std::int32_t laenge, bool rechts, std::int32_t linienbreite);
// A Fennor sliding front at `position` of a carcass with `anzahl` fronts, in its track with its arrows;
// the numbers in the middle of the nominal width beyond the nominal depth.
void Mesh2DFennorTuer(TMesh2D& symbol, TDataElementArrayEntry row, std::string_view artikelnummer,
                      std::int32_t position, std::int32_t anzahl);

}  // namespace kv
