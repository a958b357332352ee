// The Tolva2 panel's cascade in the series panels' model: article, colours, front, plinth, depth and
// handles down to the gallery of its group (Olvena, the Tolva2 family, the Tolva2-like series).
#include "catalogue/catalogue_rows.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/colour_resolvers.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/tolva2/olvena_cascade.h"
#include "ui/model/panels/tolva2/tolva2_cascade.h"
#include "ui/model/panels/tolva2/tolva2_gallery.h"

namespace kv {

// Carries a choice of article through colours, fronts, plinths, depths and handles down to the
// gallery. Each step fills one list, then calls the next step, which reads that list's selection;
// entering in the middle therefore refreshes everything below. The group of AktModellReihe is
// asked anew at each step and picks the Olvena, Tolva2 or general variant of a call.
// KatPickerState is shared by the steps, so they have to run in this order.
bool TSeriesPanels::Tolva2MenuChange(std::optional<std::int32_t> tag) {
    if (!tag) {
        // The default is looked up before anything is stored, so on a refusal the panel shown, its
        // caption and its controls stay as they were.
        const std::optional<std::uint8_t> standard = Tolva2DefaultArticle(AktModellReihe);
        if (!standard) {
            SeriesRefuse(kTolva2DefaultStopText);
            return false;
        }
        tag = *standard;
    }
    const auto code = static_cast<std::uint8_t>(*tag);
    shown = TSeriesPanel::Tolva2;
    tolva2.artikelTag = code;
    tolva2.artikelCaption = Tolva2ArticleCaption(AktModellReihe, code);
    // The former controls are passed in along with the article, so this must read tolva2.controls
    // before the assignment replaces it.
    tolva2.controls = Tolva2ControlsFor(AktModellReihe, code, tolva2.controls);
    if (Tolva2GruppeOf(AktModellReihe) == TTolva2Gruppe::Olvena)
        FillOlvenaColourMenu(KatPickerState, AktModellReihe, code, farbenMenu);
    else
        FillTolva2PanelColourMenu(KatPickerState, AktModellReihe, code, farbenMenu);
    // A null item means no colour was picked by hand; this call starts the rest of the cascade.
    Tolva2FarbenChange(nullptr);
    return true;
}

// Resolves the colours, stores their caption and refills the fronts. The front fillers get no
// colour argument, only KatPickerState and the series, so the resolving has to come first.
void TSeriesPanels::Tolva2FarbenChange(const MenuItem* menuItem) {
    const bool olvena = Tolva2GruppeOf(AktModellReihe) == TTolva2Gruppe::Olvena;
    std::string caption;
    if (menuItem != nullptr) {
        // An item that carries its own colours is taken at its word; otherwise the choice is
        // derived from its tag.
        const TColourChoice chosen =
            menuItem->colours ? *menuItem->colours : ColourChoiceOfTag(menuItem->Tag);
        if (olvena)
            ResolveOlvenaColours(KatPickerState, AktModellReihe, chosen, caption);
        else
            ResolveTolva2PanelColours(KatPickerState, AktModellReihe, chosen, caption);
    } else if (olvena) {
        ResolveOlvenaColours(KatPickerState, AktModellReihe, caption);
    } else {
        ResolveTolva2PanelColours(KatPickerState, AktModellReihe, caption);
    }
    tolva2.farbeCaption = caption;
    if (olvena)
        FillOlvenaFrontList(KatPickerState, AktModellReihe, tolva2.fronts);
    else
        FillTolva2PanelFrontList(KatPickerState, AktModellReihe, tolva2.fronts);
    CB_Tolva2Kat_4Change();
}

// Refills the plinths from the selected front. Olvena has its own filler; the other two groups
// share one.
void TSeriesPanels::CB_Tolva2Kat_4Change() {
    if (Tolva2GruppeOf(AktModellReihe) == TTolva2Gruppe::Olvena)
        FillOlvenaPlinthList(KatPickerState, AktModellReihe, tolva2.plinths, tolva2.fronts.SelectedIndex());
    else
        FillTolva2PanelPlinthList(KatPickerState, AktModellReihe, tolva2.plinths,
                                  tolva2.fronts.SelectedIndex());
    CB_Tolva2Kat_5Change();
}

// Refills the depths from the selected plinth, with the same split into Olvena and the rest.
void TSeriesPanels::CB_Tolva2Kat_5Change() {
    if (Tolva2GruppeOf(AktModellReihe) == TTolva2Gruppe::Olvena)
        FillOlvenaDepthList(KatPickerState, AktModellReihe, tolva2.depths, tolva2.plinths.SelectedIndex());
    else
        FillTolva2PanelDepthList(KatPickerState, AktModellReihe, tolva2.depths,
                                 tolva2.plinths.SelectedIndex());
    CB_Tolva2Kat_6Change();
}

// Refills the handles from the selected depth. The groups differ in what they hand on: with a
// depth of 40 selected as third item, Olvena and Tolva2 pass the index 2, the general group the
// code 40.
void TSeriesPanels::CB_Tolva2Kat_6Change() {
    // There is no default branch, so a new group needs its own case here and in
    // CB_Tolva2Kat_7Change, or its handles and gallery are not refilled.
    switch (Tolva2GruppeOf(AktModellReihe)) {
        case TTolva2Gruppe::Olvena:
            FillOlvenaHandleList(KatPickerState, AktModellReihe, tolva2.handles,
                                 tolva2.depths.SelectedIndex());
            break;
        case TTolva2Gruppe::Tolva2:
            FillTolva2PanelHandleList(KatPickerState, AktModellReihe, tolva2.handles,
                                      tolva2.depths.SelectedIndex());
            break;
        case TTolva2Gruppe::Data:
            // The general table's depths are numbers: the one shown is handed on.
            FillTolva2PanelHandleList(KatPickerState, AktModellReihe, tolva2.handles,
                                      tolva2.depths.SelectedCode());
            break;
    }
    CB_Tolva2Kat_7Change();
}

// Last step: the selected handle goes into a key record, and the rows matching it fill the
// gallery. The record's type follows the table in which the group is searched, a Tolva2 row or a
// general row. Both of these walks also take the marked elements into account.
void TSeriesPanels::CB_Tolva2Kat_7Change() {
    switch (Tolva2GruppeOf(AktModellReihe)) {
        case TTolva2Gruppe::Olvena:
            return CB_OlvenaKat_7Change();
        case TTolva2Gruppe::Tolva2: {
            TTolva2DataEntry key;
            MakeTolva2KeyRecord(KatPickerState, AktModellReihe, tolva2.handles.SelectedIndex(), key);
            return FillGallery(Tolva2GalleryCandidates(key, marked()));
        }
        case TTolva2Gruppe::Data: {
            TDataElementArrayEntry key;
            MakeTolva2PanelKeyRecord(KatPickerState, AktModellReihe, tolva2.handles.SelectedIndex(), key);
            return FillGallery(Tolva2LikeGalleryWalk(key, marked()));
        }
    }
}

// The Olvena end of the cascade has its own key type, and its candidates depend on the key alone,
// not on the marked elements.
void TSeriesPanels::CB_OlvenaKat_7Change() {
    TOlvenaDataEntry key;
    MakeOlvenaKeyRecord(KatPickerState, AktModellReihe, tolva2.handles.SelectedIndex(), key);
    FillGallery(OlvenaGalleryCandidates(key));
}

}  // namespace kv
