// The 2D window.
#include "output/windows/form2d_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "base/runtime_error.h"
#include "base/startup_state.h"
#include "output/plan2d/plan_pictures.h"
#include "output/plan2d/plan_print.h"
#include "output/windows/textfeld_window.h"
#include "planning/file/plan_texts.h"
#include "platform/desktop/message_box.h"
#include "platform/qt/qt_canvas.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/ui_hooks.h"

namespace kv {
namespace {

// Runs the modal plan window. The widgets pass slider, mouse and button events to rules_, which
// holds the zoom, the chosen view and the measuring state and does the painting. Layout() places
// the fixed controls for the current size and tells rules_ how large the paint box is, while
// updatewindow() places the text buttons and shows what belongs to the current view. Handlers
// change rules_ first and then ask for a repaint with update(), which only queues it. The rest of
// the program reaches the window through the UI hooks set by InstallForm2D.
QString Text(int row) {
    return QString::fromStdString(Form2DText(row));
}

// The rectangle is worked out from the client size, so a control placed here must be placed again
// after each resize.
void Platz(QWidget* widget, TForm2DControl control, QSize client) {
    const TForm2DRect r = Form2DControlRect(control, client.width(), client.height());
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

// The measuring button's picture: a ruler with its marks.
QIcon MessBild() {
    QPixmap bild(20, 20);
    // A new pixmap starts with undefined content, so it is cleared before drawing.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 230, 120));
    p.drawRect(1, 6, 17, 7);
    // Marks stand at x = 3, 6, 9, 12 and 15. The even ones (6 and 12) reach down to y = 10, the
    // odd ones only to y = 8.
    for (int x = 3; x < 18; x += 3) p.drawLine(x, 6, x, x % 2 == 0 ? 10 : 8);
    return QIcon(bild);
}

// The hourglass over the whole application while a picture is written, also when writing fails.
struct Sanduhr {
    // Qt stacks override cursors, so each set needs exactly one restore. Copying is forbidden
    // because a copy would restore a second time.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The paint box: paints and mouse events go to the window; moves are seen without a button too.
class PaintBox final : public QWidget {
public:
    PaintBox(TForm2D& form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        // Qt no longer clears the background before a paint, so the painting itself has to cover
        // the box.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { form_.PaintBox1Paint(); }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        // Other buttons, such as the middle one, are dropped. The flag passed on is true for left
        // and false for right.
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            form_.PaintBox1MouseDown(e->button() == Qt::LeftButton, p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        // A move event names no single button, so the held state is read from buttons().
        form_.PaintBox1MouseMove((e->buttons() & Qt::RightButton) != 0, p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        // Qt keeps sending events to the pressed widget until the release, so p can lie outside
        // the box; the last argument tells the form whether it does.
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            form_.PaintBox1MouseUp(e->button() == Qt::LeftButton, p.x(), p.y(), rect().contains(p));
    }

private:
    TForm2D& form_;
};

}  // namespace

TForm2D::TForm2D(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    QFont arial("Arial");
    arial.setPixelSize(11);
    setFont(arial);
    QFont gross("Arial");
    gross.setPixelSize(13);

    PaintBox1 = new PaintBox(*this, this);
    Label1 = new QLabel(this);
    Label1->setFont(gross);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setRange(kZoomMin, kZoomMax);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    Label2 = new QLabel(this);
    Label2->setFont(gross);
    Button_Mess = new QToolButton(this);
    Button_Mess->setIcon(MessBild());
    Button_Mess->setAutoRaise(true);
    Bevel2 = new QFrame(this);
    Bevel2->setFrameShape(QFrame::Panel);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Label_Mess = new QLabel(this);
    Button_Print = new QPushButton(this);
    Bn_JPG = new QPushButton("JPG-Export", this);
    Bn_Lampen = new QPushButton(this);
    RGAnsicht = new QGroupBox(this);
    auto* gruppe = new QButtonGroup(this);
    for (int i = 0; i <= 1; ++i) {
        RGAnsichtItems[i] = new QRadioButton(RGAnsicht);
        RGAnsichtItems[i]->setGeometry(8, 16 + i * 20, 100, 18);
        // The ids 0 and 1 arrive in RGAnsichtClick as the index and become rules_.Ansicht, so they
        // must match the order of the captions set in FormShow.
        gruppe->addButton(RGAnsichtItems[i], i);
    }
    RGAnsichtItems[0]->setChecked(true);
    Button_NewText = new QPushButton("Text", this);
    Button_NewText->setFlat(true);
    for (std::int32_t n = 1; n <= 6; ++n) {
        TextButton[n] = new QPushButton(this);
        TextButton[n]->setProperty("tag", n);
        TextButton[n]->hide();
        // n is captured by value, so each button keeps the number of its own text object.
        connect(TextButton[n], &QPushButton::clicked, this, [this, n] { EditTextObject(n); });
    }

    // FormCreate: the slider at its start position sets the zoom.
    TrackBar1->setValue(rules_.TrackPosition());
    // Connected only after setValue, so the start position does not run TrackBar1Change.
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
        rules_.TrackBar1Change(position);
        PaintBox1->update();
    });
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int index) { RGAnsichtClick(index); });
    connect(Button_Mess, &QToolButton::clicked, this, [this] { SetMessModus(MM_Klick1); });
    connect(Button_Print, &QPushButton::clicked, this, [this] { Button_PrintClick(); });
    connect(Bn_JPG, &QPushButton::clicked, this, [this] { Bn_JPGClick(); });
    connect(Bn_Lampen, &QPushButton::clicked, this, [this] { Bn_LampenClick(); });
    connect(Button_NewText, &QPushButton::clicked, this, [this] {
        // 0 means that no text object is free; the click then does nothing.
        if (const std::int32_t n = TForm2DRules::FreeTextObject(); n != 0) EditTextObject(n);
    });

