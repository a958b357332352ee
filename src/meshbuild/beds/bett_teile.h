// The small parts of the bed builders (pillow, swivel lamps, the LED lights of the accessory list, the
// futon decor) and the standard and futon beds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "mesh/shapes/mesh_parts.h"
#include "meshbuild/element_mesh.h"

namespace kv {

class CZubElement;

// ---- Assembling --------------------------------------------------------------------------------------
// Places the part at each place in turn and appends it after each; every place moves the part on from
// where the one before left it.
void AppendChain(TMeshData2& result, TMeshData2& part, std::initializer_list<Place> places);
// Appends a copy of the part at each place; every copy starts from the part as it is.
void AppendCopies(TMeshData2& result, const TMeshData2& part, std::initializer_list<Place> places);

// ---- Part makers (each into a fresh mesh) -------------------------------------------------------------
// A pillow: a profile of base height 10 over the length, bulging height - 10, depth deep, in
// "graustruktur" (colour 17), turned 90 about y.
void MakeKissen(TMeshData2& mesh, std::int32_t length, std::int32_t depth, std::int32_t height);

// The swivel lamps: foot, gooseneck of 14 segments and a head with its light face, in brushed aluminium.
void MakeLeseleuchte(TMeshData2& mesh);
void MakeLEDLeuchte30(TMeshData2& mesh);
void MakeLEDLeuchte100(TMeshData2& mesh);
void MakeLEDLeuchte200(TMeshData2& mesh);

// A lying board w x d x h whose large face (code 2) shows the cover picture once, turned a quarter.
void MakeBezogen(TMeshData2& part, std::int32_t w, std::int32_t d, std::int32_t h, TextureId basis,
                 TextureId bezug);
// The top piece of an upholstered head board or panel, w x 164 x 16 in the carcass decor (part kind 1);
// in colour 28 its large face shows cover picture 159.
void MakeBezugOberteil(TMeshData2& part, std::int32_t w, const TDataElementArrayEntry& row);

// ---- The LED lights of a bed or head panel --------------------------------------------------------------
enum class TLeuchte : std::uint8_t { Leseleuchte, LED30, LED100, LED200 };
enum class TLeuchtenLage : std::uint8_t {
    Einzeln,      // one lamp at the left, turned -70
    SeitenPaar,   // one at each side, turned -70 and -40
    SpiegelPaar,  // tipped forward, the right one mirrored, at the rule's depth
};
// One light of a construction: the article number of the LED accessory that asks for it.
struct LeuchtenRegel {
    std::string_view artikel;
    TLeuchte lampe;
    TLeuchtenLage lage;
    std::int32_t tiefe = 0;  // z of the mirrored pair
};
// Appends the lights of every rule whose article number is that of the first LED-light accessory of
// the set (nothing without one); w and h are the piece's width and height.
void AppendLEDLeuchten(TMeshData2& mesh, const CZubElement& zub, std::span<const LeuchtenRegel> regeln,
                       std::int32_t w, std::int32_t h);

// ---- Futon decor --------------------------------------------------------------------------------------
// The futon decor of a model: article numbers starting "800Y" look the model number up in the first
// list, "800Z" in the second; the slot's FutonDekorTextur entry, 0 without a match or for a shorter
// article number.
TextureId GetFutonDekorTextur(std::string_view modellnummer, std::string_view artikelnummer);

// ---- Beds --------------------------------------------------------------------------------------------
// Types 38..43, standard beds I to III (free-standing or for panels): legs or a skid at the foot end,
// the upholstered head board, rails, mattress, pillows, and the reading lamps of the lighting line.
void BuildStandardBett(TMeshData2& mesh, const TDataElementArrayEntry& row, const CZubElement& zub,
                       TBoundingbox& box);
// Types 33 and 95, the futon beds: one construction for series 23..28, one for 29 and 30, one for the rest.
void BuildFutonbett(TMeshData2& mesh, const TDataElementArrayEntry& row, TBoundingbox& box);

// The dispatcher's entries.
void BuildStandardBettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                            TBoundingbox& box);
void BuildFutonbettEntry(TMeshData2& mesh, const TDataElementArrayEntry& row, const ElementBuildInputs& in,
                         TBoundingbox& box);

}  // namespace kv
