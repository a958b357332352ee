// Special manufacture of the Tesk3 element: the four shortenings, the bevels, the angle cut-out, the reset
// before a collision test, the height options, and the option block of the record.
#include "elements/tesk3/tesk3_sonder.h"

#include <algorithm>
#include <string>

#include "base/checked.h"
#include "base/tfile.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_element.h"

namespace kv {

namespace {

namespace G = Tesk3SonderGruppe;

// The fixed height bits of series 70 at 201 cm, by the row's type and width.
struct FesteHoehenBits {
    std::uint8_t art;
    // Both bounds are exclusive, so -1 admits a width of 0 and 100000 leaves the upper side
    // practically open.
    std::int32_t breiteUeber;  // the row's width in cm must lie above ...
    std::int32_t breiteUnter;  // ... and below these
    int bit;
};
// Several rows may match one article, and each match sets its bit. The two kSchrank rows overlap:
// a width of 60 gets bits 4 and 5, a width of 50 only bit 4, a width of 90 only bit 5.
constexpr FesteHoehenBits kTesk5Hoehenbits[] = {
    {Tesk3Art::kSchrank, -1, 90, 4},
    {Tesk3Art::kSchrank, 50, 100000, 5},
    {Tesk3Art::kSchraegschrank, -1, 100000, 4},
    {Tesk3Art::kBegehbarerEckschrank, -1, 100000, 7},
    {Tesk3Art::kEckschrank2trg, -1, 100000, 6},
    {Tesk3Art::kRegalteil, -1, 100000, 8},
    {Tesk3Art::kMassregal, -1, 100000, 8},
    {Tesk3Art::kRegalTV2, -1, 100000, 8},
};
constexpr std::int16_t kTesk5Hoehe = 201;

// Only adds bits and does not ask the row's permission for them; for another series or height the
// set stays as it is.
void SetzeFesteHoehenBits(const TTesk3DataEntry& row, TTesk3SonderSet& sonder) {
    if (row.Modellreihe() != TMRTESK5 || row.HoeheN() != kTesk5Hoehe) return;
    for (const FesteHoehenBits& regel : kTesk5Hoehenbits)
        if (row.Artikelname() == regel.art && row.BreiteN() > regel.breiteUeber &&
            row.BreiteN() < regel.breiteUnter)
            sonder.set(static_cast<std::size_t>(regel.bit));
}

// The types whose left side stands in a corner.
constexpr CodeSet kEckArten = {2, 3, 38, 39, 40};
// Door codes whose door opens at the left (right) side, where a bevel would block it.
constexpr CodeSet kTuerLinks = {2, 13, 19};
constexpr CodeSet kTuerRechts = {3, 14};

}  // namespace

// ---- The set and its block -----------------------------------------------------------------------------

TTesk3SonderSet Tesk3SonderErlaubt(const TTesk3DataEntry& row) {
    TTesk3SonderSet erlaubt;
    for (int bit = 0; bit < kTesk3SonderCount; ++bit)
        erlaubt.set(static_cast<std::size_t>(bit), row.SonderErlaubt(bit));
    return erlaubt;
}

bool Tesk3SonderErlaubtEines(const TTesk3DataEntry& row, std::span<const int> bits) {
    return std::any_of(bits.begin(), bits.end(), [&row](int bit) { return row.SonderErlaubt(bit); });
}

// The bit number itself is not written, only the two texts. Changing a text in the option table
// therefore means that records written earlier no longer find that option.
bool Tesk3SonderSave(const TTesk3SonderSet& sonder, TFile& f) {
    if (!f.PutByte(kTesk3SonderVersion) || !f.PutInteger(static_cast<std::int32_t>(sonder.count())))
        return false;
    for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
        if (!sonder.test(static_cast<std::size_t>(bit))) continue;
        const TTesk3SonderEntry& option = Tesk3Sonder(bit);
        if (!SaveZubTexts(f, option.modellnummer, option.artikelnummer)) return false;
    }
    return true;
}

