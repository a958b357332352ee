// The camera controls as data, the turn toward the room's centre, the camera brought into the room on
// screen, and the camera memories.
#include "scene/camera/camera_presets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/angle.h"
#include "base/runtime_error.h"
#include "elements/core/plan_record.h"
#include "planning/room/room_fit.h"
#include "scene/camera/camera.h"
#include "storage/room_record.h"

namespace kv {

std::int32_t KameraAktiv = 0;
TCameraControl KameraPosition = TCameraControl::rc3;

namespace {

constexpr float kPi = 3.14159265358979f;

constexpr std::array<CameraControlName, 12> kNames = {{
    {"rc1", TCameraControl::rc1},
    {"rc2", TCameraControl::rc2},
    {"rc3", TCameraControl::rc3},
    {"rc4", TCameraControl::rc4},
    {"rc5", TCameraControl::rc5},
    {"rc6", TCameraControl::rc6},
    {"rc7", TCameraControl::rc7},
    {"rc8", TCameraControl::rc8},
    {"rc2D", TCameraControl::rc2D},
    {"rc_2dside", TCameraControl::rc_2dside},
    {"r_160", TCameraControl::r_160},
    {"r_250", TCameraControl::r_250},
}};

// A coordinate of a position button: factor x the room's size + offset (10 mm inside a wall, or the
// middle).
struct Place {
    float factor;
    float offset;
};
constexpr Place kNear{0.0f, 10.0f}, kMiddle{0.5f, 0.0f}, kFar{1.0f, -10.0f};

// A position button: where the free camera goes, and the fixed view it switches to instead (0: the
// corners move the camera in a fixed view too).
struct PositionRow {
    TCameraControl control;
    Place x, z;
    std::int32_t fixedView;
};
constexpr std::array<PositionRow, 8> kPositions = {{
    {TCameraControl::rc1, kNear, kMiddle, 3},
    {TCameraControl::rc2, kNear, kFar, 0},
    {TCameraControl::rc3, kMiddle, kFar, 2},
    {TCameraControl::rc4, kFar, kFar, 0},
    {TCameraControl::rc5, kFar, kMiddle, 5},
    {TCameraControl::rc6, kFar, kNear, 0},
    {TCameraControl::rc7, kMiddle, kNear, 4},
    {TCameraControl::rc8, kNear, kNear, 0},
}};

// A view button: the fixed view it switches to (0: the free camera), then height, pitch and whether
// the position buttons are enabled.
struct ViewRow {
    TCameraControl control;
    std::int32_t view;
    float y;
    float nick;
    bool positionsEnabled;
};
constexpr std::array<ViewRow, 4> kViews = {{
    {TCameraControl::rc2D, 1, 80000.0f, -90.0f, false},
    {TCameraControl::rc_2dside, 2, 2000.0f, 0.0f, true},
    {TCameraControl::r_160, 0, 1600.0f, 0.0f, true},
    {TCameraControl::r_250, 0, 3500.0f, -30.0f, true},
}};

float Coordinate(Place place, std::int32_t size) {
    // The middle is a real division; the wall offsets are whole millimetres.
    if (place.factor == 0.5f) return static_cast<float>(size) / 2.0f;
    return place.factor == 0.0f ? place.offset : static_cast<float>(size) + place.offset;
}

// The pose at (x, z) of the floor, its height kept, turned toward the current room's centre.
void FaceRoomCentre(T3DObject& pose, float x, float z) {
    const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
    pose.Coord.x = x;
    pose.Coord.z = z;
    const TVector centre{static_cast<float>(room.WIDTH) / 2.0f, pose.Coord.y,
                         static_cast<float>(room.DEPTH) / 2.0f};
    TVector v;
    VectorSub(centre, pose.Coord, v);
    pose.gier = WrapAngle360(-VectorAngleXZ(v) * 180.0f / kPi - 90.0f);
}

// How far a placed camera keeps from the faces of a corner cut-out or a partition wall (as the buttons keep
// from the walls), and its eye from a sloped ceiling over it, so that the near plane of the free camera
// meets none of them, mm. Under the flat ceiling the near plane's own reach decides.
constexpr double kEckLuft = 10.0;
constexpr double kDeckenLuft = 100.0;
// What a boundary worked out in floats may miss by, mm.
constexpr double kToleranz = 0.01;

// A floor rectangle the camera keeps kEckLuft clear of.
struct Sperre {
    double x1, x2, z1, z2;
};

// Every used corner cut-out and the body of every standing partition wall.
std::vector<Sperre> Sperren(const TRaum& room) {
    std::vector<Sperre> sperren;
    const auto dazu = [&sperren](double x1, double x2, double z1, double z2) {
        if (x1 < x2 && z1 < z2) sperren.push_back({x1, x2, z1, z2});
    };
    for (const TRaumEcke& ecke : room.Ecken)
        if (ecke.used)
            dazu(ecke.x, static_cast<double>(ecke.x) + ecke.width, ecke.z,
                 static_cast<double>(ecke.z) + ecke.depth);
    for (const TTrennwand& wand : room.Trennwaende) {
        if (!wand.present) continue;
        const TTrennwandFlaeche f = TrennwandFlaeche(room, wand);
        dazu(static_cast<double>(f.x1), static_cast<double>(f.x2), static_cast<double>(f.z1),
             static_cast<double>(f.z2));
    }
    return sperren;
}

// The ceiling over a floor point: the flat one, lower where a sloped ceiling comes down.
double DeckeUeber(const TRaum& room, double x, double z) {
    double decke = room.HEIGHT;
    for (std::int32_t wand = 1; wand <= 4; ++wand)
        if (SchraegeSenkt(room, wand))
            decke = std::min<double>(
                decke, SchraegeHoehe(WandSchraege(room, wand), static_cast<float>(x), static_cast<float>(z)));
    return decke;
}

// How high a sloped ceiling must be over the place of an eye at y: kDeckenLuft above it where the slope
// comes down there, which it no longer does where it reaches the flat ceiling.
double SchraegenGrenze(const TRaum& room, double y) {
    return std::min<double>(room.HEIGHT, y + kDeckenLuft);
}

// Whether an eye at y, pitched by nick, sees the room from (x, z) without a ceiling cutting the view: the
// near plane below the flat ceiling, and the eye kDeckenLuft below a slope that comes down there. An eye
// above the flat ceiling looks into the room from above.
bool AugePasst(const TRaum& room, double x, double y, double z, float nick) {
    if (!CameraEyeInRoom(static_cast<float>(y), room)) return true;
    if (y + CameraNearPlaneReach(nick) > room.HEIGHT + kToleranz) return false;
    return DeckeUeber(room, x, z) + kToleranz >= SchraegenGrenze(room, y);
}

// Whether (x, z) lies on the floor and kEckLuft clear of every blocked rectangle.
bool BodenFrei(const TRaum& room, const std::vector<Sperre>& sperren, double x, double z) {
    if (!CameraOnRoomFloor(static_cast<float>(x), static_cast<float>(z), room)) return false;
    const double rand = kEckLuft - kToleranz;
    return std::none_of(sperren.begin(), sperren.end(), [&](const Sperre& s) {
        return x > s.x1 - rand && x < s.x2 + rand && z > s.z1 - rand && z < s.z2 + rand;
    });
}

bool PlatzFrei(const TRaum& room, const std::vector<Sperre>& sperren, double x, double y, double z,
               float nick) {
    return BodenFrei(room, sperren, x, z) && AugePasst(room, x, y, z, nick);
}

struct Platz {
    double x, z;
};

// The place nearest (px, pz) where the camera stands on free floor and, given a pose, with its eye as
// AugePasst asks. Each coordinate of that place is the target's own or a bound: of the floor, of a blocked
// rectangle kept clear of, or of a sloped ceiling's reach. From any other place the camera could step
// toward the target along x or z and still stand, so the places made of these coordinates are all to try.
std::optional<Platz> NaechsterPlatz(const TRaum& room, const std::vector<Sperre>& sperren, double px,
                                    double pz, const T3DObject* auge) {
    std::vector<double> xs{px, 0.0, static_cast<double>(room.WIDTH)};
    std::vector<double> zs{pz, 0.0, static_cast<double>(room.DEPTH)};
    for (const Sperre& s : sperren) {
        xs.insert(xs.end(), {s.x1 - kEckLuft, s.x2 + kEckLuft});
        zs.insert(zs.end(), {s.z1 - kEckLuft, s.z2 + kEckLuft});
    }
    for (std::int32_t wand = 1; auge != nullptr && wand <= 4; ++wand) {
        if (!SchraegeSenkt(room, wand)) continue;
        // The distance from the wall at which the slope reaches the height the eye asks of it.
        const TWandSchraege schraege = WandSchraege(room, wand);
        const double abstand = (SchraegenGrenze(room, auge->Coord.y) - schraege.Knie) / schraege.Steigung;
        if (schraege.AbstandX != 0.0f) xs.push_back((abstand - schraege.Abstand0) / schraege.AbstandX);
        if (schraege.AbstandZ != 0.0f) zs.push_back((abstand - schraege.Abstand0) / schraege.AbstandZ);
    }
    std::optional<Platz> bester;
    double besterAbstand = 0.0;
    for (const double x : xs)
        for (const double z : zs) {
            const bool frei = auge != nullptr ? PlatzFrei(room, sperren, x, auge->Coord.y, z, auge->nick)
                                              : BodenFrei(room, sperren, x, z);
            const double abstand = (x - px) * (x - px) + (z - pz) * (z - pz);
            if (!frei || (bester && abstand >= besterAbstand)) continue;
            bester = Platz{x, z};
            besterAbstand = abstand;
        }
    return bester;
}

// The pose moved from where it stands toward the room's centre to the nearest place on that line where it
// can stand, its height and direction kept; where the line has none, to the nearest place anywhere. Where
// no place lets the eye keep its height, the pose stands at the free place nearest the centre with an eye
// meant to be inside the room just below the ceiling there, and never below the floor.
void FreienPlatzNehmen(T3DObject& pose, const TRaum& room) {
    const std::vector<Sperre> sperren = Sperren(room);
    const double ax = pose.Coord.x, az = pose.Coord.z, y = pose.Coord.y;
    const double mx = room.WIDTH / 2.0, mz = room.DEPTH / 2.0;
    const double dx = mx - ax, dz = mz - az;
    // Where the line meets a boundary of the rules: a wall line, a face kept clear of, or the place at which
    // a sloped ceiling leaves the eye its room. The nearest place is one of them.
    std::vector<double> stellen{0.0};
    const auto grenze = [&stellen](double start, double richtung, double wert) {
        if (richtung != 0.0) stellen.push_back((wert - start) / richtung);
    };
    for (const double x : {0.0, static_cast<double>(room.WIDTH)}) grenze(ax, dx, x);
    for (const double z : {0.0, static_cast<double>(room.DEPTH)}) grenze(az, dz, z);
    for (const Sperre& s : sperren) {
        for (const double x : {s.x1 - kEckLuft, s.x2 + kEckLuft}) grenze(ax, dx, x);
        for (const double z : {s.z1 - kEckLuft, s.z2 + kEckLuft}) grenze(az, dz, z);
    }
    for (std::int32_t wand = 1; wand <= 4; ++wand) {
        if (!SchraegeSenkt(room, wand)) continue;
        const TWandSchraege schraege = WandSchraege(room, wand);
        const double h0 = SchraegeHoehe(schraege, static_cast<float>(ax), static_cast<float>(az));
        const double h1 = SchraegeHoehe(schraege, static_cast<float>(mx), static_cast<float>(mz));
        grenze(h0, h1 - h0, SchraegenGrenze(room, y));
    }
    std::sort(stellen.begin(), stellen.end());
    for (const double t : stellen) {
        if (!(t >= 0.0 && t <= 1.0)) continue;
        const double x = ax + t * dx, z = az + t * dz;
        if (!PlatzFrei(room, sperren, x, y, z, pose.nick)) continue;
        pose.Coord.x = static_cast<float>(x);
        pose.Coord.z = static_cast<float>(z);
        return;
    }
    if (const std::optional<Platz> platz = NaechsterPlatz(room, sperren, ax, az, &pose)) {
        pose.Coord.x = static_cast<float>(platz->x);
        pose.Coord.z = static_cast<float>(platz->z);
        return;
    }
    // Only a floor all blocked leaves the centre itself.
    const Platz platz = NaechsterPlatz(room, sperren, mx, mz, nullptr).value_or(Platz{mx, mz});
    pose.Coord.x = static_cast<float>(platz.x);
    pose.Coord.z = static_cast<float>(platz.z);
    if (CameraEyeInRoom(static_cast<float>(y), room)) {
        const double decke = DeckeUeber(room, platz.x, platz.z);
        const double luft = decke < room.HEIGHT ? kDeckenLuft : CameraNearPlaneReach(pose.nick);
        pose.Coord.y = static_cast<float>(std::max(0.0, std::min(y, std::max(decke - luft, decke / 2.0))));
    }
}

// The free camera at a position button's place, turned toward the room's centre, then moved toward it
// as far as that place does not let it see the room.
void AnDieStelle(T3DObject& pose, const PositionRow& row) {
    const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
    FaceRoomCentre(pose, Coordinate(row.x, room.WIDTH), Coordinate(row.z, room.DEPTH));
    if (!CameraSeesRoom(pose, room)) FreienPlatzNehmen(pose, room);
}

}  // namespace

std::span<const CameraControlName> CameraControlNames() {
    return kNames;
}

std::optional<TCameraControl> CameraControlByName(std::string_view name) {
    for (const CameraControlName& row : kNames)
        if (row.name == name) return row.control;
    return std::nullopt;
}

void CameraFaceRoomCentre(float x, float z) {
    FaceRoomCentre(CameraPose, x, z);
}

bool CameraOnRoomFloor(float x, float z, const TRaum& room) {
    // Written so that a coordinate that is no number is off the floor.
    return x >= 0.0f && x <= static_cast<float>(room.WIDTH) && z >= 0.0f &&
           z <= static_cast<float>(room.DEPTH);
}

bool CameraEyeInRoom(float y, const TRaum& room) {
    return y < static_cast<float>(room.HEIGHT);
}

bool CameraSeesRoom(const T3DObject& pose, const TRaum& room) {
    return PlatzFrei(room, Sperren(room), pose.Coord.x, pose.Coord.y, pose.Coord.z, pose.nick);
}

void CameraIntoRoom() {
    // A fixed view places its own camera every frame; the free pose it keeps comes back with "1,60m".
    T3DObject& pose = CameraFree ? CameraPose : CameraFreePose;
    if (CameraSeesRoom(pose, Kojen.Koje[Kojen.Aktuell].Raum)) return;
    for (const PositionRow& row : kPositions)
        if (row.control == KameraPosition) AnDieStelle(pose, row);
}

std::optional<bool> CameraPresetApply(TCameraControl control) {
    for (const ViewRow& row : kViews) {
        if (row.control != control) continue;
        if (row.view == 0)
            CameraRestoreFree();
        else
            CameraSetViewType(row.view);
        CameraPose.Coord.y = row.y;
        CameraPose.nick = row.nick;
        // At the new height the eye may stand above a sloped ceiling: the camera then steps toward the
        // room's centre. A camera the user took off the floor stays there.
        const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
        if (row.view == 0 && CameraOnRoomFloor(CameraPose.Coord.x, CameraPose.Coord.z, room) &&
            !CameraSeesRoom(CameraPose, room))
            FreienPlatzNehmen(CameraPose, room);
        return row.positionsEnabled;
    }
    for (const PositionRow& row : kPositions) {
        if (row.control != control) continue;
        KameraPosition = control;
        if (!CameraFree && row.fixedView != 0) {
            CameraSetViewType(row.fixedView);
        } else if (!CameraFree) {
            // The fixed view places its camera anew with the next frame.
            const TRaum& room = Kojen.Koje[Kojen.Aktuell].Raum;
            CameraFaceRoomCentre(Coordinate(row.x, room.WIDTH), Coordinate(row.z, room.DEPTH));
        } else {
            AnDieStelle(CameraPose, row);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void KameraSlotSelect(std::int32_t n) {
    if (n < 1 || n > 3) throw ERangeError();
    if (KameraAktiv >= 1 && KameraAktiv <= 3) {
        KameraSlots[KameraAktiv].Pose = CameraPose;
        KameraSlots[KameraAktiv].IsSet = true;
    }
    KameraAktiv = n;
    if (KameraSlots[n].IsSet) CameraPose = KameraSlots[n].Pose;
}

}  // namespace kv
