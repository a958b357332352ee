// The series box and the six series panels without their widgets: the series list, the switch between
// the panels, the data-driven panel's cascade from its article menu to the gallery, the re-synchronisation
// with the marked element, and the refusal of a series the loaded catalogue cannot plan. The panels of
// the other series are shown with empty lists until their own cascades join; the Tesk3 and Spezial
// panels have theirs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/model/panels/ambrix/ambrix_gallery.h"
#include "ui/model/panels/marked_view.h"
#include "ui/model/panels/palvo/palvo_panel.h"
#include "ui/model/panels/pickers/choice_list.h"
#include "ui/model/panels/pickers/menu_model.h"
#include "ui/model/panels/quenta/quenta_rules.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/panels/tolva2/tolva2_gallery.h"

namespace kv {

// PanelQuenta as its widgets show it.
struct TQuentaPanel {
    std::int32_t artikelTag = 0;  // CB_Quenta_Artikel.Tag: the kind
    std::string artikelCaption;   // its only item
    std::string farbeCaption;     // CB_Quenta_Farbe's only item
    ChoiceList fronts, heights, depths, widths, handles;
    TQuentaControls controls;
};

// PanelTesk3 as its widgets show it.
struct TTesk3Panel {
    std::string artikelCaption;                          // CB_Tesk3Kat_1's only item
    std::string farbeCaption;                            // CB_Tesk3Kat_2's only item
    ChoiceList fronts, heights, depths, doors, handles;  // CB_Tesk3Kat_4 .. CB_Tesk3Kat_8
    std::int32_t kranzTag = 0;                           // CB_Tesk3_Kranz.Tag
    std::string kranzCaption;                            // its only item, and its hint
};

// PanelSpezial as its widgets show it.
struct TSpezialPanel {
    std::string artikelCaption;   // CB_Spezial_Artikel's only item
    bool front1Enabled = true;    // CB_Spezial_Front1
    ChoiceList heights;           // CB_Spezial_Hoehe
    ChoiceList widths;            // CB_Spezial_Breite
    ChoiceList korpus;            // CB_Spezial_Korpus
    ChoiceList fronts1, fronts2;  // CB_Spezial_Front1, CB_Spezial_Front2
    ChoiceList handles;           // CB_Spezial_Griffe
};

// PanelTolva2 as its widgets show it (Olvena, the Tolva2 family and the Tolva2-like series).
struct TTolva2Panel {
    std::int32_t artikelTag = 0;                  // the code or kind chosen
    std::string artikelCaption;                   // CB_Tolva2Kat_1's only item
    std::string farbeCaption;                     // CB_Tolva2Kat_2's only item
    ChoiceList fronts, plinths, depths, handles;  // CB_Tolva2Kat_4 .. CB_Tolva2Kat_7
    TTolva2Controls controls;                     // the plinth, depth and handle boxes shown
};

// PanelAmbrix as its widgets show it.
struct TAmbrixPanel {
    std::int32_t artikelTag = 0;  // CB_Ambrix_Artikelname.Tag: the kind (placing reads it)
    std::string artikelCaption;   // its only item
    TAmbrixListen listen = TAmbrixListen::Keine;
    ChoiceList colours, heights, fronts;  // CB_Ambrix_Farbe, CB_Ambrix_Hoehe, CB_Ambrix_Front
};

// The view of the plan's marked list.
TMarkedView MarkedViewOfPlan();

class TSeriesPanels {
public:
    TSeriesPanels();

    // FormShow's step, at every showing of the main window (after the options window and when the panels
    // come back too): the picker state reset, then the series list in the options' language.
    void FormShow();
    // The series list of the pressed delivery-form buttons; selects the current series (else item 0) and
    // switches to it.
    void BuildSeriesCombo();
    // The delivery-form buttons after a click on the button of form `tag`, then the series list.
    void Button_VorAuswahlClick(std::uint8_t tag, TVorAuswahl pressed);
    // CB_Reihe's change: the series of the item becomes current, its panel is shown and filled. A series
    // that its panel refuses goes back to the series before (none when that fails too).
    void CB_ReiheChange(std::int32_t item);
    // After every change of the marked elements, deleting, placing and the insertion radios.
    void UpdateList();