bool Tesk3SonderLoad(TTesk3SonderSet& sonder, const TTesk3SonderSet& erlaubt, TFile& f) {
    // Emptied before the version check, so even a rejected block leaves none of the earlier
    // options behind.
    sonder.reset();
    const std::uint8_t version = f.GetVersionsNummer();
    if (version != 1 && version != kTesk3SonderVersion) return false;
    std::int32_t count = 0;
    if (!f.GetInteger(count) || count < 0) return false;
    std::string modellnummer, artikelnummer;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!LoadZubTexts(f, version == kTesk3SonderVersion, modellnummer, artikelnummer)) return false;
        // Rows share their texts: one pair stands for one option, the one the article allows first.
        int frei = -1;
        // If bits 4 and 5 shared their texts and only 5 were allowed, the first such pair would
        // set 5 and a second one 4, because bits already set are skipped.
        for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
            const auto b = static_cast<std::size_t>(bit);
            const TTesk3SonderEntry& option = Tesk3Sonder(bit);
            if (sonder.test(b) || option.modellnummer != modellnummer ||
                option.artikelnummer != artikelnummer)
                continue;
            if (erlaubt.test(b)) {
                frei = bit;
                break;
            }
            // Remembers the lowest free match as a fallback while the search goes on for an
            // allowed one.
            if (frei < 0) frei = bit;
        }
        // An unknown pair has still been read in full, so the next pass starts at the next pair.
        if (frei >= 0) sonder.set(static_cast<std::size_t>(frei));
    }
    return true;
}

// ---- Permissions -------------------------------------------------------------------------------------

bool TTesk3Element::CanSockelkuerzung() {
    return Tesk3SonderErlaubtEines(Row(), G::kSockel);
}
bool TTesk3Element::CanHoehenkuerzung() {
    return Tesk3SonderErlaubtEines(Row(), G::kHoehe);
}
bool TTesk3Element::CanBreitenkuerzung() {
    // An element of custom width can be narrowed without any option bit, because Breitekuerzen
    // then changes the width itself.
    return custombreite > 0 || Tesk3SonderErlaubtEines(Row(), G::kBreite);
}
bool TTesk3Element::CanTiefenkuerzung() {
    return Tesk3SonderErlaubtEines(Row(), G::kTiefe);
}

// ---- Shortenings ---------------------------------------------------------------------------------------

std::int32_t TTesk3Element::Kuerzen(std::int32_t value, std::int32_t& field, std::span<const int> gruppe,
                                    KuerzungsLimit limit, bool& abgelehnt) {
    abgelehnt = false;
    value = std::max(value, 0);
    // An unchanged amount leaves before any bit is touched or the meshes are rebuilt.
    if (value == field) return value;
    const TTesk3DataEntry& row = Row();
    // Taken before the limits can change value, so that clearing a shortening with 0 is not
    // reported as a refusal.
    const bool gefragt = value != 0;
    bool gefunden = false;
    for (const int bit : gruppe) {
        const auto b = static_cast<std::size_t>(bit);
        // Tested anew for each bit, since a limit may bring value down to 0 midway; the remaining
        // bits are then cleared instead of set.
        if (value == 0) {
            sonder.reset(b);
        } else if (row.SonderErlaubt(bit)) {
            sonder.set(b);
            gefunden = true;
            // The amount passes through the limit of each allowed bit in turn, so a later bit sees
            // what the earlier ones left of it.
            value = limit(row, value, bit);
        }
    }
    // Capped to nothing, the shortening is gone and no option stays priced for it.
    if (gefunden && value == 0)
        for (const int bit : gruppe) sonder.reset(static_cast<std::size_t>(bit));
    // Reached both when the amount is cleared and when the row allows no bit of the group. The
    // stored amount becomes 0 in either case, but only a request above 0 counts as refused.
    if (!gefunden) {
        value = 0;
        abgelehnt = gefragt;
    }
    field = value;
    BuildMeshes();
    return value;
}

