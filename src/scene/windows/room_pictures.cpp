// The drawn pictures of the room forms.
#include "scene/windows/room_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "scene/room/room_form.h"
#include "scene/room/wall_object_form.h"

namespace kv {
namespace {

const QColor kLinie(40, 40, 40);
const QColor kBoden(236, 228, 212);
const QColor kMarke(176, 30, 30);

QImage Leer(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Text(QPainter& p, const QRect& r, const QString& text, const QColor& colour = kMarke) {
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QImage PresetBild(std::int32_t preset, const QString& letterB, const QString& letterT) {
    QImage image = Leer(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    // The room from x 22..106, y 22..106; a cut corner takes a 40-pixel square, which names the fields
    // that feed it. Corner 1 lies at the room's origin (top left here, wall A on top), 2 top right, 3
    // bottom right, 4 bottom left.
    const int l = 22, t = 22, r = 106, b = 106, c = 40;
    const TRaumPreset row = RaumPreset(preset);
    auto cut = [&](int n) { return row.eckeE12 == n || row.eckeE34 == n; };
    QPolygon outline;
    outline << (cut(1) ? QPoint(l + c, t) : QPoint(l, t));
    if (cut(2))
        outline << QPoint(r - c, t) << QPoint(r - c, t + c) << QPoint(r, t + c);
    else
        outline << QPoint(r, t);
    if (cut(3))
        outline << QPoint(r, b - c) << QPoint(r - c, b - c) << QPoint(r - c, b);
    else
        outline << QPoint(r, b);
    if (cut(4))
        outline << QPoint(l + c, b) << QPoint(l + c, b - c) << QPoint(l, b - c);
    else
        outline << QPoint(l, b);
    if (cut(1)) outline << QPoint(l, t + c) << QPoint(l + c, t + c);
    p.setPen(QPen(kLinie, 3));
    p.setBrush(kBoden);
    p.drawPolygon(outline);
    Text(p, QRect(l, 0, r - l, t), letterB, kLinie);
    Text(p, QRect(r, t, 128 - r, b - t), letterT, kLinie);
    font.setPixelSize(17);
    p.setFont(font);
    auto marks = [&](int corner, const char* first, const char* second) {
        const int x = (corner == 1 || corner == 4) ? l : r - c;
        const int y = (corner == 1 || corner == 2) ? t : b - c;
        Text(p, QRect(x, y, c, c / 2), first);
        Text(p, QRect(x, y + c / 2, c, c / 2), second);
    };
    if (row.eckeE12 != 0) marks(row.eckeE12, "E1", "E2");
    if (row.eckeE34 != 0) marks(row.eckeE34, "E3", "E4");
    return image;
}

QImage DachBild(bool wandRechts) {
    QImage image = Leer(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Wall at x 16, floor at y 112, knee height up to y 72, the slope up to x 80 at y 16.
    QPainterPath room;
    room.moveTo(16, 112);
    room.lineTo(16, 72);
    room.lineTo(80, 16);
    room.lineTo(120, 16);
    room.lineTo(120, 112);
    room.closeSubpath();
    p.setPen(QPen(kLinie, 2));
    p.setBrush(kBoden);
    p.drawPath(room);
    p.setPen(QPen(kMarke, 1, Qt::DashLine));
    p.drawLine(26, 110, 26, 74);   // knee height
    p.drawLine(18, 100, 78, 100);  // slope length along the floor
    p.drawLine(80, 18, 80, 110);
    QImage result = image;
    p.end();
    return wandRechts ? result.mirrored(true, false) : result;
}

QImage TrennwandBild(bool vertikal) {
    QImage image = Leer(32, 32);
    QPainter p(&image);
    p.setPen(QPen(kLinie, 2));
    p.drawRect(3, 3, 26, 26);
    p.setPen(QPen(kMarke, 3));
    if (vertikal)
        p.drawLine(16, 4, 16, 28);
    else
        p.drawLine(4, 16, 28, 16);
    return image;
}

QImage DingVorlage(std::int32_t kind) {
    if (kind < 1 || kind > 3) return {};
    const TBildGroesse size = kDingBildGroessen[static_cast<std::size_t>(kind)];
    QImage image = Leer(size.width, size.height);
    QPainter p(&image);
    p.setPen(QPen(kLinie, 4));
    if (kind == TTOFenster) {
        p.setBrush(QColor(176, 208, 232));
        p.drawRect(4, 4, 120, 120);
        p.drawLine(64, 4, 64, 124);
        p.drawLine(4, 64, 124, 64);
    } else if (kind == TTOHeizung) {
        p.setBrush(QColor(240, 240, 236));
        p.drawRect(4, 4, 120, 56);
        p.setPen(QPen(kLinie, 2));
        for (int x = 16; x < 124; x += 12) p.drawLine(x, 10, x, 54);
    } else {
        // Hinged on the right, the handle on the left: the doors hinged on the left show it mirrored.
        p.setBrush(QColor(200, 164, 120));
        p.drawRect(4, 4, 120, 250);
        p.setBrush(kLinie);
        p.drawRect(14, 124, 14, 8);
        p.setPen(QPen(kLinie, 2));
        p.drawLine(114, 30, 114, 60);
        p.drawLine(114, 190, 114, 220);
    }
    return image;
}

}  // namespace kv
