// Pictures drawn by Qt in tests.
#include "support/qt_pictures.h"

namespace kv::test {

QtPicturesScope::QtPicturesScope() {
    platform::EnsureOffscreenApplication();
    platform::SetPictures(&service_);
}

QtPicturesScope::~QtPicturesScope() {
    platform::SetPictures(nullptr);
}

QImage ReadJpeg(const std::string& file) {
    return QImage(QString::fromStdString(file), "JPG");
}

}  // namespace kv::test
