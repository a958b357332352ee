// The catalogue enumerations' stored forms with the numberings of older versions, and the digit parser.
#include "catalogue/catalogue_enums.h"

#include <span>

#include "base/checked.h"
#include "base/tfile.h"
#include "storage/rep_file.h"

namespace kv {

namespace {

// Stored numbers lo..hi read as number + shift.
struct Segment {
    std::int32_t lo;
    std::int32_t hi;
    std::int32_t shift;
};

// The numbering of one stored version; a number in none of its segments is unknown to it.
struct StoredVersion {
    std::uint8_t version;
    std::span<const Segment> segments;
};

// Colours. Version 14 knows neither 12 nor 40 nor 51; version 15 neither 40 nor 51.
constexpr Segment kFarbe14[] = {{0, 11, 0}, {12, 38, 1}, {39, 48, 2}, {49, 61, 3}};
constexpr Segment kFarbe15[] = {{0, 39, 0}, {40, 49, 1}, {50, 62, 2}};
constexpr Segment kFarbe16[] = {{0, 64, 0}};
constexpr StoredVersion kFarbeVersions[] = {{14, kFarbe14}, {15, kFarbe15}, {16, kFarbe16}};

// Descriptions. Versions 15 and 16 numbered the plinth sets and the raster 291..293 before the bed
// sizes with drawers took those numbers.
constexpr Segment kBeschreibung14[] = {{0, 290, 0}};
constexpr Segment kBeschreibung15[] = {{0, 290, 0}, {291, 292, 10}};
constexpr Segment kBeschreibung16[] = {{0, 290, 0}, {291, 293, 10}};
constexpr Segment kBeschreibung17[] = {{0, 303, 0}};
constexpr StoredVersion kBeschreibungVersions[] = {
    {14, kBeschreibung14}, {15, kBeschreibung15}, {16, kBeschreibung16}, {17, kBeschreibung17}};

// Handle codes of a Fennor cabinet. Version 4 also ordered 33..38 differently.
constexpr Segment kGriff4[] = {{0, 20, 0},   {21, 32, 1}, {33, 34, 2}, {35, 35, 3},
                               {36, 36, -2}, {37, 38, 2}, {39, 55, 3}};
constexpr Segment kGriff5[] = {{0, 20, 0}, {21, 80, 1}};
constexpr Segment kGriff6[] = {{0, 81, 0}};
constexpr StoredVersion kGriffVersions[] = {{4, kGriff4}, {5, kGriff5}, {6, kGriff6}};

constexpr Segment kTuerenArt1[] = {{0, 7, 0}};
constexpr StoredVersion kTuerenArtVersions[] = {{1, kTuerenArt1}};

// Every number a table accepts maps into the enumeration, and the newest version is the identity.
constexpr bool MapsInto(std::span<const StoredVersion> versions, std::uint8_t newest, int count) {
    for (const StoredVersion& v : versions) {
        for (const Segment& s : v.segments) {
            if (s.lo > s.hi || s.lo + s.shift < 0 || s.hi + s.shift >= count) return false;
            if (v.version == newest && (s.shift != 0 || s.lo != 0 || s.hi != count - 1)) return false;
        }
    }
    return versions.back().version == newest;
}
static_assert(MapsInto(kFarbeVersions, kFarbeVersion, kFarbeCount));
static_assert(MapsInto(kBeschreibungVersions, kBeschreibungVersion, kBeschreibungCount));
static_assert(MapsInto(kGriffVersions, kFennorSchrankCodeVersion, kFennorSchrankCodeCount));
static_assert(MapsInto(kTuerenArtVersions, kTuerenArtVersion, kTuerenArtCount));

// Reads a block and maps its number; false, with value untouched, on anything the tables do not know.
bool LoadMapped(TFile& file, std::span<const StoredVersion> versions, std::int32_t& value) {
    const std::uint8_t version = file.GetVersionsNummer();
    const StoredVersion* known = nullptr;
    for (const StoredVersion& v : versions)
        if (v.version == version) known = &v;
    if (known == nullptr) return false;
    std::int32_t stored = 0;
    if (!file.GetInteger(stored)) return false;
    for (const Segment& s : known->segments) {
        if (stored >= s.lo && stored <= s.hi) {
            value = stored + s.shift;
            return true;
        }
    }
    return false;
}

template <typename E>
bool LoadEnum(TFile& file, std::span<const StoredVersion> versions, E& target) {
    std::int32_t value = 0;
    if (!LoadMapped(file, versions, value)) return false;
    target = static_cast<E>(value);
    return true;
}

// A value outside its enumeration could never be read back, so it is not written.
bool SaveValue(TFile& file, std::uint8_t version, std::int32_t value, int count) {
    if (value < 0 || value >= count) return false;
    return file.SaveEnumBlock(version, value);
}

}  // namespace

bool LoadFarbe(TFile& file, TFarbe& farbe) {
    return LoadEnum(file, kFarbeVersions, farbe);
}

bool SaveFarbe(TFile& file, TFarbe farbe) {
    return SaveValue(file, kFarbeVersion, farbe, kFarbeCount);
}

bool LoadBeschreibung(TFile& file, TBeschreibung& beschreibung) {
    return LoadEnum(file, kBeschreibungVersions, beschreibung);
}

bool SaveBeschreibung(TFile& file, TBeschreibung beschreibung) {
    return SaveValue(file, kBeschreibungVersion, beschreibung, kBeschreibungCount);
}

bool LoadFennorSchrankCode(TFile& file, std::uint8_t& griff) {
    return LoadEnum(file, kGriffVersions, griff);
}

bool SaveFennorSchrankCode(TFile& file, std::uint8_t griff) {
    return SaveValue(file, kFennorSchrankCodeVersion, griff, kFennorSchrankCodeCount);
}

bool LoadTuerenArt(TFile& file, TTuerenArt& tuerenArt) {
    return LoadEnum(file, kTuerenArtVersions, tuerenArt);
}

bool SaveTuerenArt(TFile& file, TTuerenArt tuerenArt) {
    return SaveValue(file, kTuerenArtVersion, tuerenArt, kTuerenArtCount);
}

bool ParseDigits(std::string_view text, std::int32_t& value) {
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = CheckedAdd(CheckedMul(value, std::int32_t{10}), std::int32_t{c - '0'});
    }
    return true;
}

void UDatabaseModuleDone() {
    DataFileName.clear();
}

}  // namespace kv
