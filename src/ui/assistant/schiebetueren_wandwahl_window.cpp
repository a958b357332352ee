// The sliding-door assistant's wall choice, and the room picture of its windows.
#include "ui/assistant/schiebetueren_wandwahl_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <cmath>

#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "platform/qt/qt_widget_kit.h"
#include "scene/room/room_form.h"
#include "ui/model/panels/palvo/schiebetueren_assistent.h"

namespace kv {
namespace {

// Draws the room picture that the assistant's windows share and runs the modal wall choice.
// TBildFlaeche passes its paint event to the function it was built with; such a function calls
// ZeichneRaum and can then place its own lines, with Masslinie, inside the rectangle that comes
// back. In the choice window a wall button, Cancel or Esc ends in WandwahlErgebnis, which closes
// the dialog and then tells the model wall 1 to 4, or 0 for none. Walls count from 1, so their
// letters are found at wall - 1.
constexpr const char* kBuchstaben[] = {"A", "B", "C", "D"};

}  // namespace

void TBildFlaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    // A one pixel pen draws the right and bottom edges one pixel outside the rectangle, where the
    // widget would cut them off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // malen_ must hold a function, since calling an empty std::function throws.
    malen_(p, QRectF(rect()));
}

QRectF ZeichneRaum(QPainter& p, const QRectF& rect, const TRaumBild& bild) {
    // The margin of 34 holds the wall letters, which are centred 18 outside the walls. A widget of
    // 280 by 260 leaves 212 by 192 for the room.
    const QRectF innen = rect.adjusted(34, 34, -34, -34);
    // The walls clockwise from the top: top, right, bottom, left.
    const std::array<QLineF, 4> seiten = {
        QLineF(innen.topLeft(), innen.topRight()), QLineF(innen.topRight(), innen.bottomRight()),
        QLineF(innen.bottomRight(), innen.bottomLeft()), QLineF(innen.bottomLeft(), innen.topLeft())};
    p.save();
    p.fillRect(innen, QColor(245, 240, 228));
    for (int i = 0; i < 4; ++i) {
        // Turns the numbering so that side 0, the top, is bild.oben: with oben = 3 the sides
        // become walls 3, 4, 1, 2. oben must be at least 1.
        const int wand = (bild.oben - 1 + i) % 4 + 1;
        const QLineF& s = seiten[static_cast<std::size_t>(i)];
        if (wand == bild.schraege) {
            // The sloped ceiling: a hatched band inside the wall.
            const QPointF nach_innen = (innen.center() - s.center()) *
                                       (40.0 / (i % 2 == 0 ? innen.height() / 2 : innen.width() / 2));
            // nach_innen is 40 pixels long on each side. The vector from side to centre is half
            // the height for top and bottom (even i) and half the width for left and right: at a
            // height of 192, 96 * (40 / 96) = 40.
            QPolygonF band({s.p1(), s.p2(), s.p2() + nach_innen, s.p1() + nach_innen});
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(QColor(120, 120, 200), Qt::BDiagPattern));
            p.drawPolygon(band);
        }
        p.setPen(QPen(wand == bild.markiert ? QColor(200, 30, 30) : QColor(60, 60, 60),
                      wand == bild.markiert ? 7.0 : 3.0, Qt::SolidLine, Qt::SquareCap));
        // Drawn after the band, so the wall line covers the band's outer edge.
        p.drawLine(s);
        // The letter outside the wall's middle.
        const QPointF aussen =
            s.center() +
            (s.center() - innen.center()) * (18.0 / (i % 2 == 0 ? innen.height() / 2 : innen.width() / 2));
        p.setPen(wand == bild.markiert ? QColor(200, 30, 30) : Qt::black);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(aussen.x() - 12, aussen.y() - 10, 24, 20), Qt::AlignCenter, kBuchstaben[wand - 1]);
    }
    // Gives the caller back its pen, brush and font; the bold font set in the loop would otherwise
    // stay in force.
    p.restore();
    return innen;
}

void Masslinie(QPainter& p, QPointF a, QPointF b, const QString& text) {
    p.save();
    p.setPen(QPen(QColor(0, 90, 170), 1.2));
    p.drawLine(a, b);
    const QLineF l(a, b);
    QLineF normal = l.normalVector();
    // The normal is as long as the line itself, so it is cut to 6; the end ticks reach that far to
    // both sides and are 12 long.
    normal.setLength(6);
    const QPointF n = normal.p2() - normal.p1();
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    if (!text.isEmpty()) {
        // The text's centre lies 6 * 2.2 = 13.2 from the line, on the side of the normal: above a
        // line drawn from left to right. Swapping a and b moves it to the other side.
        const QPointF m = l.center() + n * 2.2;
        p.drawText(QRectF(m.x() - 60, m.y() - 9, 120, 18), Qt::AlignCenter, text);
    }
    p.restore();
}

TFormSchiebetuerenWandwahl::TFormSchiebetuerenWandwahl() {
    setObjectName("FormSchiebetuerenWandwahl");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QApplication::font("QMessageBox"));
    setFixedSize(440, 470);
    Label17 = new QLabel(this);
    Label17->setObjectName("Label17");
    Label17->setWordWrap(true);
    Label17->setGeometry(16, 10, 408, 70);
    // The default picture has wall 1 at the top, nothing marked and no slope.
    Image1 = new TBildFlaeche(this, [](QPainter& p, const QRectF& r) { ZeichneRaum(p, r, {}); });
    Image1->setObjectName("Image1");
    Image1->setGeometry(80, 120, 280, 260);
    // In the order top, right, bottom, left, which is walls 1 to 4 clockwise, so each button
    // carries the letter of the wall it stands beside.
    const QRect orte[] = {{190, 86, 60, 28}, {368, 236, 60, 28}, {190, 386, 60, 28}, {12, 236, 60, 28}};
    for (int i = 0; i < 4; ++i) {
        B[i] = new QPushButton(kBuchstaben[i], this);
        B[i]->setObjectName(QString("B%1").arg(i + 1));
        B[i]->setGeometry(orte[i]);
        connect(B[i], &QPushButton::clicked, this, [this, i] { WandwahlErgebnis(i + 1); });
    }
    BnCancel = new QPushButton(this);
    BnCancel->setObjectName("BnCancel");
    BnCancel->setGeometry(324, 430, 100, 28);
    connect(BnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormSchiebetuerenWandwahl::Zeigen() {
    // Runs before exec, so its warning comes before the choice is shown.
    SchiebetuerenAssistent().Wandwahl_FormShow();
    setWindowTitle(Q(SchiebetuerenText(ST_Caption)));
    Label17->setText(Q(SchiebetuerenText(ST_Erklaerung)));
    BnCancel->setText(Q(SchiebetuerenText(ST_Abbrechen)));
    exec();
}

// Must not close through reject(), which is overridden to call this method and would recurse
// without end.
void TFormSchiebetuerenWandwahl::WandwahlErgebnis(int wand) {
    // The wall choice closes first: the dimensions step it opens is shown without waiting.
    QDialog::done(wand == 0 ? Rejected : Accepted);
    SchiebetuerenAssistent().WandwahlErgebnis(wand, SchiebetuerenAbmessungenPos);
}

void TFormSchiebetuerenWandwahl::reject() {
    // Cancel, Esc and the frame's close button all arrive here and count as no wall.
    WandwahlErgebnis(0);
}

}  // namespace kv
