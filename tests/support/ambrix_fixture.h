// The Ambrix fixture: a small catalogue of series 71 (base, add-on and corner carcasses, hinged and sliding
// doors, handles and handle strips) and chains of Ambrix elements in the plan fixture, with the message
// boxes recorded and the options in German.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_tables.h"
#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_factory.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/plan_record.h"
#include "platform/desktop/message_box.h"
#include "support/catalogue_fixture.h"
#include "support/element_classes_scope.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"
#include "support/platform_fakes.h"
#include "support/ram_blocks.h"

namespace kv::test {

// General rows of series 71, found by their article numbers. Carcasses 236 cm high and 580 mm deep:
// "K<width>-G" base elements (Ausfuehrung 2, description 265), "K<width>-A" add-on elements (1, 266) of
// 50, 100 and 150 cm, the base "K200-G" without an add-on, and the corner "ECK" (100 cm, 267). Hinged doors
// of front 251: "DT050", its 220 cm form "DT050-220", the double door "DT100", "DT050-S8" (Schubkasten 8)
// and "GLAS-220" of another front. Sliding doors "ST075", "ST100", "ST125", "ST150" and the special
// "ST100-SP" (Schubkasten 10). Handles "GRIFF", the one-per-pair "GRIFF-PAAR" (262) and "DUMMY" (246).
// Handle strips "LEISTE-100" (code 0), "LEISTE-200" (code "'") and "LEISTE-200S" (code ","). A sliding-door
// wardrobe "SWS250-XL" (kind 28) with its front inlay "EINLAGE-250".
inline constexpr std::string_view kAmbrixKatalog =
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K050-G Artikelname=68 Ausfuehrung=2 "
    "Beschreibung=265 Farbe=2 Breite=500 Hoehe=2360 Tiefe=580 BreiteN=50 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K050-A Artikelname=68 Ausfuehrung=1 "
    "Beschreibung=266 Farbe=2 Breite=500 Hoehe=2360 Tiefe=580 BreiteN=50 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K100-G Artikelname=68 Ausfuehrung=2 "
    "Beschreibung=265 Farbe=2 Breite=1000 Hoehe=2360 Tiefe=580 BreiteN=100 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K100-A Artikelname=68 Ausfuehrung=1 "
    "Beschreibung=266 Farbe=2 Breite=1000 Hoehe=2360 Tiefe=580 BreiteN=100 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K150-G Artikelname=68 Ausfuehrung=2 "
    "Beschreibung=265 Farbe=2 Breite=1500 Hoehe=2360 Tiefe=580 BreiteN=150 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K150-A Artikelname=68 Ausfuehrung=1 "
    "Beschreibung=266 Farbe=2 Breite=1500 Hoehe=2360 Tiefe=580 BreiteN=150 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=K Artikelnummer=K200-G Artikelname=68 Ausfuehrung=2 "
    "Beschreibung=265 Farbe=2 Breite=2000 Hoehe=2360 Tiefe=580 BreiteN=200 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=E Artikelnummer=ECK Artikelname=68 Beschreibung=267 Farbe=2 "
    "Breite=1000 Hoehe=2360 Tiefe=580 BreiteN=100 HoeheN=236 TiefeN=58\n"
    "general Modellreihe=71 Modellnummer=D Artikelnummer=DT050 Artikelname=8 Farbe=2 Front=251 "
    "Breite=497 Hoehe=2300 Tiefe=19 BreiteN=50 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=D Artikelnummer=DT050-220 Artikelname=8 Farbe=2 Front=251 "
    "Breite=497 Hoehe=2140 Tiefe=19 BreiteN=50 HoeheN=220\n"
    "general Modellreihe=71 Modellnummer=D Artikelnummer=DT100 Artikelname=8 Farbe=2 Front=251 "
    "Breite=997 Hoehe=2300 Tiefe=19 BreiteN=100 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=D Artikelnummer=DT050-S8 Artikelname=8 Farbe=2 Front=251 "
    "Schubkasten=8 Breite=497 Hoehe=2300 Tiefe=19 BreiteN=50 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=D Artikelnummer=GLAS-220 Artikelname=8 Farbe=2 Front=100 "
    "Breite=497 Hoehe=2140 Tiefe=19 BreiteN=50 HoeheN=220\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST075 Artikelname=10 Farbe=2 Front=251 "
    "Breite=770 Hoehe=2300 Tiefe=20 BreiteN=75 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST100 Artikelname=10 Farbe=2 Front=251 "
    "Breite=1020 Hoehe=2300 Tiefe=20 BreiteN=100 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST125 Artikelname=10 Farbe=2 Front=251 "
    "Breite=1270 Hoehe=2300 Tiefe=20 BreiteN=125 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST150 Artikelname=10 Farbe=2 Front=251 "
    "Breite=1520 Hoehe=2300 Tiefe=20 BreiteN=150 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=S Artikelnummer=ST100-SP Artikelname=10 Farbe=2 Front=251 "
    "Schubkasten=10 Breite=1020 Hoehe=2300 Tiefe=20 BreiteN=100 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=G Artikelnummer=GRIFF Artikelname=116 Farbe=29 BreiteN=2 HoeheN=30\n"
    "general Modellreihe=71 Modellnummer=G Artikelnummer=GRIFF-PAAR Artikelname=116 Beschreibung=262 "
    "Farbe=29 BreiteN=2 HoeheN=30\n"
    "general Modellreihe=71 Modellnummer=G Artikelnummer=DUMMY Artikelname=116 Beschreibung=246 Farbe=29\n"
    "general Modellreihe=71 Modellnummer=L Artikelnummer=LEISTE-100 Artikelname=118 Farbe=29 BreiteN=100 "
    "HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=L Artikelnummer=LEISTE-200 Artikelname=118 Ausfuehrung=39 "
    "Farbe=29 BreiteN=200 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=L Artikelnummer=LEISTE-200S Artikelname=118 Ausfuehrung=44 "
    "Farbe=29 BreiteN=200 HoeheN=236\n"
    "general Modellreihe=71 Modellnummer=W Artikelnummer=SWS250-XL Artikelname=28 Farbe=2 Breite=2500 "
    "Hoehe=2360 Tiefe=650 BreiteN=250 HoeheN=236 Preis=50000\n"
    "general Modellreihe=71 Modellnummer=W Artikelnummer=EINLAGE-250 Artikelname=113 Farbe=2 BreiteN=250 "
    "HoeheN=236 Preis=7000\n";

// The plan fixture with the Ambrix catalogue, the element classes and recorded message boxes; chain 1 of
// plan slot 1 is the Ambrix chain (series 71).
class AmbrixPlan {
public:
    explicit AmbrixPlan(std::string_view katalog = kAmbrixKatalog) {
        plan.catalogue.Publish(katalog);
        platform::SetMessageBoxes(&boxes);
    }
    ~AmbrixPlan() { platform::SetMessageBoxes(nullptr); }
    AmbrixPlan(const AmbrixPlan&) = delete;
    AmbrixPlan& operator=(const AmbrixPlan&) = delete;

