// What the Tesk3 wardrobe compartment shares with its interior stage and with the other builders of a
// run: the compartment's measures, the colours of the part kinds, the drawer block and the handle
// positions of two leaves side by side.
#pragma once

#include <cstdint>
#include <utility>

#include "base/checked.h"
#include "base/code_set.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/catalogue_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_types.h"
#include "seriesmesh/tesk3/wardrobes/tesk3_schrank.h"

namespace kv {

// A sum or product worked out in 64 bits, narrowed with the range check.
inline std::int32_t Tesk3Sum(std::int64_t v) {
    return CheckedNarrow<std::int32_t>(v);
}

// The colour code of a part kind (Tesk3TeilFarbe), and its decor.
std::uint8_t Tesk3Farbcode(const TTesk3DataEntry& row, std::uint8_t kind);
TextureId Tesk3Farbe(const TTesk3DataEntry& row, std::uint8_t kind);

// The base width B(k): the row's millimetre width (+121) for the series that keep one, else the width of
// the nominal width for part type k.
std::int32_t Tesk3BasisBreite(const TTesk3DataEntry& row, std::int32_t teil);

// The measures of one compartment (mm).
struct Tesk3Masse {
    std::int32_t W = 0;   // outer width W'
    std::int32_t WD = 0;  // door width
    std::int32_t H0 = 0;  // body height
    std::int32_t DH = 0;  // door height
    std::int32_t P = 74;  // top of the bottom board, bottom of the doors
    std::int32_t D27 = 0;
    std::int32_t DF = 0;  // z of the door leaves
};
Tesk3Masse Tesk3MasseOf(const TTesk3DataEntry& row, const Tesk3BuildArgs& a);

// The carcass of m's width, height and depth (W, H0, D27; plinth at P): back panel, left side, top and
// bottom boards, plinth board and the cornice of +129.
void Tesk3Korpus(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3Masse& m);

// Moves the piece and appends it.
void Tesk3Anhaengen(TMeshData2& mesh, TMeshData2& teil, std::int32_t x, std::int32_t y, std::int32_t z);

// The drawer block of +115 at (0, P, 4) with `zahl` drawers (0: by +115: two for 1 and 2, three for 3, 4
// and 8, none otherwise); the doors then start 570 higher and are 570 shorter.
void Tesk3Schubkastenblock(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a,
                           Tesk3Masse& m, std::int32_t zahl = 0);

// The cornice front (innen wide) and side on a body of depth d whose top is at y, when +129 is 1 or 4.
void Tesk3Kranz(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t innen, std::int32_t d,
                std::int32_t y);

// One light cone per cornice lamp at (its position, y, z), dropping `drop`.
void Tesk3KranzKegel(TMeshData2& mesh, const TLampenPos& lamps, std::int32_t drop, std::int32_t y,
                     std::int32_t z);

// Whether the accessories' lamps show: a list with lighting, the doors exactly closed.
bool Tesk3LampenAn(const CZubehoerTesk3* zub);
// The accessories' lamps at (x, y, z) along a front `width` wide: one in the middle, two at the thirds,
// three or more at the quarters (one copy of the fitting each), their cones `drop` deep; nothing unless
// they show.
void Tesk3Lampen(TMeshData2& mesh, const CZubehoerTesk3* zub, std::int32_t width, std::int32_t drop,
                 std::int32_t y, std::int32_t z);

// The board thickness of an accessory shelf row, and its decor: its own colour, else the row's part 9.
inline std::int32_t Tesk3Staerke(const TTesk3Zubehoer& z) {
    return CZubehoerTesk3::ConvertStaerke(static_cast<TTesk3ZubehoerBeschreibung>(z.Beschreibung()));
}
TextureId Tesk3BodenTextur(const TTesk3DataEntry& row, const TTesk3Zubehoer& z);

// The name code of a plain shelf among the accessories.
inline constexpr std::uint8_t kTesk3FachbodenTeil = 9;

// Calls f(row, i) for the list's entries (at most `max`) whose name code is one of `arten`, in list order
// with their count i from 1.
template <typename F>
void Tesk3JederBoden(const CZubehoerTesk3* zub, const CodeSet& arten, int max, F&& f) {
    if (!zub) return;
    int i = 0;
    for (std::int32_t n = 1; n <= zub->zubCount && i < max; ++n) {
        const TTesk3Zubehoer& z = Tesk3ZubehoerArray[zub->Entry(n).zIndex];
        if (!arten.Contains(z.Zubehoername())) continue;
        f(z, ++i);
    }
}

// The same for the plain shelves.
template <typename F>
void Tesk3JederFachboden(const CZubehoerTesk3* zub, int max, F&& f) {
    Tesk3JederBoden(zub, CodeSet{kTesk3FachbodenTeil}, max, std::forward<F>(f));
}

// The handle position of a leaf without hinge fittings of two side by side (left or right) by +116.
std::uint8_t Tesk3Paar12Position(bool links, std::uint8_t spiegel);

}  // namespace kv
