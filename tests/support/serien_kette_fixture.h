// The fixture of the series' chain logic tests: catalogue rows of the Tesk3 family (carcasses with and
// without their closed versions, end panels, spacer bars, sliding-door units) and of the wardrobe series
// (Quenta, Selvan, a data-driven series and Ivetta, with spacer bars, frames, posts and version rows), the
// real element classes and chain services, and chain 1 of slot 1 built from article numbers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector.h"
#include "catalogue/catalogue_rows.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/general/data_element.h"
#include "elements/tesk3/tesk3_element.h"
#include "planning/chains/kette_platzieren.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/planning_fake.h"
#include "support/ram_blocks.h"

namespace kv::test {

// Tesk3 rows. K100 (series 1) has all four versions; K200 (50 cm) only base and add-on, with its end panel
// K200-AS; K300 never takes a closing side; the
// overbed unit B120 with the bed B140 in versions 5 and 6 and the luggage compartment B200. Series 13 (Zenta
// 1): the wardrobe Z100 without closed versions or end panel, the sliding-door units Z630 (type 63) and Z470
// (type 47), the spacer bar Z570 of their height and colour, the walk-in corner Z300 (type 3) and the angled
// unit Z370 (type 37).
inline constexpr std::string_view kTesk3KettenZeilen = R"(
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=1 Modellnummer=K100 Artikelnummer=K100-A Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=79900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=2 Modellnummer=K100 Artikelnummer=K100-G Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=82900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=3 Modellnummer=K100 Artikelnummer=K100-AA Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=84900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=4 Modellnummer=K100 Artikelnummer=K100-GA Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=87900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=1 Modellnummer=K200 Artikelnummer=K200-A Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=50 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=69900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=2 Modellnummer=K200 Artikelnummer=K200-G Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=50 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=72900
tesk3 Modellreihe=1 Artikelname=1 Ausfuehrung=8 Modellnummer=K300 Artikelnummer=K300 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=60 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=69900
tesk3 Modellreihe=1 Artikelname=29 Ausfuehrung=3 Modellnummer=K200 Artikelnummer=K200-AS-41 Aussenfarbe=2 Farbe=2 HoeheCode=3 TiefeCode=2 BreiteN=2 HoeheN=236 TiefeN=41 Tiefe=410 Breite=16 Preis=9900
tesk3 Modellreihe=1 Artikelname=30 Ausfuehrung=3 Modellnummer=K200 Artikelnummer=K200-AS Aussenfarbe=2 Farbe=2 HoeheCode=3 TiefeCode=4 BreiteN=2 HoeheN=236 TiefeN=59 Tiefe=590 Breite=16 Preis=9900
tesk3 Modellreihe=1 Artikelname=31 Ausfuehrung=3 Modellnummer=K900 Artikelnummer=K900-AS Aussenfarbe=2 Farbe=2 HoeheCode=3 TiefeCode=4 BreiteN=2 HoeheN=236 TiefeN=59 Tiefe=590 Breite=16 Preis=9900
tesk3 Modellreihe=1 Artikelname=12 Ausfuehrung=8 Modellnummer=B120 Artikelnummer=B120 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 BreiteN=180 HoeheN=236 TiefeN=59 Tiefe=590 Tiefe2=590 Preis=99900
tesk3 Modellreihe=1 Artikelname=14 Ausfuehrung=5 Modellnummer=B140 Artikelnummer=B140-5 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=1 TiefeCode=9 BreiteN=180 HoeheN=40 TiefeN=200 Preis=49900
tesk3 Modellreihe=1 Artikelname=14 Ausfuehrung=6 Modellnummer=B140 Artikelnummer=B140-6 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=1 TiefeCode=9 BreiteN=180 HoeheN=40 TiefeN=200 Preis=49900
tesk3 Modellreihe=1 Artikelname=20 Modellnummer=B200 Artikelnummer=B200 Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=1 TiefeCode=3 BreiteN=180 HoeheN=30 TiefeN=40 Preis=19900
tesk3 Modellreihe=13 Artikelname=1 Ausfuehrung=1 Modellnummer=Z100 Artikelnummer=Z100-A Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=58 Tiefe=580 Tiefe2=580 Preis=74900
tesk3 Modellreihe=13 Artikelname=1 Ausfuehrung=2 Modellnummer=Z100 Artikelnummer=Z100-G Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=58 Tiefe=580 Tiefe2=580 Preis=76900
tesk3 Modellreihe=13 Artikelname=63 Modellnummer=Z630 Artikelnummer=Z630 Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=6 TuerenArt=3 TuerenAnzahl=12 Griff=9 BreiteN=200 HoeheN=236 TiefeN=65 Tiefe=650 Tiefe2=650 Preis=149900
tesk3 Modellreihe=13 Artikelname=47 Modellnummer=Z470 Artikelnummer=Z470 Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=6 TuerenArt=3 TuerenAnzahl=12 Griff=9 BreiteN=150 HoeheN=236 TiefeN=65 Tiefe=650 Tiefe2=650 Preis=129900
tesk3 Modellreihe=13 Artikelname=57 Modellnummer=Z570 Artikelnummer=Z570 Aussenfarbe=11 Farbe=11 HoeheCode=3 TiefeCode=6 BreiteN=2 HoeheN=235 TiefeN=65 Tiefe=650 Breite=16 Preis=2900
tesk3 Modellreihe=13 Artikelname=3 Modellnummer=Z300 Artikelnummer=Z300 Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=58 Tiefe=580 Breite=1000 Breite2=1000 Preis=99900
tesk3 Modellreihe=13 Artikelname=37 Modellnummer=Z370 Artikelnummer=Z370 Aussenfarbe=11 Farbe=11 Front=17 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 Griff=9 BreiteN=100 HoeheN=236 TiefeN=58 Tiefe=580 Tiefe2=380 Preis=89900
)";

