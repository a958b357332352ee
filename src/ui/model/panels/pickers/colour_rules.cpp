// What each series panel's colour menu and resolver ask of the catalogue.
#include "ui/model/panels/pickers/colour_rules.h"

#include "catalogue/search/catalogue_search.h"
#include "catalogue/search/picker_queries.h"
#include "catalogue/tesk3/tesk3_search.h"
#include "ui/model/panels/pickers/type_menus.h"

namespace kv {
namespace {

// Translates each panel's catalogue lookups into one common set of rules, so that the colour menus
// and resolvers need no panel-specific code. ColourRulesOf reads the panel's type or kind from the
// state and binds it by value into the existence and smallest-pair queries. The pair itself stays
// in the state and is reached through pointers. Panels on the general table share GeneralRules and
// then add their own fields.
TColourChoice Pair(std::int32_t first, std::int32_t second) {
    return TColourChoice{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), false};
}

TColourChoice Same(std::uint8_t colour) {
    return TColourChoice{colour, colour, false};
}

// The smallest pair of the general table; a first colour 0 gives way to the next first colour
// where the Tolva2 panel asks (its menus never offer colour 0 at the top).
TColourChoice SmallestGeneralPair(std::uint8_t series, std::uint8_t type, bool skipColour0) {
    std::int32_t first = NthColour1ForSK(series, type, 0);
    if (skipColour0 && first == 0) {
        const std::int32_t next = NthColour1ForSK(series, type, 1);
        // Colour 0 is given up only if the lookup finds the next first colour for this type;
        // otherwise 0 stays.
        if (FindDataElemSKC(series, type, next)) first = next;
    }
    // The second colour is looked up under the first colour just settled, so both halves belong
    // together.
    return Pair(first, NthColour2ForSKC(series, type, first, 0));
}

// Leaves lo at 0 and the field pointers null; the caller must set the pointers before a resolver
// stores through them.
PanelColourRules GeneralRules(std::uint8_t series, std::uint8_t type, std::uint8_t defaultColour,
                              bool skipColour0) {
    PanelColourRules rules;
    rules.exists = [series, type](int f, int s) { return FindDataElemSKCD(series, type, f, s); };
    rules.defaultPair = Same(defaultColour);
    rules.smallestPair = [series, type, skipColour0] {
        return SmallestGeneralPair(series, type, skipColour0);
    };
    return rules;
}

}  // namespace

// The result points into state, so state must outlive it. The queries keep the type read here:
// after a type change the rules have to be built again.
PanelColourRules ColourRulesOf(ColourPanel panel, TKatPickerState& state, std::uint8_t series) {
    PanelColourRules rules;
    switch (panel) {
        case ColourPanel::Tesk3: {
            const std::uint8_t type = state.Tesk3.Artikel;
            rules.exists = [series, type](int f, int s) { return FindTesk3Key4(series, type, f, s); };
            // Series 58 tries the pair (26, 26), series 59 (16, 16) and every other series (2, 2).
            rules.defaultPair = Same(series == 58 ? 26 : series == 59 ? 16 : 2);
            rules.smallestPair = [series, type] {
                const std::int32_t first = NextTesk3KeyValue3(series, type, 0);
                return Pair(first, NextTesk3KeyValue4(series, type, first, 0));
            };
            rules.first = &state.Tesk3.Farbe1;
            rules.second = &state.Tesk3.Farbe2;
            break;
        }
        case ColourPanel::Olvena: {
            const std::uint8_t kind = state.Olvena.Art;
            rules.exists = [kind](int f, int s) {
                // The casts lose nothing for the colours 0..64 that the menus and resolvers loop
                // over.
                return FindOlvenaKey3(kind, static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(s));
            };
            rules.defaultPair = Same(11);
            rules.smallestPair = [kind] {
                const std::uint8_t first = NextOlvenaKeyValue2(kind, 0);
                return Pair(first, NextOlvenaKeyValue3(kind, first, 0));
            };
            rules.first = &state.Olvena.Farbe1;
            rules.second = &state.Olvena.Farbe2;
            break;
        }
        case ColourPanel::Tolva2: {
            // The series decides both the table that is searched and the state field that holds
            // the kind; FillTolva2PanelColourMenu writes the field by the same test.
            if (IsTolva2TableSeries(series)) {
                const std::uint8_t kind = state.Tolva2.Art;
                rules.exists = [series, kind](int f, int s) {
                    return FindTolva2Key4(series, kind, static_cast<std::uint8_t>(f),
                                          static_cast<std::uint8_t>(s));
                };
                rules.defaultPair = Same(series == 6 ? 2 : 11);
                rules.smallestPair = [series, kind] {
                    const std::uint8_t first = NextTolva2KeyValue3(series, kind, 0);
                    return Pair(first, NextTolva2KeyValue4(series, kind, first, 0));
                };
            } else {
                // This assignment replaces the whole rules object, so lo and the field pointers
                // have to be set after it.
                rules = GeneralRules(series, state.Tolva2.DataArtikel, 2, true);
            }
            // Applies to both tables: second colour 0 gets no top item, and a first colour 0 alone
            // does not bring up its second colour.
            rules.lo = 1;
            rules.first = &state.Tolva2.Farbe1;
            rules.second = &state.Tolva2.Farbe2;
            break;
        }
        case ColourPanel::Palvo: {
            // The default colour is 2 for series 16, 18 and 57, 22 for series 67 and 11 for the
            // rest, used for both halves of the pair.
            const std::uint8_t d = series == 16 || series == 18 || series == 57 ? 2 : series == 67 ? 22 : 11;
            rules = GeneralRules(series, state.Palvo.Artikel, d, false);
            rules.first = &state.Palvo.Farbe1;
            rules.second = &state.Palvo.Farbe2;
            break;
        }
        case ColourPanel::Quenta: {
            // The default 14, or 16 for series 56, serves as both colours; series 67 replaces that
            // pair just below.
            rules = GeneralRules(series, state.Quenta.Artikel, series == 56 ? 16 : 14, false);
            // Series 67 keeps its remembered carcass colour under front colour 22.
            if (series == 67) rules.defaultPair = TColourChoice{state.Quenta.Farbe1, 22, false};
            // These series get an empty Quenta colour menu, so the resolver hands back the
            // remembered pair without querying the general table.
            rules.keepRemembered = IsTolva2TableSeries(series);
            rules.first = &state.Quenta.Farbe1;
            rules.second = &state.Quenta.Farbe2;
            break;
        }
    }
    return rules;
}

}  // namespace kv
