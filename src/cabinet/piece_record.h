// What one build of a wardrobe body did, piece by piece: a recorder that tests and the mesh tool hand in
// to see which road a row took, which pieces were appended where and which items were left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh/core/bounding_box.h"
#include "mesh/core/mesh_types.h"

namespace kv {

// One compartment of the interior (its values after the build).
struct TSchrankFach {
    std::int32_t RasterNr = 0;  // raster positions used so far
    float XLinks = 0.0f;        // x of the left inner edge
    std::int32_t Breite = 0;    // inner width handed to the part builders
    std::int32_t Boden = 74;    // floor cursor: the lowest free height
    bool HatSchubkasten = false;
    bool HatHalbteilung = false;
    bool HatTLLinks = false;
    bool HatTLRechts = false;
    bool HatKleiderlift = false;
    bool HatKrawattenhalter = false;
    bool HatHakenleiste = false;
    bool HatHosenhalter = false;
    bool HatGarderobenhalter = false;
    bool StangeOben = false;  // the default rail hangs right under the top shelf
    bool HatWaeschekorb = false;
    bool HatSeitlAuszug = false;
    bool HatKoerbeAuszug = false;
    bool HatSchuhablage = false;
    bool HatSchalhalter = false;
};

// One piece appended to the element's mesh.
struct RecordedPiece {
    std::string step;       // the stage ("Korpus", "Kranz", "Fach 15", "Oben", "Tueren", "Rahmen", "Licht")
    std::int32_t item = 0;  // the item of a counted step (1-based), else 0
    std::int32_t fach = 0;  // the compartment that took it, 0 for pieces of the whole body
    std::string builder;    // the part builder that made it
    float x = 0.0f, y = 0.0f, z = 0.0f;  // where it was moved to
    std::int32_t sizes[3] = {0, 0, 0};   // the size arguments of the builder (width first)
    TextureId texture;                   // the texture handed to the builder (0 where it picks its own)
    TBoundingbox box;                    // the piece's box where it stands
    // Doors: the handle code and the accessory bits a leaf was given, and the height it starts above
    // the body's floor (the drawer block under it).
    std::int32_t handle = -1;
    std::int32_t zubSet = 0;
    std::int32_t blockHoehe = 0;
};

// An item the fill could not place (no compartment took it, or it would have had no size).
struct LeftOutItem {
    std::string step;
    std::int32_t item = 0;
};

struct PieceRecord {
    std::string road;    // the layout family the row's road names ("keine" for none)
    std::string layout;  // the layout that ran ("" when none did)
    std::vector<RecordedPiece> pieces;
    std::vector<LeftOutItem> leftOut;
    std::vector<TSchrankFach> faecher;  // the compartments 1..FachAnzahl after the build

    // The pieces of a stage (and builder, when given).
    std::vector<RecordedPiece> Of(const std::string& step, const std::string& builder = {}) const;
    // Readable lines, one a piece, for the mesh tool.
    std::string Text() const;
};

}  // namespace kv
