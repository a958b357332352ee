// The rules of the Palvo panel (PanelPalvo) for the Palvo family (5, 16, 18, 55, 57): the article kind of a
// menu item or the series' default, the hand-over of the Tesk3-style cabinets of 17 and 58 to the Tesk3
// panel, the start of the sliding-door assistant, and the gallery with its two walk groups and their
// texts. Its handlers, the cascade on the series panels' model, stand in dispatch/series_panels_palvo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/marked_view.h"
#include "ui/model/panels/pickers/choice_list.h"

namespace kv {

// PanelPalvo as its widgets show it.
struct TPalvoPanel {
    std::int32_t artikelTag = 0;  // the kind
    std::string artikelCaption;   // CB_PalvoKat_1's only item
    std::string farbeCaption;     // CB_PalvoKat_2's only item
    ChoiceList heights;           // CB_PalvoKat_4
    ChoiceList plinths;           // CB_PalvoKat_5
    bool sockelVisible = true;    // CB_PalvoKat_5 and its label (hidden for Wennsby)
};

// The kind of the assistant's menu entry, and the kind it leaves the panel on.
inline constexpr std::int32_t kPalvoAssistentArt = 66;
// The kind of the "Wangenregal-Ecke" rows that a shelf gallery lists after the shelves.
inline constexpr std::uint8_t kPalvoWangenregalEcke = 54;

// The kind PalvoMenuChange takes without a menu item: 51 for Palvo, 10 for 18 and 57, 108 for Tobrin, else
// 11; then 114 when the catalogue offers the default in no group; nullopt when it offers neither.
std::optional<std::uint8_t> PalvoDefaultKind(std::uint8_t series);
// The Palvo series a companion Tesk3 series returns to (17 to 16, 58 to 57); others unchanged.
std::uint8_t PalvoPanelSeries(std::uint8_t series);
// The companion Tesk3 series of a Palvo series (16 to 17, 57 to 58); 0 for the others.
std::uint8_t PalvoTesk3Series(std::uint8_t series);

// The gallery of a key record (series, kind, colours, height, plinth): the kinds 4, 12, 51, 108..112 and 114
// walk by series, kind and colours and then list the "Wangenregal-Ecke" rows of the same colours; the other
// kinds walk by kind, colours and plinth (a sliding door only of sub-kind 20).
std::vector<TGalerieKandidat> PalvoGalleryCandidates(const TDataElementArrayEntry& key);

// The kind-66 road: when the current plan slot holds a guide rail, asks whether to replace it (any answer
// but Yes ends here, false); on Yes the rail goes. Then the wall choice is shown (UiHooks). True when the
// assistant was started.
bool PalvoAssistentStarten();

}  // namespace kv
