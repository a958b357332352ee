// The sliding-door assistant's wall choice (TFormSchiebetuerenWandwahl): the room from above with a button
// on each wall. Also the room picture that the assistant's three windows draw, and its dimension lines.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;
class QPainter;

namespace kv {

class TSchiebetuerenAssistent;

// The room from above as the assistant's windows draw it: the wall `oben` at the top (the others follow
// clockwise), each wall named by its letter; `markiert` drawn thick; a sloped ceiling along `schraege`.
struct TRaumBild {
    int oben = 1;
    int markiert = 0;
    int schraege = 0;
};
// Draws the room into the rectangle and answers the inner rectangle of its walls.
QRectF ZeichneRaum(QPainter& p, const QRectF& rect, const TRaumBild& bild);
// A dimension line from a to b with end ticks and its text beside the middle.
void Masslinie(QPainter& p, QPointF a, QPointF b, const QString& text);

// A widget that paints through a function (the windows' pictures).
class TBildFlaeche : public QWidget {
public:
    explicit TBildFlaeche(QWidget* parent, std::function<void(QPainter&, const QRectF&)> malen)
        : QWidget(parent), malen_(std::move(malen)) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, const QRectF&)> malen_;
};

class TFormSchiebetuerenWandwahl : public QDialog {
public:
    TFormSchiebetuerenWandwahl();

    // Warns about a room above 2.60 m, then shows the window modally.
    void Zeigen();

protected:
    void reject() override;

private:
    void WandwahlErgebnis(int wand);

    TBildFlaeche* Image1;
    QLabel* Label17;
    QPushButton* B[4];
    QPushButton* BnCancel;
};

}  // namespace kv
