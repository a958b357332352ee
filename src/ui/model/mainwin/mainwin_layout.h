// The main window's geometry rules: the layout of the 3D view, the gallery strip with its 14 places and
// text boxes, and the series panels above it; the smallest window; the right-hand panel's lower group
// boxes; and the gallery scroll bar's range.
#pragma once

#include <cstdint>

#include "base/checked.h"
#include "storage/database.h"

namespace kv {

// A rectangle in device pixels of the 3D view, y counted from its bottom edge (a GL viewport).
struct TViewRechteck {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TViewRechteck&, const TViewRechteck&) = default;
};

// What LayoutView reads of the window, all in device pixels.
struct TLayoutEingabe {
    std::int32_t outerHeight = 0;  // the window's outer height (frame geometry)
    std::int32_t clientWidth = 0;  // the form's client area
    std::int32_t clientHeight = 0;
    std::int32_t uiPanelWidth = 0;  // the right-hand panel
    std::int32_t panelHeight = 0;   // a series panel (PanelTesk3)
    std::int32_t viewHeight = 0;    // the 3D view panel (client height less the toolbar)
    std::int32_t memoWidth = 0;     // a gallery text box
    std::int32_t memoHeight = 0;
    bool panelsVisible = true;  // UIPanelsVisible
};

// What LayoutView decides. Tops are form client coordinates (y from the top); with the panels hidden
// only viewport 1 is set and the rest keeps its value.
struct TLayoutErgebnis {
    TViewRechteck viewport1;    // the main 3D view
    TViewRechteck viewport2;    // the gallery strip
    std::int32_t galerieHoehe;  // the strip's height g
    std::int32_t panelTop = 0;  // the six series panels
    std::int32_t separatorTop = 0;
    CheckedArray<TAuswahlRect, 1, 14> plaetze{};  // the gallery places (x, y from the bottom, size)
    CheckedArray<std::int32_t, 1, 14> memoLeft{};
    CheckedArray<std::int32_t, 1, 7> memoTop{};  // the upper row's boxes; 8..14 sit at the bottom
};

// The layout: strip g = outer height div 3 + 30, series panels right above it, the separator in its
// middle, seven places a row of width (client width - right panel) div 7. All divisions truncate.
TLayoutErgebnis LayoutView(const TLayoutEingabe& ein);
// Writes the gallery places into TArticleAuswahlRect (with the panels shown); the entries they show stay.
void LayoutGaleriePlaetze(const TLayoutErgebnis& layout);

// The smallest window: a width below 1024 becomes 1024, a height below 786 becomes 786.
struct TFensterGroesse {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TFensterGroesse&, const TFensterGroesse&) = default;
};
TFensterGroesse FormCanResize(TFensterGroesse gewuenscht);
inline constexpr TFensterGroesse kKleinstesFenster{1024, 786};

// The right-hand panel's lower part after a resize, stacked from the bottom 2 pixels apart; y from the
// panel's top, which is the client area's top.
struct TUntereGruppen {
    std::int32_t scrollTop = 0;  // SBArticleAuswahl, beside the gallery strip
    std::int32_t scrollHeight = 0;
    std::int32_t winkelTop = 0;    // GroupBoxWinkelAusSchnitt
    std::int32_t sonderTop = 0;    // GroupSonder
    std::int32_t restMassTop = 0;  // GroupBox2
};
struct TUntereGruppenHoehen {
    std::int32_t winkel = 0, sonder = 0, restMass = 0;
};
TUntereGruppen FormResizeGruppen(const TLayoutErgebnis& layout, std::int32_t panelHeight,
                                 std::int32_t clientHeight, const TUntereGruppenHoehen& hoehen);

// The gallery scroll bar: Max = (entries - 1) div 14 + 1; a position above Max becomes Max.
std::int32_t GalerieScrollMax(std::int32_t eintraege);
std::int32_t GalerieScrollPosition(std::int32_t eintraege, std::int32_t position);

}  // namespace kv
