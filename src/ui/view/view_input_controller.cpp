// The 3D view's input in the main window, the hover window and the two small questions.
#include "ui/view/view_input_controller.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "elements/core/elements_hooks.h"
#include "platform/drawing/canvas.h"
#include "platform/qt/qt_widget_kit.h"
#include "scene/camera/camera.h"
#include "scene/camera/picking.h"
#include "scene/scene_hooks.h"
#include "storage/options.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/panels/dispatch/series_panels.h"
#include "ui/model/ui_hooks.h"
#include "ui/model/view/hint_window.h"
#include "ui/model/view/view_doors.h"
#include "ui/model/view/view_placing.h"
#include "ui/plan/command_controller.h"
#include "ui/view/gl_view.h"

namespace kv {
namespace {

// The view's keys as the virtual key numbers the rules know.
std::int32_t VirtualKey(int qtKey) {
    // Keys without a number here give 0, which KeyDown and KeyUp take as nothing to forward.
    switch (qtKey) {
        case Qt::Key_Shift:
            return kVkShift;
        case Qt::Key_Delete:
            return kVkDelete;
        case Qt::Key_F6:
            return kVkF6;
        case Qt::Key_F12:
            return kVkF12;
        default:
            return 0;
    }
}

}  // namespace

// ---- TForm_Hint --------------------------------------------------------------------------------------

TForm_Hint::TForm_Hint()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TForm_Hint");
    // Showing the hint must not take the keyboard focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(1);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QString("Label%1").arg(i + 1));
        column->addWidget(labels_[i]);
    }
    // The global Form_Hint holds texts, place and visibility, and this window only mirrors them.
    // The callback keeps a bare pointer to the window, so it has to be cleared before the window
    // goes; the controller's destructor does that.
    Form_Hint.changed = [this] { Refresh(); };
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    // The tick goes to the model, also while the window is hidden. The window itself changes only
    // when the model calls back into Refresh.
    QObject::connect(Timer1, &QTimer::timeout, [] { Form_Hint.Timer1Timer(); });
    Timer1->start();
}

void TForm_Hint::Refresh() {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(Q(Form_Hint.Label[i]));
        // A hidden label takes no room in the layout, so empty rows leave no gap between the
        // filled ones.
        labels_[i]->setVisible(!Form_Hint.Label[i].empty());
    }
    if (!Form_Hint.visible) {
        hide();
        return;
    }
    if (pos() != QPoint(Form_Hint.position.x, Form_Hint.position.y))
        move(Form_Hint.position.x, Form_Hint.position.y);
    // Comes after the texts and the visibility of the rows, because the size follows from them;
    // the window shrinks again when fewer rows are filled.
    adjustSize();
    show();
}

// ---- TVerschiebefrage ---------------------------------------------------------------------------------

TVerschiebefrage::TVerschiebefrage() {
    setObjectName("TVerschiebefrage");
    // No close button: the user answers with one of the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* column = new QVBoxLayout(this);
    auto* frage = new QLabel(this);
    frage->setObjectName("Label1");
    frage->setWordWrap(true);
    column->addWidget(frage);
    for (const auto& [name, result] : {std::pair{"Bn_Lassen", kVerschiebungLassen},
                                       std::pair{"Bn_Zurechtruecken", kVerschiebungZurueck}}) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        column->addWidget(button);
        // The button's value ends the dialog and becomes the result of exec, which the
        // controller's Verschiebefrage hands on. The capture copies it, since the loop's pair is
        // gone by the time of the click.
        QObject::connect(button, &QPushButton::clicked, this, [this, r = result] { done(r); });
    }
    setModal(true);
}

// Call before each exec: the constructor leaves the label and the buttons without text.
void TVerschiebefrage::FormShow() {
    const TVerschiebefrageTexte t = VerschiebefrageTexte();
    findChild<QLabel*>("Label1")->setText(Q(t.frage));
    findChild<QPushButton*>("Bn_Lassen")->setText(Q(t.lassen));
    findChild<QPushButton*>("Bn_Zurechtruecken")->setText(Q(t.zurueck));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be settled first, as the centring uses it. On a 1920 x 1080 screen at the
        // origin a 300 x 120 dialog goes to (959 - 149, 539 - 59) = (810, 480).
        adjustSize();
        move(screen->geometry().center() - rect().center());
    }
}

// ---- TForm_FB_Schienenfrage ---------------------------------------------------------------------------

TForm_FB_Schienenfrage::TForm_FB_Schienenfrage() {
    setObjectName("TForm_FB_Schienenfrage");
    auto* column = new QVBoxLayout(this);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    column->addWidget(Edit1);
    for (const auto& [name, bestellung] : {std::pair{"Button1", true}, std::pair{"Button2", false}}) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        column->addWidget(button);
        // Both buttons accept, so the result of exec cannot tell them apart; the choice travels in
        // bestellung_.
        QObject::connect(button, &QPushButton::clicked, this, [this, b = bestellung] {
            bestellung_ = b;
            accept();
        });
    }
    setModal(true);
}

