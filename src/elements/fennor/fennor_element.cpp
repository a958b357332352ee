// The Fennor element, its composition block and the rules of its patterns and doors.
#include "elements/fennor/fennor_element.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "elements/core/element_globals.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/mesh2d.h"
#include "mesh/core/scratch_mesh.h"

namespace kv {

namespace {

constexpr const char* kPacks = "MINIATUREN\\PACKS\\";
// Upper limit of the row scan in ErsteZeile; a row with a higher index is not found by the
// searches below.
constexpr std::int32_t kMaxKatalogZeile = 70000;
constexpr std::int32_t kTueren316 = 316;  // the one width with three doors

// ---- Composition block -----------------------------------------------------------------------------

bool LoadMuster(TFile& f, std::uint8_t& muster) {
    const std::uint8_t version = f.GetVersionsNummer();
    std::int32_t value = 0;
    if (version < 1 || version > kFennorMusterVersion || !f.GetInteger(value)) return false;
    // The range is checked on the stored number, before the shift for version 1, so a version 1
    // block may hold at most 12, which then becomes 13. muster is written once everything has
    // passed.
    const std::int32_t max = version == 1 ? 12 : version == 4 ? kFennorMusterMax : 13;
    if (value < 0 || value > max) return false;
    // Version 1 had no pattern 9: its 9 to 12 are today's 10 to 13.
    if (version == 1 && value >= 9) ++value;
    muster = static_cast<std::uint8_t>(value);
    return true;
}

bool LoadFarben(TFile& f, TFennorElementSchrank& s) {
    return LoadFarbe(f, s.FarbeKorpus) && LoadFarbe(f, s.FarbeFront1) && LoadFarbe(f, s.FarbeFront2);
}

// ---- Pattern rules ---------------------------------------------------------------------------------

using MusterSet = std::uint16_t;  // bit p: pattern p

// Builds a set from single pattern numbers: M({5, 7}) is 32 + 128 = 160. The 16 bits have room for
// the patterns 0 to 15, so a pattern 16 would need a wider MusterSet.
constexpr MusterSet M(std::initializer_list<int> muster) {
    MusterSet set = 0;
    for (int p : muster) set = static_cast<MusterSet>(set | (1u << p));
    return set;
}
// The same for a range with both ends included: R(1, 5) is 2 + 4 + 8 + 16 + 32 = 62.
constexpr MusterSet R(int von, int bis) {
    MusterSet set = 0;
    for (int p = von; p <= bis; ++p) set = static_cast<MusterSet>(set | (1u << p));
    return set;
}

// Both tables are indexed with the numeric value of FennorFarbKlasse, so its enumerators must keep
// the order D, M, H, G, S, O and their number must match this size.
constexpr int kKlassen = 6;
using Matrix = std::array<std::array<MusterSet, kKlassen>, kKlassen>;

// Rows: the class of the first front colour; columns: of the second (D, M, H, G, S, O). S with S is only
// possible with equal colours, which the rule of equal colours decides.
constexpr Matrix kMuster = {{
    {R(1, 5), M({5, 7}), R(1, 5), R(1, 5) | M({7}), R(1, 5) | M({7}), R(1, 5) | M({7})},
    {M({5, 7}), 0, M({5}), M({5}), M({5}), M({5, 7})},
    {R(1, 6), M({5}), R(1, 6), R(1, 6), R(1, 7), R(1, 7)},
    {R(1, 7), M({5}), R(1, 6), R(1, 6), R(1, 6), R(1, 7)},
    {R(1, 5) | M({7}), M({5}), R(1, 5) | M({7}), R(1, 5), 0, R(1, 5) | M({7})},
    {R(1, 5) | M({7}), M({5, 7}), R(1, 5) | M({7}), R(1, 5) | M({7}), R(1, 5) | M({7}), R(1, 5) | M({7})},
}};
// The table for width 316, with the patterns 8 to 15 where kMuster has 1 to 7. A 0 means that the
// pair has no pattern. The order of the colours matters: H before G allows pattern 12, G before H
// does not.
constexpr Matrix kMuster316 = {{
    {M({8, 12, 14}), M({9, 10}) | R(12, 15), M({8, 12, 14}), R(8, 15), R(8, 15), R(8, 15)},
    {M({9, 10}) | R(12, 15), 0, M({9, 10}) | R(12, 15), 0, 0, R(9, 15)},
    {M({8, 12, 14}), M({9, 10}) | R(12, 15), M({8, 12, 14}), M({8, 12, 14}), M({8, 9, 10}) | R(12, 15),
     R(8, 15)},
    {R(8, 15), 0, M({8, 14}), M({8}), M({8}), R(8, 15)},
    {R(8, 15), 0, M({8}) | R(13, 15), M({8}), 0, R(8, 15)},
    {R(8, 15), R(9, 15), R(8, 15), R(8, 15), R(8, 15), R(8, 15)},
}};

bool IstGlasOderSpiegel(std::uint8_t farbe) {
    const FennorFarbKlasse k = FennorKlasse(farbe);
    return k == FennorFarbKlasse::G || k == FennorFarbKlasse::S;
}

// ---- Doors -----------------------------------------------------------------------------------------

enum class MusterGruppe { Keine, A, B, C };

// The group decides in Tuer29 which door takes which front colour. Group A holds the patterns of
// two doors, B and C those of three; 0 and numbers above 15 belong to no group.
MusterGruppe Gruppe(std::uint8_t muster) {
    if (muster >= 1 && muster <= 7) return MusterGruppe::A;
    if (muster == 8 || muster == 14 || muster == 15) return MusterGruppe::B;
    if (muster >= 9 && muster <= 13) return MusterGruppe::C;
    return MusterGruppe::Keine;
}

// The sub-kinds a door of that position may have on a wardrobe of that width.
bool AusfuehrungErlaubt(std::int32_t breite, std::int32_t tuer, std::uint8_t ausfuehrung) {
    // The door number counts at width 316 alone. There door 2 shares sub-kind 27 with width 271
    // and the outer doors share 24 with width 181, which agrees with the widths 1370 and 920 in
    // FennorTuerBreite.
    switch (breite) {
        case 136:
            return ausfuehrung == 23;
        case 181:
            return ausfuehrung == 24;
        case 225:
            return ausfuehrung == 25;
        case 226:
            return ausfuehrung == 26;
        case 271:
            return ausfuehrung == 27;
        case kTueren316:
            return tuer == 2 ? (ausfuehrung == 27 || ausfuehrung == 28)
                             : (ausfuehrung == 24 || ausfuehrung == 29);
        default:
            return false;
    }
}

// The door colour and front code of a series-29 door.
struct TuerWahl {
    std::uint8_t farbe = 0;
    std::uint16_t front = 0;
};

// Turns a pattern, a door and a position of the pattern table into what the catalogue row must
// show. Position 0 is a door in one front colour, 1 and 2 combine both front colours, and 4 is one
// front colour, set into the carcass colour if it has an inlay code. Any other position, and door
// 3 in group A, gives colour 0 and front 0.
TuerWahl Tuer29(const TFennorElementSchrank& s, std::int32_t tuer, std::int32_t position) {
    const MusterGruppe g = Gruppe(s.Muster);
    const std::uint8_t f1 = s.FarbeFront1;
    const std::uint8_t f2 = s.FarbeFront2;
    if (g == MusterGruppe::Keine || (g == MusterGruppe::A && tuer == 3)) return {};
    if (position == 0) {
        if (g == MusterGruppe::A) return {f2, 0};
        if (g == MusterGruppe::B) return {f1, 0};
        // In group C door 1 takes the second colour and the doors 2 and 3 the first.
        return {tuer == 1 ? f2 : f1, 0};
    }
    if (position == 1 || position == 2) {
        // Door 2 of a two-door pattern and door 3 of a three-door pattern swap the roles of the
        // two colours, so they mirror door 1.
        const bool vertauscht = (tuer == 2 && g == MusterGruppe::A) || tuer == 3;
        const std::uint8_t x = vertauscht ? f2 : f1;
        const std::uint8_t y = vertauscht ? f1 : f2;
        // x is tried as the inlay first, then y. With the colours 49 and 20, door 1 at position 1
        // has x = 49, code 43, and gives colour 20 with front 43. With 20 and 49, x has no code, y
        // has 43, and the result is the same. If neither colour has a code, the door is x with
        // front 0.
        if (const std::uint16_t code = FennorEinlageOption(x, position); code != 0) return {y, code};
        return {x, FennorEinlageOption(y, position)};
    }
    if (position == 4) {
        // The condition covers the whole || expression: door 1, and door 2 in group C, take the
        // first front colour, the others the second. A colour 49 then gives the carcass colour
        // with front 208, a colour 20 gives colour 20 with front 0.
        const std::uint8_t z = tuer == 1 || (tuer == 2 && g == MusterGruppe::C) ? f1 : f2;
        if (const std::uint16_t code = FennorEinlageOption(z, 4); code != 0) return {s.FarbeKorpus, code};
        return {z, 0};
    }
    return {};
}

template <typename Passt>
std::int32_t ErsteZeile(Passt passt) {
    // Rows count from 1, which leaves 0 free to mean that no row fits. If several rows fit, the
    // one with the lowest index wins, so the order of the catalogue decides.
    const std::int32_t count = std::min(DataElementArray.Count(), kMaxKatalogZeile);
    for (std::int32_t i = 1; i <= count; ++i)
        if (passt(DataElementArray[i])) return i;
    return 0;
}

// T(door, position) of each door of a choice of the pattern table.
using Wahl = std::array<std::int32_t, 3>;  // positions of doors 1..3; -1: no door

// One row of the pattern table. Position 0 is a real door, so code that asks whether a door exists
// must test for >= 0 and not for a value other than 0.
struct MusterRegel {
    Wahl erste;
    std::array<Wahl, 2> ersatz;  // tried in turn while a door has no article; -1 in [0]: none
};

constexpr Wahl kKeine = {-1, -1, -1};

// The first choice and its replacements name the same doors and differ in the positions alone.
// FennorTuerenAnpassen relies on this when it checks replaced rows against the first choice. A
// pattern without a rule gives kKeine, and the doors are then left as they are.
MusterRegel Regel(std::uint8_t muster, TModellReihe reihe) {
    switch (muster) {
        case 1:
        case 2:
        case 3:
        case 4:
            return {{4, 4, -1}, {kKeine, kKeine}};
        case 5:
        case 6:
            return {{4, 4, -1}, {Wahl{2, 2, -1}, kKeine}};
        case 7:
            return {{1, 1, -1}, {Wahl{2, 4, -1}, Wahl{4, 2, -1}}};
        case 8:
            return {{0, 4, 0}, {kKeine, kKeine}};
        case 9:
            // This is the one pattern whose positions depend on the series.
            return {reihe == TMRFennorExtra ? Wahl{0, 0, 0} : Wahl{1, 1, 1}, {kKeine, kKeine}};
        case 10:
        case 11:
            return {{2, 2, 2}, {Wahl{4, 2, 0}, kKeine}};
        case 12:
            return {{2, 0, 2}, {Wahl{0, 0, 4}, kKeine}};
        case 13:
            return {{1, 0, 1}, {Wahl{2, 0, 0}, kKeine}};
        case 14:
            return {{2, 4, 2}, {kKeine, kKeine}};
        case 15:
            return {{1, 4, 1}, {kKeine, kKeine}};
        default:
            return {kKeine, {kKeine, kKeine}};
    }
}

// The door rows of a choice; 0 for a door without an article.
std::array<std::int32_t, 3> Tueren(const TFennorElementSchrank& s, const Wahl& wahl) {
    // A 0 in the result stands both for a door that was not found and for a door the choice does
    // not have. TuerOhneArtikel therefore looks at the choice as well as at the rows.
    std::array<std::int32_t, 3> zeilen{};
    for (int d = 0; d < 3; ++d)
        if (wahl[d] >= 0) zeilen[d] = FennorTuerSuchen(s, d + 1, wahl[d]);
    return zeilen;
}

bool TuerOhneArtikel(const std::array<std::int32_t, 3>& zeilen, const Wahl& wahl) {
    for (int d = 0; d < 3; ++d)
        if (wahl[d] >= 0 && zeilen[d] == 0) return true;
    return false;
}

// A door place still holding the carcass it was placed with (no pattern, or no door article for it), or
// another row that is no door; a place whose row the catalogue lacks is no such place.
bool OhneTuerArtikel(const TMorvelElement& sub) {
    return DataElementArray.HasRow(sub.indexID) &&
           DataElementArray[sub.indexID].Artikelname() != DataArt::kSchiebetuer;
}

// Empties the meshes, symbol and box of a door place that holds no door article.
void OhneTuer(TMorvelElement& sub) {
    // A place without a 3D mesh is left alone. The 2D mesh is tested separately, since it may be
    // absent on its own.
    if (!sub.ElementMesh) return;
    MeshClear(*sub.ElementMesh);
    MeshStampNew(*sub.ElementMesh);
    BoundingboxClear(sub.BBoxMesh);
    if (sub.Element2DMesh) Mesh2DClear(*sub.Element2DMesh);
    sub.UpdatePos3DBoundingbox();
}

// Finds the door rows for the pattern, writes them into the sub-elements and rebuilds the carcass
// if a row has changed. Doors that already hold the right row cost no rebuild.
void FennorTuerenAnpassen(TFennorElement& korpus, TModellReihe reihe) {
    const TFennorElementSchrank& s = korpus.SchrankDaten;
    const MusterRegel regel = Regel(s.Muster, reihe);
    if (regel.erste == kKeine) return;
    std::array<std::int32_t, 3> zeilen = Tueren(s, regel.erste);
    // A replacement sets all doors anew, not just the missing one. Pattern 7 starts with the
    // positions 1 and 1; if one door has no article it tries 2 and 4, then 4 and 2. If a door is
    // still missing after the last replacement, those rows stay and notfall fills the gap.
    for (const Wahl& ersatz : regel.ersatz) {
        if (ersatz == kKeine || !TuerOhneArtikel(zeilen, regel.erste)) break;
        zeilen = Tueren(s, ersatz);
    }
    // The fallback is the row of door 1 at position 4, whichever door needs it.
    const std::int32_t notfall = FennorTuerSuchen(s, 1, 4);
    bool geaendert = false;
    for (std::int32_t d = 1; d <= korpus.SubElementCount; ++d) {
        TMorvelElement* tuer = korpus.SubElements[d].get();
        if (!tuer) continue;
        const bool imMuster = d <= 3 && regel.erste[static_cast<std::size_t>(d - 1)] >= 0;
        std::int32_t zeile = imMuster ? zeilen[static_cast<std::size_t>(d - 1)] : 0;
        // The fallback goes to a door of the pattern without an article and to a place outside the
        // pattern whose indexID is 0. A place outside the pattern that has a row keeps it.
        if (zeile == 0 && (imMuster || tuer->indexID == 0)) zeile = notfall;
        // A door without any article keeps the row it has.
        if (zeile == 0 || zeile == tuer->indexID) continue;
        tuer->indexID = zeile;
        geaendert = true;
    }
    // One rebuild after the loop is enough, because the carcass's BuildMeshes builds the
    // sub-elements too.
    if (geaendert) korpus.BuildMeshes();
}

}  // namespace

// ---- Composition block -------------------------------------------------------------------------------

void FennorElementSchrankClear(TFennorElementSchrank& schrank) {
    // The height outlives the reset; every other field returns to its default.
    const std::int32_t hoehe = schrank.Hoehe;
    schrank = TFennorElementSchrank{};
    schrank.Hoehe = hoehe;
}

bool LoadFennorElementSchrank(TFile& f, TFennorElementSchrank& schrank) {
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kFennorSchrankVersion) return false;
    // Reading goes into a copy, so a block that fails halfway leaves schrank as it was. The three
    // values set next stand in for fields that older blocks lack: the series below version 2, the
    // height below version 4 and the handle below version 5.
    TFennorElementSchrank s = schrank;
    s.Modellreihe = TMRFennor;
    s.Hoehe = 229;
    s.Griff = 19;
    if (version >= 2 && !LoadModellReihe(f, s.Modellreihe)) return false;
    if (!f.GetInteger(s.Breite)) return false;
    if (version >= 4 && !f.GetInteger(s.Hoehe)) return false;
    if (!LoadFarben(f, s)) return false;
    if (version >= 5 && !LoadFennorSchrankCode(f, s.Griff)) return false;
    // The pattern carries a version byte of its own, separate from that of the block around it.
    if (!LoadMuster(f, s.Muster)) return false;
    schrank = s;
    return true;
}

