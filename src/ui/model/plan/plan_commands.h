// The toolbar's plan commands without their buttons: new plan, open, save, the question before a plan
// goes, the plan-slot buttons, undo and redo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "planning/file/plan_file.h"
#include "platform/desktop/file_dialogs.h"

namespace kv {

// A name without ".tesk3" anywhere gets it appended ("plan" becomes "plan.tesk3"; "a.tesk3.alt" stays).
std::string PlanDateiName(const std::string& name);

// What the open and save dialogs are given: the folder PLANPATH (created when missing; the current
// folder never changes), the plan files' filter, no name.
platform::FileDialogRequest PlanDialogRequest();

// Open: the question before the plan goes, the dialog, the extension rule, LoadPlan (with its own
// messages), PLANPATH := the file's folder, nothing marked, a free camera outside the room now on screen
// placed by the position button that is down. Nothing when the question or the dialog was cancelled.
std::optional<TPlanLadeErgebnis> Button_LoadClick();
// Save: the dialog, the extension rule, SavePlan (with its own messages), PLANPATH := the file's folder;
// the marked elements stay marked. True when the plan was written.
bool Button_saveClick();

// "Vor dem Schließen speichern?" with Yes, No and Cancel: true when the plan may go. Yes saves first; a
// save dialog cancelled or a save that failed keeps the plan, as Cancel does.
bool SpeichernVorVerlassen();

// New plan: after the question, one plan slot, the free text objects emptied, NewPlan, a free camera
// outside the new room placed as after Open, the size fields refreshed. True when a new plan was started.
bool Button_NewClick();

// Room: an undo snapshot (always), the room form, nothing marked.
void Button_RoomClick();

// Makes the slot of the pressed button (1..3) current and shows it, a free camera outside its room placed
// as after Open; marks in other slots are taken out, so that the side panel shows and edits only pieces
// on screen.
void Button_KojeClick(std::int32_t n);

// Undo and redo through the undo ring, then the views refreshed. The ring sets the buttons' states.
void Button_UndoClick();
void Button_RedoClick();
// The views after the plan went back: lists, size fields, wall distances and a frame.
void AnsichtenAktualisieren();

}  // namespace kv