std::int32_t TTesk3Element::Sockelkuerzen(std::int32_t value, std::string& errormsg) {
    errormsg.clear();
    bool abgelehnt = false;
    const std::int32_t applied = Kuerzen(
        value, sockelkuerzung, G::kSockel,
        [](const TTesk3DataEntry&, std::int32_t v, int) { return LimitSockelkuerzung(v); }, abgelehnt);
    if (abgelehnt) errormsg = SonderNichtVorgesehenText();
    return applied;
}

std::int32_t TTesk3Element::Breitekuerzen(std::int32_t value, std::string& errormsg) {
    errormsg.clear();
    value = std::max(value, 0);
    // With a custom width the shortening is not stored but expressed as the remaining width. With
    // a maximum of 1000 and a minimum of 300, a request of 800 is capped to 700 and custombreite
    // becomes 300.
    if (custombreite > 0) {
        const std::int32_t maximal = Maximale_Breite();
        const std::int32_t minimal = Minimale_Breite();
        // A type without a range of widths keeps the width it has.
        if (maximal <= minimal) return 0;
        value = std::min(value, CheckedSub(maximal, minimal));
        custombreite = CheckedSub(maximal, value);
        BuildMeshes();
        // Bit 22 lies outside the width group, so Kuerzen does not touch it; it follows the
        // shortening here and goes off again at 0.
        if (Art() == Tesk3Art::kPassblende) sonder.set(G::kBlendeBreite, value != 0);
        return value;
    }
    bool abgelehnt = false;
    const std::int32_t applied = Kuerzen(value, breitenkuerzung, G::kBreite, LimitBreitenkuerzung, abgelehnt);
    if (abgelehnt) errormsg = SonderNichtVorgesehenText();
    return applied;
}

std::int32_t TTesk3Element::Hoehekuerzen(std::int32_t value, TKettenFehlerSet&) {
    bool abgelehnt = false;
    // The error set is left alone, so a refused height shows only in the returned 0.
    return Kuerzen(value, HK_HK, G::kHoehe, LimitHoehenkuerzung, abgelehnt);
}

std::int32_t TTesk3Element::Tiefekuerzen(std::int32_t value, std::string& errormsg) {
    errormsg.clear();
    bool abgelehnt = false;
    // A refusal leaves errormsg empty; the caller sees it in the returned 0.
    return Kuerzen(value, tiefenkuerzung, G::kTiefe, LimitTiefenkuerzung, abgelehnt);
}

// ---- Bevels, cut-out and reset -------------------------------------------------------------------------

bool TTesk3Element::Abschraegen_Seitlich(bool, bool verdraengen, float, float, TLiRe r,
                                         TKettenFehlerSet& errorCodeSet) {
    // This type accepts the bevel without a door test and without setting an option.
    if (Art() == Tesk3Art::kDoppel) return true;
    const TTesk3DataEntry& row = Row();
    const bool eck = kEckArten.Contains(row.Artikelname());
    // For a corner type only the left side is blocked, whatever its door code; the right side
    // stays free even with code 3 or 14. For the other types the door code decides, and any side
    // but LRLinks is taken as the right.
    const bool tuerIstDort = r == LRLinks ? eck || kTuerLinks.Contains(row.TuerenAnzahl())
                                          : !eck && kTuerRechts.Contains(row.TuerenAnzahl());
    if (tuerIstDort) {
        // Refused before any option bit has changed, so the element keeps its earlier bevel.
        errorCodeSet.Include(TKettenFehler::TKFAbschraegungFehlerOffeneSchrankTuerDachschraege);
        return false;
    }
    bool erlaubt = false;
    for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
        const auto b = static_cast<std::size_t>(bit);
        // The two bevel ranges, 34-39 and 40-46, do not overlap, so one pass can clear the rear
        // bevel and set the lateral one. The displaced bits go even if the row turns out to allow
        // no lateral bevel.
        if (verdraengen && InRange(bit, G::kHintenVon, G::kHintenBis)) sonder.reset(b);
        if (InRange(bit, G::kSeitlichVon, G::kSeitlichBis) && row.SonderErlaubt(bit)) {
            sonder.set(b);
            erlaubt = true;
        }
    }
    if (!erlaubt) errorCodeSet.Include(TKettenFehler::TKFNOSeitlichAbschraegung);
    if (verdraengen) {
        // HK_SCH_H is set when the rear bevel is made, so it is dropped along with it, and the
        // height bits are then derived again.
        HK_SCH_H = 0;
        Hoehenkuerzungsflag_setzen_wegen_Abschraegung();
    }
    return erlaubt;
}