bool SaveFennorElementSchrank(TFile& f, const TFennorElementSchrank& s) {
    // The order must mirror LoadFennorElementSchrank for the newest version, with the pattern's
    // own version byte directly before the pattern.
    return f.PutByte(kFennorSchrankVersion) && SaveModellReihe(f, s.Modellreihe) && f.PutInteger(s.Breite) &&
           f.PutInteger(s.Hoehe) && SaveFarbe(f, s.FarbeKorpus) && SaveFarbe(f, s.FarbeFront1) &&
           SaveFarbe(f, s.FarbeFront2) && SaveFennorSchrankCode(f, s.Griff) &&
           f.PutByte(kFennorMusterVersion) && f.PutInteger(s.Muster);
}

// ---- Rules -------------------------------------------------------------------------------------------

FennorFarbKlasse FennorKlasse(std::uint8_t farbe) {
    // The class picks the row or column in the pattern tables. A code not listed here, 0 included,
    // falls into class O, so every colour gets a class.
    switch (farbe) {
        case 2:
        case 3:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 19:
        case 20:
        case 22:
        case 24:
        case 25:
            return FennorFarbKlasse::D;
        case 21:
            return FennorFarbKlasse::M;
        case 40:
        case 43:
        case 44:
        case 46:
            return FennorFarbKlasse::H;
        case 49:
        case 50:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56:
        case 60:
        case 62:
            return FennorFarbKlasse::G;
        case 63:
            return FennorFarbKlasse::S;
        default:
            return FennorFarbKlasse::O;
    }
}

