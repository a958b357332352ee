// The accessory window.
#include "ui/dialogs/zubehoer_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include "platform/qt/qt_widget_kit.h"
#include "ui/dialogs/zubehoer_miniwin.h"

namespace kv {
namespace {

// Runs a modal dialog whose rows mirror a model. Zeigen lets the model build its rows and then
// fits the widgets, which are created once and reused, to them. Clicks and edits go to the model
// first, and the row is then read back from it, so the model has the last word on captions, ticks
// and counts. Mouse moves over a row steer the separate preview window, which SetPreview has to
// supply before Zeigen runs. Closing goes through done, which hands the rows over.
constexpr int kBreite = 680;
constexpr int kHoehe = 889;
constexpr int kButtonBreite = 25;
constexpr int kButtonHoehe = 600;
constexpr int kZeilenAbstand = 20;
constexpr int kRadSchritt = 16;  // pixels per wheel notch

}  // namespace

TZubehoer_win::TZubehoer_win() {
    setObjectName("Zubehoer_win");
    setFixedSize(kBreite, kHoehe);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(kBreite - kButtonBreite - 4, 40, kButtonBreite, kButtonHoehe);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, 0, kBreite - kButtonBreite - 8, kHoehe);
    // Wheel events arrive at the viewport, not at the scroll area, so the filter has to sit there.
    scroll_->viewport()->installEventFilter(this);
    content_ = new QWidget;
    content_->setPalette(weiss);
    content_->setAutoFillBackground(true);
    // The rows keep their width whether the scroll bar shows or not.
    const int clientBreite = scroll_->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    content_->setFixedWidth(clientBreite);

    Label1 = new QLabel(content_);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    QPalette rot = Label1->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(rot);
    Label1->setGeometry(10, 10, clientBreite - 20, 40);

    QFont klein = font();
    klein.setPointSize(8);
    for (int i = 1; i <= kZubRowCount; ++i) {
        auto* box = new QCheckBox(content_);
        box->setObjectName(QString("CB%1").arg(i));
        box->setFont(klein);
        // Without tracking, Qt reports moves only while a button is held, and hovering along a row
        // would go unnoticed.
        box->setMouseTracking(true);
        box->installEventFilter(this);
        box->hide();
        auto* edit = new QLineEdit(content_);
        edit->setObjectName(QString("ED%1").arg(i));
        edit->setFont(klein);
        edit->hide();
        // The clicked signal comes from the user and not from setChecked, so this handler needs no
        // guard against RefreshRow.
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            model_.CheckBoxClick(i, checked);
            RefreshRow(i);
        });
        connect(edit, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            // Unlike clicked, textChanged also fires for setText, so text written by RefreshRow
            // would otherwise return to the model as an edit.
            if (refreshing_) return;
            model_.EditChange(i, text.toStdString());
            RefreshRow(i);
        });
        // Rows count from 1 here and in the model calls, the arrays from 0.
        CB_[static_cast<std::size_t>(i - 1)] = box;
        ED_[static_cast<std::size_t>(i - 1)] = edit;
    }
    scroll_->setWidget(content_);
}

// Keeps only a pointer, so the preview has to outlive its use here. Escape in the preview ends in
// reject and thus in done, like a cancel in this window.
void TZubehoer_win::SetPreview(TForm_zmini& zmini) {
    zmini_ = &zmini;
    zmini.onEscape = [this] { reject(); };
}

int TZubehoer_win::Zeigen() {
    closing_ = false;
    setWindowTitle(Q(ZubehoerText(TZubehoerText::Caption)));
    Label1->setText(Q(ZubehoerText(TZubehoerText::Label1)));
    Button1->setText(Q(ZubehoerText(TZubehoerText::OK)));
    zmini_->hide();
    zmini_->Image1()->clear();
    // Has to come before Refresh, which reads the row count and the rows from the model.
    model_.FormShow();
    Refresh();
    scroll_->verticalScrollBar()->setValue(0);
    return exec();
}

