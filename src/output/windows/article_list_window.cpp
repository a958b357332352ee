// The article list window.
#include "output/windows/article_list_window.h"

#include <QCheckBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <optional>

#include "output/article_list_draw.h"
#include "planning/file/plan_texts.h"
#include "platform/desktop/message_box.h"
#include "platform/qt/qt_canvas.h"
#include "storage/options.h"
#include "ui/model/mainwin/mainwin_rules.h"

namespace kv {
namespace {

QString Text(int row) {
    return QString::fromStdString(ArtikellisteText(row));
}

// The memo's line breaks are CR LF pairs, as the plan file keeps them.
std::string MemoText(const QString& text) {
    // Every LF gets a CR before it, so "a", LF, "b" grows from three bytes to four. The input must
    // hold no CR of its own, or the pair would be doubled; FormShow therefore strips them when it
    // fills the memo.
    std::string memo = text.toStdString(), out;
    for (const char c : memo) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The list's paint box: every paint goes to the window.
class PaintBox final : public QWidget {
public:
    PaintBox(TForm_articlelist& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent* event) override { form_.PaintBox1Paint(event->rect()); }

private:
    TForm_articlelist& form_;
};

}  // namespace

TForm_articlelist::TForm_articlelist(QWidget* parent) : QDialog(parent) {
    setFixedSize(844, 586);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont arial("Arial");
    arial.setPixelSize(11);
    setFont(arial);
    Button_printorder = new QPushButton(this);
    Button_printorder->setGeometry(0, 0, 137, 25);
    CB_Pics = new QCheckBox(this);
    CB_Pics->setGeometry(144, 8, 113, 17);
    CB_Endsumme = new QCheckBox(this);
    CB_Endsumme->setGeometry(272, 8, 113, 17);
    Button_printlist = new QPushButton(this);
    Button_printlist->setGeometry(392, 0, 137, 25);
    BnExport = new QPushButton(this);
    BnExport->setGeometry(544, 0, 177, 25);
    BnClose = new QPushButton(this);
    BnClose->setGeometry(736, 0, 81, 25);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(0, 32, 841, 457);
    PaintBox1 = new PaintBox(*this, ScrollBox1);
    // One less than the height FormShow sets, so the first show really changes the size of the
    // box.
    PaintBox1->setGeometry(0, 0, 809, kPaintBoxStartHeight - 1);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setWidgetResizable(false);
    // Wheel events over the list arrive at the viewport, not at the dialog, so the filter is
    // needed to send them to Wheel.
    ScrollBox1->viewport()->installEventFilter(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(136, 496, 537, 81);

    connect(Button_printorder, &QPushButton::clicked, this, [this] { rules_.PrintOrder(); });
    connect(Button_printlist, &QPushButton::clicked, this, [this] { rules_.PrintList(); });
    connect(BnExport, &QPushButton::clicked, this, [this] { rules_.Export(); });
    connect(BnClose, &QPushButton::clicked, this, [this] { BnCloseClick(); });
    // The clicked signal comes from the user only. FormShow's setChecked does not raise it, so
    // loading the options does not run these handlers.
    connect(CB_Pics, &QCheckBox::clicked, this, [this](bool on) { rules_.SetPictures(on); });
    connect(CB_Endsumme, &QCheckBox::clicked, this, [this](bool on) {
        rules_.SetEndsumme(on);
        PaintBox1->repaint();
    });
    // The global memo text follows each edit at once, so closing the window needs no separate
    // store.
    connect(Memo1, &QPlainTextEdit::textChanged, this,
            [this] { MemoArtikelliste = MemoText(Memo1->toPlainText()); });
}

// The flag must be set before exec(), because exec() shows the window and showEvent then runs
// FormShow, which asks the rules. The call returns only when the dialog is closed.
void TForm_articlelist::ShowModalParam(bool plan_ok) {
    rules_.SetPlanOk(plan_ok);
    Button_printorder->setEnabled(plan_ok);
    Button_printlist->setEnabled(plan_ok);
    BnExport->setEnabled(plan_ok);
    exec();
}

void TForm_articlelist::FormShow() {
    setWindowTitle(Text(ALT_Caption));
    Button_printorder->setText(Text(ALT_PrintOrder));
    CB_Pics->setText(Text(ALT_WithPictures));
    CB_Endsumme->setText(Text(ALT_OnlyTotal));
    Button_printlist->setText(Text(ALT_PrintList));
    BnExport->setText(Text(ALT_Export));
    BnClose->setText(Text(ALT_Close));
    CB_Pics->setChecked(Option.PWPICS);
    CB_Endsumme->setChecked(Option.ENDSUM);
    {
        // setPlainText raises textChanged, which would write the text straight back into
        // MemoArtikelliste while it is only being loaded. The block ends with this scope, so later
        // edits are stored again.
        const QSignalBlocker stumm(Memo1);
        QString memo = QString::fromStdString(MemoArtikelliste);
        memo.remove('\r');
        Memo1->setPlainText(memo);
    }
    if (!rules_.FormShow()) {
        // This runs in the show event, before the event loop of exec() has started. The timer
        // fires once that loop turns, so reject() finds a running loop to end.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    // An earlier list may have made the box taller, so each show starts again from the base height
    // and the scroll position 0. The paint enlarges the box when the list needs it.
    PaintBox1->setFixedHeight(kPaintBoxStartHeight);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TForm_articlelist::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Puts the dialog's centre on the parent's. With the parent's centre at (960, 540) and a size
    // of 844 x 586, the top left corner lands at (539, 248).
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    FormShow();
}

void TForm_articlelist::PaintBox1Paint(const QRect& exposed) {
    // The list is laid out into a picture of the box's size, kept while the rules say the list and the
    // box are as they were; a paint then only copies it (shaping 200 lines of text takes many times as
    // long).
    const QSize size = PaintBox1->size();
    const qreal ratio = PaintBox1->devicePixelRatioF();
    // The size is compared in logical pixels and rounded, because scaling may leave a fraction:
    // 809 at ratio 1.5 becomes 1214 device pixels, which reads back as 809.33. Before the first
    // paint the picture is null and differs from the box, so it is created then.
    const bool neuesBild =
        listBild_.deviceIndependentSize().toSize() != size || listBild_.devicePixelRatio() != ratio;
    // A new picture has no content yet, so it is laid out without asking the rules whether the old
    // layout still holds.
    if (neuesBild || !rules_.PaintCurrent(size.width(), size.height())) {
        if (neuesBild) {
            listBild_ = QImage(size * ratio, QImage::Format_RGB32);
            listBild_.setDevicePixelRatio(ratio);
            // Converts dots per inch to the dots per metre QImage expects, in whole numbers: 96
            // gives 3779.
            listBild_.setDotsPerMeterX(PaintBox1->logicalDpiX() * 10000 / 254);
            listBild_.setDotsPerMeterY(PaintBox1->logicalDpiY() * 10000 / 254);
        }
        // This painter lives only to the end of the block, so it has let go of the picture before
        // the picture is copied to the box.
        QPainter bildPainter(&listBild_);
        platform::QtCanvas canvas(bildPainter);
        platform::CanvasFont font;
        font.face = "Arial";
        font.pixels = 11;
        canvas.SetFont(font);
        rules_.Paint(canvas, size.width(), size.height());
    }
    // Only what the paint shows (the scroll area's viewport, mostly) is copied.
    const QRect feld = exposed.isEmpty() ? QRect(QPoint(0, 0), size) : exposed;
    QPainter painter(PaintBox1);
    // The target is in logical pixels and the source in device pixels. At ratio 2 an exposed strip
    // 100 wide reads 200 pixels of the picture.
    painter.drawImage(QRectF(feld), listBild_,
                      QRectF(QPointF(feld.topLeft()) * ratio, QSizeF(feld.size()) * ratio));
    // The height needed is compared after the layout. The resize waits until this paint is over;
    // the taller box then no longer matches the picture, so the next paint lays the list out again
    // at full height. This step only enlarges the box.
    if (rules_.PaintBoxHeight() > PaintBox1->height()) {
        const int height = rules_.PaintBoxHeight();
        QTimer::singleShot(0, this, [this, height] { PaintBox1->setFixedHeight(height); });
    }
    if (std::optional<std::string> message = rules_.TakeMessage())
        // Not from inside the paint: a message box there would paint again beneath it.
        QTimer::singleShot(0, this, [text = std::move(*message)] {
            platform::ShowMessage("", text, platform::MsgButtons::Ok);
        });
}

void TForm_articlelist::Wheel(bool down) {
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    // A hidden bar leaves nothing to scroll, so the wheel is then ignored.
    if (bar->isVisible()) bar->setValue(WheelScroll(bar->value(), bar->maximum(), down));
}

void TForm_articlelist::wheelEvent(QWheelEvent* event) {
    Wheel(event->angleDelta().y() < 0);
    event->accept();
}

bool TForm_articlelist::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Reporting the event as handled keeps the scroll area from also scrolling by its own
        // step.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_articlelist::BnCloseClick() {
    // The dialog is closed first, so it is already off the screen when the next frame is asked
    // for.
    close();
    DoRenderNextFrame();
}

}  // namespace kv
