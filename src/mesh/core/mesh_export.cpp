// A mesh as text: the canonical dump that tests compare and tools print, and Wavefront OBJ.
#include "mesh/core/mesh_export.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "mesh/core/bounding_box.h"
#include "platform/files/replace_file.h"

namespace kv {

namespace {

// Four decimals hide the last-bit noise of float arithmetic (a unit normal of 0.99999994) and still
// show a tenth of a micrometre, far below anything a builder means.

void WriteColour(std::ostream& out, const TMeshColour& c) {
    // The casts make the stream print numbers: an 8-bit unsigned integer would go out as a
    // character, 65 as the letter A.
    out << ' ' << int{c.r} << ' ' << int{c.g} << ' ' << int{c.b} << ' ' << int{c.a};
}

// Puts the blank in front of each number, so a record's name is written without one behind it. The
// stream's own precision settings play no part, as FormatMeshNumber supplies finished text.
class NumberWriter {
public:
    explicit NumberWriter(std::ostream& out) : out_(out) {}
    NumberWriter& operator<<(float value) {
        out_ << ' ' << FormatMeshNumber(value);
        return *this;
    }

private:
    std::ostream& out_;
};

}  // namespace

std::string FormatMeshNumber(float value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The largest float has 39 digits before the point; with sign, point and four decimals that is
    // 45 characters, and up to 23 decimals fit.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    const std::size_t point = text.find('.');
    // With zero decimals there is no point, and the trimming must be skipped or 100 would shrink
    // to 1.
    if (point != std::string::npos) {
        std::size_t end = text.find_last_not_of('0');
        // 1.2000 stops at the 2 and becomes 1.2; in 3.0000 the last character other than 0 is the
        // point itself, so one step back drops it too and leaves 3.
        if (end == point) --end;
        text.erase(end + 1);
    }
    // Has to follow the trimming: -0.00004 arrives as -0.0000 and only then is -0.
    if (text == "-0") text = "0";
    return text;
}

void WriteMeshDump(std::ostream& out, const TMeshData2& mesh) {
    out << "vertices " << mesh.vertexCount << '\n';
    out << "polygons " << mesh.polygonCount << '\n';
    TBoundingbox box;
    MeshGetBoundingbox(box, mesh);
    out << "box";
    NumberWriter(out) << box.minX << box.maxX << box.minY << box.maxY << box.minZ << box.maxZ;
    out << '\n';
    for (int n = 1; n <= mesh.vertexCount; ++n) {
        // The mesh is const here, so indexing only reads and never makes room in a kept mesh.
        const TMeshVertex& v = mesh.vertices[n];
        out << "v " << n;
        NumberWriter(out) << v.x << v.y << v.z << v.nx << v.ny << v.nz;
        WriteColour(out, v.colour);
        NumberWriter(out) << v.u << v.v;
        out << '\n';
    }
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        out << "p " << n;
        NumberWriter(out) << p.nx << p.ny << p.nz;
        WriteColour(out, p.colour);
        // All four slots are dumped whatever the marker says, unlike the f lines of WriteMeshObj.
        for (int c = 1; c <= 4; ++c) out << ' ' << p.corners[c];
        char flags[8];
        std::snprintf(flags, sizeof flags, "0x%02x", unsigned{p.flags});
        out << ' ' << p.texture.value << ' ' << int{p.cornerMarker} << ' ' << flags << '\n';
    }
}

std::string MeshDumpText(const TMeshData2& mesh) {
    std::ostringstream out;
    WriteMeshDump(out, mesh);
    return out.str();
}

void WriteMeshObj(std::ostream& out, const TMeshData2& mesh) {
    out << "# " << mesh.vertexCount << " vertices, " << mesh.polygonCount << " polygons\n";
    for (int n = 1; n <= mesh.vertexCount; ++n) {
        const TMeshVertex& v = mesh.vertices[n];
        out << 'v';
        NumberWriter(out) << v.x << v.y << v.z;
        out << "\nvt";
        NumberWriter(out) << v.u << v.v;
        out << "\nvn";
        NumberWriter(out) << v.nx << v.ny << v.nz;
        out << '\n';
    }
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const TMeshPolygon& p = mesh.polygons[n];
        const int corners = p.cornerMarker == kCornerMarkerQuad ? 4 : 3;
        out << 'f';
        for (int c = 1; c <= corners; ++c) {
            const unsigned k = p.corners[c];
            // One number serves three times because each vertex wrote exactly one v, vt and vn
            // line, in order from 1, as OBJ counts.
            out << ' ' << k << '/' << k << '/' << k;
        }
        out << '\n';
    }
}

bool SaveMeshObj(const std::string& fileName, const TMeshData2& mesh, std::string& error) {
    return platform::ReplaceFile(
        fileName,
        [&mesh](std::ostream& out) {
            WriteMeshObj(out, mesh);
            return true;
        },
        &error);
}

bool FindStrayCorner(const TMeshData2& mesh, int& polygon, int& corner) {
    for (int n = 1; n <= mesh.polygonCount; ++n) {
        const int corners = mesh.polygons[n].cornerMarker == kCornerMarkerQuad ? 4 : 3;
        for (int c = 1; c <= corners; ++c) {
            const int k = mesh.polygons[n].corners[c];
            // With 8 vertices, 8 passes while 0 and 9 are stray. The outputs are set only here, so
            // they keep the caller's values when false is returned.
            if (k < 1 || k > mesh.vertexCount) {
                polygon = n;
                corner = c;
                return true;
            }
        }
    }
    return false;
}

}  // namespace kv
