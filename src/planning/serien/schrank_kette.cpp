// The chain logic of the wardrobe series with general-table articles.
#include "planning/serien/schrank_kette.h"

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/search/catalogue_search.h"
#include "elements/general/data_element.h"
#include "mesh/bodies/element_source.h"
#include "planning/serien/passepartout_logik.h"
#include "planning/serien/serien_kette_teile.h"

namespace kv {

namespace {

// The element types (+71) these rules name.
namespace Art {
inline constexpr std::int32_t kSchrank = 28;        // the wardrobe the spacer bars stand beside
inline constexpr std::int32_t kSchrank29 = 29;      // a wardrobe with its second depth
inline constexpr std::int32_t kDistanzleiste = 34;  // spacer bar
inline constexpr std::int32_t kEckschrankVon = 18, kEckschrankBis = 21;
}  // namespace Art

constexpr CodeSet kQuentaDistanzleisteNoetig = {{18, 21}, 26, 28, 29, 107};
constexpr CodeSet kQuentaMitTiefenausgleich = {{18, 21}, 29, 107};
constexpr CodeSet kSelvanEckschraenke = {18, 19};
constexpr CodeSet kSelvanRahmenTraeger = {29, 47};
// Ivetta: an element after one of these types starts a run (version 2).
constexpr CodeSet kIvettaGrundNach = {20, 21, 107};
constexpr std::uint8_t kIvettaAnbau = 1, kIvettaGrund = 2;
// The 16-mm distance strip of a corner wardrobe beside a wardrobe.
constexpr std::int32_t kLeiste = 16;

TArtikelTypSet Arten(std::initializer_list<std::size_t> arten) {
    TArtikelTypSet set;
    for (const std::size_t a : arten) set.set(a);
    return set;
}

TDataElement* DataAn(TKette& kette, std::int32_t pos) {
    if (pos < 1 || pos > kette.ElementCount) return nullptr;
    return dynamic_cast<TDataElement*>(kette.Elements[pos].get());
}

bool Eckschrank(std::int32_t art) {
    return art >= Art::kEckschrankVon && art <= Art::kEckschrankBis;
}

// A spacer bar that stands first, last, or beside no wardrobe whose neighbour needs it: removed. False
// when it stays.
bool QuentaLeisteUeberfluessig(TKette& kette, std::int32_t i) {
    if (i == 1 || i == kette.ElementCount) return true;
    const std::int32_t vorher = ArtAn(kette, i - 1), nachher = ArtAn(kette, i + 1);
    return !((vorher == Art::kSchrank && QuentaDistanzleisteNoetig(nachher)) ||
             (nachher == Art::kSchrank && QuentaDistanzleisteNoetig(vorher)));
}

// The Quenta spacer bar of the wardrobe at `einheit` placed at `pos`, the neighbour at `nachbarPos`
// afterwards taking up the depth difference. False when none was placed.
bool QuentaLeisteSetzen(TKette& kette, std::int32_t einheit, std::int32_t pos, std::int32_t nachbarPos,
                        TElement& weiter) {
    TDataElement* schrank = DataAn(kette, einheit);
    if (!schrank) return false;
    const std::int32_t leiste = FindQuentaDistanzleiste(schrank->Row());
    const std::int32_t tiefe = schrank->Tiefe1();
    TMorvelElement* neu = leiste == 0 ? nullptr : KettePlatzierenAn(kette, leiste, pos, weiter);
    if (!neu) return false;
    neu->posModyUser.Coord.z = static_cast<float>(tiefe - neu->Tiefe1());
    TMorvelElement& nachbar = *kette.Elements[nachbarPos];
    nachbar.posModyUser.Coord.z = QuentaMitTiefenausgleich(ArtAn(kette, nachbarPos))
                                      ? static_cast<float>(tiefe - nachbar.Tiefe1())
                                      : 0.0f;
    return true;
}

// Where a spacer bar of the data-driven series stands beside a corner wardrobe or a type 29 wardrobe.
enum class LeistenSeite : std::uint8_t { Davor, DanachZ, DanachX };

// The spacer bar of the element `e` placed at `pos` with e's cuts, its offset by the side. False when
// none was placed.
bool DataLeisteSetzen(TKette& kette, TDataElement& e, std::int32_t pos, LeistenSeite seite,
                      TElement& weiter) {
    const std::int32_t leiste = FindDataDistanzleiste(e.Row());
    TMorvelElement* neu = leiste == 0 ? nullptr : KettePlatzierenAn(kette, leiste, pos, weiter);
    if (!neu) return false;
    neu->HK_HK = e.HK_HK;
    neu->HK_SCH_H = e.HK_SCH_H;
    neu->sockelkuerzung = e.sockelkuerzung;
    const std::int32_t tiefeLeiste = DataElementArray[leiste].Tiefe();
    const TDataElementArrayEntry& row = e.Row();
    switch (seite) {
        case LeistenSeite::Davor:
            neu->posModyUser.Coord.z = static_cast<float>(row.Tiefe() - tiefeLeiste) + e.posModyUser.Coord.z -
                                       static_cast<float>(kLeiste);
            break;
        case LeistenSeite::DanachZ:
            neu->posModyUser.Coord.z = static_cast<float>(row.Tiefe2() - kLeiste - tiefeLeiste);
            break;
        case LeistenSeite::DanachX:
            neu->posModyUser.Coord.x = static_cast<float>(row.Tiefe2() + kLeiste - tiefeLeiste);
            break;
    }
    neu->BuildMeshes();
    return true;
}

// Passes 3 and 4 of the data-driven logic: spacer bars beside the elements that `passt` names, before
// them after a type 28 wardrobe and after them before one.
template <typename Passt>
void DataLeistenSetzen(TKette& kette, Passt passt, LeistenSeite danach, TElement& weiter) {
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TDataElement* e = DataAn(kette, i);
        if (!e || !passt(ArtAn(kette, i))) continue;
        if (ArtAn(kette, i - 1) == Art::kSchrank &&
            DataLeisteSetzen(kette, *e, i, LeistenSeite::Davor, weiter))
            ++i;
        if (ArtAn(kette, i + 1) == Art::kSchrank && DataLeisteSetzen(kette, *e, i + 1, danach, weiter)) ++i;
    }
}

}  // namespace

