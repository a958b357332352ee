// The toolbar's window commands on the real window: print, floor plan, article list, customer, options,
// help, lamps, sloped ceiling, placeholder, properties tool and the logo's text plan window. The rules
// live in ui/model/plan/toolbar_commands; this class connects the buttons and lends the main window's side
// (its menu panel, a frame drawn now, the options window, the splash and the properties dialog).
#pragma once

#include <QObject>

#include "ui/model/plan/toolbar_commands.h"

namespace kv {

class TMainwin;
class TOption_win;
class TForm_Eigenschaften;
class Tladescreen_win;

// The windows beside the main window that its commands show; start-up creates them after it.
struct ToolbarFenster {
    TOption_win* options = nullptr;
    TForm_Eigenschaften* eigenschaften = nullptr;
    Tladescreen_win* splash = nullptr;
};

class ToolbarController final : public QObject, public TToolbarDienste {
public:
    explicit ToolbarController(TMainwin& mainwin);

    void SetFenster(const ToolbarFenster& fenster) { fenster_ = fenster; }

    bool MenuPanelVisible() override;
    void SetMenuPanelVisible(bool visible) override;
    platform::RgbPicture FrameZeichnen() override;
    void ShowOptionWindow() override;
    void SplashZeigen() override;
    void FormShow() override;
    void ShowEigenschaften() override;
    std::int32_t KranzWahl() override;

protected:
    // A click on the logo opens the text plan window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainwin& mainwin_;
    ToolbarFenster fenster_;
};

}  // namespace kv