// Gives the next sub-kind above start for the width, or 0 when there is none, so a caller can step
// through them by passing the last result back. For 316 the steps from 0 are 24, 27, 29 and then
// 0.
std::uint8_t FennorGriffZulaessig(std::int32_t breite, std::int32_t start) {
    switch (breite) {
        case 136:
            return start <= 22 ? 23 : 0;
        case 181:
            return start <= 23 ? 24 : 0;
        case 225:
            return start <= 24 ? 25 : 0;
        case 226:
            return start <= 25 ? 26 : 0;
        case 271:
            return start <= 26 ? 27 : 0;
        case kTueren316:
            if (start <= 23) return 24;
            if (start <= 26) return 27;
            return start <= 28 ? 29 : 0;
        default:
            return 0;
    }
}

// Several menu numbers lead to the same colour code: 43, 54 and 208 all give 49. For the colours
// in the table of FennorEinlageOption this is the way back from an option number to the colour. An
// unknown number gives 0.
std::uint8_t FennorOptionCode(std::int32_t menuNummer) {
    static constexpr std::pair<std::int32_t, std::uint8_t> kCodes[] = {
        {22, 2},   {23, 13},  {24, 12},  {26, 19},  {28, 40},  {29, 43},  {30, 44},  {31, 46},
        {32, 14},  {34, 20},  {35, 22},  {36, 9},   {37, 10},  {38, 11},  {40, 24},  {42, 21},
        {43, 49},  {44, 50},  {45, 52},  {46, 56},  {47, 53},  {48, 54},  {49, 55},  {50, 60},
        {51, 62},  {52, 63},  {53, 21},  {54, 49},  {55, 50},  {56, 52},  {57, 56},  {58, 53},
        {59, 54},  {60, 55},  {61, 60},  {62, 62},  {63, 63},  {64, 63},  {208, 49}, {209, 50},
        {210, 52}, {211, 56}, {212, 53}, {213, 54}, {214, 55}, {215, 60}, {216, 62},
    };
    for (const auto& [nummer, code] : kCodes)
        if (nummer == menuNummer) return code;
    return 0;
}

