// The drawing context of the 2D plans and its primitives: the mapping from plan millimetres to canvas
// units, the turned copy of the canvas font, and the drawing of symbols, texts, the customer block and
// the free text objects through the platform canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/vector.h"
#include "elements/core/mesh2d.h"
#include "platform/drawing/canvas.h"

namespace kv {

// The context: set up by Form2DPInit, released by Form2DPDone; its fields mean something only between.
struct TForm2DP {
    TIntPoint2D Origin;       // plan mm: the plan point at the canvas centre, or at its top left corner
    float Scale = 1.0f;       // canvas units per millimetre
    std::int32_t Width = 0;   // canvas units; 0 and 0 put Origin at the top left corner (printing)
    std::int32_t Height = 0;  //
    platform::Canvas* Canvas = nullptr;           // not owned
    std::optional<platform::CanvasFont> OldFont;  // the font the turned one displaced; none until then
    platform::CanvasFont TurnedFont;              // the canvas font turned by 90 degrees, text upward
    bool FontTurned = false;                      // TurnedFont is the canvas's font
};

// The paint box colour of the 2D window, which every drawing starts from.
inline constexpr platform::Rgb kPlanHintergrund = platform::kWhite;

// Clears the canvas unless told not to (brush white, solid, the clipping rectangle filled), takes origin,
// scale and size, and makes the turned copy of the canvas's current font.
void Form2DPInit(TForm2DP& c, platform::Canvas& canvas, TIntPoint2D origin, float scale, std::int32_t width,
                 std::int32_t height, bool clear = true);
// Selects the displaced font again when the turned one was ever selected.
void Form2DPDone(TForm2DP& c);
// Selects the turned font (true) or the canvas font (false); nothing when it is selected already.
void Form2DPSelectTurnedFont(TForm2DP& c, bool turned);

// The plan point on the canvas, before rounding: (p - Origin) x Scale + (Width div 2, Height div 2).
float Form2DPMapX(const TForm2DP& c, float x);
float Form2DPMapY(const TForm2DP& c, float y);

// Fills the quads and draws the arcs (with their leaf lines) of the mesh, placed by the pose and then
// the second pose, in the current brush and pen; texts are not drawn.
void Form2DPDrawMesh(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose, const T3DObject& pose2);
// Brush and pen red when marked, else black; then Form2DPDrawMesh.
void Form2DPDrawElementSymbol(TForm2DP& c, bool marked, const TMesh2D& mesh, const T3DObject& pose,
                              const T3DObject& pose2);
// The mesh's texts centred on their points: turned when the pose's heading plus `extra`, folded into
// 0..180, is 15 degrees or more.
void Form2DPDrawTexts(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose, const T3DObject& pose2,
                      float extra);
// The mesh's texts horizontal, each ending at its point and centred on it vertically.
void Form2DPDrawTextsRight(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose);
// Brush white, then the texts right-aligned at the zero pose.
void Form2DPDrawLabelTexts(TForm2DP& c, const TMesh2D& mesh);
// A dimension item: its shapes with the brush black, then its texts on white (extra angle 90 when
// turned), all placed by the pose.
void Form2DPDrawItem(TForm2DP& c, const TMesh2D& mesh, bool turned, const T3DObject& pose);
// One text anchored at the plan point: a horizontal one hangs right and down from it, a turned one runs
// upward from it.
void Form2DPTextOut(TForm2DP& c, std::string_view text, std::int32_t x, std::int32_t y, bool turned);
// The dealer's customer number and commission lines 1..6 as label and value rows from the cursor, 200 mm
// apart; empty values take no row. The cursor ends below the last row.
void Form2DPDrawKommission(TForm2DP& c, T3DObject& cursor);
// The six free text objects, word-wrapped to their width, from their mapped top left corners.
void Form2DPDrawTextObjects(TForm2DP& c);

// The label of a customer block row in the language of the options: 0 the dealer's customer number,
// 1..6 the commission lines.
std::string KundenLabel(int row);

}  // namespace kv
