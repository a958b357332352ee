// The accessory checks: per series group the rule an entry must meet and where a replacement is looked for.
#include "ui/model/dialogs/zubehoer_validation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/code_set.h"
#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/modellreihe.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "elements/core/zub_basis.h"
#include "elements/tesk3/tesk3_zub_fit.h"
#include "planning/room/room_fit.h"

namespace kv {
namespace {

// The series groups and the rule each checks its entries by.
enum class TZubRegel : std::uint8_t {
    Keine,       // not examined (no list, or the Palvo and Tolva2 families)
    Tesk3,       // Tesk3 accessory table, the fit rule of the Tesk3 articles
    Olvena,      // master table, the Olvena fit rule
    Tesk3Liste,  // master table, the allowed list of the Tesk3 article row
    Katalog,     // master table, the allowed list of the general catalogue row
};

constexpr CodeSet kNichtGeprueft{0, 5, 6, 16, 18, 19, 54, 55, 57, 60, 78};
constexpr CodeSet kTesk3Tabelle{{1, 3}};
constexpr CodeSet kOlvena{4};
constexpr CodeSet kTesk3Liste{7, {13, 15}, 17, 20, {47, 53}, 58, 59, 62, 64, 70};

TZubRegel RegelOf(TModellReihe series) {
    const int s = static_cast<int>(series);
    if (kNichtGeprueft.Contains(s)) return TZubRegel::Keine;
    if (kTesk3Tabelle.Contains(s)) return TZubRegel::Tesk3;
    if (kOlvena.Contains(s)) return TZubRegel::Olvena;
    if (kTesk3Liste.Contains(s)) return TZubRegel::Tesk3Liste;
    return TZubRegel::Katalog;
}

bool InPool(const TIndexPoolList& liste, std::int32_t index) {
    return index >= 0 && index <= 0xFFFF && IndexPoolContains(liste, static_cast<std::uint16_t>(index));
}

// The article's allowed list for the list rules; an article row the tables do not hold allows nothing.
TIndexPoolList ErlaubteListe(TZubRegel regel, std::int32_t artikel) {
    if (regel == TZubRegel::Tesk3Liste && Tesk3DataArray.HasRow(artikel)) {
        const TTesk3DataEntry& row = Tesk3DataArray[artikel];
        return {row.ZubListeStart(), row.ZubListeCount()};
    }
    if (regel == TZubRegel::Katalog && DataElementArray.HasRow(artikel)) {
        const TDataElementArrayEntry& row = DataElementArray[artikel];
        return {row.ZubListeStart(), row.ZubListeCount()};
    }
    return {};
}

// The rows of an accessory table by article number, ascending: a check of the whole plan looks for many
// replacements, each of which would otherwise scan the whole table.
class ZeilenNachArtikel {
public:
    template <typename Table>
    const std::vector<std::int32_t>& Zeilen(const Table& table, std::string_view artikelnummer) {
        if (!gebaut_) {
            for (std::int32_t i = 1; i <= table.Count(); ++i) zeilen_[table[i].Artikelnummer()].push_back(i);
            gebaut_ = true;
        }
        const auto it = zeilen_.find(artikelnummer);
        return it == zeilen_.end() ? keine_ : it->second;
    }

private:
    bool gebaut_ = false;
    std::unordered_map<std::string_view, std::vector<std::int32_t>> zeilen_;
    std::vector<std::int32_t> keine_;
};

// The index of each table for one check of the plan; the check of one element scans the tables.
struct ZubIndex {
    ZeilenNachArtikel tesk3, master;
};

// The first row of the table with the article number, ascending, for which f answers true; 0 when none.
template <typename Table, typename F>
std::int32_t ErsteZeile(const Table& table, std::string_view artikelnummer, ZeilenNachArtikel* index, F f) {
    if (index != nullptr) {
        for (const std::int32_t i : index->Zeilen(table, artikelnummer))
            if (f(i)) return i;
        return 0;
    }
    for (std::int32_t i = 1; i <= table.Count(); ++i)
        if (table[i].Artikelnummer() == artikelnummer && f(i)) return i;
    return 0;
}

// Checks one entry's row and looks for its replacement; 0 when none fits.
class Pruefer {
public:
    Pruefer(TZubRegel regel, std::int32_t artikel, ZubIndex* index)
        : regel_(regel), artikel_(artikel), liste_(ErlaubteListe(regel, artikel)), index_(index) {}

    // Whether the entry's row lies in the table the series' entries index.
    bool InTabelle(std::int32_t index) const {
        return regel_ == TZubRegel::Tesk3 ? Tesk3ZubehoerArray.HasRow(index) : DataZubArray.HasRow(index);
    }

