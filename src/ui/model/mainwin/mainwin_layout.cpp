// The main window's geometry rules.
#include "ui/model/mainwin/mainwin_layout.h"

#include <algorithm>

namespace kv {

// Turns window measurements into positions without touching a widget. LayoutView must run first,
// since its result feeds LayoutGaleriePlaetze and FormResizeGruppen.
TLayoutErgebnis LayoutView(const TLayoutEingabe& ein) {
    TLayoutErgebnis l{};
    if (!ein.panelsVisible) {
        l.viewport1 = {0, 0, ein.clientWidth, ein.clientHeight};
        return l;
    }
    const std::int32_t g = ein.outerHeight / 3 + 30;
    l.galerieHoehe = g;
    l.panelTop = ein.clientHeight - g - ein.panelHeight;
    l.separatorTop = ein.clientHeight - g / 2;
    const std::int32_t w = ein.clientWidth - ein.uiPanelWidth;
    // Truncation leaves up to six pixels free at the right: w = 1000 gives c = 142, and seven
    // places cover 994.
    const std::int32_t c = w / 7;
    l.viewport1 = {0, ein.panelHeight + g, w, ein.viewHeight - (ein.panelHeight + g)};
    l.viewport2 = {0, 0, w, g};
    for (std::int32_t r = 0; r < 2; ++r)
        for (std::int32_t k = 1; k <= 7; ++k) {
            TAuswahlRect& platz = l.plaetze[7 * r + k];
            platz.x = c * (k - 1);
            // y counts from the bottom, so places 1..7 form the upper row and 8..14 the lower one
            // at 0.
            platz.y = r == 0 ? g / 2 + 10 : 0;
            platz.width = c;
            platz.height = g / 2;
        }
    for (std::int32_t n = 1; n <= 14; ++n)
        l.memoLeft[n] = l.plaetze[n].x + (l.plaetze[n].width - ein.memoWidth) / 2;
    for (std::int32_t n = 1; n <= 7; ++n) l.memoTop[n] = l.separatorTop - ein.memoHeight;
    return l;
}

void LayoutGaleriePlaetze(const TLayoutErgebnis& layout) {
    for (std::int32_t n = 1; n <= 14; ++n) {
        // LayoutView leaves each place's entry at its default, so the shown entry is saved across
        // the whole-struct copy.
        const std::int32_t entry = TArticleAuswahlRect[n].entry;
        TArticleAuswahlRect[n] = layout.plaetze[n];
        TArticleAuswahlRect[n].entry = entry;
    }
}

TFensterGroesse FormCanResize(TFensterGroesse gewuenscht) {
    return {std::max(gewuenscht.width, kKleinstesFenster.width),
            std::max(gewuenscht.height, kKleinstesFenster.height)};
}

TUntereGruppen FormResizeGruppen(const TLayoutErgebnis& layout, std::int32_t panelHeight,
                                 std::int32_t clientHeight, const TUntereGruppenHoehen& hoehen) {
    TUntereGruppen u;
    // With the panels shown this equals clientHeight - g, the strip's top edge.
    u.scrollTop = layout.panelTop + panelHeight;
    u.scrollHeight = clientHeight - u.scrollTop - 2;
    // Each top builds on the one below it, so this order matters: clientHeight 1000 and heights
    // 100, 80, 50 give 898, 816, 764.
    u.winkelTop = clientHeight - hoehen.winkel - 2;
    u.sonderTop = u.winkelTop - hoehen.sonder - 2;
    u.restMassTop = u.sonderTop - hoehen.restMass - 2;
    return u;
}

std::int32_t GalerieScrollMax(std::int32_t eintraege) {
    // 14 entries give 1 and 15 give 2; for none, -1 / 14 truncates to 0, so the result is still 1.
    return (eintraege - 1) / 14 + 1;
}

std::int32_t GalerieScrollPosition(std::int32_t eintraege, std::int32_t position) {
    return std::min(position, GalerieScrollMax(eintraege));
}

}  // namespace kv