    // The size must be set before Layout(), which reads it.
    resize(kForm2DBreite, kForm2DHoehe);
    Layout();
}

// exec() blocks until the window closes, so the measuring mode and the print button are set before
// it.
void TForm2D::Show2D(bool printEnabled) {
    SetMessModus(MM_Klick1);
    Button_Print->setEnabled(printEnabled);
    exec();
}

// Only the label is refreshed here; a caller that needs the picture redrawn asks for that itself.
void TForm2D::SetMessModus(TMessModus mode) {
    rules_.SetMessModus(mode);
    ShowMessLabel();
}

void TForm2D::ShowMessLabel() {
    Label_Mess->setText(QString::fromStdString(rules_.LabelMess));
}

void TForm2D::FormShow() {
    // Comes first because updatewindow() at the end reads its view and button states from rules_.
    rules_.FormShow();
    setWindowTitle(Text(F2T_Caption));
    RGAnsicht->setTitle(Text(F2T_Ansicht));
    RGAnsichtItems[0]->setText(Text(F2T_Grundriss));
    RGAnsichtItems[1]->setText(Text(F2T_Kranz));
    Label1->setText(Text(F2T_Vergroessern));
    Label2->setText(Text(F2T_Verkleinern));
    Button_Print->setText(Text(F2T_Ausdrucken));
    Bn_Lampen->setText(Text(F2T_Lampen));
    updatewindow();
}

void TForm2D::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    FormShow();
    Layout();
}

