// The splash window shown while the program starts: a picture and a progress bar.
#include "scene/windows/splash_window.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

#include "base/program_version.h"

namespace kv {

// Shows a frameless window in the middle of the primary screen, with a painted picture and a
// progress bar along the bottom. Each show puts the bar back to 0 of 25, and the caller then moves
// it on with DoNextStep. The picture is painted from shapes and text at fixed positions that match
// the fixed window size.
Tladescreen_win::Tladescreen_win() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(483, 382);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(160, 358, 315, 16);
    ProgressBar1->setTextVisible(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Tladescreen_win::showEvent(QShowEvent* event) {
    // Step 1 of 25: the loader steps four times, start-up three more.
    ProgressBar1->setRange(0, 25);
    ProgressBar1->setValue(0);
    QWidget::showEvent(event);
}

void Tladescreen_win::DoNextStep() {
    // QProgressBar ignores a value outside its range, so further steps after 25 leave the bar
    // full.
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    // repaint draws at once, whereas update would wait for the event loop, which may not run
    // during loading.
    repaint();
}

int Tladescreen_win::Position() const {
    return ProgressBar1->value();
}
int Tladescreen_win::Maximum() const {
    return ProgressBar1->maximum();
}

void Tladescreen_win::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(236, 232, 224));
    sky.setColorAt(1.0, QColor(196, 186, 170));
    p.fillRect(rect(), sky);
    // A wardrobe silhouette: carcass, two doors, plinth.
    p.setPen(QPen(QColor(90, 80, 70), 2));
    p.setBrush(QColor(250, 248, 244));
    p.drawRect(40, 70, 110, 230);
    // The door line stands at 95, the middle of a carcass 110 wide that starts at 40.
    p.drawLine(95, 70, 95, 300);
    p.fillRect(40, 300, 110, 12, QColor(120, 110, 100));
    p.setPen(QColor(60, 52, 44));
    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(170, 110, 300, 50), Qt::AlignLeft | Qt::AlignVCenter, "Kavento");
    QFont sub = font();
    sub.setPointSize(11);
    p.setFont(sub);
    p.drawText(QRect(172, 165, 300, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString("Version " + GetProgramVersion()));
}

}  // namespace kv
