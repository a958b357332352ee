// The Palvo accessory list and the rule which Palvo accessories fit an element.
#include "elements/palvo/zub_palvo.h"

#include <algorithm>
#include <string>

#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "elements/core/element_ref_ops.h"
#include "elements/palvo/palvo_element.h"

namespace kv {

namespace {

// The last row (searched from the end) with both texts; 0 when none.
std::int32_t FindPalvoZubByTexts(const std::string& modellnummer, const std::string& artikelnummer) {
    // Counting down makes the highest row win when several carry the same texts: with equal rows 3
    // and 8 the result is 8.
    for (std::int32_t i = PalvoZubehoerArray.Count(); i >= 1; --i) {
        const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[i];
        if (row.Modellnummer() == modellnummer && row.Artikelnummer() == artikelnummer) return i;
    }
    // Table rows count from 1, so 0 cannot be mistaken for a row; load stores it as the mark of an
    // entry that was not found.
    return 0;
}

// The placement codes (+110).
constexpr std::uint8_t kPlatzRegal = 1;
constexpr std::uint8_t kPlatzSchiene = 2;

// N is deduced from the array, so a kind list can grow without a separate length. Analyse adds the
// bool result as 0 or 1.
template <std::size_t N>
bool Enthaelt(const std::uint8_t (&arten)[N], std::uint8_t art) {
    return std::find(std::begin(arten), std::end(arten), art) != std::end(arten);
}

// The kinds each group counts, in the order its entries are numbered (each kind over the whole list
// before the next).
constexpr std::uint8_t kEckstollen[] = {PalvoZubehoerEckstollen};
// The order here is the numbering GetFachbodenEntry hands out; moving a kind renumbers the entries
// without changing their count.
constexpr std::uint8_t kFachboeden[] = {PalvoZubehoerFachboden,    PalvoZubehoerFachbodenNachMass,
                                        PalvoZubehoerEckFachboden, PalvoZubehoerEckSockelboden,
                                        PalvoZubehoerSockelboden,  PalvoZubehoerSockelbodenNachMass,
                                        PalvoZubehoerSchuhrost,    PalvoZubehoerHosenhalter};
constexpr std::uint8_t kSchubkaesten[] = {PalvoZubehoerSchubkasteneinsatz};
constexpr std::uint8_t kKleiderstangen[] = {PalvoZubehoerKleiderstange, PalvoZubehoerKleiderstangeNachMass};
constexpr std::uint8_t kKleiderlifte[] = {PalvoZubehoerKleiderlift};

}  // namespace

bool CZubehoerPalvo::load(TFile& f) {
    // The old entries go before the version check, so even a rejected version does not leave the
    // previous list in place.
    DeleteAllZub();
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kZubehoerPalvoVersion) return false;
    if (!CZubBasis::load(f)) return false;
    std::string modellnummer, artikelnummer;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        if (!LoadZubTexts(f, version == 2, modellnummer, artikelnummer)) return false;
        // The file holds texts and no row index, so the index is looked up afresh and a list still
        // loads after rows of the table have moved.
        Entry(i).zIndex = FindPalvoZubByTexts(modellnummer, artikelnummer);
    }
    return true;
}

bool CZubehoerPalvo::save(TFile& f) const {
    // Every row first, so that an entry without one never leaves half a block behind.
    for (std::int32_t i = 1; i <= zubCount; ++i) static_cast<void>(PalvoZubehoerArray[Entry(i).zIndex]);
    // The order of version byte, base block and texts per entry must match what load reads.
    if (!f.PutByte(kZubehoerPalvoVersion) || !CZubBasis::save(f)) return false;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const TPalvoDataZubehoerEntry& row = PalvoZubehoerArray[Entry(i).zIndex];
        if (!SaveZubTexts(f, row.Modellnummer(), row.Artikelnummer())) return false;
    }
    return true;
}

std::uint8_t CZubehoerPalvo::Art(std::int32_t i) const {
    return PalvoZubehoerArray[Entry(i).zIndex].Zubehoername();
}

void CZubehoerPalvo::Analyse() {
    // Load and DeleteAllZubehoerByName do not touch these counters, so Analyse has to run again
    // after the list changes. The five kind lists share no kind: an entry raises one counter at
    // most, and a kind in none of them, such as PalvoZubehoerBeleuchtung, is not counted.
    itsEckstollen = itsFachboeden = itsSchubkasteneinsatz = itsKleiderstange = itsKleiderlift = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const std::uint8_t art = Art(i);
        itsEckstollen += Enthaelt(kEckstollen, art);
        itsFachboeden += Enthaelt(kFachboeden, art);
        itsSchubkasteneinsatz += Enthaelt(kSchubkaesten, art);
        itsKleiderstange += Enthaelt(kKleiderstangen, art);
        itsKleiderlift += Enthaelt(kKleiderlifte, art);
    }
}

