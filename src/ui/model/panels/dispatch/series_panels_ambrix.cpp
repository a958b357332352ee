// The Ambrix panel's cascade in the series panels' model: kind, then colour and height or front, down to
// the gallery of the kind.
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/marked_elements.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/ambrix/ambrix_cascade.h"
#include "ui/model/panels/ambrix/ambrix_gallery.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/ui_hooks.h"

namespace kv {

bool TSeriesPanels::AmbrixMenuChange(std::optional<std::int32_t> tag) {
    if (!tag) {
        const std::optional<std::uint8_t> standard = AmbrixDefaultKind(AktModellReihe);
        if (!standard) {
            SeriesRefuse(kAmbrixDefaultStopText);
            return false;
        }
        tag = *standard;
    }
    const auto kind = static_cast<std::uint8_t>(*tag);
    shown = TSeriesPanel::Ambrix;
    ambrix.artikelTag = kind;
    ambrix.artikelCaption = CodeText(kElementArten, kind);
    ambrix.listen = AmbrixListenFor(kind);
    switch (ambrix.listen) {
        case TAmbrixListen::Front:
            FillAmbrixFrontList(KatPickerState, AktModellReihe, ambrix.fronts, kind);
            CB_Ambrix_LastChange();
            break;
        case TAmbrixListen::FarbeHoehe:
            FillAmbrixColourList(KatPickerState, AktModellReihe, ambrix.colours, kind);
            CB_Ambrix_FarbeChange();
            break;
        case TAmbrixListen::Keine:
            CB_Ambrix_LastChange();
            break;
    }
    return true;
}

void TSeriesPanels::CB_Ambrix_FarbeChange() {
    FillAmbrixHeightList(KatPickerState, AktModellReihe, ambrix.heights, ambrix.colours.SelectedIndex());
    CB_Ambrix_LastChange();
}

void TSeriesPanels::CB_Ambrix_LastChange() {
    TAmbrixSchluessel key;
    key.series = AktModellReihe;
    key.kind = static_cast<std::uint8_t>(ambrix.artikelTag);
    if (key.kind == kAmbrixGriffleiste) {
        // A strip goes with the doors of one carcass: the selection is cut to its first element, and the
        // 3D view shows the cut.
        MarkedListKeepFirst(false);
        DoRenderNextFrame();
    }
    if (ambrix.listen == TAmbrixListen::FarbeHoehe)
        MakeAmbrixKeyRecord(KatPickerState, AktModellReihe, ambrix.heights.SelectedIndex(), key.hoehe);
    if (ambrix.listen == TAmbrixListen::Front)
        MakeAmbrixFrontKeyRecord(KatPickerState, AktModellReihe, ambrix.fronts.SelectedIndex(), key.front);
    // Each candidate keeps its own series: the strips of series 65 are series 71's.
    ArticleAuswahlClear(ArticleAuswahl);
    for (const TGalerieKandidat& k : AmbrixGalleryCandidates(key, marked()))
        ArticleAuswahlAdd(ArticleAuswahl, DataElementArray[k.index].Modellreihe(), k.index, k.line1, k.line2,
                          k.line3);
    UiHooks().SBArticleAuswahlChange();
}

}  // namespace kv