std::uint16_t FennorEinlageOption(std::uint8_t farbe, std::int32_t position) {
    struct Einlage {
        std::uint8_t farbe;
        std::uint16_t pos1, pos2, pos4;
    };
    // Each number here must also stand in kCodes above with the same colour. The colours 53, 54
    // and 55 are of class G but have no row, so being glass by class does not yet give a colour an
    // inlay code.
    static constexpr Einlage kEinlagen[] = {
        {49, 43, 54, 208}, {50, 44, 55, 209}, {52, 45, 56, 210}, {56, 46, 57, 211},
        {60, 50, 61, 215}, {62, 51, 62, 216}, {63, 52, 63, 64},
    };
    for (const Einlage& e : kEinlagen) {
        if (e.farbe != farbe) continue;
        if (position == 1) return e.pos1;
        if (position == 2) return e.pos2;
        return position == 4 ? e.pos4 : 0;
    }
    return 0;
}

// All six values must match exactly. Front colours and pattern play no part, so changing them
// leads to the same carcass row.
std::int32_t FennorSchrankSuchen(const TFennorElementSchrank& s) {
    return ErsteZeile([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == s.Modellreihe && row.Artikelname() == DataArt::kKorpus &&
               row.Aussenfarbe() == s.FarbeKorpus && row.HoeheN() == s.Hoehe && row.Griff() == s.Griff &&
               row.BreiteN() == s.Breite;
    });
}

