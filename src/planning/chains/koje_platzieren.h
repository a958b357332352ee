// Placing a new article in a plan slot: the entry of a double click with an article chosen, with the
// rules of the Palvo family, the pair pieces and the Ambrix doors, handles and handle-strip packages;
// the common road into the marked chain or a new one; and the opening of a new chain at its start pose.
#pragma once

#include <cstdint>
#include <functional>

#include "catalogue/modellreihe.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// What a placement in a plan slot gets.
struct KojePlatzierung {
    TModellReihe reihe{};           // the series of the series panel
    std::int32_t katalogIndex = 0;  // the article's row in the series' table
    std::uint8_t einfuegen = 0;     // 0 before the marked element, 1 after it
    std::int32_t kranzWahl = -1;    // the cornice choice; below 0 no cornice
    bool waZulassen = false;        // angle cut-outs allowed
    std::int32_t zahl = -1;         // custom width in mm (-1 none), or the number a series' rule reads
};

// Places the article in the slot: into the marked chain before or after the marked element, attached to
// a marked element by its series' rules, or into a new chain. The result names the new element (or the
// element it was attached to), empty when nothing was placed. Whatever fails on the way leaves the plan as
// it stood before, marks and all; the error goes on to the caller.
void KojeNewElement(TKoje& koje, const KojePlatzierung& platz, TElement& result);
// The same, with the plan before already taken by the caller: `zurueck` puts it back, false when it could
// not. Empty when the caller has its own way back, or when a way back would only place the failing piece
// again: the error then just goes on.
void KojeNewElement(TKoje& koje, const KojePlatzierung& platz, TElement& result,
                    const std::function<bool()>& zurueck);
// The common road: the marked chain when the article's series may join it, else a new chain; then the
// placement, the rebuild, the centring or moving back, the chain logic and the cornice decisions.
// `zentrieren` puts a new chain in the middle of the room.
void KojePlaceInChain(TKoje& koje, const KojePlatzierung& platz, bool zentrieren, TElement& result);
// Whether a new article of series `neu` may join the chain of series `kette` beside its element of series
// `markiert` (SeriesCompatible), the rule the placement and the galleries' start or add-on choice both
// read. A chain makes every piece it takes of its own class; a Mirek chain's pieces store the series 64
// whatever their rows, and a plan file gives a piece its class back by its row's series, so a row of
// another series would come back as another class than the one that wrote its record. Such a piece stands
// in a chain of its own, as it stands placed alone.
bool KetteNimmtAuf(TModellReihe kette, TModellReihe markiert, TModellReihe neu);
// Opens the lowest free chain of the slot for the series at its start pose: at a wall by the alignment
// option and the camera's heading, or in the middle of the room (then `zentrieren` is set). A partition
// wall's chain starts at the room's origin with no turn (`zentrieren` cleared). Answers its number, 0 when
// all 50 are in use.
std::int32_t KojeNewChain(TKoje& koje, TModellReihe reihe, std::int32_t kranzWahl, bool waZulassen,
                          bool& zentrieren);

// Whether a new chain can start beside every used corner cut-out of the room: each start KojeNewChain may
// take (every alignment and camera quadrant, moved off its walls by the cut-out's width or depth), reckoned
// in Single as it reckons it, lies within the meshes' reach (kMeshMaxCoordinate either way), as the room's
// walls must; its pieces are built from there. A room from a damaged file can hold cut-outs beyond it, which
// no room form makes.
bool RaumEckenRechenbar(const TRaum& raum);

}  // namespace kv