bool TTesk3Element::Abschraegen_Hinten(bool, bool verdraengen, float, float ymax,
                                       TKettenFehlerSet& errorCodeSet) {
    const TTesk3DataEntry& row = Row();
    bool erlaubt = false;
    for (int bit = 0; bit < kTesk3SonderCount; ++bit) {
        const auto b = static_cast<std::size_t>(bit);
        if (verdraengen && InRange(bit, G::kSeitlichVon, G::kSeitlichBis)) sonder.reset(b);
        if (InRange(bit, G::kHintenVon, G::kHintenBis) && row.SonderErlaubt(bit)) {
            sonder.set(b);
            erlaubt = true;
            // The row's height is in cm and is scaled to mm before ymax is taken off: a height of
            // 216 with ymax 1900 gives 260. Without an allowed bit the old value stays.
            HK_SCH_H = CheckedRound(static_cast<double>(row.HoeheN()) * 10.0 - static_cast<double>(ymax));
        }
    }
    if (!erlaubt) errorCodeSet.Include(TKettenFehler::TKFAbschraegungHinten);
    return erlaubt;
}

bool TTesk3Element::Winkelausschnitt(TKettenFehlerSet& errorCodeSet) {
    const TTesk3DataEntry& row = Row();
    bool erlaubt = false;
    for (const int bit : G::kWinkel) {
        const bool an = row.SonderErlaubt(bit);
        // Each bit is set to exactly what the row permits, so one that was on without permission
        // goes off. A single allowed bit is enough for success.
        sonder.set(static_cast<std::size_t>(bit), an);
        erlaubt = erlaubt || an;
    }
    if (!erlaubt) errorCodeSet.Include(TKettenFehler::TKFWinkelNotwendig);
    return erlaubt;
}

void TTesk3Element::KollisionsSonderAnfertigungenNullen() {
    sonder.reset(21);
    sonder.reset(23);
    // From 34 upwards this covers both bevel ranges and bit 47 of the angle cut-out.
    for (int bit = G::kSeitlichVon; bit < kTesk3SonderCount; ++bit)
        sonder.reset(static_cast<std::size_t>(bit));
    HK_SCH_H = 0;
    // Must come after the clearing above: bit 23 also belongs to the height group and is set again
    // here if a height shortening remains and the row allows it.
    Hoehenkuerzungsflag_setzen_wegen_Abschraegung();
}

void TTesk3Element::Hoehenkuerzungsflag_setzen_wegen_Abschraegung() {
    const TTesk3DataEntry& row = Row();
    // One flag for the whole group: with a shortening every allowed height bit goes on, without
    // one all are cleared down to the fixed bits.
    const bool gekuerzt = hoehenkuerzung() != 0;
    for (const int bit : G::kHoehe) {
        const auto b = static_cast<std::size_t>(bit);
        if (gekuerzt && row.SonderErlaubt(bit)) {
            sonder.set(b);
        } else {
            sonder.reset(b);
            // Repeated after each reset because a later pass may clear a fixed bit again. For a
            // kMassregal row of series 70 at 201 cm without shortening, bit 8 is set in the first
            // pass, cleared when the loop reaches 8, and restored at once.
            SetzeFesteHoehenBits(row, sonder);
        }
    }
}

}  // namespace kv
