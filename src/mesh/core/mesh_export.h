// A mesh as text: the canonical dump that tests compare and tools print, and Wavefront OBJ.
#pragma once

#include <ostream>
#include <string>

#include "mesh/core/mesh_data.h"

namespace kv {

// One number as the dump and the OBJ write it: fixed-point rounded to four decimals (the exact
// binary value rounded, independent of the locale), then trailing zeros and a trailing point
// dropped; negative zero and values that round to zero print "0". Not-a-number prints "nan",
// infinities "inf" and "-inf". So 1.2f prints "1.2", 0.99999994f prints "1", -0.00001f prints "0".
// Other writers round to fewer decimals the same way.
std::string FormatMeshNumber(float value, int decimals = 4);

// The canonical dump, one record a line, fields separated by one blank, each line ending in '\n':
//   vertices N
//   polygons M
//   box minX maxX minY maxY minZ maxZ                (MeshGetBoundingbox)
//   v n x y z nx ny nz r g b a u v                   (for n = 1..N)
//   p n nx ny nz r g b a c1 c2 c3 c4 tex marker flags (for n = 1..M)
// Floats as FormatMeshNumber, colour bytes, corners, texture id and corner marker as decimal
// integers, flags as "0x" and two lower-case hex digits. Only the vertices and polygons within the
// counts are written; the header value and the mesh flags are not (nothing reads them).
void WriteMeshDump(std::ostream& out, const TMeshData2& mesh);
std::string MeshDumpText(const TMeshData2& mesh);

// Wavefront OBJ in the mesh's own numbering: a comment line with the counts, then per vertex a "v x y z",
// a "vt u v" and a "vn nx ny nz" line, then per polygon one "f" line "f a/a/a b/b/b c/c/c d/d/d" (vertex,
// texture coordinate and normal share the vertex number). A polygon whose corner marker is not
// kCornerMarkerQuad is drawn as the triangle of its first three corners, so its f line has three.
// Corners are written as they are, even when they name no vertex (WriteMeshDump shows the same).
void WriteMeshObj(std::ostream& out, const TMeshData2& mesh);
// Writes the OBJ in place of the file (platform::ReplaceFile); false with a message in error when the
// file cannot be written, and an old file then stays as it was.
bool SaveMeshObj(const std::string& fileName, const TMeshData2& mesh, std::string& error);

// The first drawn polygon corner (four, or three without the quad marker) that names no vertex
// (outside 1..vertex count), for tools that warn about it: true with the polygon and corner
// numbers, false when every corner names a vertex.
bool FindStrayCorner(const TMeshData2& mesh, int& polygon, int& corner);

}  // namespace kv
