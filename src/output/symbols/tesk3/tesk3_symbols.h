// The plan symbols of the Tesk3 family (Tesk3, Zenta, Holmby, TESK4, TESK5 and Mirek elements): the
// dispatcher by element type, the carcass and the wardrobes composed of carcasses, the corner and angled
// units, beds, shelves and the small pieces. Every builder clears and fills the whole symbol from the
// 141-byte row; the width value (+121) and the depth (+125) read 0 as the nominal size x 10.
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv {

// The symbol of a Tesk3-family element: a copy of the row carries the element's article number (its
// stored bytes, cut to 20), the builder of its element type draws it (nothing for a type without one),
// and "*" follows a non-empty TTTBreite1 when the element has special requests. A reduction beyond the
// 16-bit range raises ERangeError.
void Mesh2DTesk3Article(TMesh2D& symbol, const TTesk3DataEntry& row, std::string_view artikelnummer,
                        std::int32_t breitenkuerzung, std::int32_t tiefenkuerzung, bool sonder);

// ---- carcasses and wardrobes -----------------------------------------------------------------------

// One carcass: back and front boards, the left side (the right one only where the carcass closes
// itself), the width label, sections of some types, and the doors of its door count code. A depth
// reduction shortens the sides and moves all toward the room.
void Mesh2DTesk3Korpus(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                       std::int32_t tiefenkuerzung);
// The carcass with a right side over the whole depth.
void Mesh2DTesk3Fuehrungskorpus(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                                std::int32_t tiefenkuerzung);
// A door wardrobe: carcass sections of fixed widths by width code (hinged or sliding doors), end blocks
// for description code 32, and sliding fronts before the unit.
void Mesh2DTesk3Tuerenschrank(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung);
// The complete wardrobe: two or three carcass sections left of its end panel.
void Mesh2DTesk3Komplettschrank(TMesh2D& symbol, const TTesk3DataEntry& row);
// An end panel: one board, no label.
void Mesh2DTesk3Abschlussseite(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung);
// A drawer cupboard: a closed frame; it takes both reductions and applies neither.
void Mesh2DTesk3Kommode(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                        std::int32_t tiefenkuerzung);
void Mesh2DTesk3Ausgleichsblende(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Distanzleiste(TMesh2D& symbol, const TTesk3DataEntry& row);

// ---- corner and angled units -----------------------------------------------------------------------

// The angled unit with a slanted front and a leaf turned by a fixed 20 degrees.
void Mesh2DTesk3SchrankAbgeschraegt(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung);
// The angled unit of series 7, from its millimetre values; its door is an opened copy of the front.
void Mesh2DMirekSchrankAbgeschraegt(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung);
// The corner wardrobe; flag for type 3 (the larger corner measures outside series 7 and 70).
void Mesh2DTesk3Eckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, bool flag,
                           std::int32_t tiefenkuerzung);
// The adjusting corner unit; with flag (type 38) turned by -90 degrees and without right side.
void Mesh2DTesk3AusgleichsEckschrank(TMesh2D& symbol, const TTesk3DataEntry& row, bool flag);
// The two-door corner wardrobe; outside series 7 and 70 of fixed size and without reduction.
void Mesh2DTesk3Eckschrank2trg(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t tiefenkuerzung);
void Mesh2DTesk3FestrunEckschrank(TMesh2D& symbol, const TTesk3DataEntry& row);

// ---- beds, shelves and small pieces ----------------------------------------------------------------

void Mesh2DTesk3Bett(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Bettenbruecke(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3BettenbrueckeMitTuermen(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Kofferfach(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Abschlussregal(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3VitrineRegal(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Schraegteil(TMesh2D& symbol, const TTesk3DataEntry& row);
void Mesh2DTesk3Tuerueberbau(TMesh2D& symbol, const TTesk3DataEntry& row, std::int32_t breitenkuerzung,
                             std::int32_t tiefenkuerzung);
void Mesh2DTesk3SpiegelDrehbar(TMesh2D& symbol, const TTesk3DataEntry& row);

}  // namespace kv
