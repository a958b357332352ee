// The main window's side of the toolbar's commands, recorded: the menu panel's visibility (and what it
// was while the print dialog ran), the frames drawn, the windows shown and the cornice choice. Each call
// is listed by name, in order. Header-only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/model/plan/toolbar_commands.h"

namespace kv::test {

class RecordingToolbarDienste final : public TToolbarDienste {
public:
    bool MenuPanelVisible() override { return menuPanel; }
    void SetMenuPanelVisible(bool visible) override {
        calls.push_back(visible ? "MenuPanel shown" : "MenuPanel hidden");
        menuPanel = visible;
    }
    platform::RgbPicture FrameZeichnen() override {
        calls.emplace_back("Frame");
        return picture;
    }
    void ShowOptionWindow() override {
        calls.emplace_back("Options");
        if (whileOptions) whileOptions();
    }
    void SplashZeigen() override { calls.emplace_back("Splash"); }
    void FormShow() override { calls.emplace_back("FormShow"); }
    void ShowEigenschaften() override { calls.emplace_back("Eigenschaften"); }
    std::int32_t KranzWahl() override { return kranzWahl; }

    bool menuPanel = true;
    platform::RgbPicture picture;  // the frame's picture
    std::int32_t kranzWahl = -1;
    std::function<void()> whileOptions;  // what the user does in the options window
    std::vector<std::string> calls;
};

}  // namespace kv::test
