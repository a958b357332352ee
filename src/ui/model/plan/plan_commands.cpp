// The toolbar's plan commands without their buttons.
#include "ui/model/plan/plan_commands.h"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/marked_elements.h"
#include "elements/core/plan_record.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "planning/file/plan_texts.h"
#include "planning/file/planer_undo.h"
#include "planning/plan_load_state.h"
#include "planning/planning_hooks.h"
#include "platform/desktop/message_box.h"
#include "platform/files/file_paths.h"
#include "storage/options.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/mainwin/mainwin_texts.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// PLANPATH := the folder of the file chosen.
void PlanPfadMerken(const std::string& datei) {
    Option.PLANPATH = std::filesystem::path(datei).parent_path().string();
}

}  // namespace

std::string PlanDateiName(const std::string& name) {
    if (name.find(kPlanExtension) != std::string::npos) return name;
    return name + std::string(kPlanExtension);
}

platform::FileDialogRequest PlanDialogRequest() {
    if (!Option.PLANPATH.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(platform::ResolvePath(Option.PLANPATH), ec);
    }
    return {Option.PLANPATH, PlanFilterText(), ""};
}

std::optional<TPlanLadeErgebnis> Button_LoadClick() {
    // The plan on screen goes as it does for a new plan: the same question first.
    if (!SpeichernVorVerlassen()) return std::nullopt;
    const std::optional<std::string> gewaehlt = platform::GetFileDialogs().Open(PlanDialogRequest());
    if (!gewaehlt) return std::nullopt;
    const std::string datei = PlanDateiName(*gewaehlt);
    const TPlanLadeErgebnis e = LoadPlan(PlanLoadState, datei, false);
    PlanPfadMerken(datei);
    MarkedListClear();
    // Whatever the load left on screen, the file's room or a new plan after a failure.
    UiHooks().CameraIntoRoom();
    DoRenderNextFrame();
    return e;
}

bool Button_saveClick() {
    const std::optional<std::string> gewaehlt = platform::GetFileDialogs().Save(PlanDialogRequest());
    if (!gewaehlt) return false;
    const std::string datei = PlanDateiName(*gewaehlt);
    const bool ok = SavePlan(datei, false);
    PlanPfadMerken(datei);
    return ok;
}

bool SpeichernVorVerlassen() {
    switch (platform::ShowMessage("", CodeText(kMsgVorSchliessenSpeichern, 0),
                                  platform::MsgButtons::YesNoCancel)) {
        case platform::MsgResult::Yes:
            return Button_saveClick();
        case platform::MsgResult::No:
            return true;
        default:
            return false;
    }
}

bool Button_NewClick() {
    if (!SpeichernVorVerlassen()) return false;
    Kojen.Aktuell = 1;
    Kojen.Anzahl = 1;
    DeleteAllTextObjects();
    NewPlan(false);
    UiHooks().CameraIntoRoom();
    ElementsHooks().UpdateSpins();
    DoRenderNextFrame();
    return true;
}

void Button_RoomClick() {
    PlanerUndo.RoomChanged();
    UiHooks().ShowRoomForm();
    MarkedListClear();
}

void Button_KojeClick(std::int32_t n) {
    const std::uint8_t vorher = Kojen.Aktuell;
    KojenSetCurrent(n);
    // The button of the room on screen leaves the camera where the user put it.
    if (Kojen.Aktuell != vorher) UiHooks().CameraIntoRoom();
    // A mark left in the room before would let the side panel show and change a piece not on screen.
    MarkedListKeepKoje(Kojen.Aktuell);
    DoRenderNextFrame();
}

void AnsichtenAktualisieren() {
    ElementsHooks().UpdateList();
    ElementsHooks().UpdateSpins();
    PlanningHooks().UpdateRestMassAnzeige();
    DoRenderNextFrame();
}

// Undo and redo load a whole plan, whose room may be smaller than the one the camera was placed in.
void Button_UndoClick() {
    PlanerUndo.UndoLastAction();
    UiHooks().CameraIntoRoom();
    AnsichtenAktualisieren();
}

void Button_RedoClick() {
    PlanerUndo.RedoLastUndo();
    UiHooks().CameraIntoRoom();
    AnsichtenAktualisieren();
}

}  // namespace kv