// breite is the BreiteN number, such as 181, while the result is in the measure of the row's
// Breite, in which the doors are placed. The door number makes a difference at 316 alone: 1370 for
// the middle door and 920 for the outer ones.
std::int32_t FennorTuerBreite(std::int32_t tuer, std::int32_t breite) {
    if (tuer < 1 || tuer > 3) return 0;
    switch (breite) {
        case 136:
            return 670;
        case 181:
            return 920;
        case 225:
        case 226:
            return 1140;
        case 271:
            return 1370;
        case kTueren316:
            return tuer == 2 ? 1370 : 920;
        default:
            return 0;
    }
}

bool FennorMusterGueltig(const TFennorElementSchrank& s, std::uint8_t muster) {
    const bool breit = s.Breite == kTueren316;
    // Two equal colours leave one pattern, 8 at width 316 and 1 otherwise, and the tables are not
    // consulted.
    if (s.FarbeFront1 == s.FarbeFront2) return muster == (breit ? 8 : 1);
    const Matrix& matrix = breit ? kMuster316 : kMuster;
    const MusterSet set = matrix[static_cast<std::size_t>(FennorKlasse(s.FarbeFront1))]
                                [static_cast<std::size_t>(FennorKlasse(s.FarbeFront2))];
    // The limit is tested before the shift, which keeps the shift count small. At width 181 the
    // colours 20 and 49 are the classes D and G, whose cell holds 1 to 5 and 7, so pattern 7 is
    // valid and 6 is not.
    return muster <= kFennorMusterMax && (set & (1u << muster)) != 0;
}

