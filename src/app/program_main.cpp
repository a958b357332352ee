// The entry of the planner: start-up in its fixed order, the message loop, and the end.
#include "app/program_main.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <memory>
#include <string>
#include <type_traits>

#include "app/application.h"
#include "base/startup_state.h"
#include "base/sys.h"
#include "catalogue/file/data_mem.h"
#include "elements/core/elements_hooks.h"
#include "output/output_hooks.h"
#include "output/windows/article_list_window.h"
#include "output/windows/customer_window.h"
#include "output/windows/form2d_window.h"
#include "output/windows/order_export_window.h"
#include "output/windows/printed_pages.h"
#include "output/windows/textfeld_window.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/new_plan.h"
#include "planning/planning_hooks.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "platform/qt/qt_services.h"
#include "scene/camera/camera_presets.h"
#include "scene/drawing/start_textures.h"
#include "scene/opengl/gl_layer.h"
#include "scene/opengl/gl_lighting.h"
#include "scene/opengl/texture_table.h"
#include "scene/scene_hooks.h"
#include "scene/windows/dach_window.h"
#include "scene/windows/ding_window.h"
#include "scene/windows/room_window.h"
#include "scene/windows/splash_window.h"
#include "scene/windows/wall_object_window.h"
#include "storage/database.h"
#include "storage/options.h"
#include "storage/rep_file.h"
#include "storage/storage_hooks.h"
#include "ui/assistant/schiebetueren_abmessungen_window.h"
#include "ui/assistant/schiebetueren_assistent_window.h"
#include "ui/assistant/schiebetueren_wandwahl_window.h"
#include "ui/dialogs/ed_number_window.h"
#include "ui/dialogs/eigenschaften_window.h"
#include "ui/dialogs/entscheidungs_dialog.h"
#include "ui/dialogs/lampen_pos_window.h"
#include "ui/dialogs/option_window.h"
#include "ui/dialogs/zubehoer_miniwin.h"
#include "ui/dialogs/zubehoer_window.h"
#include "ui/main_window.h"
#include "ui/mainwin/toolbar_controller.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"
#include "ui/model/plan/toolbar_commands.h"
#include "ui/model/ui_hooks.h"
#include "ui/plan/parse_window.h"
#include "ui/planner_style.h"
#include "ui/view/gl_view.h"

