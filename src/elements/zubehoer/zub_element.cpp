// The accessory list of the catalogue-driven elements: its block with the text keys of every entry, the
// queries by accessory group, the door fields, and the conversion of the Tesk3 and Palvo lists.
#include "elements/zubehoer/zub_element.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/runtime_error.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"

namespace kv {

std::int32_t FindZubByTexts(std::string_view modellnummer, std::string_view artikelnummer) {
    for (std::int32_t row = DataZubArray.Count(); row >= 1; --row) {
        const TDataZubArrayEntry& zub = DataZubArray[row];
        if (zub.Modellnummer() == modellnummer && zub.Artikelnummer() == artikelnummer) return row;
    }
    return 0;
}

namespace {

// The first master row with this old index, of one of the series when a list of them is given; 0
// when none.
std::int32_t FindZubByAltNummer(std::int32_t altNummer, const CodeSet* series) {
    for (std::int32_t row = 1; row <= DataZubArray.Count(); ++row) {
        const TDataZubArrayEntry& zub = DataZubArray[row];
        if (zub.AltNummer() == altNummer && (series == nullptr || series->Contains(zub.Modellreihe())))
            return row;
    }
    return 0;
}

bool IsTuerfeld(std::int32_t row) {
    return DataZubArray[row].Zubehoername() == kZubArtTuerfeld;
}

// Of the Palvo series, those with door fields.
constexpr CodeSet kPalvoTuerfeldSerien{TMRPalvo, TMRZenta3, TMRWennsby};

}  // namespace

bool CZubElement::load(TFile& f) {
    DeleteAllZub();
    const std::uint8_t version = f.GetVersionsNummer();
    if (version < 1 || version > kZubElementVersion) return false;
    if (!CZubBasis::load(f)) return false;
    std::string modellnummer, artikelnummer;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        if (!LoadZubTexts(f, version >= 2, modellnummer, artikelnummer)) return false;
        Entry(i).zIndex = FindZubByTexts(modellnummer, artikelnummer);
    }
    return true;
}

bool ZubElementLoad(CZubElement& list, TFile& f) {
    return ZubListElementLoad(list, f);
}

bool CZubElement::save(TFile& f) const {
    // Every row first, so that a bad entry never leaves half a block behind.
    for (std::int32_t i = 1; i <= zubCount; ++i) static_cast<void>(DataZubArray[Entry(i).zIndex]);
    if (!f.PutByte(kZubElementVersion) || !CZubBasis::save(f)) return false;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const TDataZubArrayEntry& zub = DataZubArray[Entry(i).zIndex];
        if (!SaveZubTexts(f, zub.Modellnummer(), zub.Artikelnummer())) return false;
    }
    return true;
}

std::int32_t CZubElement::Gewicht(ZubGruppe gruppe, std::int32_t row, std::int32_t breiteN) {
    const TDataZubArrayEntry& zub = DataZubArray[row];
    for (const ZubRegel& regel : kZubRegeln) {
        if (regel.gruppe != gruppe || !regel.arten.Contains(zub.Zubehoername()) ||
            !regel.beschreibungen.Contains(zub.Beschreibung()))
            continue;
        const std::int32_t breite = regel.breite == kGefragteBreite ? breiteN : regel.breite;
        if (breite == kJedeBreite || breite == zub.BreiteN()) return regel.gewicht;
    }
    return 0;
}

std::int32_t CZubElement::Count(ZubGruppe gruppe, std::int32_t breiteN) const {
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) count += Gewicht(gruppe, Entry(i).zIndex, breiteN);
    return count;
}

std::int32_t CZubElement::ID(ZubGruppe gruppe, std::int32_t nr, std::int32_t breiteN) const {
    std::int32_t held = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const std::int32_t row = Entry(i).zIndex;
        const std::int32_t gewicht = Gewicht(gruppe, row, breiteN);
        held += gewicht;
        if (gewicht > 0 && held >= nr) return row;
    }
    return 0;
}

std::int32_t CZubElement::LampCount(LampKind kind) const {
    return Count(kLampGruppen[static_cast<std::size_t>(kind)]);
}

std::int32_t CZubElement::GetTuerfeldCount() const {
    std::int32_t count = 0;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        const CZubEntry& entry = Entry(i);
        if (!ausPalvo_ && kPalvoTuerfeldSerien.Contains(entry.Modellreihe))
            count += PalvoZubehoerArray[entry.zIndex].Zubehoername() == kPalvoZubArtTuerfeld;
        else
            count += IsTuerfeld(entry.zIndex);
    }
    return count;
}

std::int32_t CZubElement::GetTuerfeldEntry(std::int32_t nr) const {
    for (std::int32_t i = 1; i <= zubCount; ++i)
        if (IsTuerfeld(Entry(i).zIndex) && Entry(i).yPos == nr) return i;
    return 1;
}

void CZubElement::SortTuerfelder() {
    // Each used number becomes its rank among the used numbers: the same as closing the gaps one
    // number at a time, without walking up to the largest number a damaged plan may hold.
    std::vector<std::int32_t> numbers;
    for (std::int32_t i = 1; i <= zubCount; ++i)
        if (IsTuerfeld(Entry(i).zIndex) && Entry(i).yPos > 0) numbers.push_back(Entry(i).yPos);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    auto next = static_cast<std::int32_t>(numbers.size());
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        CZubEntry& entry = Entry(i);
        if (!IsTuerfeld(entry.zIndex) || entry.yPos < 0) continue;
        if (entry.yPos == 0)
            entry.yPos = ++next;
        else
            entry.yPos = static_cast<std::int32_t>(
                std::lower_bound(numbers.begin(), numbers.end(), entry.yPos) - numbers.begin() + 1);
    }
}

void CZubElement::Convert(const CZubBasis& liste, ZubTabelle tabelle) {
    GetCopy(&liste);
    ausPalvo_ = tabelle == ZubTabelle::PalvoZubehoer;
    for (std::int32_t i = 1; i <= zubCount; ++i) {
        CZubEntry& entry = Entry(i);
        std::int32_t row = 0;
        if (tabelle == ZubTabelle::PalvoZubehoer)
            row = FindZubByAltNummer(entry.zIndex, &kPalvoZubSerien);
        else if (kTesk3ZubSerien.Contains(entry.Modellreihe))
            row = FindZubByAltNummer(entry.zIndex, nullptr);
        if (row != 0) entry.zIndex = row;
    }
}

}  // namespace kv
