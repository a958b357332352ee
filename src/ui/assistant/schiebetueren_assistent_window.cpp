// The sliding-door assistant's placement step.
#include "ui/assistant/schiebetueren_assistent_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "scene/camera/picking.h"
#include "ui/assistant/schiebetueren_wandwahl_window.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

namespace kv {
namespace {

// Runs the placement step as a modal dialog: three distances and two end-panel boxes around a
// picture of the rail in front of the chosen wall. Zeigen loads the model's values and then blocks
// in exec until Schliessen ends it. Each edit or click runs Aktualisieren, which writes the
// controls into the shared model, has the model update itself, and then sets the boxes' enabled
// state and repaints the picture from it. OK, Back, Cancel and Esc call the model's handlers and
// do not close the dialog themselves.
QString T(TSchiebetuerenText row) {
    return QString::fromStdString(SchiebetuerenText(row));
}

// The picture's rectangle in the window; the fields sit at its measure lines.
const QRect kBild(12, 12, 536, 300);

// The chosen wall at the top, the rail in front of it with its end panels, lx and rx to the side walls
// and hz to the wall.
void MalenPlatzierung(QPainter& p, const QRectF& r) {
    const TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    // Before a wall is chosen, wall 1 is drawn, because ZeichneRaum cannot number the sides from
    // 0.
    const int wand = a.Wandnr < 1 ? 1 : a.Wandnr;
    const QRectF innen = ZeichneRaum(p, r, {wand, wand, 0});
    // Fixed places, not to scale: the picture of 536 by 300 has an inner width of 468, so the rail
    // runs from x 104 to 432 at y 124, whatever distances are typed. Only the end panels follow
    // the model.
    const double y = innen.top() + 90, links = innen.left() + 70, rechts = innen.right() - 70;
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(links, y - 4, rechts - links, 8));
    p.setBrush(QColor(120, 80, 40));
    // The panel stands just outside the rail's end and reaches from 2 below the wall line to the
    // rail's front edge: 90 + 4 - 2 = 92 high.
    if (a.wangeLinks) p.drawRect(QRectF(links - 6, innen.top() + 2, 6, y + 4 - innen.top() - 2));
    if (a.wangeRechts) p.drawRect(QRectF(rechts, innen.top() + 2, 6, y + 4 - innen.top() - 2));
    p.restore();
    Masslinie(p, {innen.left() + 2, y + 20}, {links, y + 20}, "lx");
    Masslinie(p, {rechts, y + 20}, {innen.right() - 2, y + 20}, "rx");
    // Drawn from the rail's back edge up to the wall. The direction matters, since Masslinie puts
    // the text on the left of an upward line.
    Masslinie(p, {innen.center().x(), y - 4}, {innen.center().x(), innen.top() + 2}, "hz");
}

}  // namespace