    // ---- PanelQuenta ----
    // The kind of a menu item's Tag, or the series' default kind; false when the series has none (then
    // refused, the caller goes back).
    bool QuentaMenuChange(std::optional<std::int32_t> tag);
    // The pair of a colour menu item, or (nullptr) the remembered or default pair.
    void QuentaFarbenChange(const MenuItem* item);
    void CB_Quenta_FrontChange();
    void CB_Quenta_HoeheChange();
    void CB_Quenta_LaengeChange();
    void CB_Quenta_GriffeChange();
    void FillPassepartoutGallery();

    // ---- PanelTesk3 ----
    // The article code of a menu item's Tag, or the series' default code; the colour menu, then the cascade.
    void Tesk3MenuChange(std::optional<std::int32_t> tag);
    void Tesk3FarbenChange(const MenuItem* item);
    void CB_Tesk3Kat_4Change();
    void CB_Tesk3Kat_5Change();
    // With a sender (the user chose the depth) the depth is also remembered as the chosen one.
    void CB_Tesk3Kat_6Change(bool sender);
    void CB_Tesk3Kat_7Change();
    void CB_Tesk3Kat_8Change();
    // The cornice of a menu item's Tag (-1 none, 0 without lamps, n lamps); without one Tag 0.
    void Tesk3KranzChange(std::optional<std::int32_t> tag);

    // ---- PanelSpezial ----
    void CB_Spezial_HoeheChange();
    void CB_Spezial_BreiteChange();
    void CB_Spezial_KorpusChange();
    void CB_Spezial_Front1Change();
    void CB_Spezial_Front2Change();
    void CB_Spezial_GriffeChange();

    // ---- PanelTolva2 ----
    // The code or kind of a menu item's Tag, or the series' default; false when the series has none.
    bool Tolva2MenuChange(std::optional<std::int32_t> tag);
    void Tolva2FarbenChange(const MenuItem* item);
    void CB_Tolva2Kat_4Change();
    void CB_Tolva2Kat_5Change();
    void CB_Tolva2Kat_6Change();
    void CB_Tolva2Kat_7Change();
    void CB_OlvenaKat_7Change();

    // ---- PanelAmbrix ----
    // The kind of a menu item's Tag, or the series' default kind; false when the series has none.
    bool AmbrixMenuChange(std::optional<std::int32_t> tag);
    void CB_Ambrix_FarbeChange();
    void CB_Ambrix_LastChange();

    TSeriesCombo combo;
    std::int32_t item = -1;  // CB_Reihe's selected item
    TVorAuswahl buttons;
    TSeriesPanel shown = TSeriesPanel::None;
    bool lampenEnabled = false;  // Button_Lampen
    MenuModel artikelMenu;       // PopupMenuArtikel
    MenuModel farbenMenu;        // PopupMenuFarben
    MenuModel kranzMenu;         // PopupMenuKranz
    TQuentaPanel quenta;
    TTesk3Panel tesk3;
    TSpezialPanel spezial;
    TTolva2Panel tolva2;
    TAmbrixPanel ambrix;
    TPalvoPanel palvo;

    // The marked elements as the rules read them (the plan's by default).
    std::function<TMarkedView()> marked = MarkedViewOfPlan;

private:
    // Shows the route's panel and runs its handler for the current series; false when refused.
    bool ShowSeries();
    // A panel without a case of its own: shown, lists empty, gallery cleared. No series routes to one
    // today (the Spezial panel opens from the Quenta panel only).
    void StandInPanel(TSeriesPanel panel);
    void FillGallery(const std::vector<TGalerieKandidat>& kandidaten);
    // The insertion option the rules read (0 before, 1 after the marked element).
    static std::uint8_t Insertion();
};

// The main window's series panels.
TSeriesPanels& SeriesPanels();

// ---- PanelPalvo ----
// The Palvo panel's handlers, on the series panels' model. PalvoMenuChange answers false when the series
// offers neither its default kind nor 114 (logged and told; the caller goes back to the series before).
bool PalvoMenuChange(TSeriesPanels& m, std::optional<std::int32_t> tag);
void PalvoFarbenChange(TSeriesPanels& m, const MenuItem* item);
void CB_PalvoKat_4Change(TSeriesPanels& m);
void CB_PalvoKat_5Change(TSeriesPanels& m);

}  // namespace kv
