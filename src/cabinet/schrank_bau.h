// The state of one wardrobe body build and the one way every stage appends a piece: built in the scratch
// mesh, moved, recorded when a recorder listens, appended to the element's mesh.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/checked.h"
#include "base/code_set.h"
#include "cabinet/piece_record.h"
#include "catalogue/catalogue_rows.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

class CZubElement;

inline constexpr std::int32_t kFachMax = 6;
// The top of the bottom board: every compartment's floor until something stands on it.
inline constexpr std::int32_t kBodenStart = 74;

struct SchrankBau {
    SchrankBau(TMeshData2& ziel, const TDataElementArrayEntry& zeile, CZubElement& liste, PieceRecord* rec)
        : mesh(ziel), row(zeile), zub(liste), record(rec) {}

    TMeshData2& mesh;
    TDataElementArrayEntry row;  // the builder's own copy, adjusted
    CZubElement& zub;
    PieceRecord* record;  // null in production
    ScratchMesh scratch;

    CheckedArray<TSchrankFach, 1, kFachMax> Faecher{};
    std::int32_t FachAnzahl = 0;

    std::int32_t FachbodenAnzahl = 0;
    std::int32_t StangenAnzahl = 0;
    std::int32_t ZusatzStangen = 0;
    std::int32_t ZusatzBoeden = 0;
    std::int32_t Schub50Anzahl = 0;
    std::int32_t SchubBlockAnzahl = 0;
    std::int32_t SchubBlockHoehe = 0;
    std::int32_t RasterY = 0;
    bool rahmen = false;  // type 27 model 58: the framed model

    // The adjusted sizes.
    std::int32_t W() const { return row.Breite(); }
    std::int32_t H() const { return row.Hoehe(); }
    std::int32_t D() const { return row.Tiefe(); }

    // Moves the scratch mesh to (x, y, z), records it under the current stage and appends it.
    void Put(float x, float y, float z, std::string_view builder, std::int32_t a = 0, std::int32_t b = 0,
             std::int32_t c = 0, TextureId texture = kNoTexture);
    // Records an item that was left out; without arguments, the item the pieces are recorded under.
    void LeaveOut(std::string_view step, std::int32_t item);
    void LeaveOut() { LeaveOut(step_, item_); }
    // A piece of fixed size, built in the scratch mesh to stand at x, kept inside the room links..rechts of
    // its compartment: moved back in where it would reach past a face. False where the room is narrower
    // than the piece: it is then left out.
    bool FestInDenRaum(float& x, float links, float rechts);
    // Sets the stage, item and compartment the next pieces are recorded under.
    void At(std::string_view step, std::int32_t item = 0, std::int32_t fach = 0);
    // The last recorded piece (null without a recorder): for the door stage's extra fields.
    RecordedPiece* Last();

private:
    std::string_view step_;
    std::int32_t item_ = 0;
    std::int32_t fach_ = 0;
};

// True when every size is above 0: a piece of zero or negative size is left out, never built inside out.
constexpr bool HatGroesse(std::int32_t a, std::int32_t b = 1, std::int32_t c = 1) {
    return a > 0 && b > 0 && c > 0;
}

}  // namespace kv
