// Cornice chains for one test: Zenta cabinets of every cornice kind as Tesk3 rows, the cornice, return,
// special, lamp-set and transformer rows of their model, and chain 1 of slot 1 built from them.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/plan_record.h"
#include "elements/tesk3/tesk3_element.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"

namespace kv {

inline void PrintTo(TKranzEnde ende, std::ostream* os) {
    *os << static_cast<int>(ende);
}
inline void PrintTo(TKranzTeilArt art, std::ostream* os) {
    *os << "Art" << static_cast<int>(art);
}

}  // namespace kv

namespace kv::test {

// A Zenta 1 door cabinet of 600 mm (one door, lamp layout code 2), 236 cm high and 580 mm deep (depth
// code 58, which gives returns of 200). Every cabinet of a test is this row with changes.
inline constexpr std::string_view kZentaSchrank =
    "Modellreihe=13 Tesk3Gruppe=8 Artikelname=1 Modellnummer=Z1 Artikelnummer=Z1-TS Kennung=\"Zenta 1\" "
    "Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=2 Griff=9 BreiteN=60 "
    "Breite=600 HoeheN=236 TiefeN=58 Tiefe=580 Preis=49900";

// The cabinet kinds by their Tesk3 article type (with the sizes each kind reads).
inline Fields Tuerschrank(std::int32_t breite, std::int32_t code = 2) {
    return {{"Breite", breite}, {"BreiteN", breite / 10}, {"TuerenAnzahl", code}};
}
inline Fields Regal(std::int32_t breite) {
    return {{"Artikelname", 7}, {"Breite", breite}, {"BreiteN", breite / 10}, {"TuerenAnzahl", 0}};
}
inline Fields Seitenwand(std::int32_t breite = 19) {
    return {{"Artikelname", 29}, {"Breite", breite}, {"BreiteN", 2}, {"TuerenAnzahl", 0}};
}
// Corner cabinets of 1052 (type 3), 578 (type 2) and with two doors (type 45); their second width and
// depth are the first's.
inline Fields Eckschrank(std::int32_t art) {
    return {{"Artikelname", art}, {"Breite", 1000}, {"Breite2", 1000}, {"Tiefe2", 580}, {"TuerenAnzahl", 0}};
}
// An angled cabinet (type 4): code 31 when the first depth is the greater, else 30.
inline Fields Schraegschrank(std::int32_t tiefe, std::int32_t tiefe2) {
    return {{"Artikelname", 4}, {"Breite", 600}, {"Tiefe", tiefe}, {"Tiefe2", tiefe2}, {"TuerenAnzahl", 0}};
}
// A bed bridge (type 12) of 213 or 233 cm.
inline Fields Bettbruecke(std::int32_t breiteN = 213) {
    return {{"Artikelname", 12}, {"Breite", breiteN * 10}, {"BreiteN", breiteN}, {"TuerenAnzahl", 0}};
}

// The accessory rows of model Z1: straight cornices of 1000, 2000 and 3000 mm, a return pair, the
// specials 30, 31, 32, 36 and 53, a lamp set and a transformer (rows 1 to 11 in this order).
inline constexpr std::string_view kZentaKranzZeilen =
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-K100 Text=\"Kranz 100\" Zubehoername=30 Art=32 "
    "Beschreibung=35 "
    "Farbe=11 BreiteN=100 HoeheN=8 TiefeN=3 Mass=1000 Preis=9900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-K200 Text=\"Kranz 200\" Zubehoername=30 Art=32 "
    "Beschreibung=35 "
    "Farbe=11 BreiteN=200 HoeheN=8 TiefeN=3 Mass=2000 Preis=17900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-K300 Text=\"Kranz 300\" Zubehoername=30 Art=32 "
    "Beschreibung=35 "
    "Farbe=11 BreiteN=300 HoeheN=8 TiefeN=3 Mass=3000 Preis=24900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-RL Text=\"Rückläufer\" Zubehoername=61 Art=32 Farbe=11 "
    "BreiteN=20 "
    "HoeheN=8 TiefeN=3 Preis=3900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-S30 Zubehoername=30 Art=32 Beschreibung=30 Farbe=11 "
    "BreiteN=53 "
    "Preis=8900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-S31 Zubehoername=30 Art=32 Beschreibung=31 Farbe=11 "
    "BreiteN=53 "
    "Preis=8900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-S32 Zubehoername=30 Art=32 Beschreibung=32 Farbe=11 "
    "BreiteN=58 "
    "Preis=9900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-S36 Zubehoername=30 Art=32 Beschreibung=36 Farbe=11 "
    "BreiteN=105 "
    "Preis=12900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-S53 Zubehoername=30 Art=32 Beschreibung=53 Farbe=11 "
    "BreiteN=39 "
    "Preis=6900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-LS Text=\"Leuchte\" Zubehoername=59 Art=32 Farbe=11 "
    "BreiteN=40 "
    "Preis=2900\n"
    "tesk3zub Modellnummer=Z1 Artikelnummer=Z1-TR Text=\"Trafo\" Zubehoername=60 Art=32 Farbe=11 BreiteN=10 "
    "Preis=4900\n";
// Row numbers in kZentaKranzZeilen.
namespace KranzZeile {
inline constexpr std::int32_t k1000 = 1, k2000 = 2, k3000 = 3, kRuecklaeufer = 4, kS30 = 5, kS31 = 6,
                              kS32 = 7, kS36 = 8, kS53 = 9, kLampenSet = 10, kTrafo = 11;
}

// One piece of a cornice as the tests state it.
struct Stueck {
    TKranzTeilArt art;
    double laenge;
    TKranzEnde links = TKranzEnde::Keine;
    TKranzEnde rechts = TKranzEnde::Keine;
    std::int32_t schrankPos = 0;
    std::int32_t zub = 0;
    double laenge2 = 0.0;
    friend bool operator==(const Stueck&, const Stueck&) = default;
    friend void PrintTo(const Stueck& s, std::ostream* os) {
        *os << "{Art" << static_cast<int>(s.art) << " " << s.laenge << "/" << s.laenge2 << " ends "
            << static_cast<int>(s.links) << "-" << static_cast<int>(s.rechts) << " cab " << s.schrankPos
            << " row " << s.zub << "}";
    }
};

inline std::vector<Stueck> Stuecke(const TKranzObject& kranz) {
    std::vector<Stueck> out;
    for (std::int32_t p = 1; p <= kranz.Teile.Anzahl; ++p) {
        const TKranzP& t = kranz.Teile.Teil[p];
        out.push_back({t.Art, t.Laenge, t.EndeLinks, t.EndeRechts, t.SchrankPos, t.ZubIndex, t.Laenge2});
    }
    return out;
}

// The positions of a lamp list, in order.
inline std::vector<double> Positionen(const TLampenPos& list) {
    std::vector<double> out;
    for (std::int32_t n = 1; n <= list.Anzahl; ++n) out.push_back(list.Eintrag[n].Position);
    return out;
}

class KranzPlan {
public:
    explicit KranzPlan(TLanguage language = TLanguage::Deutsch) : options(language) {}

