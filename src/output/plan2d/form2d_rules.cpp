// The 2D window's rules.
#include "output/plan2d/form2d_rules.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/checked.h"
#include "base/startup_state.h"
#include "base/sys.h"
#include "catalogue/catalogue_text.h"
#include "catalogue_texts.h"
#include "output/export_file.h"
#include "output/plan2d/form2dp.h"
#include "output/plan2d/grundriss.h"
#include "output/plan2d/oberkranz.h"
#include "planning/chains/plan_slots.h"
#include "planning/file/plan_texts.h"
#include "platform/desktop/view_services.h"
#include "storage/length_format.h"
#include "storage/options.h"

namespace kv {
namespace {

// The form's controls at creation, in a client area of 899 x 722; all but the paint box keep their
// distance from the bottom.
constexpr std::array<TForm2DRect, F2C_Anzahl> kForm2DLayout = {{
    {0, 0, 899, 616},     // PaintBox1: follows all four sides
    {8, 640, 78, 16},     // Label1
    {88, 634, 369, 45},   // TrackBar1
    {463, 640, 78, 16},   // Label2
    {545, 634, 26, 26},   // Button_Mess
    {577, 638, 105, 22},  // Bevel2
    {582, 643, 96, 14},   // Label_Mess
    {690, 623, 85, 25},   // Button_Print
    {690, 654, 85, 25},   // Bn_JPG
    {690, 685, 85, 25},   // Bn_Lampen
    {778, 617, 113, 63},  // RGAnsicht
    {8, 685, 57, 30},     // Button_NewText
}};
// Serves both as a button's width and as the step from one slot to the next, so neighbouring text
// buttons touch without a gap.
constexpr std::int32_t kTextButtonBreite = 120;

// The paint box's font at the scale: 85 points at 1 pixel a millimetre.
constexpr double kSchriftJeMassstab = 85.0;
// The cornice view is drawn this far right of the pan offset.
constexpr std::int32_t kKranzVersatz = 2000;
// The pan offset's place below the room's centre when the window opens.
constexpr std::int32_t kOffsetUnterMitte = 1200;

// The hidden message, each byte XOR 0x5A, so that it does not read in the program file.
constexpr std::uint8_t kVerdeckt = 0x5A;
// The array size has to match the number of bytes listed: spare elements would be zero and come
// out of Aufdecken as the key byte itself.
constexpr std::array<std::uint8_t, 13> kEggCaption = {0x0D, 0x3F, 0x36, 0x36, 0x7A, 0x37, 0x3F,
                                                      0x3B, 0x29, 0x2F, 0x28, 0x3F, 0x3E};
constexpr std::array<std::uint8_t, 39> kEggText = {0x1B, 0x36, 0x36, 0x7A, 0x3C, 0x35, 0x2F, 0x28, 0x7A, 0x39,
                                                   0x35, 0x28, 0x34, 0x3F, 0x28, 0x29, 0x7A, 0x3C, 0x35, 0x2F,
                                                   0x34, 0x3E, 0x74, 0x7A, 0x12, 0x3B, 0x2A, 0x2A, 0x23, 0x7A,
                                                   0x2A, 0x36, 0x3B, 0x34, 0x34, 0x33, 0x34, 0x3D, 0x7B};

// XOR with the same key undoes itself, so one pass gives the plain text, and new bytes for the
// tables are made in the same way.
template <std::size_t N>
std::string Aufdecken(const std::array<std::uint8_t, N>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) text += static_cast<char>(b ^ kVerdeckt);
    return text;
}

enum class TEcke { Keine, ObenLinks, UntenRechts, ObenRechts, UntenLinks };

// The comparisons are strict and the first match wins, which only matters in a box so small that
// the corner squares overlap. With e = 10, x = 9 still counts as left and x = 10 does not.
TEcke Ecke(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    const std::int32_t e = kEasterEggEcke;
    if (x < e && y < e) return TEcke::ObenLinks;
    if (x > w - e && y > h - e) return TEcke::UntenRechts;
    if (x > w - e && y < e) return TEcke::ObenRechts;
    if (x < e && y > h - e) return TEcke::UntenLinks;
    return TEcke::Keine;
}

// TAPoint holds floats, but the converted coordinates are whole millimetres or pixels; the
// rounding happens here, in double, before the narrowing.
float RundAlsFloat(double value) {
    return static_cast<float>(CheckedRound(value));
}

}  // namespace

std::string Form2DText(int row) {
    return CodeText(kForm2DTexte, row);
}