// General rows. Quenta A (8): corner wardrobe Q18, wardrobe Q28, spacer bar Q34. Selvan (10): corner S19,
// wardrobes S28 and S29, frame S134, posts S136. Tuvik A (24, data-driven): corner T18 (second depth 600),
// wardrobes T28 and T29 (second depth 450), spacer bars T34 in the carcass colour and T34-X in another.
// Ivetta A (40): I28 in versions 1 and 2, I20 (type 20), I29 in version 1 only.
inline constexpr std::string_view kSchrankKettenZeilen = R"(
general Modellreihe=8 Artikelname=18 Ausfuehrung=1 Modellnummer=Q18 Artikelnummer=Q18 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Tiefe2=580 Preis=99900
general Modellreihe=8 Artikelname=28 Ausfuehrung=1 Modellnummer=Q28 Artikelnummer=Q28 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=60 Breite=1000 Hoehe=2160 Tiefe=600 Tiefe2=600 Preis=79900
general Modellreihe=8 Artikelname=34 Modellnummer=Q34 Artikelnummer=Q34 Aussenfarbe=2 Farbe=2 BreiteN=2 HoeheN=217 TiefeN=4 Breite=16 Hoehe=2170 Tiefe=40 Preis=1900
general Modellreihe=10 Artikelname=19 Modellnummer=S19 Artikelnummer=S19 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Tiefe2=580 Preis=99900
general Modellreihe=10 Artikelname=28 Modellnummer=S28 Artikelnummer=S28 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Preis=79900
general Modellreihe=10 Artikelname=29 Modellnummer=S29 Artikelnummer=S29 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Preis=79900
general Modellreihe=10 Artikelname=134 Modellnummer=S134 Artikelnummer=S134 Aussenfarbe=2 Farbe=2 BreiteN=100 HoeheN=216 TiefeN=3 Breite=1000 Hoehe=2160 Tiefe=30 Preis=19900
general Modellreihe=10 Artikelname=136 Modellnummer=S136 Artikelnummer=S136 Aussenfarbe=2 Farbe=2 BreiteN=10 HoeheN=216 TiefeN=3 Breite=100 Hoehe=2160 Tiefe=30 Preis=9900
general Modellreihe=24 Artikelname=18 Modellnummer=T18 Artikelnummer=T18 Aussenfarbe=9 Farbe=9 Front=15 BreiteN=100 HoeheN=223 TiefeN=58 Breite=1000 Hoehe=2230 Tiefe=580 Tiefe2=600 Preis=99900
general Modellreihe=24 Artikelname=28 Modellnummer=T28 Artikelnummer=T28 Aussenfarbe=9 Farbe=9 Front=15 BreiteN=100 HoeheN=223 TiefeN=60 Breite=1000 Hoehe=2230 Tiefe=600 Preis=79900
general Modellreihe=24 Artikelname=29 Modellnummer=T29 Artikelnummer=T29 Aussenfarbe=9 Farbe=9 Front=15 BreiteN=100 HoeheN=223 TiefeN=60 Breite=1000 Hoehe=2230 Tiefe=600 Tiefe2=450 Preis=79900
general Modellreihe=24 Artikelname=34 Modellnummer=T34 Artikelnummer=T34-X Aussenfarbe=16 Farbe=16 BreiteN=2 HoeheN=223 TiefeN=4 Breite=16 Hoehe=2230 Tiefe=45 Preis=1900
general Modellreihe=24 Artikelname=34 Modellnummer=T34 Artikelnummer=T34 Aussenfarbe=9 Farbe=9 BreiteN=2 HoeheN=223 TiefeN=4 Breite=16 Hoehe=2230 Tiefe=40 Preis=1900
general Modellreihe=40 Artikelname=28 Ausfuehrung=1 Modellnummer=I28 Artikelnummer=I28-A Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Preis=79900
general Modellreihe=40 Artikelname=28 Ausfuehrung=2 Modellnummer=I28 Artikelnummer=I28-G Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Preis=81900
general Modellreihe=40 Artikelname=20 Ausfuehrung=1 Modellnummer=I20 Artikelnummer=I20 Aussenfarbe=2 Farbe=2 Front=2 BreiteN=100 HoeheN=216 TiefeN=58 Breite=1000 Hoehe=2160 Tiefe=580 Preis=99900
general Modellreihe=40 Artikelname=29 Ausfuehrung=1 Modellnummer=I29 Artikelnummer=I29-A Aussenfarbe=2 Farbe=2 Front=2 BreiteN=50 HoeheN=216 TiefeN=58 Breite=500 Hoehe=2160 Tiefe=580 Preis=49900
)";