    bool Passt(std::int32_t index) const {
        switch (regel_) {
            case TZubRegel::Tesk3:
                return Tesk3ZubehoerPasstZuArtikel(artikel_, index);
            case TZubRegel::Olvena:
                return OlvenaZubehoerPasstZuArtikel(artikel_, index);
            case TZubRegel::Tesk3Liste:
            case TZubRegel::Katalog:
                return InPool(liste_, index);
            case TZubRegel::Keine:
                break;
        }
        return true;
    }

    std::int32_t Ersatz(std::int32_t index) const {
        switch (regel_) {
            case TZubRegel::Tesk3: {
                const TTesk3Zubehoer& alt = Tesk3ZubehoerArray[index];
                return ErsteZeile(Tesk3ZubehoerArray, alt.Artikelnummer(), index_ ? &index_->tesk3 : nullptr,
                                  [&](std::int32_t i) {
                                      return Tesk3ZubehoerArray[i].Modellnummer() == alt.Modellnummer() &&
                                             Tesk3ZubehoerPasstZuArtikel(artikel_, i);
                                  });
            }
            case TZubRegel::Olvena:
                if (const std::int32_t found = SucheMaster(index, true, true)) return found;
                return SucheMaster(index, false, true);
            case TZubRegel::Tesk3Liste:
                return SucheMaster(index, false, false);
            case TZubRegel::Katalog:
                if (const std::int32_t found = SucheMaster(index, true, false)) return found;
                return SucheMaster(index, false, false);
            case TZubRegel::Keine:
                break;
        }
        return 0;
    }

private:
    // The first master row of the entry's article number (and model number) that fits: an Olvena row of
    // series 4 by the Olvena rule, otherwise a row of the allowed list.
    std::int32_t SucheMaster(std::int32_t index, bool mitModell, bool olvena) const {
        const TDataZubArrayEntry& alt = DataZubArray[index];
        return ErsteZeile(
            DataZubArray, alt.Artikelnummer(), index_ ? &index_->master : nullptr, [&](std::int32_t i) {
                const TDataZubArrayEntry& row = DataZubArray[i];
                if (mitModell && row.Modellnummer() != alt.Modellnummer()) return false;
                return olvena ? row.Modellreihe() == TMROlvena && OlvenaZubehoerPasstZuArtikel(artikel_, i)
                              : InPool(liste_, i);
            });
    }

    TZubRegel regel_;
    std::int32_t artikel_;
    TIndexPoolList liste_;
    ZubIndex* index_;
};

void Validate(TMorvelElement& element, ZubIndex* index) {
    const TZubRegel regel = RegelOf(element.Modellreihe);
    if (regel == TZubRegel::Keine) return;
    const Pruefer pruefer(regel, element.indexID, index);
    CZubBasis& liste = *element.theZubehoer;
    std::int32_t i = 1;
    while (i <= liste.zubCount) {
        CZubEntry& entry = liste.Entry(i);
        if (!pruefer.InTabelle(entry.zIndex)) {
            // A damaged plan would otherwise fail inside its own load.
            SysLog(Sys, "ValidateElementZubehoer: Zubehoer " + std::to_string(entry.zIndex) +
                            " ausserhalb der Tabelle entfernt (Serie " +
                            std::to_string(static_cast<int>(element.Modellreihe)) + ", Artikel " +
                            std::to_string(element.indexID) + ")");
            liste.DeleteZub(i);
            continue;
        }
        if (pruefer.Passt(entry.zIndex)) {
            ++i;
            continue;
        }
        if (const std::int32_t ersatz = pruefer.Ersatz(entry.zIndex)) {
            entry.zIndex = ersatz;
            ++i;
            continue;
        }
        liste.DeleteZub(i);
    }
}

void ValidateTree(TMorvelElement& element, ZubIndex& index) {
    Validate(element, &index);
    for (std::int32_t k = 1; k <= element.SubElementCount; ++k)
        if (TMorvelElement* sub = element.SubElements[k].get()) ValidateTree(*sub, index);
}

}  // namespace

void ValidateElementZubehoer(TMorvelElement& element) {
    Validate(element, nullptr);
}

void ValidateElementZubehoer(const TElement& element) {
    if (TMorvelElement* object = GetElementObjectOrNull(element)) ValidateElementZubehoer(*object);
}

void ValidateAllZubehoer() {
    ZubIndex index;
    for (std::int32_t koje = 1; koje <= Kojen.Anzahl; ++koje)
        for (std::int32_t k = 1; k <= 50; ++k) {
            TKette& kette = Kojen.Koje[koje].Ketten[k];
            if (!kette.used) continue;
            for (std::int32_t e = 1; e <= kette.ElementCount; ++e)
                if (TMorvelElement* element = kette.Elements[e].get()) ValidateTree(*element, index);
        }
}

}  // namespace kv