bool QuentaDistanzleisteNoetig(std::int32_t art) {
    return kQuentaDistanzleisteNoetig.Contains(art);
}

bool QuentaMitTiefenausgleich(std::int32_t art) {
    return kQuentaMitTiefenausgleich.Contains(art);
}

std::int32_t FindQuentaDistanzleiste(const TDataElementArrayEntry& row) {
    // The spacer bars of the series are one run of the sorted table, in the order a scan meets them.
    const TabellenBereich bereich = DataBereich(row.Modellreihe(), Art::kDistanzleiste);
    for (std::int32_t r = bereich.erste; r < bereich.ende; ++r) {
        const TDataElementArrayEntry& c = DataElementArray[r];
        const std::int32_t d = c.HoeheN() - row.HoeheN();
        if (d > -2 && d < 2 && c.Farbe() == row.Farbe()) return r;
    }
    return 0;
}

std::int32_t FindDataDistanzleiste(const TDataElementArrayEntry& row) {
    const TabellenBereich bereich = DataBereich(row.Modellreihe(), Art::kDistanzleiste);
    std::int32_t letzte = 0;
    for (std::int32_t r = bereich.erste; r < bereich.ende; ++r) {
        const TDataElementArrayEntry& c = DataElementArray[r];
        if (c.HoeheN() != row.HoeheN()) continue;
        if (c.Aussenfarbe() == row.Aussenfarbe()) return r;
        letzte = r;
    }
    return letzte;
}

TKettenFehlerSet QuentaKettenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    for (std::int32_t i = 1; i <= kette.ElementCount;) {
        const std::int32_t art = ArtAn(kette, i);
        if (art == Art::kDistanzleiste) {
            if (!QuentaLeisteUeberfluessig(kette, i)) {
                ++i;
            } else if (KetteEntfernenAn(kette, i, weiter)) {
                return {};
            }
        } else if (art != Art::kSchrank) {
            ++i;
        } else if (i > 1 && QuentaDistanzleisteNoetig(ArtAn(kette, i - 1))) {
            // before the wardrobe; the wardrobe is visited again with the spacer before it
            QuentaLeisteSetzen(kette, i, i, i - 1, weiter);
            ++i;
        } else if (i < kette.ElementCount && QuentaDistanzleisteNoetig(ArtAn(kette, i + 1))) {
            i += QuentaLeisteSetzen(kette, i, i + 1, i + 2, weiter) ? 2 : 1;
        } else {
            ++i;
        }
    }
    return {};
}

