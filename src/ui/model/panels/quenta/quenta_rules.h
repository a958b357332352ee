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

namespace kv {

// An element as the Tesk3 panel's rules read it.
struct TTesk3Nachbar {
    std::uint8_t series = 0;
    bool tesk3 = false;  // its series keeps its rows in the Tesk3 table; row is then its own
    TTesk3DataEntry row{};
    std::int32_t Tiefe2N = 0;  // its depth on the right-hand side, cm
};

// What the rules read of the marked elements: how many there are and the first one's series and
// 201-byte article (zero unless its series keeps its articles in the general table).
struct TMarkedView {
    std::int32_t count = 0;
    bool present = false;  // the first marked element exists
    std::uint8_t series = 0;
    TDataElementArrayEntry row{};

    // ---- Read by the Tesk3 panel -------------------------------------------------------------------
    TTesk3Nachbar tesk3;                   // the first marked element itself
    std::int32_t TiefeN = 0, Tiefe2N = 0;  // its depths on the left and right, cm
    std::int32_t hoehenkuerzung = 0, tiefenkuerzung = 0, sockelkuerzung = 0;  // its cuts, mm
    bool subElement = false;           // it answers FindNextSubElement with a sub-element
    std::vector<TTesk3Nachbar> links;  // the elements to its left in its chain, nearest first

    // ---- Read by the Tolva2 panel and the Ambrix handle strips ----------------------------------------
    TTolva2DataEntry tolva2{};        // its own Tolva2 row; zero unless its series keeps its rows there
    bool korpusPresent = false;       // an Ambrix carcass carries the sliding doors on its side
    TDataElementArrayEntry korpus{};  // that carcass's article (GetAmbrixKorpusInfo)
};
// The view of the plan's marked list.
TMarkedView MarkedViewOfPlan();
// A view of one marked article row (tests, tools).
TMarkedView MarkedViewOfRow(std::int32_t generalRow);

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

// One candidate of the gallery: its row and three lines.
struct TGalerieKandidat {
    std::int32_t index = 0;
    std::string line1, line2, line3;
    friend bool operator==(const TGalerieKandidat&, const TGalerieKandidat&) = default;
};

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