void TForm2D::Layout() {
    // The window keeps at least its outer least size, whatever the frame the window system adds.
    const QSize rahmen = frameGeometry().size() - size();
    // The difference between outer and inner size is the frame. With a frame 16 pixels wide the
    // inner minimum is kForm2DMinBreite - 16, held at 0 or more because Qt takes no negative
    // minimum.
    setMinimumSize(std::max(0, kForm2DMinBreite - rahmen.width()),
                   std::max(0, kForm2DMinHoehe - rahmen.height()));
    const QSize c = size();
    Platz(PaintBox1, F2C_PaintBox1, c);
    Platz(Label1, F2C_Label1, c);
    Platz(TrackBar1, F2C_TrackBar1, c);
    Platz(Label2, F2C_Label2, c);
    Platz(Button_Mess, F2C_Button_Mess, c);
    Platz(Bevel2, F2C_Bevel2, c);
    Platz(Label_Mess, F2C_Label_Mess, c);
    Platz(Button_Print, F2C_Button_Print, c);
    Platz(Bn_JPG, F2C_Bn_JPG, c);
    Platz(Bn_Lampen, F2C_Bn_Lampen, c);
    Platz(RGAnsicht, F2C_RGAnsicht, c);
    Platz(Button_NewText, F2C_Button_NewText, c);
    // Keeps the measuring text on top of sibling widgets that share its area.
    Label_Mess->raise();
    rules_.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
}

void TForm2D::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Layout();
    // Layout() leaves out the text buttons; their places depend on the window height and are set
    // here.
    updatewindow();
}

// Must run after anything that changes the view, a text object or the window height, since
// caption, place and visibility of the text buttons are all derived here.
void TForm2D::updatewindow() {
    const bool floor = rules_.FloorView();
    Button_NewText->setVisible(floor);
    for (std::int32_t n = 1; n <= 6; ++n) {
        const TForm2DRect r = TextButtonRect(n, height());
        TextButton[n]->setText(QString::fromStdString(TForm2DRules::TextButtonCaption(n)));
        TextButton[n]->setGeometry(r.left, r.top, r.width, r.height);
        TextButton[n]->setVisible(rules_.TextButtonVisible(n));
    }
    Bn_Lampen->setVisible(!floor);
}

void TForm2D::RGAnsichtClick(int index) {
    rules_.Ansicht = index;
    updatewindow();
    PaintBox1->update();
}

void TForm2D::PaintBox1Paint() {
    // Qt allows painting on a widget only during its paint event, so this method may be called
    // only from PaintBox::paintEvent. To redraw from elsewhere, use PaintBox1->update().
    QPainter painter(PaintBox1);
    platform::QtCanvas canvas(painter);
    rules_.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    try {
        rules_.Paint(canvas);
    } catch (const ERunTimeError& fehler) {
        // Not a message box from inside a paint: that would paint again beneath it.
        canvas.SetBrushColor(platform::kWhite);
        canvas.TextOut(3, 1, fehler.what());
    }
}

void TForm2D::PaintBox1MouseDown(bool left, std::int32_t x, std::int32_t y) {
    letzteMaus_ = {x, y};
    if (!left) {
        rules_.RightDown(x, y);
        return;
    }
    // Only remembered here; the click itself is carried out at the release.
    linksGedrueckt_ = true;
    if (rules_.EasterEggClick(x, y))
        platform::ShowMessage(EasterEggCaption(), EasterEggText(), platform::MsgButtons::Ok);
}

void TForm2D::PaintBox1MouseMove(bool rightHeld, std::int32_t x, std::int32_t y) {
    letzteMaus_ = {x, y};
    const QPoint screen = PaintBox1->mapToGlobal(QPoint(0, 0));
    // The label and the picture are refreshed only when rules_ returns true, so plain pointer
    // moves cost no repaint. The box's screen origin goes along with the box coordinates.
    if (rules_.MouseMove(x, y, rightHeld, {screen.x(), screen.y()})) {
        ShowMessLabel();
        PaintBox1->update();
    }
}

void TForm2D::PaintBox1MouseUp(bool left, std::int32_t x, std::int32_t y, bool inside) {
    letzteMaus_ = {x, y};
    if (!left) {
        rules_.RightUp();
        return;
    }
    // A click is a press and a release of the left button over the paint box.
    if (linksGedrueckt_ && inside) {
        rules_.PaintBox1Click(letzteMaus_.x, letzteMaus_.y);
        ShowMessLabel();
    }
    // Cleared even when the release was outside: pressing in the box and letting go beside it
    // gives no click and leaves nothing pending.
    linksGedrueckt_ = false;
}