std::int32_t TForm_FB_Schienenfrage::ShowFrage(std::int32_t /*anzahl*/) {
    const TSchienenfrageTexte t = SchienenfrageTexte();
    findChild<QLabel*>("Label1")->setText(Q(t.label1));
    findChild<QLabel*>("Label2")->setText(Q(t.label2));
    findChild<QLabel*>("Label3")->setText(Q(t.label3));
    findChild<QPushButton*>("Button1")->setText(Q(t.bestellung));
    findChild<QPushButton*>("Button2")->setText(Q(t.keineBestellung));
    Edit1->setText(Q(std::string(kSchienenfrageVorgabe)));
    // Clears the choice of the previous call. The result of exec is not looked at, so closing the
    // dialog without a button counts as an order with the text then in Edit1.
    bestellung_ = true;
    // Needs a name to live until the function returns and so span exec; an unnamed temporary would
    // end on this line.
    const TastaturLeihe leihe;
    exec();
    return SchienenfrageAntwort(bestellung_, Edit1->text().toStdString());
}

// ---- The controller --------------------------------------------------------------------------------

ViewInputController::ViewInputController(TMainwin& mainwin)
    : mainwin_(mainwin),
      hint_(std::make_unique<TForm_Hint>()),
      verschiebefrage_(std::make_unique<TVerschiebefrage>()),
      schienenfrage_(std::make_unique<TForm_FB_Schienenfrage>()) {
    // Kept so that the destructor can put the earlier hook back. The new one holds this controller
    // and must not be called after it is gone.
    savedShowFrage_ = ElementsHooks().ShowFrage;
    ElementsHooks().ShowFrage = [this](std::int32_t anzahl) { return schienenfrage_->ShowFrage(anzahl); };
    // Reads the main window's command buttons, so those must exist before this controller is
    // built.
    ConnectDoorButtons();
}

ViewInputController::~ViewInputController() {
    // Both callbacks are undone here because the dialogs and the hint window they use are
    // destroyed right after this body.
    ElementsHooks().ShowFrage = savedShowFrage_;
    Form_Hint.changed = nullptr;
}

void ViewInputController::ConnectDoorButtons() {
    CommandController& commands = mainwin_.Commands();
    QToolButton* zeigen = commands.Button("Button_DoorhideH");
    QToolButton* verbergen = commands.Button("Button_DoorHideS");
    const auto tueren = [] { Button_DoorClick(); };
    QObject::connect(commands.Button("Button_Door"), &QToolButton::clicked, tueren);
    // This button is optional and skipped when the window has none by that name; the buttons
    // fetched from the command controller are taken as present.
    if (auto* speed = mainwin_.findChild<QAbstractButton*>("SpeedButton2"))
        QObject::connect(speed, &QAbstractButton::clicked, tueren);
    // Both buttons run the same toggle. Its result decides which one shows next, so after a click
    // exactly one of the pair is switched visible: true brings up Button_DoorHideS, false
    // Button_DoorhideH.
    const auto verbergenOderZeigen = [zeigen, verbergen] {
        const bool sichtbar = Button_DoorHideClick();
        verbergen->setVisible(sichtbar);
        zeigen->setVisible(!sichtbar);
    };
    QObject::connect(zeigen, &QToolButton::clicked, verbergenOderZeigen);
    QObject::connect(verbergen, &QToolButton::clicked, verbergenOderZeigen);
}

// The button flags tell what is held after the event. A press therefore includes its own button,
// while a release no longer does; the button that caused the event comes from Knopf.
TShiftState ViewInputController::Shift(const QMouseEvent& event) const {
    return {.shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .ctrl = event.modifiers().testFlag(Qt::ControlModifier),
            .left = event.buttons().testFlag(Qt::LeftButton),
            .right = event.buttons().testFlag(Qt::RightButton)};
}

// Qt reports logical pixels, the viewports count device pixels. At a ratio of 1.5 a position of
// 100.4 becomes 150.6 and rounds to 151.
std::int32_t ViewInputController::X(const QMouseEvent& event) const {
    return static_cast<std::int32_t>(
        std::lround(event.position().x() * mainwin_.View()->devicePixelRatioF()));
}

// Counted from the top of the widget, as Qt does; the y of a GL viewport counts from the bottom.
std::int32_t ViewInputController::Y(const QMouseEvent& event) const {
    return static_cast<std::int32_t>(
        std::lround(event.position().y() * mainwin_.View()->devicePixelRatioF()));
}