void TZubehoer_win::Refresh() {
    const int breite = content_->width();
    Label1->setFixedHeight(Label1->heightForWidth(breite - 20));
    // QRect's bottom is top + height - 1. With the label at y 10 and 40 high this is 49, so row 1
    // sits at 69 and row 2 at 89, and two rows give a content height of 49 + 20 * 4 = 129.
    const int oben = Label1->geometry().bottom();
    for (int i = 1; i <= kZubRowCount; ++i) {
        QCheckBox* box = CB(i);
        QLineEdit* edit = ED(i);
        const int top = oben + kZeilenAbstand * i;
        box->setGeometry(60, top, breite - 60 - 100, 18);
        edit->setGeometry(20, top, 30, 18);
        const bool used = i <= model_.CBCount();
        box->setVisible(used);
        edit->setVisible(used);
        if (used) RefreshRow(i);
    }
    content_->setFixedHeight(oben + kZeilenAbstand * (model_.CBCount() + 2));
}

void TZubehoer_win::RefreshRow(int r) {
    // Rows past the model's count have no data to show, and indexing Rows() with them would run
    // out of range.
    if (r < 1 || r > model_.CBCount()) return;
    const TZubZeile& zeile = model_.Rows()[static_cast<std::size_t>(r - 1)];
    refreshing_ = true;
    QCheckBox* box = CB(r);
    QLineEdit* edit = ED(r);
    {
        const QSignalBlocker blocker(box);
        box->setText(Q(zeile.caption));
        box->setChecked(zeile.checked);
    }
    // Setting equal text again would still move the cursor to the end, which would disturb typing
    // in the middle of the field.
    if (edit->text() != Q(zeile.edit)) edit->setText(Q(zeile.edit));
    edit->setEnabled(zeile.enabled);
    refreshing_ = false;
}

void TZubehoer_win::CBMouseMove(int r) {
    // The focus follows the mouse, even when the preview stays as it is.
    CB(r)->setFocus();
    const TZubVorschauAenderung aenderung = model_.CBMouseMove(r);
    if (aenderung == TZubVorschauAenderung::Keine) return;
    const QRect rahmen = frameGeometry();
    const QPoint box = CB(r)->mapTo(this, QPoint(0, 0));
    // Places the preview 2 pixels right of the window frame: a frame at x 100 that is 690 wide
    // gives x 792.
    zmini_->move(rahmen.left() + rahmen.width() + 2, y() + box.y() + CB(r)->height());
    // Only the place changed, so the picture already shown is kept and not decoded again.
    if (aenderung == TZubVorschauAenderung::Verschoben) return;
    const TZubVorschau& vorschau = model_.Vorschau();
    if (!vorschau.sichtbar) {
        zmini_->hide();
        return;
    }
    zmini_->show();
    zmini_->ShowPicture(vorschau.bild);
}

bool TZubehoer_win::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i = 1; i <= model_.CBCount(); ++i)
            if (watched == CB(i)) CBMouseMove(i);
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        QScrollBar* bar = scroll_->verticalScrollBar();
        if (bar->isVisible()) {
            // Qt reports 120 units per notch, positive away from the user. A delta of -240 gives
            // -2 notches and moves the bar 32 pixels down.
            const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
            bar->setValue(std::clamp(bar->value() - notches * kRadSchritt, bar->minimum(), bar->maximum()));
        }
        // Consumed even when the bar is hidden, so the scroll area's own wheel handling does not
        // run as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TZubehoer_win::done(int result) {
    // Every way of closing applies the rows, once.
    if (!closing_) {
        // Raised before FormClose, so a nested call of done would skip this block. Zeigen lowers
        // it for the next showing.
        closing_ = true;
        zmini_->hide();
        model_.FormClose();
    }
    QDialog::done(result);
}

}  // namespace kv
