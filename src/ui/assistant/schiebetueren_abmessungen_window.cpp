// The sliding-door assistant's dimensions step.
#include "ui/assistant/schiebetueren_abmessungen_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "ui/assistant/schiebetueren_wandwahl_window.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

namespace kv {
namespace {

// Shows the dimensions step and carries its six text fields and the rail choice to and from the
// one shared assistant model. Zeigen copies the model into the controls and returns at once. OK,
// Back, Cancel, Esc and the frame's close button all run Lesen first and then call the model's
// handler for that way out. Those handlers do not hide the window themselves; that happens in
// Schliessen. The picture is painted from the same model, so its state must be set before Zeigen
// is called.
constexpr const char* kEditNamen[] = {"edit_rh1", "edit_rh2", "edit_rh3", "edit_rb1", "edit_rb2", "edit_rb3"};

QString T(TSchiebetuerenText row) {
    return QString::fromStdString(SchiebetuerenText(row));
}

// The wall to measure at the top: B1..B3 as widths at three heights, H1..H3 as heights at three places
// along it; the sloped neighbour of the picture's variant hatched.
void MalenAbmessungen(QPainter& p, const QRectF& r) {
    const TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    // Without a chosen wall the picture falls back to wall 1. ZeichneRaum needs a wall of at least
    // 1 at the top: 0 would give (0 - 1 + 0) % 4 + 1 = 0 for the first side and so the letter
    // index -1.
    const int wand = a.FormResult < 1 ? 1 : a.FormResult;
    // 0 matches no wall, since walls count from 1, so any other value of bild draws no hatched
    // band.
    const int schraege = a.bild == 2 ? a.nextwall : a.bild == 3 ? a.lastwall : 0;
    const QRectF innen = ZeichneRaum(p, r, {wand, wand, schraege});
    for (int i = 0; i < 3; ++i) {
        const double y = innen.top() + 26 + 22 * i;
        Masslinie(p, {innen.left() + 2, y}, {innen.right() - 2, y}, QString("B%1").arg(i + 1));
        // The three height marks stand at the quarter points: an inner width of 252 puts them 63,
        // 126 and 189 from the left. Their letters start 92 below the top, clear of the lowest
        // width line at 70.
        const double x = innen.left() + innen.width() * (i + 1) / 4.0;
        p.save();
        p.setPen(QPen(QColor(0, 90, 170), 1.2));
        p.setBrush(QColor(0, 90, 170));
        p.drawEllipse(QPointF(x, innen.top() + 4), 3.5, 3.5);
        p.drawText(QRectF(x - 20, innen.top() + 92, 40, 18), Qt::AlignCenter, QString("H%1").arg(i + 1));
        p.restore();
    }
}

}  // namespace

TFormSchiebetuerenAbmessungen::TFormSchiebetuerenAbmessungen() {
    setObjectName("FormSchiebetuerenAbmessungen");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QApplication::font("QMessageBox"));
    setFixedSize(720, 500);
    Image1 = new TBildFlaeche(this, MalenAbmessungen);
    Image1->setObjectName("Image1");
    Image1->setGeometry(12, 12, 320, 300);
    bittetragensie = new QLabel(this);
    bittetragensie->setObjectName("bittetragensie");
    bittetragensie->setWordWrap(true);
    bittetragensie->setGeometry(348, 12, 360, 40);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const int y = 60 + static_cast<int>(i) * 32;
        labels[i] = new QLabel(this);
        labels[i]->setGeometry(348, y, 200, 24);
        // One index ties everything together: the object name, the label's text row, this edit and
        // the model's felder entry, so the four orders must stay alike.
        edits[i] = new QLineEdit(this);
        edits[i]->setObjectName(kEditNamen[i]);
        edits[i]->setGeometry(552, y, 100, 24);
        auto* mm = new QLabel("mm", this);
        mm->setGeometry(658, y, 40, 24);
    }
    auto* gruppe = new QButtonGroup(this);
    for (std::size_t i = 0; i < RB_Schiene.size(); ++i) {
        RB_Schiene[i] = new QRadioButton(this);
        RB_Schiene[i]->setObjectName(QString("RB_Schiene%1").arg(i + 1));
        RB_Schiene[i]->setGeometry(348, 262 + static_cast<int>(i) * 26, 360, 24);
        // The ids count from 1, like spuren in the model; the group keeps the three buttons
        // exclusive.
        gruppe->addButton(RB_Schiene[i], static_cast<int>(i) + 1);
    }
    moretext1 = new QLabel(this);
    moretext1->setObjectName("moretext1");
    moretext1->setWordWrap(true);
    moretext1->setGeometry(12, 328, 696, 56);
    moretext2 = new QLabel(this);
    moretext2->setObjectName("moretext2");
    moretext2->setWordWrap(true);
    moretext2->setGeometry(12, 386, 696, 56);
    bnBACK = new QPushButton(this);
    bnBACK->setObjectName("bnBACK");
    bnBACK->setGeometry(392, 456, 100, 28);
    bnOK = new QPushButton("OK", this);
    bnOK->setObjectName("bnOK");
    bnOK->setGeometry(500, 456, 100, 28);
    // Enter in one of the text fields presses OK.
    bnOK->setDefault(true);
    bnCANCEL = new QPushButton(this);
    bnCANCEL->setObjectName("bnCANCEL");
    bnCANCEL->setGeometry(608, 456, 100, 28);
    connect(bnOK, &QPushButton::clicked, this, [this] { BnOKClick(); });
    connect(bnCANCEL, &QPushButton::clicked, this, [this] { reject(); });
    connect(bnBACK, &QPushButton::clicked, this, [this] { BnBackClick(); });
}

