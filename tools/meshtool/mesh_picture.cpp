// A picture of a mesh for people to look at: a fixed isometric-like view drawn with QPainter.
#include "mesh_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/files/replace_file.h"

namespace meshtool {

namespace {

// Projects each vertex of a mesh onto the two picture axes of a fixed camera, scales the points to
// fit, builds one coloured outline per drawable polygon and paints them in order of depth. The
// steps depend on each other: outlines need the fitted points, and the sort needs each outline's
// mean depth. Camera and light vectors have unit length, so plain dot products give position,
// depth and shade. Saving encodes the finished picture in memory before any file is touched.
struct Vec {
    double x = 0, y = 0, z = 0;
};

double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Normalized(const Vec& v) {
    // A zero vector comes back unchanged rather than divided by zero; the shading tests for that
    // to find polygons without a normal.
    const double length = std::sqrt(Dot(v, v));
    return length > 0 ? Vec{v.x / length, v.y / length, v.z / length} : v;
}

// The camera: the eye lies towards +x, +y, +z of the mesh (the front, right side and top of a box
// show); right and up span the picture, toward gives the depth (larger = nearer the eye).
const Vec kToward = Normalized({0.8, 0.75, 1.0});
// Level, and square to kToward because z * x - x * z is 0. kUp is the cross product of the two, so
// this order of definitions must stay: each constant is initialised from those above it.
const Vec kRight = Normalized({kToward.z, 0.0, -kToward.x});
const Vec kUp = {kToward.y * kRight.z - kToward.z * kRight.y, kToward.z* kRight.x - kToward.x* kRight.z,
                 kToward.x* kRight.y - kToward.y* kRight.x};
// The light comes from above, a little from the front: top, front and side show three shades.
const Vec kLight = Normalized({0.35, 1.0, 0.5});

// A distinct colour for each texture id: hues a golden angle apart; grey for no texture.
QColor TextureColour(std::uint16_t texture) {
    if (texture == 0) return QColor(200, 200, 200);
    // Texture 1 gets hue 137, 2 gets 275, and 3 wraps round to 52 (412.5 - 360).
    const int hue = static_cast<int>(std::fmod(texture * 137.508, 360.0));
    return QColor::fromHsv(hue, 150, 235);
}

struct Face {
    double depth = 0;
    QPolygonF outline;
    QColor fill;
};

int Scaled(int channel, double factor) {
    return std::clamp(static_cast<int>(std::lround(channel * factor)), 0, 255);
}

}  // namespace

QImage DrawMeshPicture(const kv::TMeshData2& mesh, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);

    // Fit the projected vertices into the picture with a margin.
    const int vertexCount = std::min<int>(mesh.vertexCount, kv::kMeshMaxVertices);
    // Vertices are numbered from 1, so slot 0 stays unused and corner numbers index directly.
    std::vector<QPointF> projected(static_cast<std::size_t>(vertexCount) + 1);
    std::vector<double> depth(projected.size());
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (int n = 1; n <= vertexCount; ++n) {
        const kv::TMeshVertex& v = mesh.vertices[n];
        const Vec p{v.x, v.y, v.z};
        // Negated because y grows downwards in the picture.
        projected[n] = QPointF(Dot(p, kRight), -Dot(p, kUp));
        depth[n] = Dot(p, kToward);
        minX = std::min(minX, projected[n].x());
        maxX = std::max(maxX, projected[n].x());
        minY = std::min(minY, projected[n].y());
        maxY = std::max(maxY, projected[n].y());
    }
    // Without vertices the limits still hold their start values, so no centre or scale can be
    // taken from them.
    if (vertexCount == 0) return image;
    const double margin = size * 0.06;
    const double extent = std::max(maxX - minX, maxY - minY);
    // The larger side decides, which keeps the proportions: at 512 pixels the margin is 30.72, so
    // an extent of 2 gives 450.56 / 2 = 225.28 pixels per unit. When all points coincide, they
    // land in the centre.
    const double scale = extent > 0 ? (size - 2 * margin) / extent : 1.0;
    const QPointF centre((minX + maxX) / 2, (minY + maxY) / 2);
    for (int n = 1; n <= vertexCount; ++n)
        projected[n] = (projected[n] - centre) * scale + QPointF(size / 2.0, size / 2.0);

    std::vector<Face> faces;
    const int polygonCount = std::min<int>(mesh.polygonCount, kv::kMeshMaxPolygons);
    for (int n = 1; n <= polygonCount; ++n) {
        const kv::TMeshPolygon& p = mesh.polygons[n];
        const int corners = p.cornerMarker == kv::kCornerMarkerQuad ? 4 : 3;
        Face face;
        bool drawable = true;
        for (int c = 1; c <= corners; ++c) {
            const int k = p.corners[c];
            // Checked against the clamped count, since the corner also indexes the vertex array
            // again when colours are averaged below.
            if (k < 1 || k > vertexCount) {
                drawable = false;
                break;
            }
            face.outline << projected[k];
            face.depth += depth[k];
        }
        if (!drawable) continue;
        QColor tint(p.colour.r, p.colour.g, p.colour.b);
        if (p.flags & kv::kPolygonVertexColours) {
            int r = 0, g = 0, b = 0;
            for (int c = 1; c <= corners; ++c) {
                const kv::TMeshColour& colour = mesh.vertices[p.corners[c]].colour;
                r += colour.r, g += colour.g, b += colour.b;
            }
            tint = QColor(r / corners, g / corners, b / corners);
        }
        // The mean, not the sum, so that triangles and quads compare on one scale.
        face.depth /= corners;
        const Vec normal = Normalized({p.nx, p.ny, p.nz});
        // Ranges from 0.35 to 1: a top face gets about 0.90, a front face 0.63, a right side 0.54.
        // A polygon with a zero normal gets a middling 0.6.
        const double light = Dot(normal, normal) > 0 ? 0.35 + 0.65 * std::abs(Dot(normal, kLight)) : 0.6;
        const QColor base = TextureColour(p.texture.value);
        face.fill =
            QColor(Scaled(base.red(), light * tint.redF()), Scaled(base.green(), light * tint.greenF()),
                   Scaled(base.blue(), light * tint.blueF()), (p.flags & kv::kPolygonGlass) ? 110 : 255);
        faces.push_back(std::move(face));
    }
    // Smaller depth is farther away and comes first; equal depths keep the mesh's order.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.depth < b.depth; });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Face& face : faces) {
        painter.setBrush(face.fill);
        QColor edge = face.fill.darker(160);
        // Glass edges become as translucent as their fill.
        edge.setAlpha(face.fill.alpha());
        painter.setPen(QPen(edge, 1.0));
        painter.drawPolygon(face.outline);
    }
    painter.end();
    return image;
}

bool SaveMeshPicture(const std::string& fileName, const kv::TMeshData2& mesh, std::string& error) {
    const QImage image = DrawMeshPicture(mesh);
    QByteArray png;
    QBuffer buffer(&png);
    // A failed encoding returns here, before ReplaceFile is called.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        error = "cannot write " + fileName + ": the picture could not be encoded";
        return false;
    }
    return kv::platform::ReplaceFile(
        fileName, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), &error);
}

}  // namespace meshtool
