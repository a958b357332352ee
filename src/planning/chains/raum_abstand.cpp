// A chain's distances to the walls of its room.
#include "planning/chains/raum_abstand.h"

#include <array>
#include <utility>

#include "base/tfile.h"

namespace kv {

namespace {

// Works out how far a chain's footprint lies from the four walls of its room and answers questions
// about the result. The caller fills the footprint first; RaumAbstandBerechnen then derives the
// distances from it. To detect a wall being reached, note the old distances, change the footprint,
// compute again and then ask. Loading and saving share one field table, so changing its order
// changes the stored format.
constexpr std::uint8_t kRaumAbstandVersion = 1;

// The twelve values in their stored order.
constexpr std::array<std::int32_t TRaumAbstand::*, 12> kFelder = {
    &TRaumAbstand::AbstandLinks, &TRaumAbstand::AbstandRechts, &TRaumAbstand::AbstandHinten,
    &TRaumAbstand::AbstandVorne, &TRaumAbstand::AltLinks,      &TRaumAbstand::AltRechts,
    &TRaumAbstand::AltHinten,    &TRaumAbstand::AltVorne,      &TRaumAbstand::MinX,
    &TRaumAbstand::MaxX,         &TRaumAbstand::MinZ,          &TRaumAbstand::MaxZ};

// The four distances, each with its value when last noted.
std::array<std::pair<std::int32_t, std::int32_t>, 4> Seiten(const TRaumAbstand& r) {
    return {{{r.AbstandLinks, r.AltLinks},
             {r.AbstandRechts, r.AltRechts},
             {r.AbstandHinten, r.AltHinten},
             {r.AbstandVorne, r.AltVorne}}};
}

}  // namespace

void RaumAbstandBerechnen(TRaumAbstand& r, std::int32_t koje) {
    const TRaum& raum = Kojen.Koje[koje].Raum;
    r.AbstandLinks = r.MinX;
    // The left and back walls lie at coordinate 0, so the minimum is itself the distance there. In
    // a room 4000 wide, a footprint from 300 to 2500 has 300 on the left and 1500 on the right.
    r.AbstandRechts = CheckedSub(raum.WIDTH, r.MaxX);
    r.AbstandHinten = r.MinZ;
    r.AbstandVorne = CheckedSub(raum.DEPTH, r.MaxZ);
}

void RaumAbstandMerken(TRaumAbstand& r) {
    r.AltLinks = r.AbstandLinks;
    r.AltRechts = r.AbstandRechts;
    r.AltHinten = r.AbstandHinten;
    r.AltVorne = r.AbstandVorne;
}

bool RaumAbstandWandErreicht(const TRaumAbstand& r) {
    for (const auto& [jetzt, vorher] : Seiten(r))
        if (jetzt == 0 && vorher != 0) return true;
    return false;
}

bool RaumAbstandAusserhalb(const TRaumAbstand& r) {
    for (const auto& seite : Seiten(r))
        if (seite.first < 0) return true;
    return false;
}

std::int32_t RaumAbstandBreite(const TRaumAbstand& r) {
    return CheckedSub(r.MaxX, r.MinX);
}

std::int32_t RaumAbstandTiefe(const TRaumAbstand& r) {
    return CheckedSub(r.MaxZ, r.MinZ);
}

bool RaumAbstandLoad(TRaumAbstand& r, TFile& file) {
    if (file.GetVersionsNummer() != kRaumAbstandVersion) return false;
    for (const auto feld : kFelder)
        if (!file.GetInteger(r.*feld)) return false;
    return true;
}

bool RaumAbstandSave(const TRaumAbstand& r, TFile& file) {
    if (!file.PutByte(kRaumAbstandVersion)) return false;
    for (const auto feld : kFelder)
        if (!file.PutInteger(r.*feld)) return false;
    return true;
}

}  // namespace kv