    // Chain 1 of slot 1 (series Zenta 1) with a cornice of `lampen` lamps asked for, holding one element per
    // cabinet (cabinet n on Tesk3 row n, the Zenta cabinet with the changes), after the accessory rows
    // `zub`. The cornice is not computed yet.
    TKette& Chain(const std::vector<Fields>& schraenke, std::int32_t lampen = 0,
                  std::string_view zub = kZentaKranzZeilen) {
        std::string lines(zub);
        for (const Fields& changes : schraenke) lines += "tesk3 " + WithFields(kZentaSchrank, changes) + "\n";
        plan.catalogue.Publish(lines, RowOrder::AsGiven);
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (std::int32_t row = 1; row <= static_cast<std::int32_t>(schraenke.size()); ++row)
            elements.push_back(std::make_unique<TTesk3Element>(row, 0, TElement{}));
        TKette& chain = plan.Chain(1, 1, TMRZenta1, std::move(elements));
        chain.hatKranz = true;
        chain.kranzArt = lampen;
        return chain;
    }
    static TKranzObject& Kranz() { return Kojen.Koje[1].Ketten[1].Kranz; }
    static TMorvelElement& At(std::int32_t n) { return *Kojen.Koje[1].Ketten[1].Elements[n]; }

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan;
};

// Chain 1 of slot 1 in use as a Zenta 1 chain without elements whose cornice has `teile` straight pieces
// of 1000 mm: what the cornice plan draws, without the cabinets that made them.
inline TKette& GeradeKranzKette(PlanScope& plan, std::int32_t teile) {
    TKette& kette = plan.Chain(1, 1, TMRZenta1, 0);
    kette.Kranz.Teile.Anzahl = teile;
    for (std::int32_t i = 1; i <= teile; ++i) kette.Kranz.Teile.Teil[i].Laenge = 1000;
    return kette;
}

}  // namespace kv::test
