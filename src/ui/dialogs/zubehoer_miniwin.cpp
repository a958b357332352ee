// The accessory preview window.
#include "ui/dialogs/zubehoer_miniwin.h"

#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace kv {

// Shows one picture in a small frameless window that stays above the others. ShowPicture decodes
// the bytes into the label, and HasPicture reads the answer back from the label's pixmap, so no
// separate flag has to be kept in step.
TForm_zmini::TForm_zmini() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form_zmini");
    setFixedSize(115, 72);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(0, 0, 115, 72);
    Image1_ = new QLabel(panel);
    Image1_->setObjectName("Image1");
    Image1_->setGeometry(17, 8, 81, 55);
    // Stretches the picture to the label's 81 by 55 pixels without keeping its aspect ratio.
    Image1_->setScaledContents(true);
}

bool TForm_zmini::ShowPicture(const std::vector<std::uint8_t>& bytes) {
    QImage image;
    const bool ok = image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    Image1_->setPixmap(ok ? QPixmap::fromImage(image) : QPixmap());
    return ok;
}

bool TForm_zmini::HasPicture() const {
    return !Image1_->pixmap().isNull();
}

void TForm_zmini::keyPressEvent(QKeyEvent* event) {
    // Without a callback set, Escape goes to the base class like any other key.
    if (event->key() == Qt::Key_Escape && onEscape) {
        onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kv
