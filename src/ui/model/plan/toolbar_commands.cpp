// The toolbar's commands that open windows, without their buttons.
#include "ui/model/plan/toolbar_commands.h"

#include "base/sys.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/ketten_fehler.h"
#include "planning/chains/koje_platzieren.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_file.h"
#include "planning/file/planer_undo.h"
#include "planning/room/room_fit.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/shell.h"
#include "platform/drawing/printer.h"
#include "platform/files/file_paths.h"
#include "storage/database.h"
#include "storage/options.h"
#include "ui/model/dialogs/eigenschaften_dialog.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/series_selection.h"
#include "ui/model/ui_hooks.h"

namespace kv {

// Each handler wraps one window or command in the work it needs before and after, and reaches the
// window through the ui hook table or the TToolbarDienste passed in. Floor plan and article list
// share PlanOhneKettenFehler, whose answer travels on as a flag and does not keep the window shut.
// The placeholder and properties commands hand PlanerUndo its step and depend on the marked list.
// The see-through flag is state shared with the scene's drawing.
bool DachschraegeTransparent = false;

// The enum value is the row number in kToolbarTexte: HilfeDatei reads row 0, KranzHinweis row 1.
// Reordering one without the other gives wrong texts.
std::string ToolbarText(TToolbarText text) {
    return CodeText(kToolbarTexte, static_cast<int>(text));
}

void Button_PrintClick(TToolbarDienste& dienste) {
    // The panel must not show on the picture; it comes back however the dialog ends.
    struct MenuPanelVerbergen {
        TToolbarDienste& d;
        // The state found on entry, so a panel that was already hidden stays hidden afterwards.
        bool sichtbar;
        explicit MenuPanelVerbergen(TToolbarDienste& dienste)
            : d(dienste), sichtbar(dienste.MenuPanelVisible()) {
            d.SetMenuPanelVisible(false);
        }
        ~MenuPanelVerbergen() { d.SetMenuPanelVisible(sichtbar); }
    } verbergen(dienste);
    if (!platform::GetPrinter().Dialog()) return;
    // The guard lives until the function returns, so the panel is still hidden while this frame is
    // drawn and printed.
    const platform::RgbPicture bild = dienste.FrameZeichnen();
    UiHooks().PrintView3D(Option.PRINT3DFULL, bild);
}

bool PlanOhneKettenFehler() {
    MarkedListClear();
    const TKettenFehlerSet fehler = KojeCheckChains(Kojen.Koje[Kojen.Aktuell]);
    if (!fehler.Empty()) ShowKettenFehler(fehler);
    return fehler.Empty();
}

void Button_2DClick() {
    // The 3D view's keys (F12 among them) work again once the window is closed, as after the options.
    const TastaturLeihe leihe;
    // The argument is evaluated before the hook is called, so chain errors are shown before the
    // window opens.
    UiHooks().Show2DWindow(PlanOhneKettenFehler());
}

void Button_listClick() {
    // Taken before the check, so it covers the error display as well as the window.
    const TastaturLeihe leihe;
    UiHooks().ShowArticleList(PlanOhneKettenFehler());
}

void Button_CustomClick() {
    UiHooks().ShowCustomerWindow();
}

void Button_OptionsClick(TToolbarDienste& dienste) {
    // Read before the window opens, because Option may hold the new language once it closes.
    const int vorher = OptionsLanguageMode(Option);
    dienste.ShowOptionWindow();
    if (OptionsLanguageMode(Option) != vorher) dienste.SplashZeigen();
    dienste.FormShow();
}

std::string Button_HelpClick() {
    const std::string datei = platform::ResolvePath(ProgramFolder + ToolbarText(TToolbarText::HilfeDatei));
    if (!platform::GetShell().OpenDocument(datei))
        SysLog(Sys, "TMainwin.Button_HelpClick: Hilfedatei konnte nicht geöffnet werden: " + datei);
    return datei;
}

void Button_LampenClick() {
    UiHooks().ShowLampenPosDialog();
}

bool Button_DachDurchsichtigClick() {
    DachschraegeTransparent = !DachschraegeTransparent;
    // The flag alone changes nothing on screen until a frame is drawn.
    DoRenderNextFrame();
    return DachschraegeTransparent;
}

void Button_SpaceTesk3Click(TToolbarDienste& dienste) {
    const auto reihe = static_cast<TModellReihe>(AktModellReihe);
    const std::int32_t artikel = SerienStartartikel.Startartikel(reihe);
    // A series without a placeholder in the catalogue has nothing to place.
    if (artikel == 0) {
        SysLog(Sys, "TMainwin.Button_SpaceTesk3Click: kein Platzhalterartikel für Serie " +
                        std::to_string(static_cast<int>(reihe)));
        return;
    }
    // Captured before KojeNewElement touches the slot; the same state serves its restore callback
    // and the undo step.
    const TPlanStand vorher;
    TElement n;
    KojeNewElement(Kojen.Koje[Kojen.Aktuell],
                   {.reihe = reihe,
                    .katalogIndex = artikel,
                    .einfuegen = Option.INSERTION,
                    .kranzWahl = dienste.KranzWahl(),
                    .waZulassen = WAZulassen,
                    .zahl = -1},
                   n, [&vorher] { return vorher.Zurueckholen(); });
    // Undo takes a placed placeholder back; a width cancelled leaves no step that changes nothing.
    PlanerUndo.AddElement(vorher);
    // An empty n means there is no new element to mark, and the marked list is left as it was.
    if (!ElementIsEmpty(n)) MarkedListSet(n);
    ElementsHooks().UpdateList();
}

void Button_AlterClick(TToolbarDienste& dienste) {
    if (MarkedListIsEmpty()) {
        platform::ShowMessage("", EigenschaftenText(TEigenschaftenText::BitteElementWaehlen),
                              platform::MsgButtons::Ok);
        return;
    }
    // The early return above guarantees a first element here. The step is recorded before the
    // dialog can change anything.
    PlanerUndo.PropertyElement(MarkedListFirst());
    dienste.ShowEigenschaften();
}

void Bn_ParseClick() {
    UiHooks().ShowTextPlanWindow();
}

}  // namespace kv
