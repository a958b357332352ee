// The pictures of the room forms, drawn: the seven floor-plan presets with their letters, the sloped
// wall, the partition-wall buttons and the templates of a window, a radiator and a door.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace kv {

// Preset 1..7 as a floor plan seen from above (128 x 128): the letters for width and depth on its sides
// and E1..E4 at the cut corners whose fields feed them.
QImage PresetBild(std::int32_t preset, const QString& letterB, const QString& letterT);
// A sloped wall in section (128 x 128): the knee height at the wall, the slope, the length along the
// floor. Mirrored, the wall stands on the right.
QImage DachBild(bool wandRechts);
// A room from above with a partition wall across (vertical) or along (horizontal), 32 x 32.
QImage TrennwandBild(bool vertikal);
// The templates of the wall objects by kind 1 window (128 x 128), 2 radiator (128 x 64), 3 door
// (128 x 256); an empty picture for another kind.
QImage DingVorlage(std::int32_t kind);

}  // namespace kv
