// The Palvo fixture: a small catalogue of the Palvo family (a sliding-door line of series 5 with its rail
// articles, a shelf panel, end panels, a placeholder and Palvo accessories) and chains of Palvo elements in
// the plan fixture.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/core/plan_record.h"
#include "elements/palvo/palvo_element.h"
#include "support/plan_fixture.h"

namespace kv::test {

// General rows, found by their article numbers (PalvoRow): the guide rail "PS-55" (description 108,
// TB2laeufig), doors "PT-19" and "PT-20" (sub-kinds of the height classes), the frame "PR-32", end panels
// "PE-53" and "PE-52", the shelf panel "PW-51" (970 mm), the placeholder "PP-67" and the rail articles
// "PL-56" .. "PL-65" of description 108. Colour 2 throughout.
inline constexpr std::string_view kPalvoGeneral =
    "general Modellreihe=5 Modellnummer=PS Artikelnummer=PS-55 Kennung=Schiene Artikelname=55 "
    "Beschreibung=108 "
    "Farbe=2 Breite=10 Hoehe=50 Tiefe=100 BreiteN=1 HoeheN=5 TiefeN=10\n"
    "general Modellreihe=5 Modellnummer=PT Artikelnummer=PT-19 Kennung=Tuer Artikelname=10 Ausfuehrung=19 "
    "Beschreibung=108 Farbe=2 Front=17 Breite=1000 Hoehe=2000 Tiefe=40 BreiteN=100 HoeheN=200 TiefeN=4 "
    "Preis=20000\n"
    "general Modellreihe=5 Modellnummer=PT Artikelnummer=PT-20 Kennung=Tuer Artikelname=10 Ausfuehrung=20 "
    "Beschreibung=108 Farbe=2 Front=17 Breite=1000 Hoehe=2000 Tiefe=40 BreiteN=100 HoeheN=200 TiefeN=4 "
    "Preis=24000\n"
    "general Modellreihe=5 Modellnummer=PR Artikelnummer=PR-32 Kennung=Rahmen Artikelname=32 Ausfuehrung=19 "
    "Farbe=2 Breite=1000 Hoehe=2000 Tiefe=40 Preis=15000\n"
    "general Modellreihe=5 Modellnummer=PE Artikelnummer=PE-53 Kennung=Wange Artikelname=53 Farbe=2 "
    "Breite=20 "
    "Hoehe=2000 Tiefe=600 Preis=5000\n"
    "general Modellreihe=5 Modellnummer=PE Artikelnummer=PE-52 Kennung=Wange Artikelname=52 Farbe=2 "
    "Breite=20 "
    "Hoehe=2000 Tiefe=600 Preis=7000\n"
    "general Modellreihe=5 Modellnummer=PW Artikelnummer=PW-51 Kennung=Regalwange Artikelname=51 Farbe=2 "
    "Breite=970 Hoehe=2000 Tiefe=400 BreiteN=97 HoeheN=200 TiefeN=40 Preis=9000\n"
    "general Modellreihe=5 Modellnummer=PP Artikelnummer=PP-67 Artikelname=67 BreiteN=1 HoeheN=1 TiefeN=1\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-56 Artikelname=56 Beschreibung=108 Preis=5600\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-57 Artikelname=57 Beschreibung=108 Preis=5700\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-58 Artikelname=58 Beschreibung=108 Preis=5800\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-59 Artikelname=59 Beschreibung=108 Preis=5900\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-60 Artikelname=60 Beschreibung=108 Preis=6000\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-61 Artikelname=61 Beschreibung=108 Preis=6100\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-62 Artikelname=62 Beschreibung=108 Preis=6200\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-63 Artikelname=63 Beschreibung=108 Preis=6300\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-64 Artikelname=64 Beschreibung=108 Preis=6400\n"
    "general Modellreihe=5 Modellnummer=PL Artikelnummer=PL-65 Artikelname=65 Beschreibung=108 Preis=6500\n";

// Palvo accessory rows, row n the n-th line (PalvoZub names them).
inline constexpr std::string_view kPalvoZubehoer =
    "palvozub Modellnummer=PZ Artikelnummer=PZ-FB-97 Text=Fachboden Gruppe=5 Zubehoername=4 Farbe=2 "
    "BreiteN=97 "
    "TiefeN=38 Breite=97 Preis=2500\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-FB-NM Text=Fachboden Gruppe=5 Zubehoername=5 Farbe=2 "
    "Breite=0 Preis=3500\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-SE-97 Text=Schubkasten Gruppe=5 Zubehoername=7 Farbe=2 "
    "Breite=97 Preis=8000\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-FBF Text=FB-Schiene Gruppe=5 Zubehoername=20 Code110=2 "
    "Breite=0 "
    "Preis=1200\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-ES Text=Eckstollen Gruppe=5 Zubehoername=1 Farbe=2 Breite=0 "
    "Preis=1500\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-TF Text=Tuerfeld Gruppe=5 Zubehoername=28 Farbe=2 Breite=0\n"
    "palvozub Modellnummer=PZ Artikelnummer=PZ-LED Text=Licht Gruppe=5 Zubehoername=2 Code110=1 Breite=0\n";

// The master row of the Palvo door field, which a Palvo list converted into a catalogue set points to.
inline constexpr std::string_view kPalvoMasterZubehoer =
    "zub Modellnummer=PZ Artikelnummer=PZ-TF Text=Tuerfeld Farbe=2 BreiteN=0 Modellreihe=5 Zubehoername=77 "
    "Art=0 AltNummer=6\n";

enum PalvoZub : std::int32_t {
    kZubFachboden97 = 1,
    kZubFachbodenNachMass,
    kZubSchubkasten97,
    kZubFachbodenMitFuehrung,
    kZubEckstollen,
    kZubTuerfeld,
    kZubLicht,
};

// Accessory rows of the kinds the shelf builder stacks, found by their article numbers (PalvoZubRow): shelves
// of kind 4 (16 thick) and 5 (description 1: 22 thick), the trouser holder (13), a drawer insert 200 high
// with a front of colour 16 and one 300 high with a glass front (description 2), rails (8, 27), the lift
// (9), plinth boards (22 with a second colour 16; 21), the shoe rack (24) and a corner post 50 thick (1). All
// 40 deep, colour 2, for a publish's `extra`.
inline constexpr std::string_view kPalvoRegalZubehoer =
    "palvozub Modellnummer=RZ Artikelnummer=RZ-FB4 Gruppe=5 Zubehoername=4 Farbe=2 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-FB5 Gruppe=5 Zubehoername=5 Beschreibung=1 Farbe=2 TiefeN=40 "
    "Breite=0\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-HH Gruppe=5 Zubehoername=13 Farbe=2 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-SE Gruppe=5 Zubehoername=7 Farbe=2 Farbe2=16 HoeheN=20 "
    "TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-SE-GL Gruppe=5 Zubehoername=7 Beschreibung=2 Farbe=2 "
    "Farbe2=16 "
    "HoeheN=30 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-KS8 Gruppe=5 Zubehoername=8 Farbe=2 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-KS27 Gruppe=5 Zubehoername=27 Farbe=2 TiefeN=40 Breite=0\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-KL Gruppe=5 Zubehoername=9 Farbe=2 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-SB22 Gruppe=5 Zubehoername=22 Farbe=2 Farbe2=16 TiefeN=40 "
    "Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-SB21 Gruppe=5 Zubehoername=21 Farbe=2 Farbe2=2 TiefeN=40 "
    "Breite=0\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-SR Gruppe=5 Zubehoername=24 Farbe=2 TiefeN=40 Breite=97\n"
    "palvozub Modellnummer=RZ Artikelnummer=RZ-ES Gruppe=5 Zubehoername=1 Farbe=2 BreiteN=5 TiefeN=40 "
    "Breite=0\n";

// The Palvo accessory row with that article number; fails the test (throws) when none.
inline std::int32_t PalvoZubRow(std::string_view artikelnummer) {
    for (std::int32_t i = 1; i <= PalvoZubehoerArray.Count(); ++i)
        if (PalvoZubehoerArray[i].Artikelnummer() == artikelnummer) return i;
    throw std::invalid_argument("no Palvo accessory row " + std::string(artikelnummer));
}

// The fixture's rows, published into the catalogue of the plan fixture in their stored order.
inline void PublishPalvoCatalogue(PlanScope& plan, std::string_view extra = {}) {
    plan.catalogue.Publish(std::string(kPalvoGeneral) + std::string(kPalvoZubehoer) +
                           std::string(kPalvoMasterZubehoer) + std::string(extra));
}

// The row of the general table with that article number; fails the test (throws) when none.
inline std::int32_t PalvoRow(std::string_view artikelnummer) {
    for (std::int32_t i = 1; i <= DataElementArray.Count(); ++i)
        if (DataElementArray[i].Artikelnummer() == artikelnummer) return i;
    throw std::invalid_argument("no general row " + std::string(artikelnummer));
}

// One piece of a Palvo chain: its row's article number, width and height (the constructor's arguments).
struct PalvoTeil {
    std::string_view artikelnummer;
    std::int32_t breite = 0;
    std::int32_t hoehe = 2000;
};

// Chain `kette` of slot 1 of the series with Palvo elements of the pieces at positions 1..n.
inline TKette& PalvoChain(PlanScope& plan, const std::vector<PalvoTeil>& teile, std::uint8_t kette = 1,
                          TModellReihe series = TMRPalvo) {
    std::vector<std::unique_ptr<TMorvelElement>> elements;
    for (const PalvoTeil& teil : teile)
        elements.push_back(std::make_unique<TPalvoElement>(PalvoRow(teil.artikelnummer), teil.breite,
                                                           teil.hoehe, TElement{}));
    return plan.Chain(1, kette, series, std::move(elements));
}

// The Palvo element at position p of chain `kette` of slot 1.
inline TPalvoElement& PalvoAt(std::int32_t p, std::uint8_t kette = 1) {
    return dynamic_cast<TPalvoElement&>(*Kojen.Koje[1].Ketten[kette].Elements[p]);
}

}  // namespace kv::test