namespace kv {

ProgramWindows Windows;

namespace {

// The "Light" visual style: Fusion with a light palette. A missing style is not an error.
void ApplyLightStyle(QApplication& app) {
    QStyle* style = PlannerStyle::Create();
    if (!style) return;
    app.setStyle(style);
    app.setPalette(style->standardPalette());
}

// The windows of a run; the run owns them.
struct OwnedWindows {
    std::unique_ptr<TMainwin> mainwin;
    std::unique_ptr<Tladescreen_win> splash;
    std::unique_ptr<TForm_Room> room;
    std::unique_ptr<TForm_Dach> dach;
    std::unique_ptr<TForm_Ding> ding;
    std::unique_ptr<TFormWandobjekt> wandobjekt;
    std::unique_ptr<TOption_win> options;
    std::unique_ptr<TForm_EdNumber> edNumber;
    std::unique_ptr<TForm_Credits> credits;
    std::unique_ptr<TForm_Eigenschaften> eigenschaften;
    std::unique_ptr<TEntscheidungsDialog> entscheidung;
    std::unique_ptr<TFXMLExport> xmlExport;
    std::unique_ptr<TZubehoer_win> zubehoer;
    std::unique_ptr<TForm_zmini> zmini;
    std::unique_ptr<TLampenPosDialog> lampenPos;
    std::unique_ptr<TForm_articlelist> articleList;
    std::unique_ptr<TCustomerwin> customer;
    std::unique_ptr<TForm2D> form2d;  // a child of the main window: gone before it
    std::unique_ptr<TForm_Textfeld> textfeld;
    std::unique_ptr<TFormSchiebetuerenAssistent> schiebetuerenAssistent;
    std::unique_ptr<TFormSchiebetuerenWandwahl> schiebetuerenWandwahl;
    std::unique_ptr<TFormSchiebetuerenAbmessungen> schiebetuerenAbmessungen;
    std::unique_ptr<TParsewin> parse;  // last: it watches the main window until it goes
};

// Creates the window of one place of OwnedWindows.
template <auto Place>
void Make(OwnedWindows& owned) {
    auto& window = owned.*Place;
    window = std::make_unique<typename std::remove_reference_t<decltype(window)>::element_type>();
}

// The 2D window opens centred on the main window and prints under its caption.
void MakeForm2D(OwnedWindows& owned) {
    owned.form2d = std::make_unique<TForm2D>(owned.mainwin.get());
}

struct WindowMaker {
    const char* name;
    void (*make)(OwnedWindows&);  // null: the window comes with its own part of the program
};

// The windows, each created once, in this order.
constexpr WindowMaker kWindows[] = {
    {"TMainwin", Make<&OwnedWindows::mainwin>},
    {"Tladescreen_win", Make<&OwnedWindows::splash>},
    {"TOption_win", Make<&OwnedWindows::options>},
    {"TForm_articlelist", Make<&OwnedWindows::articleList>},
    {"TForm2D", MakeForm2D},
    {"TZubehoer_win", Make<&OwnedWindows::zubehoer>},
    {"TForm_EdNumber", Make<&OwnedWindows::edNumber>},
    {"TForm_Room", Make<&OwnedWindows::room>},
    {"TForm_Dach", Make<&OwnedWindows::dach>},
    {"TCustomerwin", Make<&OwnedWindows::customer>},
    {"TForm_Ding", Make<&OwnedWindows::ding>},
    {"TForm_zmini", Make<&OwnedWindows::zmini>},
    {"TForm_Hint", nullptr},
    {"TForm_Credits", Make<&OwnedWindows::credits>},
    {"TForm_Eigenschaften", Make<&OwnedWindows::eigenschaften>},
    {"TParsewin", Make<&OwnedWindows::parse>},
    {"TVerschiebefrage", nullptr},
    {"TFormWandobjekt", Make<&OwnedWindows::wandobjekt>},
    {"TFormSchiebetuerenAssistent", Make<&OwnedWindows::schiebetuerenAssistent>},
    {"TFormSchiebetuerenWandwahl", Make<&OwnedWindows::schiebetuerenWandwahl>},
    {"TDoppelElementFrage", nullptr},
    {"TFormSchiebetuerenAbmessungen", Make<&OwnedWindows::schiebetuerenAbmessungen>},
    {"TForm_Textfeld", Make<&OwnedWindows::textfeld>},
    {"TForm_FB_Schienenfrage", nullptr},
    {"TLampenPosDialog", Make<&OwnedWindows::lampenPos>},
    {"TEntscheidungsDialog", Make<&OwnedWindows::entscheidung>},
    {"TDebugfenster", nullptr},
    {"TFXMLExport", Make<&OwnedWindows::xmlExport>},
};

void CreateWindows(OwnedWindows& owned) {
    for (const WindowMaker& window : kWindows)
        if (window.make != nullptr) window.make(owned);
    Windows = {owned.splash.get(), owned.room.get()};
    Windows.options = owned.options.get();
    Windows.eigenschaften = owned.eigenschaften.get();
    Windows.edNumber = owned.edNumber.get();
    Windows.entscheidung = owned.entscheidung.get();
    // Placing asks its numbers and decisions through them.
    PlanningHooks().TForm_EdNumber = [edNumber = owned.edNumber.get()](const EdNumberFrage& frage) {
        return edNumber->Frage(frage);
    };
    PlanningHooks().TEntscheidungsDialog = [entscheidung = owned.entscheidung.get()](TEntscheidungsTyp typ) {
        return entscheidung->Frage(typ);
    };
    // The accessory window of a double-clicked element and the lamp positions dialog.
    owned.zubehoer->SetPreview(*owned.zmini);
    UiHooks().ShowZubehoerWindow = [zubehoer = owned.zubehoer.get()] { zubehoer->Zeigen(); };
    UiHooks().ShowLampenPosDialog = [lampenPos = owned.lampenPos.get()] { lampenPos->Zeigen(); };
    InstallPrintedPages(*owned.articleList, *owned.customer);
    owned.form2d->SetTextfeld(*owned.textfeld);
    InstallForm2D(*owned.form2d);
    // The sliding-door assistant's three steps, and what its dimensions step confirmed for the floor plan.
    UiHookTable& ui = UiHooks();
    ui.ShowSchiebetuerenWandwahl = [w = owned.schiebetuerenWandwahl.get()] { w->Zeigen(); };
    ui.ShowSchiebetuerenAbmessungen = [w = owned.schiebetuerenAbmessungen.get()] { w->Zeigen(); };
    ui.CloseSchiebetuerenAbmessungen = [w = owned.schiebetuerenAbmessungen.get()] { w->Schliessen(); };
    ui.ShowSchiebetuerenAssistent = [w = owned.schiebetuerenAssistent.get()] { w->Zeigen(); };
    ui.CloseSchiebetuerenAssistent = [w = owned.schiebetuerenAssistent.get()] { w->Schliessen(); };
    OutputHooks().SchiebetuerenRaummasse = [] {
        const TAbmessungenBestaetigt& b = SchiebetuerenAssistent().bestaetigt;
        return TSchiebetuerenRaummasse{b.ST,       b.masse[0], b.masse[1], b.masse[2],
                                       b.masse[3], b.masse[4], b.masse[5]};
    };
    UiHooks().ShowTextPlanWindow = [parse = owned.parse.get()] { parse->Zeigen(); };
    UiHooks().rc3Click = [] { SceneHooks().rc3Click(); };
    UiHooks().CameraIntoRoom = [] { CameraIntoRoom(); };
}

}  // namespace

int ProgramMain(int argc, char** argv, const ProgramHooks& hooks) {
    // 1. Nothing is drawn until the catalogue is loaded.
    PlannerStarted = false;
    platform::SetDefaultGLFormat();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    platform::InstallQtServices();
    if (hooks.messageBoxes) platform::SetMessageBoxes(hooks.messageBoxes);
    if (hooks.fileDialogs) platform::SetFileDialogs(hooks.fileDialogs);
    struct Cleanup {
        ~Cleanup() {
            Windows = {};
            UiHooks().ShowRoomForm = UiHookTable{}.ShowRoomForm;
            UiHooks().ShowZubehoerWindow = UiHookTable{}.ShowZubehoerWindow;
            UiHooks().ShowLampenPosDialog = UiHookTable{}.ShowLampenPosDialog;
            const UiHookTable standIn;
            UiHooks().ShowSchiebetuerenWandwahl = standIn.ShowSchiebetuerenWandwahl;
            UiHooks().ShowSchiebetuerenAbmessungen = standIn.ShowSchiebetuerenAbmessungen;
            UiHooks().CloseSchiebetuerenAbmessungen = standIn.CloseSchiebetuerenAbmessungen;
            UiHooks().ShowSchiebetuerenAssistent = standIn.ShowSchiebetuerenAssistent;
            UiHooks().CloseSchiebetuerenAssistent = standIn.CloseSchiebetuerenAssistent;
            OutputHooks().SchiebetuerenRaummasse = OutputHookTable{}.SchiebetuerenRaummasse;
            UiHooks().ShowTextPlanWindow = UiHookTable{}.ShowTextPlanWindow;
            RemovePrintedPages();
            RemoveForm2D();
            platform::RemoveQtServices();
        }
    } cleanup;
    // The builders, the scene's services and the GL texture table come with the subsystems' start-up
    // (StartSubsystems), before this. A program started from elsewhere still finds its folders beside the
    // executable.
    SysForceDir(Sys, ProgramFolder);

    ApplyLightStyle(app);  // 2.
    // The application's title names windows without a caption of their own. Not the display name: the
    // platform would append that to every caption, and the main window's caption is the plan's.
    QApplication::setApplicationName(kApplicationTitle);  // 3.
    OwnedWindows owned;
    CreateWindows(owned);  // 4.
    // The toolbar's Room command shows the room form.
    UiHooks().ShowRoomForm = [room = owned.room.get()] { room->exec(); };
    // The toolbar's options, splash and properties dialog.
    Mainwin->Toolbar().SetFenster({owned.options.get(), owned.eigenschaften.get(), owned.splash.get()});
    // Every read of the options (start-up, each new plan) may bring another language.
    StorageHooks().UpdateAfterOptionsLoad = [applyToMainwin = StorageHooks().UpdateAfterOptionsLoad] {
        applyToMainwin();
        FollowProgramLanguage();
    };
    if (!Mainwin->GLReady()) {
        platform::ShowMessage(kApplicationTitle, "OpenGL is not available: the 3D view cannot be shown.",
                              platform::MsgButtons::Ok);
        return 1;
    }
    PlannerStarted = false;  // 5.
    owned.splash->show();    // 6.
    owned.splash->repaint();
    DataFileName = "Data.mem";  // 7.
    RepositoryFolder = "REPS\\";
    if (!OpenRepFiles()) SYS_BREAKPROGRAM(Sys, "ERROR open Repfiles.");               // 8.
    gl.glClearColor(ClearColour[0], ClearColour[1], ClearColour[2], ClearColour[3]);  // 9.
    GLSetLighting(false);                                                             // 10.
    const auto step = [&] { owned.splash->DoNextStep(); };
    if (hooks.loadStartTextures)  // 11.
        hooks.loadStartTextures(step);
    else
        LoadStartTextures(step);
    owned.splash->DoNextStep();  // 12.
    OptionsStart(Option);        // 13.
    owned.splash->DoNextStep();  // 14.
    KojenInit();                 // 15.
    ArticleAuswahlClear(ArticleAuswahl);
    owned.splash->DoNextStep();  // 16.
    if (!DataMemLoad()) {        // 17.
        platform::ShowMessage("Data load", "Error loading data. Refer to logfile for details.",
                              platform::MsgButtons::Ok);
        return 1;
    }
    CloseRepFiles();        // 18.
    owned.splash->hide();   // 19.
    PlannerStarted = true;  // 20.
    Mainwin->show();        // 21.
    owned.room->show();     // 22.
    owned.room->close();
    NewPlan(false);  // 23.
    if (hooks.messageLoop)
        hooks.messageLoop();  // 24.
    else
        app.exec();
    return 0;  // 25.
}

}  // namespace kv
