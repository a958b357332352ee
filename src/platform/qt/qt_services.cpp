// The Qt implementations of the platform services: message boxes, file dialogs, the display and OpenGL.
#include "platform/qt/qt_services.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTranslator>
#include <QWindow>

#include "platform/files/file_paths.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_http_client.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_view_services.h"

namespace kv::platform {

namespace {

// A question or a file dialog stands in front of the window it was raised from: it is that window's
// child, and where a window that stays on top of the others shows (the text plan window), the dialog
// stays on top too, or it would open behind it.
QWidget* RaisingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // A click may come before the window system has said which window is active: then the window that
    // stays on top is the one the dealer works in.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return window;
    return nullptr;
}

void StandInFront(QDialog& dialog) {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

}  // namespace

MsgResult QtMessageBoxes::Show(const std::string& caption, const std::string& text, MsgButtons buttons) {
    QMessageBox box(RaisingWindow());
    StandInFront(box);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    box.setIcon(buttons == MsgButtons::Ok ? QMessageBox::Information : QMessageBox::Question);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

namespace {

// "text (*.ext)|*.ext|..." as Qt's "text (*.ext);;...": a description that names no pattern gets its own.
QString QtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        filters << (parts[i].contains('(') || pattern.isEmpty() ? parts[i] : parts[i] + " (" + pattern + ")");
    }
    return filters.join(";;");
}

std::optional<std::string> Run(QFileDialog::AcceptMode mode, const FileDialogRequest& request) {
    QFileDialog dialog(RaisingWindow());
    StandInFront(dialog);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Any name is handed over, also to open: the caller's rule may still append the extension to a name
    // typed without it, and the loader reports a file that is missing.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QString::fromStdString(ResolvePath(request.folder)));
    dialog.setNameFilter(QtFilter(request.filter));
    if (!request.proposedName.empty()) dialog.selectFile(QString::fromStdString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialogs::Open(const FileDialogRequest& request) {
    return Run(QFileDialog::AcceptOpen, request);
}

std::optional<std::string> QtFileDialogs::Save(const FileDialogRequest& request) {
    return Run(QFileDialog::AcceptSave, request);
}

bool QtDisplay::CurrentMode(void* /*window*/, DisplayMode& mode) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    mode.width = screen->geometry().width();
    mode.height = screen->geometry().height();
    mode.bits = screen->depth();
    return true;
}

QtGLPlatform::QtGLPlatform() = default;
QtGLPlatform::~QtGLPlatform() {
    ReleaseContext();
}

bool QtGLPlatform::CreateContext(void* /*window*/, int /*width*/, int /*height*/, int /*bits*/) {
    ReleaseContext();
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(QSurfaceFormat::defaultFormat());
    surface_->create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(QSurfaceFormat::defaultFormat());
    context_->setShareContext(QOpenGLContext::globalShareContext());
    if (!surface_->isValid() || !context_->create() || !context_->makeCurrent(surface_.get())) {
        ReleaseContext();
        return false;
    }
    return true;
}

void* QtGLPlatform::Resolve(const char* name) {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    void* entry = current ? reinterpret_cast<void*>(current->getProcAddress(name)) : nullptr;
    // Some platforms hand out only extension entry points; the core ones are exported by the library.
    if (!entry) entry = dlsym(RTLD_DEFAULT, name);
    return entry;
}

void QtGLPlatform::ReleaseContext() {
    if (context_ && QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
    context_.reset();
    surface_.reset();
}

bool QtGLPlatform::MakeSharingContextCurrent() {
    if (!context_) return false;
    // Inside a frame the 3D view's context is current; it shares with ours.
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current && QOpenGLContext::areSharing(current, context_.get())) return true;
    return context_->makeCurrent(surface_.get());
}

void SetDefaultGLFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(format);
}

namespace {
QtFileDialogs* fileDialogs = nullptr;
QtMessageBoxes* boxes = nullptr;
QtHttpClient* httpClient = nullptr;
QtDisplay* display = nullptr;
QtGLPlatform* glPlatform = nullptr;
QtPictureService* pictures = nullptr;
QtPrinter* printer = nullptr;
QtCursor* cursor = nullptr;
QtWaveSound* waveSound = nullptr;
QtShell* shell = nullptr;
std::unique_ptr<QTranslator> qtTexts;

void RemoveQtLanguage() {
    if (qtTexts) QCoreApplication::removeTranslator(qtTexts.get());
    qtTexts.reset();
}
}  // namespace

bool FollowQtLanguage(const std::string& code) {
    RemoveQtLanguage();
    auto texts = std::make_unique<QTranslator>();
    if (!texts->load("qtbase_" + QString::fromStdString(code),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(texts.get());
    qtTexts = std::move(texts);
    return true;
}

void InstallQtServices() {
    RemoveQtServices();
    boxes = new QtMessageBoxes();
    httpClient = new QtHttpClient();
    SetHttpClient(httpClient);
    fileDialogs = new QtFileDialogs();
    SetFileDialogs(fileDialogs);
    display = new QtDisplay();
    glPlatform = new QtGLPlatform();
    SetMessageBoxes(boxes);
    SetDisplay(display);
    SetGLPlatform(glPlatform);
    pictures = new QtPictureService();
    SetPictures(pictures);
    printer = new QtPrinter();
    SetPrinter(printer);
    cursor = new QtCursor();
    SetCursor(cursor);
    waveSound = new QtWaveSound();
    SetWaveSound(waveSound);
    shell = new QtShell();
    SetShell(shell);
}

void RemoveQtServices() {
    RemoveQtLanguage();
    if (&GetMessageBoxes() == boxes) SetMessageBoxes(nullptr);
    if (&GetFileDialogs() == fileDialogs) SetFileDialogs(nullptr);
    delete fileDialogs;
    fileDialogs = nullptr;
    if (&GetDisplay() == display) SetDisplay(nullptr);
    if (GetGLPlatform() == glPlatform) SetGLPlatform(nullptr);
    if (&GetHttpClient() == httpClient) SetHttpClient(nullptr);
    delete httpClient;
    httpClient = nullptr;
    delete boxes;
    delete display;
    delete glPlatform;
    boxes = nullptr;
    display = nullptr;
    glPlatform = nullptr;
    if (&GetPictures() == pictures) SetPictures(nullptr);
    delete pictures;
    pictures = nullptr;
    if (&GetPrinter() == printer) SetPrinter(nullptr);
    delete printer;
    printer = nullptr;
    if (&GetCursor() == cursor) SetCursor(nullptr);
    delete cursor;
    cursor = nullptr;
    if (&GetWaveSound() == waveSound) SetWaveSound(nullptr);
    delete waveSound;
    waveSound = nullptr;
    if (&GetShell() == shell) SetShell(nullptr);
    delete shell;
    shell = nullptr;
}

}  // namespace kv::platform