// Only the difference from the design size is added. In a client area of 1000 x 800 the paint box
// becomes 899 + 101 = 1000 wide and 616 + 78 = 694 high, and Label1 moves down to 640 + 78 = 718.
// F2C_Anzahl is no control, and at() throws for it.
TForm2DRect Form2DControlRect(TForm2DControl control, std::int32_t clientWidth, std::int32_t clientHeight) {
    TForm2DRect r = kForm2DLayout.at(static_cast<std::size_t>(control));
    if (control == F2C_PaintBox1) {
        r.width = CheckedAdd(r.width, CheckedSub(clientWidth, kForm2DBreite));
        r.height = CheckedAdd(r.height, CheckedSub(clientHeight, kForm2DHoehe));
    } else {
        r.top = CheckedAdd(r.top, CheckedSub(clientHeight, kForm2DHoehe));
    }
    return r;
}

TForm2DRect TextButtonRect(std::int32_t n, std::int32_t clientHeight) {
    // The client width matters only to the paint box, so the design width will do here. Button 1
    // starts at 8 + 57 = 65, button 2 at 185 and button 6 at 665.
    const TForm2DRect neu = Form2DControlRect(F2C_Button_NewText, kForm2DBreite, clientHeight);
    return {neu.left + neu.width + CheckedMul(n - 1, kTextButtonBreite), neu.top, kTextButtonBreite,
            neu.height};
}

float ZoomScale(std::int32_t position) {
    float scale = 1.0f;
    // Position 0, or a negative one, skips the loop and gives 1.0; position 2 gives 1 / 1.5 / 1.5,
    // about 0.444. The result divides in ConvertMouseCoord and MouseMove, so it must not become
    // zero.
    for (std::int32_t i = 0; i < position; ++i) scale = static_cast<float>(scale / 1.5);
    return scale;
}

std::int32_t ZoomFontPoints(float scale) {
    // At the start position 6 the scale is about 0.0878, and 85 x 0.0878 = 7.46 gives 7 points; at
    // position 10 there is still 1 point left.
    return CheckedRound(kSchriftJeMassstab * scale);
}

std::string EasterEggCaption() {
    return Aufdecken(kEggCaption);
}

std::string EasterEggText() {
    return Aufdecken(kEggText);
}

TForm2DRules::TForm2DRules() {
    // Sets slider position and scale together: the initial itsScale of 1.0 belongs to position 0,
    // not to the initial track_.
    TrackBar1Change(kZoomStart);
}

// The conversions, the corner clicks and Paint all measure from this size, so it has to be updated
// after a resize and before any of them runs.
void TForm2DRules::SetPaintBoxSize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
}

// track_ and itsScale must change together, since EasterEggClick tests the position while drawing
// and conversions use the scale. The position is not clamped here.
void TForm2DRules::TrackBar1Change(std::int32_t position) {
    track_ = position;
    itsScale = ZoomScale(position);
}

void TForm2DRules::FormShow() {
    mouseRightDown = false;
    const TRaum& raum = Kojen.Koje[Kojen.Aktuell].Raum;
    // A room 4000 wide and 3000 deep gives the offset (2000, 2700).
    paintboxOffset = {raum.WIDTH / 2, CheckedAdd(raum.DEPTH / 2, kOffsetUnterMitte)};
    MessModus = MM_Aus;
}

// The pan offset is the plan point in the middle of the box. In a box 800 wide, with offset 2000
// and slider position 1, x = 500 lies 100 pixels right of the middle, which is 150 mm, so the plan
// x is 2150. ConvertToMouseCoord reverses this, apart from rounding.
TAPoint TForm2DRules::ConvertMouseCoord(std::int32_t x, std::int32_t y) const {
    const double z = itsScale;
    return {RundAlsFloat(paintboxOffset.x + (x - width_ / 2.0) / z),
            RundAlsFloat(paintboxOffset.y + (y - height_ / 2.0) / z)};
}

TAPoint TForm2DRules::ConvertToMouseCoord(std::int32_t px, std::int32_t py) const {
    const double z = itsScale;
    return {RundAlsFloat(double(px - paintboxOffset.x) * z + width_ / 2.0),
            RundAlsFloat(double(py - paintboxOffset.y) * z + height_ / 2.0)};
}

void TForm2DRules::Paint(platform::Canvas& canvas) {
    canvas.SetBrushColor(platform::kWhite);
    canvas.Rectangle({0, 0}, {width_, height_});
    platform::CanvasFont font = canvas.Font();
    font.face = "Arial";
    font.points = ZoomFontPoints(itsScale);
    font.pixels = 0;
    // The font has to be on the canvas before a plan is drawn, because Form2DPInit derives the
    // turned font from the canvas's current one.
    canvas.SetFont(font);
    if (!PlannerStarted) return;
    TForm2DP context;
    if (FloorView()) {
        DrawGrundriss(context, canvas, {paintboxOffset, itsScale, width_, height_}, true,
                      {MessModus, MessPunkt1, MessPunkt2});
    } else {
        const TIntPoint2D origin{CheckedAdd(paintboxOffset.x, kKranzVersatz), paintboxOffset.y};
        DrawOberkranz(context, canvas, {origin, itsScale, width_, height_}, {true, false, 0});
    }
}

