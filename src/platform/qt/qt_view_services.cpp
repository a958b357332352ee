// The cursor, the wave sound and the shell over Qt.
#include "platform/qt/qt_view_services.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>

#include <filesystem>

#ifdef KV_HAVE_QT_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif
#include <QUrl>

namespace kv::platform {

void QtCursor::Position(std::int32_t& x, std::int32_t& y) {
    const QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}

bool QtCursor::SetPosition(std::int32_t x, std::int32_t y) {
    // Matches by prefix, so plugin names such as "wayland-egl" are refused too, while "xcb" goes
    // on to setPos, which reports no result of its own.
    if (QGuiApplication::platformName().startsWith("wayland")) return false;
    QCursor::setPos(x, y);
    return true;
}

#ifdef KV_HAVE_QT_MULTIMEDIA
// One effect per file, kept for the run: loading a wave each time would delay the bump.
struct QtWaveSound::Effects {
    std::map<std::string, std::unique_ptr<QSoundEffect>> byFile;
};
#else
// Stays a complete type without Qt Multimedia, since make_unique and the destructor below need one
// in both builds.
struct QtWaveSound::Effects {};
#endif

QtWaveSound::QtWaveSound() : effects_(std::make_unique<Effects>()) {}
QtWaveSound::~QtWaveSound() = default;

bool QtWaveSound::PlayAsync(const std::string& file) {
#ifdef KV_HAVE_QT_MULTIMEDIA
    if (QMediaDevices::defaultAudioOutput().isNull()) return false;
    std::error_code ec;
    // The error_code overload keeps a failed lookup from throwing; a missing file leaves before
    // the map gains an entry.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // The first request for a path inserts a null pointer, filled below; the reference writes
    // straight into the map.
    std::unique_ptr<QSoundEffect>& effect = effects_->byFile[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
    }
    // Loading is asynchronous, so a bad wave may show its error only on a later call.
    if (effect->status() == QSoundEffect::Error) return false;
    effect->play();
    return true;
#else
    (void)file;
    return false;
#endif
}

bool QtShell::OpenDocument(const std::string& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}

}  // namespace kv::platform