// Loads the text into the shared dialog, waits for it to close and hands the result to rules_. The
// result of exec() is not looked at, so every way of closing takes over the text. Without a dialog
// set by SetTextfeld nothing happens.
void TForm2D::EditTextObject(std::int32_t n) {
    if (!textfeld_) return;
    TForm_Textfeld& dialog = *textfeld_;
    dialog.Memo1->setPlainText(QString::fromStdString(TextObjektZuMemo(TextObjekt[n].Text)));
    const QPoint fenster = pos();
    if (const std::optional<TIntPoint2D> platz = rules_.TextDialogPlace(n, {fenster.x(), fenster.y()})) {
        dialog.move(platz->x, platz->y);
    } else if (const QScreen* bildschirm = screen()) {
        dialog.move(bildschirm->availableGeometry().center() - dialog.rect().center());
    }
    dialog.exec();
    const QRect d = dialog.frameGeometry();
    rules_.TextDialogClosed(n, dialog.Memo1->toPlainText().toStdString(),
                            {d.left(), d.top(), d.width(), d.height()}, {pos().x(), pos().y()});
    // The edit may have changed the button's caption or visibility, so the buttons are refreshed
    // as well as the picture.
    updatewindow();
    PaintBox1->update();
}

void TForm2D::Fehler(const std::exception& fehler) {
    platform::ShowMessage(kApplicationTitle, fehler.what(), platform::MsgButtons::Ok);
}

void TForm2D::Button_PrintClick() {
    SetMessModus(MM_Aus);
    PaintBox1->update();
    const QString titel = parentWidget() ? parentWidget()->windowTitle() : QString(kApplicationTitle);
    try {
        // The first argument is true for the cornice plan and false for the floor plan.
        PrintPlanSkizze(!rules_.FloorView(), titel.toStdString());
    } catch (const ERunTimeError& fehler) {
        Fehler(fehler);
    }
}

void TForm2D::ExportGrundriss(const std::string& file) {
    SetMessModus(MM_Aus);
    const Sanduhr sanduhr;
    // The kv:: prefix picks the free function; without it the method would call itself. Errors are
    // not caught here but go on to the caller.
    kv::ExportGrundriss(file);
}

void TForm2D::ExportKranz(const std::string& file) {
    const Sanduhr sanduhr;
    kv::ExportKranz(file);
}

void TForm2D::Bn_JPGClick() {
    SetMessModus(MM_Aus);
    PaintBox1->update();
    const bool kranz = !rules_.FloorView();
    try {
        const std::optional<std::string> name = PlanBildName(kranz);
        // No name means there is nothing to write, so the export ends without a message.
        if (!name) return;
        if (kranz)
            ExportKranz(*name);
        else
            ExportGrundriss(*name);
    } catch (const ERunTimeError& fehler) {
        Fehler(fehler);
    }
}

void TForm2D::Bn_LampenClick() {
    UiHooks().ShowLampenPosDialog();
    PaintBox1->update();
}

void TForm2D::done(int result) {
    // FormClose: the 3D view draws again at its next tick.
    if (isVisible()) DoRenderNextFrame();
    QDialog::done(result);
}

// The hooks keep a reference to the form, so it must live until RemoveForm2D() has run.
void InstallForm2D(TForm2D& form) {
    UiHooks().Show2DWindow = [&form](bool printEnabled) { form.Show2D(printEnabled); };
    UiHooks().ExportGrundriss = [&form](const std::string& file) { form.ExportGrundriss(file); };
    UiHooks().ExportKranz = [&form](const std::string& file) { form.ExportKranz(file); };
}

void RemoveForm2D() {
    // A freshly made table holds the default hooks. Only the three set by InstallForm2D are put
    // back; the others stay as they are.
    const UiHookTable standIns;
    UiHooks().Show2DWindow = standIns.Show2DWindow;
    UiHooks().ExportGrundriss = standIns.ExportGrundriss;
    UiHooks().ExportKranz = standIns.ExportKranz;
}

}  // namespace kv