// MM_Aus leaves the label alone, so the last measured length can still be read after measuring
// ends.
void TForm2DRules::SetMessModus(TMessModus mode) {
    MessModus = mode;
    if (mode == MM_Klick1) LabelMess = "0 " + std::string(UnitSuffix(Option.METRICS));
    if (mode == MM_Mess) LabelMess = "P 2";
}

void TForm2DRules::PaintBox1Click(std::int32_t x, std::int32_t y) {
    if (MessModus == MM_Klick1) {
        MessPunkt1 = ConvertMouseCoord(x, y);
        SetMessModus(MM_Mess);
        // Both ends start at the same point, so the measuring line has no length until the first
        // MouseMove; a point left from an earlier measurement would otherwise be drawn.
        MessPunkt2 = MessPunkt1;
    } else if (MessModus == MM_Mess) {
        SetMessModus(MM_Aus);
    }
}

bool TForm2DRules::EasterEggClick(std::int32_t x, std::int32_t y) {
    // The sequence counts only at slider position 0; a click at another zoom discards the
    // progress.
    if (track_ != 0) {
        EasterEgg = 0;
        return false;
    }
    constexpr std::array<TEcke, 4> kFolge = {TEcke::ObenLinks, TEcke::UntenRechts, TEcke::ObenRechts,
                                             TEcke::UntenLinks};
    const TEcke ecke = Ecke(x, y, width_, height_);
    if (ecke == TEcke::Keine) return false;
    // EasterEgg is the index of the corner expected next. The fourth correct click takes it from 3
    // to 4 % 4 = 0, which both reports completion and readies a new round. Clicks outside the
    // corners returned above and leave the progress as it is.
    if (ecke == kFolge.at(static_cast<std::size_t>(EasterEgg))) {
        EasterEgg = (EasterEgg + 1) % 4;
        return EasterEgg == 0;
    }
    // Out of turn: only the bottom left corner keeps the progress.
    if (ecke != TEcke::UntenLinks) EasterEgg = 0;
    return false;
}

// Records the point from which MouseMove measures the drag. Without this press in the paint box, a
// held right button does not pan.
void TForm2DRules::RightDown(std::int32_t x, std::int32_t y) {
    oldMouse = {x, y};
    mouseRightDown = true;
}

bool TForm2DRules::MouseMove(std::int32_t x, std::int32_t y, bool rightHeld, TIntPoint2D screen) {
    // Moving the pointer below may deliver another move before SetPosition returns; the flag keeps
    // that nested call from panning a second time.
    if (mouseMoveReEntered) return false;
    bool paint = false;
    if (rightHeld && mouseRightDown) {
        // Press point minus pointer: dragging right makes dx negative and lowers the offset, so
        // the plan moves along with the pointer.
        const std::int32_t dx = oldMouse.x - x;
        const std::int32_t dy = oldMouse.y - y;
        // A move reported at the press point, as after the pointer was put back there, has nothing
        // to pan and ends the call.
        if (std::abs(dx) + std::abs(dy) == 0) return false;
        const double z = itsScale;
        // Pixels become millimetres through the scale and are then halved, so the plan moves half
        // as far as the pointer. At slider position 6 a drag of 10 pixels shifts the offset by 10
        // / 0.0878 / 2, rounded to 57 mm.
        paintboxOffset.x = CheckedAdd(paintboxOffset.x, CheckedRound(dx / z / 2));
        paintboxOffset.y = CheckedAdd(paintboxOffset.y, CheckedRound(dy / z / 2));
        mouseMoveReEntered = true;
        const bool zurueck = platform::GetCursor().SetPosition(CheckedAdd(screen.x, oldMouse.x),
                                                               CheckedAdd(screen.y, oldMouse.y));
        mouseMoveReEntered = false;
        // Where the pointer stays where it went, the next move counts from here.
        if (!zurueck) oldMouse = {x, y};
        paint = true;
    }
    if (MessModus == MM_Mess) {
        MessPunkt2 = ConvertMouseCoord(x, y);
        TVector v1, v2, d;
        Point2DToVector(MessPunkt1, v1);
        Point2DToVector(MessPunkt2, v2);
        VectorSub(v2, v1, d);
        // Measuring runs along one axis only: the larger difference stays and the other becomes
        // zero. The plan's Y is held in d.z. Differences of 300 and 120 measure 300; when both are
        // equal, Y wins.
        if (std::fabs(d.x) > std::fabs(d.z))
            d.z = 0.0f;
        else
            d.x = 0.0f;
        // The second point is moved onto the chosen axis, so the painted line agrees with the
        // length in the label.
        MessPunkt2 = {static_cast<float>(MessPunkt1.X + CheckedRound(d.x)),
                      static_cast<float>(MessPunkt1.Y + CheckedRound(d.z))};
        LabelMess = FormatLength(CheckedRound(VectorLength(d)), true);
        paint = true;
    }
    return paint;
}