// Moves s.Muster on to the next valid pattern after the present one, so repeated calls walk
// through the patterns and a start at 0 finds the first. When the search finds nothing, Muster has
// run up to kFennorMusterMax, and the caller must set it back to search again.
bool FennorOptionenPruefen(TFennorElementSchrank& s) {
    if (s.Modellreihe == TMRFennorExtra) {
        // For this series the door row carries both front colours. One lookup with the first
        // sub-kind of the width is enough, and the loop then looks for a single pattern: 7 up to
        // width 300, 9 above it.
        const bool tuer = FindDataElemSKCDU(TMRFennorExtra, DataArt::kSchiebetuer, s.FarbeFront1,
                                            s.FarbeFront2, FennorGriffZulaessig(s.Breite, 0));
        while (s.Muster < kFennorMusterMax) {
            ++s.Muster;
            if (tuer && s.Muster == (s.Breite <= 300 ? 7 : 9)) return true;
        }
        return false;
    }
    if (s.Modellreihe != TMRFennor) return false;
    // A first colour of class M changes places with the second before any pattern is tried.
    if (FennorKlasse(s.FarbeFront1) == FennorFarbKlasse::M) std::swap(s.FarbeFront1, s.FarbeFront2);
    while (s.Muster < kFennorMusterMax) {
        ++s.Muster;
        const std::uint8_t glasMuster = s.Breite == kTueren316 ? 13 : 7;
        // On reaching pattern 7, or 13 at width 316, a glass or mirror colour in first place moves
        // to second. With 49 and 20 at width 181 and Muster at 6, the colours become 20 and 49 and
        // pattern 7 is accepted. The swap stays in s, also for the patterns tried after it.
        if (s.Muster == glasMuster && IstGlasOderSpiegel(s.FarbeFront1))
            std::swap(s.FarbeFront1, s.FarbeFront2);
        if (FennorMusterGueltig(s, s.Muster)) return true;
    }
    return false;
}

std::int32_t FennorTuerSuchen(const TFennorElementSchrank& s, std::int32_t tuer, std::int32_t position) {
    if (tuer < 1 || tuer > 3) return 0;
    if (s.Modellreihe == TMRFennor) {
        // In this series the position decides the colour and front code the row must have. The
        // sub-kind is tested by width and door, because at 316 a door may have one of two.
        const TuerWahl wahl = Tuer29(s, tuer, position);
        return ErsteZeile([&](const TDataElementArrayEntry& row) {
            return row.Modellreihe() == TMRFennor && row.Artikelname() == DataArt::kSchiebetuer &&
                   row.Front() == wahl.front && row.Farbe() == wahl.farbe && row.HoeheN() == s.Hoehe &&
                   AusfuehrungErlaubt(s.Breite, tuer, row.Ausfuehrung());
        });
    }
    // This series has no doors at width 225. In the search below the position has no influence:
    // the row must carry both front colours, the first as Aussenfarbe and the second as Farbe.
    if (s.Modellreihe != TMRFennorExtra || s.Breite == 225) return 0;
    return ErsteZeile([&](const TDataElementArrayEntry& row) {
        return row.Modellreihe() == TMRFennorExtra && row.Artikelname() == DataArt::kSchiebetuer &&
               row.Aussenfarbe() == s.FarbeFront1 && row.Farbe() == s.FarbeFront2 &&
               row.HoeheN() == s.Hoehe && AusfuehrungErlaubt(s.Breite, tuer, row.Ausfuehrung());
    });
}

