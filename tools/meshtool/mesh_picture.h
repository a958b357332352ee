// A picture of a mesh for people to look at: a fixed isometric-like view drawn with QPainter.
#pragma once

#include <QImage>
#include <string>

#include "mesh/core/mesh_data.h"

namespace meshtool {

// The picture's width and height in pixels.
inline constexpr int kPictureSize = 512;

// Draws the mesh on white, seen from above the +x/+z side, fitted to the picture: polygons far to
// near (painter's algorithm by mean depth), each flat-shaded by its face normal (both sides lit), in a
// colour of its texture id (grey for no texture) tinted by its colour bytes, with darker edges. Glass
// polygons are translucent. Polygons with a corner that names no vertex are left out.
QImage DrawMeshPicture(const kv::TMeshData2& mesh, int size = kPictureSize);

// Draws and writes a PNG in place of the file (platform::ReplaceFile); false with a message in error
// when it cannot be written.
bool SaveMeshPicture(const std::string& fileName, const kv::TMeshData2& mesh, std::string& error);

}  // namespace meshtool
