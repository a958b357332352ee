// The colour resolvers of the series panels.
#include "ui/model/panels/pickers/colour_resolvers.h"

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "ui/model/panels/pickers/colour_rules.h"

namespace kv {
namespace {

// Settles which colour pair a panel ends up with and writes it back to the picker state through
// the field pointers in the panel's rules. A chosen pair is stored as it is, while a remembered
// pair is first checked against the current type and replaced if it is gone. Both paths end in
// Store, so state, caption and returned second colour always agree. The type must already be in
// the state when a resolver is called.
std::uint8_t Store(const PanelColourRules& rules, const TColourChoice& pair, std::string& caption) {
    *rules.first = pair.first;
    *rules.second = pair.second;
    caption = ColourPairCaption(pair);
    return pair.second;
}

std::uint8_t ResolveChosen(const PanelColourRules& rules, const TColourChoice& chosen, std::string& caption) {
    return Store(rules, chosen, caption);
}

std::uint8_t ResolveRemembered(const PanelColourRules& rules, std::string& caption) {
    TColourChoice pair{*rules.first, *rules.second, false};
    // Returns before any existence query; fromSubmenu is still false here, so the caption names
    // the second colour alone.
    if (rules.keepRemembered) return Store(rules, pair, caption);
    if (!rules.exists(pair.first, pair.second)) {
        if (rules.defaultPair && rules.exists(rules.defaultPair->first, rules.defaultPair->second))
            pair = *rules.defaultPair;
        else
            pair = rules.smallestPair();
    }
    // The submenu flag is not remembered, so it is worked out again for the final pair. If second
    // colour 11 exists with first colours 2 and 11, the count is 2 and the pair (2, 11) is
    // captioned with both names.
    int firsts = 0;
    for (int f = 0; f <= kFarbeMax; ++f)
        if (rules.exists(f, pair.second)) ++firsts;
    pair.fromSubmenu = firsts > 1;
    return Store(rules, pair, caption);
}

}  // namespace

std::string ColourPairCaption(const TColourChoice& pair) {
    std::string caption = CodeText(kFarbNamen, pair.second);
    if (pair.fromSubmenu && pair.first != pair.second) caption += "/" + CodeText(kFarbNamen, pair.first);
    return caption;
}

// Defines both overloads of one panel's resolver. The rules are built afresh on each call because
// they hold a snapshot of the type.
#define KV_COLOUR_RESOLVER(Name, Panel)                                                          \
    std::uint8_t Name(TKatPickerState& state, std::uint8_t series, const TColourChoice& chosen,  \
                      std::string& caption) {                                                    \
        return ResolveChosen(ColourRulesOf(ColourPanel::Panel, state, series), chosen, caption); \
    }                                                                                            \
    std::uint8_t Name(TKatPickerState& state, std::uint8_t series, std::string& caption) {       \
        return ResolveRemembered(ColourRulesOf(ColourPanel::Panel, state, series), caption);     \
    }
KV_COLOUR_RESOLVER(ResolveTesk3Colours, Tesk3)
KV_COLOUR_RESOLVER(ResolveOlvenaColours, Olvena)
KV_COLOUR_RESOLVER(ResolveTolva2PanelColours, Tolva2)
KV_COLOUR_RESOLVER(ResolvePalvoColours, Palvo)
KV_COLOUR_RESOLVER(ResolveQuentaColours, Quenta)
#undef KV_COLOUR_RESOLVER

}  // namespace kv
