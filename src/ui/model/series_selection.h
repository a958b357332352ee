// The series box and the series panels' routing: which series the loaded catalogue lists and in which
// order, the panel, article menu and layout of each series, the delivery-form filter buttons, what
// UpdateList runs, and the refusal of a series whose catalogue the panel cannot plan.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/modellreihe.h"

namespace kv {

// The current series of the series panels (GalerieModellreihe): the series of every picker query and of
// every gallery entry; 0 at program start.
extern std::uint8_t AktModellReihe;

// ---- Series list (BuildSeriesCombo) -----------------------------------------------------------------

// One place of the fixed display order: a series, or a triple (10-12, 21-23) that shares one item.
struct TSeriesListPlace {
    std::uint8_t first = 0;
    std::uint8_t last = 0;  // == first for a single series
};
// The 75 series in display order (70 first, 46 last); 0, 17, 58 and 78 are never listed.
std::span<const TSeriesListPlace> SeriesDisplayOrder();

struct TSeriesCombo {
    std::vector<std::uint8_t> items;             // per item: the series whose logo it shows
    std::array<std::int32_t, 79> ModellReiheID;  // per series: its item, -1 when not listed
    TSeriesCombo() { ModellReiheID.fill(-1); }
};
// The items of the series that are selectable under the pressed delivery-form buttons.
TSeriesCombo BuildSeriesCombo(const TSeriesAvailability& avail, bool montiertDown, bool zerlegtDown);
// The item to select for the current series: its item, else 0 (-1 for an empty list).
std::int32_t SeriesComboStartItem(const TSeriesCombo& combo, std::uint8_t series);
// The series an item stands for: the first series 0..78 whose item it is (a triple gives its first
// series); 0 for none.
std::uint8_t SeriesOfItem(const TSeriesCombo& combo, std::int32_t item);

// The name of the series' logo picture; empty for a series without a logo (its item shows the name).
std::string_view SeriesLogoName(std::uint8_t series);

// ---- Delivery-form filter (Button_VorAuswahlClick) ------------------------------------------------------

struct TVorAuswahl {
    bool montiert = true;  // Button_montiert pressed
    bool zerlegt = true;   // Button_zerlegt pressed
};
// After a click on the button of the delivery form `tag` (1 assembled, 2 flat-packed): one button always
// stays pressed, a button of a form no series has is released, and with both up the first form some
// series has is pressed. With no series of either form both stay pressed and a line is logged (the
// series list then stays empty); the program goes on.
TVorAuswahl Button_VorAuswahlClick(const TSeriesAvailability& avail, TVorAuswahl buttons, std::uint8_t tag);

// ---- Panels ----------------------------------------------------------------------------------------------

enum class TSeriesPanel : std::uint8_t { None, Tesk3, Palvo, Tolva2, Quenta, Spezial, Ambrix };
enum class TArticleMenu : std::uint8_t { None, Tesk3, Olvena, Tolva2, Palvo, Quenta, Ambrix };
enum class TPanelLayout : std::uint8_t { None, Tesk3WithHandles, Tesk3Plain, Tesk3WithCornice, Tolva2Panel };

// What CB_ReiheChange does for a series.
struct TSeriesRoute {
    TArticleMenu menu = TArticleMenu::None;
    TPanelLayout layout = TPanelLayout::None;
    TSeriesPanel panel = TSeriesPanel::None;
    bool startSeriesFallback = false;  // the Tesk3 start series 1..3
    bool cornice = false;              // cornice menu, Tesk3KranzChange, Button_Lampen enabled
    bool storeDepth = false;           // the depth choice passed to the picker's depth memory
};
TSeriesRoute SeriesRoute(std::uint8_t series);

// What UpdateList runs for the current series.
enum class TUpdateListAction : std::uint8_t {
    Nothing,
    Tesk3DepthAndCornice,  // depth and cornice follow the marked element
    Tolva2Last,            // CB_Tolva2Kat_7Change
    Tesk3DoorType,         // CB_Tesk3Kat_7Change (series 7)
    QuentaLast,            // CB_Quenta_GriffeChange
    QuentaPassepartout,    // QuentaMenuChange again for the passepartout kinds 133 and 138
    AmbrixLast,            // CB_Ambrix_LastChange
};
TUpdateListAction UpdateListAction(std::uint8_t series);

// ---- Refusal -----------------------------------------------------------------------------------------

// A panel's handler finds none of its default kinds for the series: the plan on screen must not be lost
// to a fatal stop. Logs the handler's text (Debugfile.log) and tells the user that the series cannot be
// planned with the loaded catalogue; the caller then returns to the series before.
void SeriesRefuse(std::string_view handlerText);
// The message the user is shown, in the current language.
std::string SeriesRefusedMessage();

}  // namespace kv
