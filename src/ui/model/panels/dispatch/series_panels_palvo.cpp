// The Palvo panel's cascade in the series panels' model: kind (or the Tesk3 companion, or the sliding-door
// assistant), colours, height and plinth down to the gallery.
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/panels/palvo/palvo_cascade.h"
#include "ui/model/panels/palvo/palvo_panel.h"
#include "ui/model/panels/pickers/colour_menus.h"
#include "ui/model/panels/pickers/colour_resolvers.h"
#include "ui/model/panels/pickers/kat_picker_state.h"
#include "ui/model/panels/pickers/type_menus.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Turns a menu choice into a filled gallery by a chain of calls. PalvoMenuChange settles the
// series and the kind, PalvoFarbenChange the colours, and the two CB_PalvoKat steps the height and
// plinth. Each step fills the next list and then calls the next step, so a change in the middle
// refreshes what lies below it. The steps share KatPickerState and the global AktModellReihe, so
// the series must be set before the first list is filled.
constexpr std::string_view kStopText = "TMainwin.PalvoMenuChange: Reihe hat nicht Defaultartikel!";

}  // namespace

// Returns false only when no tag was given and the series has no default kind; a declined
// assistant or a missing partner series still returns true.
bool PalvoMenuChange(TSeriesPanels& m, std::optional<std::int32_t> tag) {
    // A companion series is first mapped back to its Palvo series (17 to 16, 58 to 57), because
    // the checks and lists below work on that one.
    AktModellReihe = PalvoPanelSeries(AktModellReihe);
    TPalvoPanel& p = m.palvo;
    p.sockelVisible = AktModellReihe != 57;
    if (!tag) {
        const std::optional<std::uint8_t> standard = PalvoDefaultKind(AktModellReihe);
        if (!standard) {
            SeriesRefuse(kStopText);
            return false;
        }
        tag = *standard;
    }
    std::int32_t art = *tag;
    const bool tesk3 = art >= kPalvoTesk3TagOffset;
    if (tesk3) art -= kPalvoTesk3TagOffset;
    // The assistant's number counts only without the companion offset; the same number above the
    // offset goes on to the Tesk3 branch.
    if (!tesk3 && art == kPalvoAssistentArt) {
        if (!PalvoAssistentStarten()) return true;
        // Once the assistant has started, the panel carries on with kind 10.
        art = 10;
    }
    if (tesk3) {
        const std::uint8_t partner = PalvoTesk3Series(AktModellReihe);
        if (partner == 0) return true;
        AktModellReihe = partner;
        m.shown = TSeriesPanel::Tesk3;
        m.Tesk3MenuChange(art);
        return true;
    }
    p.artikelTag = art;
    p.artikelCaption = CodeText(kElementArten, art);
    m.shown = TSeriesPanel::Palvo;
    FillPalvoColourMenu(KatPickerState, AktModellReihe, static_cast<std::uint8_t>(art), m.farbenMenu);
    PalvoFarbenChange(m, nullptr);
    return true;
}

void PalvoFarbenChange(TSeriesPanels& m, const MenuItem* item) {
    std::string caption;
    // Without an item the colours are resolved with no explicit choice; with one, its own colour
    // pair goes before the pair read from its tag.
    if (item != nullptr)
        ResolvePalvoColours(KatPickerState, AktModellReihe,
                            item->colours ? *item->colours : ColourChoiceOfTag(item->Tag), caption);
    else
        ResolvePalvoColours(KatPickerState, AktModellReihe, caption);
    m.palvo.farbeCaption = caption;
    FillPalvoHeightList(KatPickerState, AktModellReihe, m.palvo.heights);
    CB_PalvoKat_4Change(m);
}

void CB_PalvoKat_4Change(TSeriesPanels& m) {
    // Needs the height list already filled, since its selected item decides which plinths are
    // offered.
    FillPalvoPlinthList(KatPickerState, AktModellReihe, m.palvo.plinths, m.palvo.heights.SelectedIndex());
    CB_PalvoKat_5Change(m);
}

void CB_PalvoKat_5Change(TSeriesPanels& m) {
    TDataElementArrayEntry key;
    MakePalvoKeyRecord(KatPickerState, AktModellReihe, m.palvo.plinths.SelectedIndex(), key);
    // Cleared before the walk so that candidates of the former choice do not stay; the hook is
    // called once, after the last one is added.
    ArticleAuswahlClear(ArticleAuswahl);
    for (const TGalerieKandidat& k : PalvoGalleryCandidates(key))
        ArticleAuswahlAdd(ArticleAuswahl, AktModellReihe, k.index, k.line1, k.line2, k.line3);
    UiHooks().SBArticleAuswahlChange();
}

}  // namespace kv