TFormSchiebetuerenAssistent::TFormSchiebetuerenAssistent() {
    setObjectName("FormSchiebetuerenAssistent");
    // Without frame buttons: the window ends through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QApplication::font("QMessageBox"));
    // Must come before the fields are made, because feld reads width(). The right field at x 388
    // gets a label of 560 - 12 - 388 = 160, the other two the full 220.
    setFixedSize(560, 420);
    // Made before the fields: later siblings lie above earlier ones, so the labels and edits stay
    // visible on top of the picture.
    Image1 = new TBildFlaeche(this, MalenPlatzierung);
    Image1->setObjectName("Image1");
    Image1->setGeometry(kBild);
    const auto feld = [this](const char* name, const char* label, QLabel*& l, QRect at) {
        // The label may reach to the window's right margin.
        const int breite = std::min(220, width() - 12 - at.x());
        // l is a reference to the member, so this stores the label in the window, while the edit
        // is handed back as the result. Only the position of the rectangle counts; its size is
        // passed as 0.
        l = new QLabel(this);
        l->setObjectName(label);
        l->setGeometry(at.x(), at.y(), breite, 20);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(at.x(), at.y() + 22, 70, 24);
        auto* m = new QLabel("m", this);
        m->setGeometry(at.x() + 76, at.y() + 22, 20, 24);
        return e;
    };
    // Under the measure lines of the picture: lx at the left, rx at the right, hz in the middle.
    Edit1 = feld("Edit1", "L_LX", L_LX, {64, 200, 0, 0});
    Edit2 = feld("Edit2", "L_RX", L_RX, {388, 200, 0, 0});
    Edit3 = feld("Edit3", "L_HZ", L_HZ, {292, 60, 0, 0});
    L_RX->setAlignment(Qt::AlignLeft);
    CB_abschlusswange_L = new QCheckBox(this);
    CB_abschlusswange_L->setObjectName("CB_abschlusswange_L");
    CB_abschlusswange_L->setGeometry(24, 324, 240, 24);
    CB_abschlusswange_R = new QCheckBox(this);
    CB_abschlusswange_R->setObjectName("CB_abschlusswange_R");
    CB_abschlusswange_R->setGeometry(300, 324, 240, 24);
    Bn_Back = new QPushButton(this);
    Bn_Back->setObjectName("Bn_Back");
    Bn_Back->setGeometry(176, 376, 110, 28);
    BnOK = new QPushButton(this);
    BnOK->setObjectName("BnOK");
    BnOK->setGeometry(294, 376, 130, 28);
    BnOK->setDefault(true);
    BnCancel = new QPushButton(this);
    BnCancel->setObjectName("BnCancel");
    BnCancel->setGeometry(432, 376, 116, 28);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        connect(e, &QLineEdit::textChanged, this, [this] { Aktualisieren(); });
    // clicked comes from the user only, so setChecked in Zeigen does not fire it. textChanged also
    // fires on setText, which is why Zeigen blocks the signals of the edits.
    for (QCheckBox* c : {CB_abschlusswange_L, CB_abschlusswange_R})
        connect(c, &QCheckBox::clicked, this, [this] { Aktualisieren(); });
    connect(BnOK, &QPushButton::clicked, this, [this] { BnOKClick(); });
    connect(BnCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Reads the controls before the model changes step, so the values are there when the user
    // returns.
    connect(Bn_Back, &QPushButton::clicked, this, [this] {
        Lesen();
        SchiebetuerenAssistent().Bn_BackClick();
    });
}

void TFormSchiebetuerenAssistent::Zeigen() {
    const TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    setWindowTitle(T(ST_Caption));
    L_LX->setText(T(ST_Links));
    L_RX->setText(T(ST_Rechts));
    L_HZ->setText(T(ST_Wand));
    CB_abschlusswange_L->setText(T(ST_WangeL));
    CB_abschlusswange_R->setText(T(ST_WangeR));
    BnOK->setText(T(ST_Fertig));
    BnCancel->setText(T(ST_Abbrechen));
    Bn_Back->setText(T(ST_Zurueck));
    {
        // The model's values as they stand: no field may read the others back half set.
        const QSignalBlocker b1(Edit1), b2(Edit2), b3(Edit3);
        Edit1->setText(QString::fromStdString(a.Edit1));
        Edit2->setText(QString::fromStdString(a.Edit2));
        Edit3->setText(QString::fromStdString(a.Edit3));
        CB_abschlusswange_L->setChecked(a.wangeLinks);
        CB_abschlusswange_R->setChecked(a.wangeRechts);
    }
    // The blocked edits have told nobody of their new texts, so one explicit run sets the enabled
    // states and the picture. Now that all five controls are filled, it reads back a complete set.
    Aktualisieren();
    // Blocks until Schliessen. The result code is not used; the outcome lies in the model.
    exec();
}

void TFormSchiebetuerenAssistent::Schliessen() {
    // Calls done directly and not reject(), which is overridden here and would tell the model of a
    // Cancel. This also ends the wait in Zeigen.
    QDialog::done(Accepted);
}

void TFormSchiebetuerenAssistent::Lesen() {
    TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    // The distances stay text as typed; nothing is converted or checked at this point.
    a.Edit1 = Edit1->text().toStdString();
    a.Edit2 = Edit2->text().toStdString();
    a.Edit3 = Edit3->text().toStdString();
    a.wangeLinks = CB_abschlusswange_L->isChecked();
    a.wangeRechts = CB_abschlusswange_R->isChecked();
}

void TFormSchiebetuerenAssistent::Aktualisieren() {
    Lesen();
    TSchiebetuerenAssistent& a = SchiebetuerenAssistent();
    // Needs the values Lesen has just stored, and must run before the two enabled flags are read
    // below. The check marks themselves are not written back from the model.
    a.SchieneFelderAktualisieren();
    CB_abschlusswange_L->setEnabled(a.wangeLinksEnabled);
    CB_abschlusswange_R->setEnabled(a.wangeRechtsEnabled);
    Image1->update();
}

void TFormSchiebetuerenAssistent::BnOKClick() {
    Lesen();
    // The model gets the scene's pick as a function, to call with a ray of its own. The lambda
    // captures nothing, so it does not depend on this window; each call returns the hit flag,
    // element and point in one value.
    SchiebetuerenAssistent().BnOKClick([](const TVector& origin, const TVector& direction) {
        TAssistentTreffer treffer;
        treffer.hit = PickForAssistant(origin, direction, true, treffer.element, treffer.point);
        return treffer;
    });
}

// Reached by Cancel and Esc. It leaves the dialog open until the model's rules call Schliessen. No
// Lesen is needed, since Aktualisieren has stored each change as it was made.
void TFormSchiebetuerenAssistent::reject() {
    SchiebetuerenAssistent().BnCancelClick();
}

}  // namespace kv
