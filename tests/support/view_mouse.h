// The 3D view driven with the mouse as the window system drives it: a move with the buttons and keys held,
// a point of the view where a piece of a chain lies under the mouse, and the gallery's first place placed.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

#include "planning/chains/plan_slots.h"
#include "scene/camera/camera.h"
#include "scene/camera/picking.h"
#include "ui/model/panels/article_gallery.h"
#include "ui/view/gl_view.h"

namespace kv::test {

inline void Bewegen(GLView* view, QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(view->mapToGlobal(p)), Qt::NoButton, buttons,
                     mods);
    QApplication::sendEvent(view, &move);
}

// A point of the view where a piece of the chain is picked; (-1, -1) when none is found.
inline QPoint PunktAuf(GLView* view, const TKette& kette) {
    const int hoehe = ViewLayout[1].height;
    for (int y = 20; y < hoehe; y += 20)
        for (int x = 20; x < view->width(); x += 20) {
            Bewegen(view, {x, y}, Qt::NoButton, Qt::NoModifier);
            const TPickResult r = PickAtMouse(true);
            if (r.hit && r.element.Kette == kette.KettenNr) return {x, y};
        }
    return {-1, -1};
}

// A click and a double click on gallery place 1 as the last frame laid it out: its article is chosen and
// placed.
inline void ErstenKandidatenPlatzieren(GLView* view) {
    const TAuswahlRect& platz = TArticleAuswahlRect[1];
    const QPoint p(platz.x + platz.width / 2, view->height() - (platz.y + platz.height / 2));
    QTest::mouseClick(view, Qt::LeftButton, {}, p);
    QTest::mouseDClick(view, Qt::LeftButton, {}, p);
}

}  // namespace kv::test