TKettenFehlerSet SelvanKettenLogik(std::int32_t koje, std::int32_t nr, TElement&) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    const std::int32_t n = kette.ElementCount;
    for (std::int32_t i = 1; i <= n; ++i)
        if (TDataElement* e = DataAn(kette, i); e && kSelvanEckschraenke.Contains(ArtAn(kette, i)))
            e->hatKranz = false;
    const TArtikelTypSet rahmen = Arten({134, 135});
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!kSelvanRahmenTraeger.Contains(ArtAn(kette, i)) ||
            kette.Elements[i]->FindNextSubElement(0, rahmen) == 0)
            continue;
        for (const std::int32_t nachbar : {i - 1, i + 1})
            if (TDataElement* e = DataAn(kette, nachbar);
                e && kSelvanEckschraenke.Contains(ArtAn(kette, nachbar)))
                e->hatKranz = true;
    }
    TKettenFehlerSet fehler;
    const TArtikelTypSet stollen = Arten({136, 137});
    bool nachSchrank = false, nachEcke = false, mitStollen = false;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t art = ArtAn(kette, i);
        if (kSelvanEckschraenke.Contains(art)) {
            if (nachSchrank && !mitStollen) fehler.Include(TKettenFehler::TKFStollenBenoetigt);
            nachSchrank = mitStollen = false;
            nachEcke = true;
        } else if (art == Art::kSchrank) {
            nachSchrank = true;
            mitStollen = kette.Elements[i]->FindNextSubElement(0, stollen) != 0;
            if (nachEcke && !mitStollen) fehler.Include(TKettenFehler::TKFStollenBenoetigt);
            nachEcke = false;
        } else {
            nachSchrank = nachEcke = mitStollen = false;
        }
    }
    return fehler;
}

TKettenFehlerSet DataKettenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    for (std::int32_t i = 1; i <= kette.ElementCount;) {
        if (ArtAn(kette, i) != Art::kDistanzleiste) {
            ++i;
        } else if (KetteEntfernenAn(kette, i, weiter)) {
            return {};
        }
    }
    const auto nebenSchrank = [&kette](std::int32_t pos) {
        const std::int32_t art = ArtAn(kette, pos);
        return art == Art::kSchrank || art == Art::kSchrank29;
    };
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        if (!Eckschrank(ArtAn(kette, i))) continue;
        TMorvelElement& e = *kette.Elements[i];
        TMorvelElementPropertysSet p = e.Propertys & ~(kPropertyDistanzLinks | kPropertyDistanzRechts);
        if (nebenSchrank(i - 1)) p |= kPropertyDistanzLinks;
        if (nebenSchrank(i + 1)) p |= kPropertyDistanzRechts;
        if (p == e.Propertys) continue;
        e.Propertys = p;
        e.BuildMeshes();
    }
    DataLeistenSetzen(kette, Eckschrank, LeistenSeite::DanachZ, weiter);
    DataLeistenSetzen(
        kette, [](std::int32_t art) { return art == Art::kSchrank29; }, LeistenSeite::DanachX, weiter);
    return PassepartoutSeitenLogik(kette, weiter, PassepartoutTiefe::Daten);
}

TKettenFehlerSet IvettaKettenLogik(std::int32_t koje, std::int32_t nr, TElement& weiter) {
    TKette& kette = LogikKette(koje, nr);
    if (!kette.used) return {};
    for (std::int32_t i = 1; i <= kette.ElementCount; ++i) {
        TDataElement* e = DataAn(kette, i);
        if (!e) continue;
        const bool grund =
            i == 1 || kIvettaGrundNach.Contains(ArtAn(kette, i - 1)) || e->hoehenkuerzung() >= 1;
        const std::uint8_t soll = grund ? kIvettaGrund : kIvettaAnbau;
        const std::uint8_t ist = e->Row().Ausfuehrung();
        if ((ist != kIvettaAnbau && ist != kIvettaGrund) || ist == soll) continue;
        TDataElementArrayEntry zeile = e->Row();
        zeile.SetAusfuehrung(soll);
        const std::int32_t index = FindDataElementEntry(zeile);
        if (index <= 0) continue;
        e->indexID = index;
        e->BuildMeshes();  // shows the version it now has
    }
    return PassepartoutSeitenLogik(kette, weiter, PassepartoutTiefe::Ivetta);
}

}  // namespace kv