namespace {
TMausKnopf Knopf(const QMouseEvent& event) {
    switch (event.button()) {
        case Qt::LeftButton:
            return TMausKnopf::Links;
        case Qt::RightButton:
            return TMausKnopf::Rechts;
        // Side buttons land here too and act like the middle one.
        default:
            return TMausKnopf::Mitte;
    }
}
}  // namespace

void ViewInputController::MousePress(QMouseEvent* event) {
    OglViewPanelMouseDown(*this, Knopf(*event), Shift(*event), X(*event), Y(*event));
}

void ViewInputController::MouseDoubleClick(QMouseEvent* event) {
    // The lock holds back only the double-click action; the press below is still forwarded.
    if (event->button() == Qt::LeftButton && !DoubleClickLockActive()) OglViewPanelDblClick(*this);
    // Qt delivers the second press of a double click as this event instead of a press, so without
    // this call the rules would see a release with no press before it.
    MousePress(event);
    // A placed piece is shown without waiting for the render timer's tick.
    mainwin_.FrameSoon();
}

void ViewInputController::MouseMove(QMouseEvent* event) {
    OglViewPanelMouseMove(*this, Shift(*event), X(*event), Y(*event));
}

void ViewInputController::MouseRelease(QMouseEvent* event) {
    OglViewPanelMouseUp(*this, Knopf(*event), Shift(*event), X(*event), Y(*event));
}

void ViewInputController::MouseLeave() {
    OglViewPanelMouseLeave();
}

void ViewInputController::KeyDown(int qtKey) {
    if (const std::int32_t key = VirtualKey(qtKey)) FormKeyDown(*this, key);
}

void ViewInputController::KeyUp(int qtKey) {
    if (const std::int32_t key = VirtualKey(qtKey)) FormKeyUp(*this, key);
}

TAnsichtPick ViewInputController::PickAtMouse(bool pointableOnly) {
    // The prefix is needed to reach the free function, since the bare name would find this method.
    const TPickResult r = kv::PickAtMouse(pointableOnly);
    return {r.element, r.polygon};
}

TPunkt ViewInputController::CursorPos() {
    const TCursorPos p = SceneHooks().CalcCursorPos();
    return {p.x, p.y};
}

// The way back from X and Y: device pixels of the view are divided by the ratio before Qt maps
// them to the screen. At 1.5 an x of 150 is the logical 100.
TPunkt ViewInputController::ClientToScreen(TPunkt p) {
    const qreal ratio = mainwin_.View()->devicePixelRatioF();
    const QPoint s = mainwin_.View()->mapToGlobal(
        QPoint(static_cast<int>(std::lround(p.x / ratio)), static_cast<int>(std::lround(p.y / ratio))));
    return {s.x(), s.y()};
}

// The height of the main 3D viewport alone, in device pixels; PanelHeight gives that of the whole
// widget, which can be larger.
std::int32_t ViewInputController::ViewHeight() {
    return ViewLayout[1].height;
}

std::int32_t ViewInputController::PanelHeight() {
    // Scaled to device pixels so that it can be compared with ViewHeight and the mouse positions.
    return static_cast<std::int32_t>(
        std::lround(mainwin_.View()->height() * mainwin_.View()->devicePixelRatioF()));
}

TVector ViewInputController::CameraHorizontalDir() {
    return kv::CameraHorizontalDir;
}

void ViewInputController::SetViewCursor(std::int32_t cursor) {
    // Every value other than kCursorHand gives the arrow.
    mainwin_.View()->setCursor(cursor == kCursorHand ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

std::int32_t ViewInputController::Verschiebefrage() {
    verschiebefrage_->FormShow();
    return verschiebefrage_->exec();
}

void ViewInputController::Screenshot() {
    QWidget* menu = mainwin_.Commands().MenuPanel();
    // Remembered so that a menu that was already hidden stays hidden after the picture.
    const bool sichtbar = menu->isVisible();
    menu->hide();
    const platform::RgbPicture picture = GrabScenePicture(*mainwin_.View());
    // The picture has the main window's client size: the 3D view at its top left, black beyond it.
    const qreal ratio = mainwin_.devicePixelRatioF();
    // The client size goes out in device pixels, like the grabbed picture: a window 1280 wide at a
    // ratio of 1.5 asks for 1920.
    UiHooks().SaveScreenJpeg(picture, Option.EXPORTPATH + "/screenshot_",
                             static_cast<std::int32_t>(std::lround(mainwin_.width() * ratio)), 1,
                             static_cast<std::int32_t>(std::lround(mainwin_.height() * ratio)));
    menu->setVisible(sichtbar);
}

// The panels' Tags live in their model, which sets them where the panels choose.
std::int32_t ViewInputController::KranzWahl() {
    // Read afresh on each call, so a choice made in the panel counts from the next question on.
    return SeriesPanels().tesk3.kranzTag;
}

std::int32_t ViewInputController::AmbrixArtikelTag() {
    return SeriesPanels().ambrix.artikelTag;
}

}  // namespace kv