class SerienKetteTest : public ::testing::Test {
protected:
    SerienKetteTest() {
        plan.catalogue.Publish(std::string(kTesk3KettenZeilen) + std::string(kSchrankKettenZeilen));
        plan.Room(1, {.height = 2500, .width = 10000, .depth = 10000});
        Option.INSERTION = 1;
    }

    // Chain 1 of slot 1 of the series, emptied, then the articles (Tesk3 rows for the Tesk3 family,
    // general rows otherwise) placed one after the other.
    TKette& Kette(TModellReihe series, const std::vector<std::string>& artikel) {
        TKette& kette = plan.Chain(1, 1, series, std::vector<std::unique_ptr<TMorvelElement>>{});
        for (const std::string& a : artikel) Anhaengen(kette, a);
        return kette;
    }
    // Places the article at the end of the chain.
    static void Anhaengen(TKette& kette, const std::string& artikel) {
        TElement neu, weiter;
        KettePlaceElementAt(
            kette, {.katalogIndex = Zeile(kette.Modellreihe, artikel), .position = kette.ElementCount + 1},
            neu, weiter);
        ASSERT_FALSE(ElementIsEmpty(neu)) << artikel;
    }
    // A sub-element of the general row as sub-element `sub` of chain element `pos`.
    void Unterelement(std::int32_t pos, std::int32_t sub, const std::string& artikel) {
        const TElement at = Ref(1, 1, pos, sub);
        plan.Sub(at, NewElementByIndex(at, GeneralRowOf(artikel), 0, 0));
    }
    // The row of the article in its family's table.
    static std::int32_t Zeile(TModellReihe series, const std::string& artikel) {
        return IstTesk3Kette(series) ? RowOf<TTesk3DataEntry>(artikel) : GeneralRowOf(artikel);
    }
    static bool IstTesk3Kette(TModellReihe series) { return series <= 3 || series == 13; }

    // The article numbers of chain 1 in order.
    static std::vector<std::string> Artikel() {
        std::vector<std::string> out;
        const TKette& kette = Kojen.Koje[1].Ketten[1];
        for (std::int32_t i = 1; i <= kette.ElementCount; ++i)
            out.push_back(kette.Elements[i]->SArtikelnummer());
        return out;
    }
    // Element n of chain 1.
    static TMorvelElement& At(std::int32_t n) { return *Kojen.Koje[1].Ketten[1].Elements[n]; }

    // What saving chain 1 writes: its origin, its count and every element's record.
    static Bytes KettenBytes() {
        return RamWritten([](TFile& f) {
            TKette& kette = Kojen.Koje[1].Ketten[1];
            bool ok = Save3DObject(f, kette.position);
            for (std::int32_t i = 1; i <= kette.ElementCount; ++i) ok = ok && kette.Elements[i]->save(f);
            return ok;
        });
    }

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan{1};
    PlanningFake fake;
    ElementClassesScope classes;
    RamDriveScope ram;
};

}  // namespace kv::test