    // An Ambrix element of the row with that article number, without a place.
    static std::unique_ptr<TAmbrixElement> Make(std::string_view artikelnummer) {
        return std::make_unique<TAmbrixElement>(GeneralRowOf(artikelnummer), TElement{}, 0);
    }
    // Chain 1 holding the carcasses (by article number) at positions 1..n.
    TKette& Kette(const std::vector<std::string_view>& korpusse) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (std::string_view k : korpusse) elements.push_back(Make(k));
        return plan.Chain(1, 1, TMRAmbrixNeu, std::move(elements));
    }
    // The element at chain 1, position `pos`, sub-element `sub`.
    static TAmbrixElement& At(int pos, int sub = 0, int subSub = 0) {
        return dynamic_cast<TAmbrixElement&>(*GetElementObject(Ref(1, 1, pos, sub, subSub)));
    }
    // A new sub-element of `holder` of the row, with that door number.
    static TAmbrixElement& Sub(TMorvelElement& holder, std::string_view artikelnummer,
                               std::uint8_t nummer = 0) {
        const TElement ref = holder.AddSubElement(GeneralRowOf(artikelnummer), 0, 0);
        auto& sub = dynamic_cast<TAmbrixElement&>(*GetElementObject(ref));
        sub.tuerensubElementID = nummer;
        return sub;
    }
    // The article numbers of the sub-elements of `holder`, in order.
    static std::vector<std::string> Subs(const TMorvelElement& holder) {
        std::vector<std::string> out;
        for (int k = 1; k <= holder.SubElementCount; ++k) out.push_back(Artikel(*holder.SubElements[k]));
        return out;
    }
    static std::string Artikel(const TMorvelElement& element) {
        return std::string(DataElementArray[element.indexID].Artikelnummer());
    }

    OptionsScope options;  // German, lengths in mm
    HooksScope hooks;
    PlanScope plan;
    RamDriveScope drive;
    ElementClassesScope classes;
    RecordingBoxes boxes;
};

}  // namespace kv::test
