// Tesk3 elements in a plan for one test: the hook stand-ins, the options, the plan record and Tesk3 rows
// from source lines, with elements placed in chain 1 of slot 1 as the chain code numbers them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/core/elements_hooks.h"
#include "elements/tesk3/tesk3_element.h"
#include "support/catalogue_fixture.h"
#include "support/hooks_scope.h"
#include "support/options_scope.h"
#include "support/plan_fixture.h"

namespace kv::test {

// A two-door wardrobe of series 1: 100 x 236 x 59 cm (590 mm deep), no option allowed.
inline constexpr std::string_view kTesk3Schrank =
    "Modellreihe=1 Tesk3Gruppe=8 Artikelname=1 Ausfuehrung=1 Modellnummer=K100 Artikelnummer=K100-2D "
    "Bildname=k100.bmp Aussenfarbe=2 Farbe=2 Front=2 HoeheCode=3 TiefeCode=4 TuerenArt=1 TuerenAnzahl=12 "
    "Griff=9 BreiteN=100 HoeheN=236 TiefeN=59 Tiefe=590 Preis=79900";

// The bits of an option set, ascending.
inline std::vector<int> SonderBits(const TTesk3SonderSet& set) {
    std::vector<int> bits;
    for (int bit = 0; bit < kTesk3SonderCount; ++bit)
        if (set.test(static_cast<std::size_t>(bit))) bits.push_back(bit);
    return bits;
}

class Tesk3Plan {
public:
    // Tesk3 rows in the order given (row n the n-th), each the wardrobe above with the changes, after the
    // other source lines (accessory rows) given.
    void Rows(const std::vector<Fields>& rows, std::string_view andere = {}) {
        std::string lines(andere);
        for (const Fields& changes : rows) lines += "tesk3 " + WithFields(kTesk3Schrank, changes) + "\n";
        plan.catalogue.Publish(lines, RowOrder::AsGiven);
    }
    // A new element of row n with the custom width, not placed.
    static std::unique_ptr<TTesk3Element> Make(std::int32_t row, std::int32_t customBreite = 0) {
        return std::make_unique<TTesk3Element>(row, customBreite, TElement{});
    }
    // Chain 1 of slot 1 holding elements of the rows, with or without its cornice; each element built
    // as the chain code builds it after placing, in chain order. Element n of the chain.
    TKette& Chain(const std::vector<std::int32_t>& rows, bool kranz = false) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        for (const std::int32_t row : rows) elements.push_back(Make(row));
        TKette& chain = plan.Chain(1, 1, TMRTesk3Classic, std::move(elements));
        chain.hatKranz = kranz;
        for (std::int32_t n = 1; n <= chain.ElementCount; ++n) chain.Elements[n]->BuildMeshes();
        return chain;
    }
    // Element n of that chain.
    static TTesk3Element& At(std::int32_t n) {
        return dynamic_cast<TTesk3Element&>(*Kojen.Koje[1].Ketten[1].Elements[n]);
    }
    // The one element of a chain of row n, built.
    TTesk3Element& Element(std::int32_t row, std::int32_t customBreite = 0) {
        std::vector<std::unique_ptr<TMorvelElement>> elements;
        elements.push_back(Make(row, customBreite));
        TKette& chain = plan.Chain(1, 1, TMRTesk3Classic, std::move(elements));
        chain.Elements[1]->BuildMeshes();
        return dynamic_cast<TTesk3Element&>(*chain.Elements[1]);
    }
    // A built element of the row as sub-element n of chain element 1.
    TTesk3Element& Sub(std::int32_t n, std::int32_t row) {
        auto& sub = dynamic_cast<TTesk3Element&>(plan.Sub(Ref(1, 1, 1, n), Make(row)));
        sub.BuildMeshes();
        return sub;
    }
    // What the Tesk3 builder stand-in was last handed.
    static const Tesk3MeshCall& Built() { return ElementsHooks().lastTesk3Mesh; }

    HooksScope hooks;
    OptionsScope options;
    PlanScope plan;
};

}  // namespace kv::test