// Refits the doors of each wardrobe in a chain of the two Fennor series and leaves other chains
// untouched. The result is the empty set on both paths, so a door without an article is not
// reported here.
TKettenFehlerSet FennorOptionenAnpassen(std::int32_t koje, std::int32_t kette) {
    TKette& chain = Kojen.Koje[koje].Ketten[kette];
    if (!chain.used || (chain.Modellreihe != TMRFennor && chain.Modellreihe != TMRFennorExtra)) return {};
    for (std::int32_t i = 1; i <= chain.ElementCount; ++i) {
        auto* korpus = dynamic_cast<TFennorElement*>(chain.Elements[i].get());
        // The cast gives null for an empty place and for an element of another class. HasRow comes
        // before Row so that an element whose row the catalogue lacks is passed over.
        if (korpus && DataElementArray.HasRow(korpus->indexID) &&
            korpus->Row().Artikelname() == DataArt::kKorpus)
            FennorTuerenAnpassen(*korpus, chain.Modellreihe);
    }
    return {};
}

// ---- Element -----------------------------------------------------------------------------------------

TFennorElement::TFennorElement(std::int32_t rowIndex, const TElement& ownPos, std::int32_t customBreite)
    : TDataElement(rowIndex, ownPos, customBreite) {
    // The block must be in order before the build below, which hands SchrankDaten to the door
    // fronts. The build is repeated here because a virtual call inside the base constructor does
    // not reach this class.
    FennorElementSchrankClear(SchrankDaten);
    // The base built the meshes as a plain catalogue element.
    BuildMeshes();
}

bool TFennorElement::save(TFile& f) {
    // The leading 1 is the version of this class's block; load accepts no other. The base's data
    // comes next, and if the base fails to load, SchrankDaten is not touched.
    return f.PutByte(1) && TDataElement::save(f) && SaveFennorElementSchrank(f, SchrankDaten);
}

bool TFennorElement::load(TFile& f) {
    return f.GetVersionsNummer() == 1 && TDataElement::load(f) && LoadFennorElementSchrank(f, SchrankDaten);
}

bool TFennorElement::PinselFunktionVerfuegbar() {
    const std::uint8_t art = Row().Artikelname();
    return art != DataArt::kSchiebetuer && art != DataArt::kKorpus;
}

std::string TFennorElement::SPictureFilename() {
    return kPacks + std::string(Row().Bildname());
}

std::string TFennorElement::MiniaturenPfad() {
    return kPacks;
}

bool TFennorElement::Pointable() {
    return Row().Artikelname() != DataArt::kSchiebetuer && TDataElement::Pointable();
}

