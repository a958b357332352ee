// The main window's camera group and camera memories.
#include "ui/view/camera_controller.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <string>

#include "ui/model/mainwin/mainwin_rules.h"

namespace kv {
namespace {

// Where a control stands in the camera group: the positions around a drawn room (x to the right, the
// front wall C at the bottom), the view buttons below it.
struct ControlPlace {
    TCameraControl control;
    int x, y;
};
// The room's drawn box in the group's own pixels. The 8 taken off every position pulls a button up
// and left so that it sits on the wall line instead of beside it: rc3 lands at x = 40 + 48 - 8 =
// 80 and y = 24 + 72 - 8 = 88, the middle of the front wall.
constexpr int kRoomX = 40, kRoomY = 24, kRoomW = 96, kRoomH = 72;
constexpr ControlPlace kPlaces[] = {
    {TCameraControl::rc1, kRoomX - 8, kRoomY + kRoomH / 2 - 8},
    {TCameraControl::rc2, kRoomX - 8, kRoomY + kRoomH - 8},
    {TCameraControl::rc3, kRoomX + kRoomW / 2 - 8, kRoomY + kRoomH - 8},
    {TCameraControl::rc4, kRoomX + kRoomW - 8, kRoomY + kRoomH - 8},
    {TCameraControl::rc5, kRoomX + kRoomW - 8, kRoomY + kRoomH / 2 - 8},
    {TCameraControl::rc6, kRoomX + kRoomW - 8, kRoomY - 8},
    {TCameraControl::rc7, kRoomX + kRoomW / 2 - 8, kRoomY - 8},
    {TCameraControl::rc8, kRoomX - 8, kRoomY - 8},
    {TCameraControl::r_160, 6, 120},
    {TCameraControl::r_250, 90, 120},
    {TCameraControl::rc2D, 6, 144},
    {TCameraControl::rc_2dside, 90, 144},
};

// The wall letters beside the drawn room.
struct WallLabel {
    const char* text;
    int x, y;
};
constexpr WallLabel kWalls[] = {
    {"A", kRoomX + kRoomW / 2 + 12, kRoomY - 10},
    {"B", kRoomX + kRoomW + 10, kRoomY + kRoomH / 2 - 8},
    {"C", kRoomX + kRoomW / 2 + 12, kRoomY + kRoomH + 4},
    {"D", kRoomX - 22, kRoomY + kRoomH / 2 - 8},
};

// Indexed by the control's enum value, not by its row in kPlaces, so the order must follow
// TCameraControl.
constexpr const char* kCaptions[] = {"", "", "", "", "", "", "", "", "2D", "Wand", "1,60m", "3,50m"};

// Counts on rc1 to rc8 being the first values of the enum; EnableCamerapositions counts on it too.
bool IsPosition(TCameraControl control) {
    return control <= TCameraControl::rc8;
}

}  // namespace

CameraController::CameraController(QGroupBox* group, QWidget* menuPanel) {
    auto* room = new QGroupBox(group);
    room->setObjectName("GroupBox3");
    room->setGeometry(kRoomX, kRoomY, kRoomW, kRoomH);
    for (const WallLabel& wall : kWalls) (new QLabel(wall.text, group))->move(wall.x, wall.y);
    // Two exclusive groups, so that one position and one view stay chosen side by side; in a
    // single group a view would clear the position.
    auto* positions = new QButtonGroup(group);
    auto* views = new QButtonGroup(group);
    for (const ControlPlace& place : kPlaces) {
        const auto i = static_cast<std::size_t>(place.control);
        auto* radio = new QRadioButton(kCaptions[i], group);
        radio->setObjectName(QString::fromUtf8(CameraControlNames()[i].name.data(),
                                               static_cast<qsizetype>(CameraControlNames()[i].name.size())));
        radio->move(place.x, place.y);
        radio->adjustSize();
        (IsPosition(place.control) ? positions : views)->addButton(radio);
        // Stored under the enum value, which is how Control() finds it. Each control needs a row
        // in kPlaces, or its pointer stays null.
        controls_[i] = radio;
        // The clicked signal comes from the user only. The setChecked calls here and in Click do
        // not raise it, so they neither apply a preset nor call Click again.
        QObject::connect(radio, &QRadioButton::clicked, [this, control = place.control] { Click(control); });
    }
    // As the form was designed: the free camera at eye height, looking from the front wall.
    Control(TCameraControl::rc3)->setChecked(true);
    Control(TCameraControl::r_160)->setChecked(true);

    auto* memoryGroup = new QButtonGroup(menuPanel);
    for (std::int32_t n = 1; n <= 3; ++n) {
        auto* button = new QToolButton(menuPanel);
        button->setObjectName(QString::fromStdString("KamerasaveButton" + std::to_string(n)));
        button->setCheckable(true);
        button->setVisible(false);
        memoryGroup->addButton(button);
        memories_[static_cast<std::size_t>(n - 1)] = button;
        QObject::connect(button, &QToolButton::clicked, [this, n] { KamerasaveButtonClick(n); });
    }
}

void CameraController::Click(TCameraControl control) {
    // The two eye heights get through even while the lock is set.
    const bool lockable = control != TCameraControl::r_160 && control != TCameraControl::r_250;
    if (lockable && RadioUpdateLock) return;
    Control(control)->setChecked(true);
    // An empty result leaves the positions enabled or disabled as they were; only a value switches
    // them.
    if (const std::optional<bool> enable = CameraPresetApply(control)) EnableCamerapositions(*enable);
    DoRenderNextFrame();
}

void CameraController::KamerasaveButtonClick(std::int32_t n) {
    // The slot number runs from 1 to 3 and is not checked; MemoryButton takes one off it to index
    // the array.
    KameraSlotSelect(n);
    MemoryButton(n)->setChecked(true);
    DoRenderNextFrame();
}

void CameraController::EnableCamerapositions(bool enabled) {
    for (std::size_t i = 0; i <= static_cast<std::size_t>(TCameraControl::rc8); ++i)
        controls_[i]->setEnabled(enabled);
}

void CameraController::SetCamera(float x, float z) {
    // Moves the camera alone: the group's chosen buttons stay as they are.
    CameraFaceRoomCentre(x, z);
}

}  // namespace kv
