// The drawing context of the 2D plans and its primitives.
#include "output/plan2d/form2dp.h"

#include <string>

#include "base/angle.h"
#include "base/checked.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "output/textfeld.h"
#include "planning/file/plan_texts.h"
#include "storage/options.h"

namespace kv {
namespace {

// Coordinates stay floats through the whole mapping and are rounded only here, when they go to the
// canvas.
platform::CanvasPoint Gerundet(const TAPoint& p) {
    return {CheckedRound(p.X), CheckedRound(p.Y)};
}

// Catches a context that Form2DPInit never set up. Form2DPDone does not clear the pointer, so the
// canvas has to outlive any use of the context.
platform::Canvas& Leinwand(const TForm2DP& c) {
    if (!c.Canvas) throw ERangeError("Form2DP: no canvas");
    return *c.Canvas;
}

// A copy of the mesh in canvas units: placed by the pose (and the second pose when given), moved by
// -Origin, scaled, moved by the half size.
TMesh2D Abgebildet(const TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose, const T3DObject* pose2) {
    // Works on a copy, so the caller's mesh stays in plan millimetres. The order matters: the
    // origin is subtracted before scaling and the half size added after it, which gives the same
    // mapping as Form2DPMapX and Form2DPMapY.
    TMesh2D m = mesh;
    Mesh2DPlace(m, pose);
    if (pose2) Mesh2DPlace(m, *pose2);
    Mesh2DTransform(m, -static_cast<float>(c.Origin.x), -static_cast<float>(c.Origin.y), 0.0f);
    Mesh2DScale(m, c.Scale);
    Mesh2DTransform(m, static_cast<float>(c.Width / 2), static_cast<float>(c.Height / 2), 0.0f);
    return m;
}

// Every used text slot of the mapped mesh in slot order, from the anchor that `anker` gives for its point,
// its width and its height in the selected font.
template <typename Anker>
void TexteSchreiben(const TForm2DP& c, const TMesh2D& m, Anker&& anker) {
    platform::Canvas& canvas = Leinwand(c);
    for (const TText& text : m.Texts) {
        if (text.Text.empty()) continue;
        // The sizes come from the canvas's current font, so callers select the turned or
        // horizontal font first. The mapping moves only a text's point; its size depends on the
        // font alone.
        const TAPoint p = anker(text.Pos, static_cast<float>(canvas.TextWidth(text.Text)),
                                static_cast<float>(canvas.TextHeight(text.Text)));
        canvas.TextOut(CheckedRound(p.X), CheckedRound(p.Y), text.Text);
    }
}

}  // namespace

std::string KundenLabel(int row) {
    return CodeText(kKundenLabels, row);
}

// The canvas must already carry the font for this drawing, since the turned copy is taken from it
// here. Passing clear as false keeps what is already on the canvas.
void Form2DPInit(TForm2DP& c, platform::Canvas& canvas, TIntPoint2D origin, float scale, std::int32_t width,
                 std::int32_t height, bool clear) {
    c.Canvas = &canvas;
    canvas.SetBrushColor(kPlanHintergrund);
    if (clear) canvas.FillClipRect();
    c.Origin = origin;
    c.Scale = scale;
    c.Width = width;
    c.Height = height;
    c.OldFont.reset();
    c.TurnedFont = canvas.Font();
    c.TurnedFont.turned = true;
    c.FontTurned = false;
}

// Clearing OldFont makes a second call harmless. If the turned font was never selected, the canvas
// font is not touched.
void Form2DPDone(TForm2DP& c) {
    if (c.OldFont) Leinwand(c).SetFont(*c.OldFont);
    c.OldFont.reset();
    c.FontTurned = false;
}

void Form2DPSelectTurnedFont(TForm2DP& c, bool turned) {
    // Without this return, selecting the turned font twice would store it as OldFont, and the
    // horizontal font would be lost.
    if (c.FontTurned == turned) return;
    platform::Canvas& canvas = Leinwand(c);
    if (turned) {
        // Each switch saves the font it replaces, so a change made to the canvas font in the
        // meantime is kept for the next switch back.
        c.OldFont = canvas.Font();
        canvas.SetFont(c.TurnedFont);
    } else {
        c.TurnedFont = canvas.Font();
        canvas.SetFont(c.OldFont.value_or(platform::CanvasFont{}));
    }
    c.FontTurned = turned;
}

float Form2DPMapX(const TForm2DP& c, float x) {
    // With Origin.x 2000, scale 0.5 and width 800, x = 2300 maps to 300 x 0.5 + 400 = 550. The
    // halving is an integer division, so a width of 899 adds 449.
    return (x - static_cast<float>(c.Origin.x)) * c.Scale + static_cast<float>(c.Width / 2);
}

float Form2DPMapY(const TForm2DP& c, float y) {
    return (y - static_cast<float>(c.Origin.y)) * c.Scale + static_cast<float>(c.Height / 2);
}

void Form2DPDrawMesh(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose, const T3DObject& pose2) {
    platform::Canvas& canvas = Leinwand(c);
    const TMesh2D m = Abgebildet(c, mesh, pose, &pose2);
    TIntPoint2D ecken[4];
    // Quads and arcs are numbered from 1. The quad number is passed as a byte, so QuadCount must
    // not exceed 255.
    for (long n = 1; n <= m.QuadCount; ++n) {
        Mesh2DQuadPoints(m, ecken, static_cast<std::uint8_t>(n));
        const platform::CanvasPoint punkte[4] = {{ecken[0].x, ecken[0].y},
                                                 {ecken[1].x, ecken[1].y},
                                                 {ecken[2].x, ecken[2].y},
                                                 {ecken[3].x, ecken[3].y}};
        canvas.Polygon(punkte);
    }
    for (long n = 1; n <= m.ArcCount; ++n) {
        const TArc2D& arc = m.Arcs[n];
        canvas.Arc(Gerundet(arc.Arc[1]), Gerundet(arc.Arc[2]), Gerundet(arc.Arc[3]), Gerundet(arc.Arc[4]));
        canvas.MoveTo(Gerundet(arc.Line[1]));
        canvas.LineTo(Gerundet(arc.Line[2]));
    }
}

// Brush and pen keep the colour afterwards, so whatever is drawn next has to set its own.
void Form2DPDrawElementSymbol(TForm2DP& c, bool marked, const TMesh2D& mesh, const T3DObject& pose,
                              const T3DObject& pose2) {
    platform::Canvas& canvas = Leinwand(c);
    const platform::Rgb farbe = marked ? platform::kRed : platform::kBlack;
    canvas.SetBrushColor(farbe);
    canvas.SetPenColor(farbe);
    Form2DPDrawMesh(c, mesh, pose, pose2);
}

void Form2DPDrawTexts(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose, const T3DObject& pose2,
                      float extra) {
    // Only the first pose's heading decides; a rotation in pose2 moves the texts but does not turn
    // them. A heading of 0 with extra 90 gives turned text.
    const bool turned = FoldAngle180(pose.gier + extra) >= 15.0f;
    Form2DPSelectTurnedFont(c, turned);
    // Either way the text's box is centred on its point.
    TexteSchreiben(c, Abgebildet(c, mesh, pose, &pose2), [turned](const TAPoint& p, float w, float h) {
        // A turned text runs upward from its anchor, so its box is h wide and w high and the
        // anchor goes to the lower left. For a text 60 by 12 at (100, 100) that is (94, 130); a
        // horizontal one starts at (70, 94).
        return turned ? TAPoint{p.X - h / 2.0f, p.Y + w / 2.0f} : TAPoint{p.X - w / 2.0f, p.Y - h / 2.0f};
    });
}

void Form2DPDrawTextsRight(TForm2DP& c, const TMesh2D& mesh, const T3DObject& pose) {
    Form2DPSelectTurnedFont(c, false);
    // Only the one pose applies here. A text 60 by 12 at (100, 100) starts at (40, 94) and so ends
    // at x = 100.
    TexteSchreiben(c, Abgebildet(c, mesh, pose, nullptr), [](const TAPoint& p, float w, float h) {
        return TAPoint{p.X - w, p.Y - h / 2.0f};
    });
}

void Form2DPDrawLabelTexts(TForm2DP& c, const TMesh2D& mesh) {
    Leinwand(c).SetBrushColor(platform::kWhite);
    Form2DPDrawTextsRight(c, mesh, T3DObject{});
}

void Form2DPDrawItem(TForm2DP& c, const TMesh2D& mesh, bool turned, const T3DObject& pose) {
    platform::Canvas& canvas = Leinwand(c);
    canvas.SetBrushColor(platform::kBlack);
    Form2DPDrawMesh(c, mesh, pose, T3DObject{});
    // The brush must change between the two steps: black fills the shapes, while the texts stand
    // on white. It stays white afterwards.
    canvas.SetBrushColor(platform::kWhite);
    Form2DPDrawTexts(c, mesh, pose, T3DObject{}, turned ? 90.0f : 0.0f);
}

void Form2DPTextOut(TForm2DP& c, std::string_view text, std::int32_t x, std::int32_t y, bool turned) {
    // The selected font remains on the canvas until another call switches it or Form2DPDone
    // restores the old one.
    Form2DPSelectTurnedFont(c, turned);
    Leinwand(c).TextOut(CheckedRound(Form2DPMapX(c, static_cast<float>(x))),
                        CheckedRound(Form2DPMapY(c, static_cast<float>(y))), text);
}

void Form2DPDrawKommission(TForm2DP& c, T3DObject& cursor) {
    const auto zeile = [&](int label, const std::string& wert) {
        if (wert.empty()) return;
        const std::int32_t x = CheckedRound(cursor.Coord.x);
        const std::int32_t y = CheckedRound(cursor.Coord.z);
        Form2DPTextOut(c, KundenLabel(label) + ":", x, y, false);
        // Values start 1400 mm right of their labels, so they line up in a column whatever the
        // label's length.
        Form2DPTextOut(c, wert, CheckedAdd(x, 1400), y, false);
        cursor.Coord.z += 200.0f;
    };
    zeile(0, Option.CODE1);
    for (int i = 1; i <= 6; ++i) zeile(i, Komission.Text[i]);
}

void Form2DPDrawTextObjects(TForm2DP& c) {
    platform::Canvas& canvas = Leinwand(c);
    Form2DPSelectTurnedFont(c, false);
    // Measured once, after the horizontal font is selected, and used as the line spacing for all
    // objects.
    const std::int32_t zeilenhoehe = canvas.TextHeight("#");
    for (TTextfeld& objekt : TextObjekt) {
        const std::int32_t links = CheckedRound(Form2DPMapX(c, static_cast<float>(objekt.X)));
        std::int32_t oben = CheckedRound(Form2DPMapY(c, static_cast<float>(objekt.Y)));
        // The right edge is mapped like the left one, so the wrapping width is in canvas units:
        // 1000 mm at scale 0.5 leaves 500 units for a line.
        const std::int32_t rechts =
            CheckedRound(Form2DPMapX(c, static_cast<float>(CheckedAdd(objekt.X, objekt.Width))));
        TextfeldReset(objekt);
        // The loop runs to the end of the text and does not look at the object's Height, so long
        // texts continue below it.
        while (!TextfeldEnde(objekt)) {
            canvas.TextOut(links, oben, TextfeldNextLine(objekt, canvas, CheckedSub(rechts, links)));
            oben = CheckedAdd(oben, zeilenhoehe);
        }
    }
}

}  // namespace kv