void TFormSchiebetuerenAbmessungen::Zeigen() {
    const TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    setWindowTitle(T(ST_Caption));
    bittetragensie->setText(T(ST_Bitte));
    moretext1->setText(T(ST_Mehr1));
    moretext2->setText(T(ST_Mehr2));
    bnCANCEL->setText(T(ST_Abbrechen));
    bnBACK->setText(T(ST_Zurueck));
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The six label texts must follow each other in the enum from ST_ErstesLabel on, in the
        // order of the edits. The rail texts below depend on ST_ErsteSchiene in the same way.
        labels[i]->setText(T(static_cast<TSchiebetuerenText>(ST_ErstesLabel + static_cast<int>(i))));
        edits[i]->setText(QString::fromStdString(a.felder[i]));
    }
    for (std::size_t i = 0; i < RB_Schiene.size(); ++i) {
        RB_Schiene[i]->setText(T(static_cast<TSchiebetuerenText>(ST_ErsteSchiene + static_cast<int>(i))));
        // spuren counts from 1: 2 checks the second button, and the group then clears the one
        // checked before.
        RB_Schiene[i]->setChecked(a.spuren == static_cast<int>(i) + 1);
    }
    // The window may already be visible with another wall or variant, and setting the texts does
    // not repaint the picture.
    Image1->update();
    show();
    raise();
    activateWindow();
}

void TFormSchiebetuerenAbmessungen::Schliessen() {
    // hide() sends no close event. close() would run closeEvent, and with it the model's Cancel
    // handler.
    hide();
}

void TFormSchiebetuerenAbmessungen::Lesen() {
    TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    for (std::size_t i = 0; i < edits.size(); ++i) a.felder[i] = edits[i]->text().toStdString();
    // Stays 0 when no rail button is checked. The texts above go over as typed, with no check or
    // conversion here.
    a.spuren = 0;
    for (std::size_t i = 0; i < RB_Schiene.size(); ++i)
        if (RB_Schiene[i]->isChecked()) a.spuren = static_cast<int>(i) + 1;
}

void TFormSchiebetuerenAbmessungen::BnOKClick() {
    // The model's handler works on the model and not on the controls, so the typed values must be
    // there before it runs.
    Lesen();
    SchiebetuerenAssistent().Abmessungen_BnOKClick();
}

void TFormSchiebetuerenAbmessungen::BnBackClick() {
    Lesen();
    SchiebetuerenAssistent().Abmessungen_BnBackClick();
}

// Cancel, Esc and the frame's close button meet here. QDialog::reject is deliberately not called,
// so the window stays up until Schliessen hides it. What was typed goes into the model even on
// this way out.
void TFormSchiebetuerenAbmessungen::reject() {
    Lesen();
    SchiebetuerenAssistent().Abmessungen_BnCancelClick();
}

void TFormSchiebetuerenAbmessungen::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps Qt from closing the window on its own; the model's Cancel handler
    // is told instead.
    event->ignore();
    reject();
}

}  // namespace kv
