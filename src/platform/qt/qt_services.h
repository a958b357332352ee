// The Qt implementations of the platform services: message boxes, the display and OpenGL.
#pragma once

#include <memory>

#include "platform/display.h"
#include "platform/gl_platform.h"
#include "platform/message_box.h"

class QOffscreenSurface;
class QOpenGLContext;

namespace kv::platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgResult Show(const std::string& caption, const std::string& text, MsgButtons buttons) override;
};

class QtDisplay final : public Display {
public:
    bool CurrentMode(void* window, DisplayMode& mode) override;
    std::vector<DisplayMode> SwitchableModes() override { return {}; }
};

// The program's start-up context: an offscreen surface with a context that shares its textures with
// every other context of the application (the 3D view's), so start-up can load textures before
// the main window is shown.
class QtGLPlatform final : public GLPlatform {
public:
    QtGLPlatform();
    ~QtGLPlatform() override;
    bool CreateContext(void* window, int width, int height, int bits) override;
    void* Resolve(const char* name) override;
    void SwapBuffers() override {}  // the 3D view presents its own frames
    void ReleaseContext() override;

private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
};

// The surface format of every GL context of the program (compatibility profile, depth 24,
// stencil 8); set before the application object exists.
void SetDefaultGLFormat();
// Installs the Qt services (message boxes, display, GL) and takes them out again.
void InstallQtServices();
void RemoveQtServices();

}  // namespace kv::platform