void TFennorElement::BuildMeshes() {
    const MeshBuildScope bau(ElementMesh.get());
    const std::uint8_t art = Row().Artikelname();
    if (art == DataArt::kSchiebetuer) {
        // A door on its own gets no front, since the colours and the pattern lie in the carcass's
        // SchrankDaten. The carcass adds the front in the loop below after it has called this
        // method on the door.
        TMorvelElement::BuildMeshes();
        return;
    }
    if (art != DataArt::kKorpus) {
        TDataElement::BuildMeshes();
        return;
    }
    TMorvelElement::BuildMeshes();
    BoundingboxClear(BBoxMesh);
    // The row is taken as a copy because SetArtikelnummer below writes the element's own article
    // number into it for the 2D symbol.
    TDataElementArrayEntry row = Row();
    const ElementMeshArgs args{theZubehoer.get(), static_cast<float>(offenheit), false, 0};
    ElementsHooks().BuildDataElementMesh(
        *ElementMesh, row, args,
        MeshCuts{.tiefenkuerzung = tiefenkuerzung, .hoehenkuerzung = MeshHoehenkuerzung()}, 0, BBoxMesh);
    UpdatePos3DBoundingbox();
    row.SetArtikelnummer(SArtikelnummer());
    ElementsHooks().Mesh2DArticle(*Element2DMesh, row, tiefenkuerzung, Sonder.count > 0);
    // The 52 is the same as the y of the doors in SetGeschlosseneTuerenPosition, so the two must
    // change together. A carcass height of 2290 gives 2238.
    const std::int32_t hoehe = Row().Hoehe() - 52;
    for (std::int32_t d = 1; d <= SubElementCount; ++d) {
        TMorvelElement* sub = SubElements[d].get();
        if (!sub) continue;
        // The sub-element builds itself first, and the front is added to that result. A place that
        // still holds a carcass row draws a carcass at this point, which OhneTuer then empties.
        sub->BuildMeshes();
        if (!DataElementArray.HasRow(sub->indexID) || !sub->ElementMesh) continue;
        if (OhneTuerArtikel(*sub)) {
            // It shows nothing, never a second carcass where the door would hang.
            OhneTuer(*sub);
            continue;
        }
        const TDataElementArrayEntry& tuer = DataElementArray[sub->indexID];
        {
            // The inner braces end the build scope of the door's mesh before MeshStampNew is
            // called on it.
            const MeshBuildScope bau(*sub->ElementMesh);
            ElementsHooks().BuildFennorTuerfront(*sub->ElementMesh, sub->BBoxMesh, d, SchrankDaten,
                                                 theZubehoer.get(), DoorsShown, hoehe);
        }
        MeshStampNew(*sub->ElementMesh);
        sub->UpdatePos3DBoundingbox();
        ElementsHooks().Mesh2DFennorTuer(*sub->Element2DMesh, tuer, sub->SArtikelnummer(), d,
                                         SubElementCount);
    }
}

bool TFennorElement::ListetSubElement(std::int32_t n) {
    // Priced as built: a door place without a door article is no second carcass on the order.
    return Row().Artikelname() != DataArt::kKorpus || !OhneTuerArtikel(*SubElements[n]);
}

void TFennorElement::SetGeschlosseneTuerenPosition() {
    // Each position is reset first, so doors not placed below stay at x = 0 and z = 0 with y = 52.
    for (std::int32_t i = 1; i <= SubElementCount; ++i) {
        SubElementPos[i] = T3DObject{};
        SubElementPos[i].Coord.y = 52.0f;
    }
    const TDataElementArrayEntry& row = Row();
    const std::int32_t tiefe = row.Tiefe();
    const std::int32_t breite = row.Breite();
    const std::int32_t n = row.BreiteN();
    // Door 1..3 at x, z; a carcass with fewer sub-elements places the doors it has.
    auto setze = [&](std::int32_t tuer, std::int32_t x, std::int32_t z) {
        if (tuer > SubElementCount) return;
        SubElementPos[tuer].Coord.x = static_cast<float>(x);
        SubElementPos[tuer].Coord.z = static_cast<float>(z);
    };
    // TuerenAnzahl is a code and not a count: 12 places two doors and 19 places three. Door 2
    // stands 16 further forward than its neighbours. At BreiteN 181 and a Breite of 1810, door 2
    // starts at 1810 - 920 = 890 and overlaps door 1 by 30.
    if (row.TuerenAnzahl() == 12) {
        setze(1, 0, tiefe - 16);
        setze(2, breite - FennorTuerBreite(2, n), tiefe);
    } else if (row.TuerenAnzahl() == 19) {
        setze(1, 0, tiefe - 16);
        // At width 316 door 2 starts at 920 - 9 = 911, which overlaps door 1 by 9, while door 3 is
        // set flush with the right end of the carcass.
        setze(2, FennorTuerBreite(1, n) - 9, tiefe);
        setze(3, breite - FennorTuerBreite(3, n), tiefe - 16);
    }
    UpdatePos3DBoundingbox();
}

// The constructor takes the row index before the place, the reverse of the order here. The last
// number is not used.
std::unique_ptr<TMorvelElement> CreateFennorElement(const TElement& at, std::int32_t katalogIndex,
                                                    std::int32_t userBreite, std::int32_t) {
    return std::make_unique<TFennorElement>(katalogIndex, at, userBreite);
}

}  // namespace kv