// An empty text is what marks an object as free. The objects are numbered from 1, which leaves 0
// to mean none.
std::int32_t TForm2DRules::FreeTextObject() {
    for (std::int32_t n = 1; n <= kTextObjekte; ++n)
        if (TextObjekt[n].Text.empty()) return n;
    return 0;
}

bool TForm2DRules::TextButtonVisible(std::int32_t n) const {
    return FloorView() && !TextObjekt[n].Text.empty();
}

std::string TForm2DRules::TextButtonCaption(std::int32_t n) {
    // A button shows one line: the breaks become blanks.
    std::string caption;
    for (const char c : TextObjekt[n].Text) {
        // Breaks are stored as CR LF and the CR already gives the blank, so "A", CR, LF, "B"
        // becomes "A B" with a single blank.
        if (c == '\n') continue;
        caption += c == '\r' ? ' ' : c;
    }
    return caption;
}

std::optional<TIntPoint2D> TForm2DRules::TextDialogPlace(std::int32_t n, TIntPoint2D window) const {
    const TTextfeld& objekt = TextObjekt[n];
    if (objekt.Text.empty()) return std::nullopt;
    const TAPoint p = ConvertToMouseCoord(objekt.X, objekt.Y);
    // The converted point is counted from the window's outer corner. TextDialogClosed subtracts
    // the same corner, so both have to be given the same window position for the dialog to reopen
    // where it was.
    return TIntPoint2D{CheckedAdd(window.x, CheckedRound(p.X)), CheckedAdd(window.y, CheckedRound(p.Y))};
}

void TForm2DRules::TextDialogClosed(std::int32_t n, const std::string& memo, TForm2DRect dialog,
                                    TIntPoint2D window) {
    TTextfeld& objekt = TextObjekt[n];
    // Must be read before the text is replaced, or an object emptied just now could not be told
    // from one that was never used.
    const bool warBenutzt = !objekt.Text.empty();
    objekt.Text = MemoZuTextObjekt(memo);
    // A deleted object keeps its place for nothing but the record; a new one takes the dialog's.
    if (warBenutzt && objekt.Text.empty()) return;
    const std::int32_t a = CheckedSub(dialog.left, window.x);
    const std::int32_t b = CheckedSub(dialog.top, window.y);
    const TAPoint p = ConvertMouseCoord(a, b);
    objekt.X = CheckedRound(p.X);
    objekt.Y = CheckedRound(p.Y);
    // Only the lower edge is used, to turn the dialog's height into millimetres: 200 pixels at
    // slider position 1 give about 300 mm. The width is fixed at 1000 mm instead.
    const TAPoint q = ConvertMouseCoord(CheckedAdd(dialog.width, a), CheckedAdd(dialog.height, b));
    objekt.Width = 1000;
    objekt.Height = CheckedSub(CheckedRound(q.Y), objekt.Y);
}

std::string TextObjektZuMemo(const std::string& text) {
    std::string memo;
    for (const char c : text)
        if (c != '\r') memo += c;
    return memo;
}

std::string MemoZuTextObjekt(const std::string& memo) {
    std::string text;
    for (const char c : memo) {
        // Existing CRs are dropped and one is written before each LF, so LF and CR LF both end up
        // as a single CR LF and repeated saving does not double them.
        if (c == '\r') continue;
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

std::string PlanBildFilter() {
    return Form2DText(F2T_BildTyp) + " (*.jpg)|*.jpg";
}

std::string PlanBildVorschlag(bool kranz) {
    return MakeExportFilename(Sys, kranz ? "_2.jpg" : "_1.jpg", Option.CODE1);
}

std::string PlanBildZiel(const std::string& chosen, const std::string& folder) {
    return ExportTarget(chosen, folder, ".jpg");
}

std::optional<std::string> PlanBildName(bool kranz) {
    return AskExportFile(PlanBildFilter(), PlanBildVorschlag(kranz), ".jpg");
}

}  // namespace kv
