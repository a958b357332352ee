// Pictures drawn by Qt in tests: an offscreen Qt application (made once for the process) and the Qt
// picture service installed for the lifetime of the object; JPEG files read back for their pixels.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "platform/qt/qt_canvas.h"

namespace kv::test {

class QtPicturesScope {
public:
    QtPicturesScope();
    ~QtPicturesScope();
    QtPicturesScope(const QtPicturesScope&) = delete;
    QtPicturesScope& operator=(const QtPicturesScope&) = delete;

private:
    platform::QtPictureService service_;
};

// The picture of a JPEG file; a null image when it cannot be read.
QImage ReadJpeg(const std::string& file);

}  // namespace kv::test
