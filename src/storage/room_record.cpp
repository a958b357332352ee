// The room record: defaults, wall heights and the room block with its sub-blocks.
#include "storage/room_record.h"

#include <initializer_list>

#include "base/sys.h"
#include "base/tfile.h"
#include "storage/storage_hooks.h"

namespace kv {

namespace {

// Fills, measures and stores the room record. Load and save walk the fields in one fixed order, so
// a field read or written out of turn would shift everything behind it. RaumLoad reads the room
// version first and chooses by it the name encoding, the form of the slopes and the trailing
// fields, while RaumSave writes the newest form only. Partition walls and wall objects carry
// version bytes of their own. Pictures are ids in memory and names in the file, and StorageHooks
// translates both ways.
constexpr std::uint8_t kRaumVersion = 8;
constexpr std::uint8_t kRaumVersionShortNames = 5;   // ShortString names
constexpr std::uint8_t kRaumVersionSlopeBlocks = 8;  // sloped ceilings as blocks of their own
constexpr std::uint8_t kRaumVersionNoFlag = 7;       // the dropped Boolean ends with version 6
constexpr std::uint8_t kPartitionWallVersion = 1;
constexpr std::uint8_t kPartitionDistancesVersion = 1;
constexpr std::uint8_t kDingVersion = 2;
constexpr std::uint8_t kDingVersionHinge = 2;  // version 1 has no hinge side
constexpr std::uint8_t kSlopedCeilingVersion = 1;
constexpr std::uint8_t kMaxHingeSide = 3;

// The list order is the file order. Reading stops at the first failure, so later targets keep
// their former values.
bool GetIntegers(TFile& file, std::initializer_list<std::int32_t*> values) {
    for (std::int32_t* value : values)
        if (!file.GetInteger(*value)) return false;
    return true;
}

bool PutIntegers(TFile& file, std::initializer_list<std::int32_t> values) {
    for (const std::int32_t value : values)
        if (!file.PutInteger(value)) return false;
    return true;
}

// The bare fields without a version byte: room versions 5 to 7 store them like this, and
// SlopedCeilingLoad reads them behind its own version byte.
bool SlopeFieldsLoad(TDachschraege& slope, TFile& file) {
    return file.GetBool(slope.used) && GetIntegers(file, {&slope.kneeHeight, &slope.slopeLength});
}

// A picture name of the file into the id of its texture, looked up in the folder of its kind.
bool BildLoad(TFile& file, bool shortString, const char* folder, std::int32_t& textureId) {
    std::string stored;
    if (!(shortString ? file.GetShortString(stored, 255) : file.GetUnicodeString(stored))) return false;
    // A stored path is cut down to its last usable component. That is logged but does not fail the
    // load, and the lookup goes on with the shortened name.
    const std::string name = RaumBildDateiname(stored);
    if (name != stored)
        SysLog(Sys, "URoom.RaumLoad: Bildname \"" + stored + "\" gekürzt auf \"" + name + "\"");
    textureId = StorageHooks().TextureIdByName(folder, name, 0, 1, 0);
    return true;
}

}  // namespace

void RaumDefaults(TRaum& room) {
    // Assigning a fresh record first drops everything an earlier room left behind; the lines below
    // then set just the fields whose default is not zero.
    room = TRaum{};
    room.HEIGHT = 200;
    room.WIDTH = 200;
    room.DEPTH = 200;
    room.SCHEMA = 1;
    room.WandTextur = 1;
    room.BodenTextur = 1;
}

std::int32_t RaumWandHoehe(const TRaum& room, std::int32_t wall) {
    return SchraegeSenkt(room, wall) ? room.Dachschraegen[wall].kneeHeight : room.HEIGHT;
}

bool SchraegeWirksam(const TRaum& room, std::int32_t wand) {
    const TDachschraege& dach = room.Dachschraegen[wand];
    return dach.used && dach.slopeLength > 0;
}

bool SchraegeSenkt(const TRaum& room, std::int32_t wand) {
    // With HEIGHT 2500, a used slope of length 1500 and knee 1000 lowers the ceiling, and
    // RaumWandHoehe gives 1000. With knee 2500 the comparison fails and the wall keeps its 2500.
    return SchraegeWirksam(room, wand) && room.Dachschraegen[wand].kneeHeight < room.HEIGHT;
}

TTrennwandFlaeche TrennwandFlaeche(const TRaum& room, const TTrennwand& wall) {
    // One operand is widened before each subtraction, so extreme stored values cannot overflow.
    // WIDTH 4000 with distanceD 1000 and distanceB 500 gives x from 1000 to 3500.
    return {.x1 = wall.distanceD,
            .x2 = std::int64_t{room.WIDTH} - wall.distanceB,
            .z1 = wall.distanceA,
            .z2 = std::int64_t{room.DEPTH} - wall.distanceC};
}

TDing DingRaumPosition(const TRaum& room, const TDing& ding) {
    const std::int32_t w = room.WIDTH, d = room.DEPTH;
    const std::int32_t s = ding.sideDistance, b = ding.backDistance;
    TDing out = ding;
    switch (ding.wall) {
        // Along wall 1 the stored distances already are x and z.
        case 1:
            break;
        case 2:
            // Wall 2 stands at x = WIDTH and runs along z, so the extents swap. With WIDTH 4000,
            // an object 900 wide and 100 deep, 500 along the wall and with no back distance, gets
            // x 3900, z 500 and extents 100 by 900.
            out.sideDistance = CheckedSub(CheckedSub(w, b), ding.depth);
            out.backDistance = s;
            out.width = ding.depth;
            out.depth = ding.width;
            break;
        case 3:
            // Wall 3 is measured from its far end back toward the origin. Subtracting the object's
            // width too gives the corner nearest the origin: 4000 - 500 - 900 = 2600.
            out.sideDistance = CheckedSub(CheckedSub(w, s), ding.width);
            out.backDistance = CheckedSub(CheckedSub(d, b), ding.depth);
            break;
        case 4:
            out.sideDistance = b;
            // Wall 4 runs back along z in the same way: with DEPTH 3000 the object above starts at
            // 3000 - 500 - 900 = 1600.
            out.backDistance = CheckedSub(CheckedSub(d, s), ding.width);
            out.width = ding.depth;
            out.depth = ding.width;
            break;
        default:
            break;
    }
    return out;
}

std::string RaumBildDateiname(std::string_view stored) {
    std::string_view last;
    // Each pass takes one component and remembers it if it is usable. For "a\..\b/" the parts are
    // "a", ".." and "b", and the trailing slash leaves nothing more to read, so "b" is the result.
    while (!stored.empty()) {
        const std::size_t cut = stored.find_first_of("/\\");
        const std::string_view part = stored.substr(0, cut);
        if (!part.empty() && part != "." && part != "..") last = part;
        stored = cut == std::string_view::npos ? std::string_view() : stored.substr(cut + 1);
    }
    return std::string(last);
}

// ---- Sub-blocks ----------------------------------------------------------------------------------------

bool DingLoad(TDing& ding, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    if (version != 1 && version != kDingVersionHinge) return false;
    if (!LoadThingObjects(file, ding.kind) || !file.GetByte(ding.wall)) return false;
    // Walls are indexed by this byte; writers never store a used object off the four walls.
    if (ding.kind != TTONotSet && (ding.wall < 1 || ding.wall > 4)) return false;
    if (!GetIntegers(file, {&ding.width, &ding.depth, &ding.height, &ding.sideDistance, &ding.floorHeight,
                            &ding.backDistance}))
        return false;
    // Cleared before the version test, so an object read from version 1 does not keep the hinge
    // side of whatever the record held before.
    ding.hingeSide = 0;
    if (version < kDingVersionHinge) return true;
    if (!file.GetByte(ding.hingeSide)) return false;
    // An unknown hinge side falls back to 0 and the load goes on, unlike a wrong wall number,
    // which rejects the block.
    if (ding.hingeSide > kMaxHingeSide) ding.hingeSide = 0;
    return true;
}

bool DingSave(const TDing& ding, TFile& file) {
    return file.PutByte(kDingVersion) && SaveThingObjects(file, ding.kind) && file.PutByte(ding.wall) &&
           PutIntegers(file, {ding.width, ding.depth, ding.height, ding.sideDistance, ding.floorHeight,
                              ding.backDistance}) &&
           file.PutByte(ding.hingeSide);
}

bool PartitionWallLoad(TTrennwand& wall, TFile& file) {
    // The distances have a second version byte of their own and are stored for an absent wall too.
    // The result is held in a variable so that the element is cleared after a failed read as well.
    const bool ok = file.GetVersionsNummer() == kPartitionWallVersion && file.GetBool(wall.present) &&
                    file.GetVersionsNummer() == kPartitionDistancesVersion &&
                    GetIntegers(file, {&wall.distanceA, &wall.distanceB, &wall.distanceC, &wall.distanceD});
    // The room build places the wall's element again.
    ElementClear(wall.element);
    return ok;
}

bool PartitionWallSave(const TTrennwand& wall, TFile& file) {
    return file.PutByte(kPartitionWallVersion) && file.PutBool(wall.present) &&
           file.PutByte(kPartitionDistancesVersion) &&
           PutIntegers(file, {wall.distanceA, wall.distanceB, wall.distanceC, wall.distanceD});
}

bool SlopedCeilingLoad(TDachschraege& slope, TFile& file) {
    return file.GetVersionsNummer() == kSlopedCeilingVersion && SlopeFieldsLoad(slope, file);
}

bool SlopedCeilingSave(const TDachschraege& slope, TFile& file) {
    return file.PutByte(kSlopedCeilingVersion) && file.PutBool(slope.used) &&
           PutIntegers(file, {slope.kneeHeight, slope.slopeLength});
}

// ---- The room block ------------------------------------------------------------------------------------

bool RaumLoad(TRaum& room, TFile& file) {
    const std::uint8_t version = file.GetVersionsNummer();
    // Versions outside 5 to 8 are turned away before any field of the room is changed.
    if (version < kRaumVersionShortNames || version > kRaumVersion) return false;
    if (!GetIntegers(file, {&room.HEIGHT, &room.WIDTH, &room.DEPTH, &room.SCHEMA})) return false;
    for (TRaumEcke& corner : room.Ecken)
        if (!file.GetBool(corner.used) ||
            !GetIntegers(file, {&corner.width, &corner.depth, &corner.x, &corner.z}))
            return false;
    for (TTrennwand& wall : room.Trennwaende)
        if (!PartitionWallLoad(wall, file)) return false;
    for (TDing& ding : room.Dinge)
        if (!DingLoad(ding, file)) return false;
    const bool shortNames = version == kRaumVersionShortNames;
    if (!BildLoad(file, shortNames, kRaumWandBildOrdner, room.WandTextur) ||
        !BildLoad(file, shortNames, kRaumBodenBildOrdner, room.BodenTextur))
        return false;
    for (TWandLinie& line : room.WandLinien)
        if (!LoadVector(file, line.start) || !LoadVector(file, line.end)) return false;
    // Version 8 puts a version byte before each slope; older rooms hold the bare fields, so the
    // wrong reader would be off by a byte per slope.
    for (TDachschraege& slope : room.Dachschraegen)
        if (!(version >= kRaumVersionSlopeBlocks ? SlopedCeilingLoad(slope, file)
                                                 : SlopeFieldsLoad(slope, file)))
            return false;
    // Versions 5 and 6 have a Boolean ahead of the lamp position. It is read and discarded to keep
    // the lamp position aligned.
    bool droppedFlag = false;
    if (version < kRaumVersionNoFlag && !file.GetBool(droppedFlag)) return false;
    if (!LoadVector(file, room.LampPos)) return false;
    // Versions 5 to 7 end with one more integer. Reading it leaves the file at the end of the
    // block for whatever the caller reads next.
    std::int32_t droppedInteger = 0;
    return version == kRaumVersion || file.GetInteger(droppedInteger);
}

bool RaumSave(const TRaum& room, TFile& file) {
    if (!file.PutByte(kRaumVersion) || !PutIntegers(file, {room.HEIGHT, room.WIDTH, room.DEPTH, room.SCHEMA}))
        return false;
    for (const TRaumEcke& corner : room.Ecken)
        if (!file.PutBool(corner.used) ||
            !PutIntegers(file, {corner.width, corner.depth, corner.x, corner.z}))
            return false;
    for (const TTrennwand& wall : room.Trennwaende)
        if (!PartitionWallSave(wall, file)) return false;
    for (const TDing& ding : room.Dinge)
        if (!DingSave(ding, file)) return false;
    // Names are written without a folder, since BildLoad gets the wall or floor folder from its
    // caller.
    if (!file.PutUnicodeString(StorageHooks().TextureFileName(room.WandTextur)) ||
        !file.PutUnicodeString(StorageHooks().TextureFileName(room.BodenTextur)))
        return false;
    for (const TWandLinie& line : room.WandLinien)
        if (!SaveVector(file, line.start) || !SaveVector(file, line.end)) return false;
    for (const TDachschraege& slope : room.Dachschraegen)
        if (!SlopedCeilingSave(slope, file)) return false;
    // Version 8 ends with the lamp position; neither of the dropped fields is written.
    return SaveVector(file, room.LampPos);
}

}  // namespace kv
