// The Qt implementations of the platform services: message boxes, the display and OpenGL.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/display.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "platform/drawing/gl_platform.h"

class QOffscreenSurface;
class QOpenGLContext;

namespace kv::platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgResult Show(const std::string& caption, const std::string& text, MsgButtons buttons) override;
};

// QFileDialog's own dialogs (not the desktop's), so they look alike everywhere and tests can drive them.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::string> Open(const FileDialogRequest& request) override;
    std::optional<std::string> Save(const FileDialogRequest& request) override;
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
    bool MakeSharingContextCurrent() override;

private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
};

// The surface format of every GL context of the program (compatibility profile, depth 24,
// stencil 8); set before the application object exists.
void SetDefaultGLFormat();
// Qt's own texts (standard buttons, standard dialogs) in the language of an ISO 639-1 code ("de"):
// installs Qt's translation of that language in place of the one installed before. Without a
// translation Qt keeps its built-in English, and the answer is false.
bool FollowQtLanguage(const std::string& code);

// Installs the Qt services (message boxes, file dialogs, display, GL, pictures, HTTP, printer, cursor, sound,
// shell) and takes them out again, with Qt's translation.
void InstallQtServices();
void RemoveQtServices();

}  // namespace kv::platform