std::int32_t CZubehoerPalvo::NteEintrag(std::span<const std::uint8_t> arten, std::int32_t nummer) const {
    // The counter runs on across the kinds. With kinds 5, 4, 5 at positions 1 to 3, shelf number 1
    // is position 2 (kind 4), number 2 is position 1 and number 3 is position 3.
    std::int32_t gefunden = 0;
    for (const std::uint8_t art : arten)
        for (std::int32_t i = 1; i <= zubCount; ++i)
            if (Art(i) == art && ++gefunden == nummer) return i;
    // 1 is also a genuine result, so a caller must compare nummer with the count first. An empty
    // list and a nummer below 1 end here too.
    return 1;
}

std::int32_t CZubehoerPalvo::GetEckstollenEntry(std::int32_t nummer) const {
    return NteEintrag(kEckstollen, nummer);
}
std::int32_t CZubehoerPalvo::GetFachbodenEntry(std::int32_t nummer) const {
    return NteEintrag(kFachboeden, nummer);
}
std::int32_t CZubehoerPalvo::GetSchubkastenEntry(std::int32_t nummer) const {
    return NteEintrag(kSchubkaesten, nummer);
}
std::int32_t CZubehoerPalvo::GetKleiderstangenEntry(std::int32_t nummer) const {
    return NteEintrag(kKleiderstangen, nummer);
}
std::int32_t CZubehoerPalvo::GetKleiderliftEntry(std::int32_t nummer) const {
    return NteEintrag(kKleiderlifte, nummer);
}

std::int32_t CZubehoerPalvo::ConvertStaerke(std::uint8_t theStaerke) {
    return theStaerke == 1 ? 22 : 16;
}

void CZubehoerPalvo::DeleteAllZubehoerByName(std::uint8_t artikelName) {
    // Going backwards keeps the positions still to be visited unchanged by a deletion. Going
    // forwards, the second of two neighbouring matches would slip into the freed position and be
    // skipped.
    for (std::int32_t i = zubCount; i >= 1; --i)
        if (Art(i) == artikelName) DeleteZub(i);
}

bool PalvoZubehoerPasstZuElement(const TElement& element, std::int32_t n) {
    // Read before the element is looked at, so an n outside the table raises even when the element
    // is of another family.
    const TPalvoDataZubehoerEntry& zub = PalvoZubehoerArray[n];
    auto* e = dynamic_cast<TPalvoElement*>(GetElementObjectOrNull(element));
    if (!e) return false;
    const TDataElementArrayEntry& row = e->Row();
    if (zub.Gruppe() != row.Modellreihe()) return false;
    const std::uint8_t art = row.Artikelname();
    if (art == PalvoArt::kFuehrungsschiene) return zub.Code110() == kPlatzSchiene;
    if (!IsPalvoRegalteil(art)) return false;

    // These numbers are TPalvoZubehoerArtikelname values; 5, 23 and 27 are the three NachMass
    // kinds. The three lists share no kind.
    constexpr std::uint8_t kNachMass[] = {5, 23, 27};
    constexpr std::uint8_t kStandard[] = {4, 7, 8, 9, 13, 22, 24};
    constexpr std::uint8_t kEcke[] = {1, 6, 21};
    const std::uint8_t k = zub.Zubehoername();
    const bool gruppe = Enthaelt(kNachMass, k) || Enthaelt(kStandard, k) || Enthaelt(kEcke, k);
    const bool wange =
        (e->RegalWangenTyp >= TTRW49 && e->RegalWangenTyp <= TTRW110) || e->RegalWangenTyp == TTRWWangenkombi;
    if (wange) {
        // A kind in none of the lists has no width rule here and is judged by its placement code
        // alone; for a listed kind that code is not looked at.
        if (!gruppe) return zub.Code110() == kPlatzRegal;
        if (e->HatBreitenMassanfertigung()) return Enthaelt(kNachMass, k);
        if (!Enthaelt(kStandard, k)) return false;
        // The accessory width is in units ten times as large as the element's: 60 fits an element
        // of 600. The product is formed in 64 bits so that it cannot overflow, and a 0 on either
        // side matches any width.
        const std::int64_t breite = std::int64_t{zub.Breite()} * 10;
        return e->Breite() == breite || e->Breite() == 0 || breite == 0;
    }
    if (e->RegalWangenTyp == TTRWEck) return gruppe ? Enthaelt(kEcke, k) : zub.Code110() == kPlatzRegal;
    return false;
}

}  // namespace kv
