// The accessory preview: a small frameless window, always on top, that shows the picture of the
// accessory whose row is under the mouse in the accessory window.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace kv {

class TForm_zmini : public QWidget {
public:
    TForm_zmini();

    // Shows the picture from its file's bytes (a bitmap as the archive holds it); false when the bytes
    // are no picture (the image is then empty).
    bool ShowPicture(const std::vector<std::uint8_t>& bytes);
    // Whether the image holds a picture.
    bool HasPicture() const;
    QLabel* Image1() const { return Image1_; }

    // Esc in the preview closes the accessory window.
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Image1_;
};

}  // namespace kv
