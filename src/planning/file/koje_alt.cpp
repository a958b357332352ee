// The plan-slot blocks of versions 1 to 8: the flat element list with its group table, the chain list,
// the room and the two flags, and the attach step after them.
#include "planning/file/koje_alt.h"

#include <array>
#include <span>

#include "base/text_encoding.h"
#include "base/tfile.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/find_article_index.h"
#include "elements/core/load_state.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_blocks.h"
#include "planning/kranz/kranz_record.h"
#include "storage/room_record.h"

namespace kv {
namespace {

using K = TElementKlasse;

struct SerienKlasse {
    std::uint8_t first, last;
    K klasse;
};

// Whose series picks the class: none (one class for the group), the stored one on an exact match and the
// row's on a near one (Tesk3), or the row's always (Tolva2, Palvo).
enum class KlasseNach : std::uint8_t { Gruppe, GespeichertOderZeile, Zeile };

// One group of stored series in a range of slot versions: its table, its series with their classes, the
// two element kinds of its default rows (the same twice where there is one) and the default class.
struct AltGruppe {
    std::uint8_t von, bis;
    TArticleTable tabelle;
    std::span<const SerienKlasse> serien;
    KlasseNach klasseNach;
    bool serienTest;  // the exact match wants the stored series, the near one takes both numbers first
    std::uint8_t standardArt1, standardArt2;
    K standardKlasse;
};

constexpr SerienKlasse kTesk3Bis3[] = {
    {1, 3, K::Tesk3}, {7, 7, K::Mirek}, {13, 13, K::Zenta1}, {14, 15, K::Zenta2}};
constexpr SerienKlasse kTesk3Bis7[] = {{1, 3, K::Tesk3},    {7, 7, K::Mirek},      {13, 13, K::Zenta1},
                                       {14, 15, K::Zenta2}, {17, 17, K::Zenta3AZ}, {58, 58, K::Zenta3AZ}};
constexpr SerienKlasse kTesk3V8[] = {{1, 3, K::Tesk3},    {7, 7, K::Mirek},      {13, 13, K::Zenta1},
                                     {14, 15, K::Zenta2}, {17, 17, K::Zenta3AZ}, {58, 58, K::Zenta3AZ},
                                     {20, 20, K::Holmby}, {47, 53, K::Tesk4}};
constexpr SerienKlasse kOlvena[] = {{4, 4, K::Olvena}};
constexpr SerienKlasse kTolva2Bis3[] = {{6, 6, K::Tolva2}};
constexpr SerienKlasse kTolva2V4[] = {
    {6, 6, K::Tolva2}, {19, 19, K::Brisal}, {60, 60, K::Brisal}, {54, 54, K::Hamor}};
constexpr SerienKlasse kTolva2Bis7[] = {{6, 6, K::Tolva2}, {19, 19, K::Brisal}, {60, 60, K::Brisal}};
constexpr SerienKlasse kTolva2V8[] = {{6, 6, K::Tolva2}, {19, 19, K::Brisal}};
constexpr SerienKlasse kPalvoBis3[] = {{5, 5, K::Palvo}};
constexpr SerienKlasse kPalvoBis7[] = {
    {5, 5, K::Palvo}, {16, 16, K::Zenta3}, {18, 18, K::Zenta4}, {55, 55, K::Tobrin}, {57, 57, K::Wennsby}};
constexpr SerienKlasse kPalvoV8[] = {{5, 5, K::Palvo}, {16, 16, K::Zenta3}, {18, 18, K::Zenta4}};
constexpr SerienKlasse kQuenta[] = {{8, 9, K::Quenta}};
constexpr SerienKlasse kSelvan[] = {{10, 12, K::Selvan}};

using T = TArticleTable;
using N = KlasseNach;
constexpr AltGruppe kGruppen[] = {
    {1, 3, T::Tesk3, kTesk3Bis3, N::GespeichertOderZeile, false, 1, 42, K::Tesk3},
    {4, 7, T::Tesk3, kTesk3Bis7, N::GespeichertOderZeile, false, 1, 42, K::Tesk3},
    {8, 8, T::Tesk3, kTesk3V8, N::GespeichertOderZeile, false, 1, 42, K::Tesk3},
    {1, 8, T::Olvena, kOlvena, N::Gruppe, false, 11, 11, K::Olvena},
    {1, 3, T::Tolva2, kTolva2Bis3, N::Zeile, false, 16, 16, K::Tolva2},
    {4, 4, T::Tolva2, kTolva2V4, N::Zeile, false, 16, 16, K::Tolva2},
    {5, 7, T::Tolva2, kTolva2Bis7, N::Zeile, false, 16, 16, K::Tolva2},
    {8, 8, T::Tolva2, kTolva2V8, N::Zeile, false, 16, 16, K::Tolva2},
    {1, 3, T::General, kPalvoBis3, N::Zeile, false, 51, 51, K::Palvo},
    {4, 7, T::General, kPalvoBis7, N::Zeile, true, 51, 51, K::Palvo},
    {8, 8, T::General, kPalvoV8, N::Zeile, true, 51, 51, K::Palvo},
    {1, 8, T::General, kQuenta, N::Gruppe, false, 29, 29, K::Quenta},
    {1, 8, T::General, kSelvan, N::Gruppe, false, 29, 29, K::Selvan},
};

K KlasseIn(std::span<const SerienKlasse> serien, std::int32_t series) {
    for (const SerienKlasse& s : serien)
        if (series >= s.first && series <= s.last) return s.klasse;
    return K::Keine;
}

const AltGruppe* GruppeVon(std::uint8_t version, TModellReihe series) {
    for (const AltGruppe& g : kGruppen)
        if (version >= g.von && version <= g.bis && KlasseIn(g.serien, series) != K::Keine) return &g;
    return nullptr;
}

template <typename Row>
TModellReihe ZeilenSerie(const Row& row) {
    if constexpr (requires { row.Modellreihe(); })
        return TModellReihe(row.Modellreihe());
    else
        return TMROlvena;  // the Olvena rows carry no series
}

template <typename Table>
TAltFund Suchen(const Table& table, const AltGruppe& g, TModellReihe series, std::string_view model,
                std::string_view article) {
    TAltFund fund;
    fund.inGruppe = true;
    std::int32_t exakt = 0, modelRow = 0, articleRow = 0;
    for (std::int32_t i = table.Count(); i >= 1 && exakt == 0; --i) {
        const auto& row = table[i];
        if (row.Artikelnummer() != article) continue;
        articleRow = i;
        if (row.Modellnummer() != model) continue;
        modelRow = i;
        if (!g.serienTest || ZeilenSerie(row) == series) exakt = i;
    }
    if (exakt != 0) {
        fund.status = kArticleFoundExact;
        fund.index = exakt;
    } else if (modelRow != 0 || articleRow != 0) {
        fund.status = kArticleFoundNear;
        fund.index = modelRow != 0 ? modelRow : articleRow;
    } else {
        for (std::int32_t i = table.Count(); i >= 1 && fund.index == 0; --i) {
            const std::uint8_t art = table[i].Artikelname();
            if (art == g.standardArt1 || art == g.standardArt2) fund.index = i;
        }
        if (fund.index == 0) return fund;  // no default row: nothing can be created
        fund.status = kArticleFoundDefault;
        fund.series = ZeilenSerie(table[fund.index]);
        fund.klasse = g.standardKlasse;
        return fund;
    }
    fund.series = ZeilenSerie(table[fund.index]);
    switch (g.klasseNach) {
        case N::Gruppe:
            fund.klasse = g.serien.front().klasse;
            break;
        case N::GespeichertOderZeile:
            fund.klasse = KlasseIn(g.serien, fund.status == kArticleFoundExact ? series : fund.series);
            break;
        case N::Zeile:
            fund.klasse = KlasseIn(g.serien, fund.series);
            break;
    }
    return fund;
}

// Frees whatever the store still holds when a slot read ends, on every way out.
class StoreLeeren {
public:
    explicit StoreLeeren(TPlanLoadState& state) : state_(state) {}
    ~StoreLeeren() {
        for (auto& element : state_.storedElements) element.reset();
    }
    StoreLeeren(const StoreLeeren&) = delete;
    StoreLeeren& operator=(const StoreLeeren&) = delete;

private:
    TPlanLoadState& state_;
};

bool ElementLesen(TKoje& koje, TFile& file, std::uint8_t version, TPlanLoadState& state) {
    TAltEintrag e;
    if (!AltEintragLesen(file, version, e)) return false;
    const TAltFund fund = AltElementSuchen(version, e.series, e.model, e.article);
    if (!fund.inGruppe) return e.nummer <= 0;  // passed over with no block read, unless it has a number
    if (e.nummer < 1 || e.nummer > 100 || fund.klasse == K::Keine) return false;
    if (fund.status != kArticleFoundExact) ElementsChangedOnLoad = true;
    const TElement owner{koje.Nummer, 0, 0, 0, 0};
    std::unique_ptr<TMorvelElement> element = NewElementOfKlasse(fund.klasse, owner, fund.index, 0, 0);
    if (!element) return false;
    // A number given twice: the element stored under it before is freed.
    state.storedElements[e.nummer] = std::move(element);
    state.replaced[e.nummer] = fund.status == kArticleFoundDefault;
    return !AltEintragMitBlock(version) || state.storedElements[e.nummer]->load(file);
}

// M chain numbers, each 0 (no block) or 1..50 once and followed by its chain block; `letzte` is the
// number of the chain read last (0 for none).
bool KettenLesen(TKoje& koje, TFile& file, std::uint8_t version, std::int32_t& letzte) {
    std::int32_t m = 0;
    if (!file.GetInteger(m) || m < 0 || m > 50) return false;
    std::array<bool, 51> gelesen{};
    for (std::int32_t i = 0; i < m; ++i) {
        std::int32_t k = 0;
        if (!file.GetInteger(k)) return false;
        if (k == 0) continue;
        if (k < 1 || k > 50 || gelesen[static_cast<std::size_t>(k)]) return false;
        gelesen[static_cast<std::size_t>(k)] = true;
        if (!KetteLoad(koje.Ketten[k], file)) return false;
        if (version == 4) koje.Ketten[k].KettenNr = k;
        letzte = k;
    }
    return true;
}

// Version 1 takes the last chain's pose from its first element; versions 3 to 6 give its cornice the
// model number of that element.
void NachDemAnhaengen(TKoje& koje, std::uint8_t version, std::int32_t letzte) {
    if (letzte == 0) return;
    TKette& kette = koje.Ketten[letzte];
    if (!kette.used || kette.ElementCount < 1 || !kette.Elements[1]) return;
    TMorvelElement& erstes = *kette.Elements[1];
    if (version == 1) kette.position = erstes.pos3D;
    if (version >= 3 && version <= 6) KranzSetModellnummer(kette.Kranz, Utf8ToCp1252(erstes.SModellnummer()));
}

}  // namespace

bool AltEintragLesen(TFile& file, std::uint8_t version, TAltEintrag& e) {
    if (!file.GetInteger(e.nummer) || !LoadModellReihe(file, e.series)) return false;
    if (version <= 2)
        return file.GetShortStringBytes(e.model) && file.GetShortStringBytes(e.article) &&
               file.GetShortStringBytes(e.third);
    if (!file.GetUnicodeString(e.model) || !file.GetUnicodeString(e.article) ||
        !file.GetUnicodeString(e.third))
        return false;
    e.model = Utf8ToCp1252(e.model);
    e.article = Utf8ToCp1252(e.article);
    e.third = Utf8ToCp1252(e.third);
    return true;
}

TAltFund AltElementSuchen(std::uint8_t version, TModellReihe series, std::string_view model,
                          std::string_view article) {
    const AltGruppe* g = GruppeVon(version, series);
    if (!g) return {};
    switch (g->tabelle) {
        case T::Tesk3:
            return Suchen(Tesk3DataArray, *g, series, model, article);
        case T::Olvena:
            return Suchen(OlvenaDataArray, *g, series, model, article);
        case T::Tolva2:
            return Suchen(Tolva2DataArray, *g, series, model, article);
        case T::General:
            return Suchen(DataElementArray, *g, series, model, article);
        case T::None:
            break;
    }
    return {};
}

void KojeAttachOldElements(TPlanLoadState& state, TKoje& koje) {
    state.referencesValid = false;
    KojeRecalcPositions(koje);
    for (auto& element : state.storedElements)
        if (element) {
            ElementsChangedOnLoad = true;
            element.reset();
        }
}

bool KojeLoadAlt(TKoje& koje, TFile& file, std::uint8_t version) {
    if (version < kKojeAltOldestVersion || version > kKojeAltNewestVersion) return false;
    TPlanLoadState& state = PlanLoadState;
    const StoreLeeren leeren(state);
    std::int32_t n = 0;
    if (!file.GetInteger(n) || n < 0) return false;
    for (std::int32_t i = 0; i < n; ++i)
        if (!ElementLesen(koje, file, version, state)) return false;
    std::int32_t letzte = 0;
    if (version != 2) {
        std::uint8_t flags = 0;
        if (!KettenLesen(koje, file, version, letzte) || !RaumLoad(koje.Raum, file)) return false;
        if (version >= 6 && !KojeZweiFlagsLoad(file, flags)) return false;
    }
    KojeAttachOldElements(state, koje);
    NachDemAnhaengen(koje, version, letzte);
    return true;
}

}  // namespace kv
