// The toolbar's commands that open windows, without their buttons: print, floor plan, article list,
// customer, options, help, lamps, the sloped ceiling, the placeholder, the properties tool and the text
// plan window. The windows of later layers are reached through the ui hook table; what belongs to the
// main window itself (its menu panel, a frame drawn now, its sibling windows) it lends through
// TToolbarDienste.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing/canvas.h"

namespace kv {

// The texts of these commands (the table ToolbarTexte), in the options' language.
enum class TToolbarText : std::uint8_t {
    HilfeDatei,    // the help file's name in the program folder
    KranzHinweis,  // the reminder of the top cornice after aligning a shelf unit
};
std::string ToolbarText(TToolbarText text);

// What the main window lends its toolbar's commands.
class TToolbarDienste {
public:
    virtual ~TToolbarDienste() = default;
    virtual bool MenuPanelVisible() = 0;
    virtual void SetMenuPanelVisible(bool visible) = 0;
    // Repaints the 3D view and draws one frame at once; the scene picture of that frame.
    virtual platform::RgbPicture FrameZeichnen() = 0;
    // The options window, modal.
    virtual void ShowOptionWindow() = 0;
    // The start-up splash shown, repainted once and hidden again.
    virtual void SplashZeigen() = 0;
    // The main window's FormShow: every caption and hint in the options' language.
    virtual void FormShow() = 0;
    // The element properties dialog, modal, for the marked elements.
    virtual void ShowEigenschaften() = 0;
    // The Tag of the Tesk3 panel's cornice choice (-1 none).
    virtual std::int32_t KranzWahl() = 0;
};

// The sloped ceiling is drawn see-through (the scene's room drawing asks); false at creation.
extern bool DachschraegeTransparent;

// Print: the menu panel hidden while the print dialog runs and put back however it ends; confirmed,
// one frame is drawn and the 3D view printed from its picture, on a full page with 3DFULL.
void Button_PrintClick(TToolbarDienste& dienste);
// Nothing marked, the chains of the current slot checked and their errors shown: true when there were none.
// The plan is printed and exported only then.
bool PlanOhneKettenFehler();
// Floor plan: nothing marked; with chain errors in the current slot their box, then the 2D window with
// printing only for a plan without errors. The main window has the keyboard again when it closes.
void Button_2DClick();
// Article list: the same check, then the article list window; the keyboard as for the floor plan.
void Button_listClick();
// Customer data: the customer window.
void Button_CustomClick();
// Options: the options window; when it changed the language the splash shows once; then FormShow.
void Button_OptionsClick(TToolbarDienste& dienste);
// Help: the help file of the options' language in the program folder, opened by the desktop's shell.
// The path asked for; a file that cannot be opened is logged.
std::string Button_HelpClick();
// Lamps: the lamp positions dialog.
void Button_LampenClick();
// Sloped ceiling see-through or not; answers the new state.
bool Button_DachDurchsichtigClick();
// Placeholder: the series' placeholder article placed into the current slot as a double click would
// place an article (recorded for undo first), and marked. No collision test and no legality check. A
// series without a placeholder article places nothing.
void Button_SpaceTesk3Click(TToolbarDienste& dienste);
// Properties tool: with nothing marked "Bitte wählen Sie erst ein Element aus."; otherwise the first
// marked element recorded for undo and the properties dialog.
void Button_AlterClick(TToolbarDienste& dienste);
// The text plan window, not modal (a click on the logo).
void Bn_ParseClick();

}  // namespace kv
