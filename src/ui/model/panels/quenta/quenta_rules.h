// The rules of the data-driven series panel (PanelQuenta) as data: the default kind of a series, the
// controls each series and kind shows, the height preset, which rows of a key the gallery lists against
// the first marked element, the candidates' three text lines, and the passepartout gallery.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/marked_view.h"

namespace kv {

// The first kind the catalogue offers of the series' default kinds; nullopt when none.
std::optional<std::uint8_t> QuentaDefaultKind(std::uint8_t series);
// The text that names the handler when a series has none of its default kinds.
std::string_view QuentaDefaultStopText(std::uint8_t series);

// Where QuentaMenuChange goes on after the controls.
enum class TQuentaWeiter : std::uint8_t {
    Colours,       // colour menu, then the cascade down to the gallery
    Spezial,       // kinds 10 and 68 of the Fennor-like series: the Spezial panel takes over
    Passepartout,  // kind 133 of the Fennor-like series: FillPassepartoutGallery
};

// The controls of PanelQuenta (each with its label) and where the handler goes on.
struct TQuentaControls {
    bool panelQuenta = true;
    bool panelSpezial = false;
    bool farbe = true, front = true, hoehe = true, tiefe = true, griffe = true;
    bool breite = true;       // CB_Quenta_Breite
    bool breiteLabel = true;  // its label
    std::int32_t frontWidth = 236;
    std::int32_t hoeheLeft = 599;        // height label and combo box
    std::int32_t tiefeLeft = 646;        // depth label and combo box
    std::int32_t breiteLabelLeft = 646;  // width label
    std::int32_t breiteLeft = 647;       // CB_Quenta_Breite
    TQuentaWeiter weiter = TQuentaWeiter::Colours;
    friend bool operator==(const TQuentaControls&, const TQuentaControls&) = default;
};
TQuentaControls QuentaControlsFor(std::uint8_t series, std::uint8_t kind);

// The height the height list is preset to for a passepartout on a marked wardrobe; -1 for none.
std::int32_t QuentaHeightPreset(std::uint8_t series, std::uint8_t kind, const TMarkedView& marked);

// The three lines of a row by the row's series.
std::array<std::string, 3> QuentaGalleryTexts(const TDataElementArrayEntry& row);
// The rows of the key that the gallery lists for the current series: walked from the first row not
// below the key while they match it in the series rule's fields, each kept when it passes the rule's
// test against the marked article.
std::vector<TGalerieKandidat> QuentaGalleryCandidates(std::uint8_t series, const TDataElementArrayEntry& key,
                                                      const TMarkedView& marked);
// The passepartout frames (kind 133): those of the one marked carcass or sliding front's carcass colour,
// height and width; when there are none, those of carcass colour 2 and height 229 of the series.
std::vector<TGalerieKandidat> PassepartoutCandidates(std::uint8_t series, const TMarkedView& marked);

}  // namespace kv
