// The 2D window's rules without its widgets: the layout, the zoom, the conversions between paint box and
// plan, panning, the measuring states, the free text objects' buttons and dialog, the hidden message,
// painting, and the names of the pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "elements/core/mesh2d.h"
#include "platform/drawing/canvas.h"
#include "storage/database.h"

namespace kv {

// Text number `row` of the 2D window's table in the language of the options.
std::string Form2DText(int row);
enum TForm2DText : int {
    F2T_Caption = 0,
    F2T_Ansicht = 1,
    F2T_Grundriss = 2,
    F2T_Kranz = 3,
    F2T_Vergroessern = 4,
    F2T_Verkleinern = 5,
    F2T_Ausdrucken = 6,
    F2T_Lampen = 7,
    F2T_BildTyp = 8,
};

// ---- Layout ------------------------------------------------------------------------------------------

// A control's place in the client area: left, top, width, height.
struct TForm2DRect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TForm2DRect&, const TForm2DRect&) = default;
};

// The controls of the form.
enum TForm2DControl : int {
    F2C_PaintBox1,
    F2C_Label1,
    F2C_TrackBar1,
    F2C_Label2,
    F2C_Button_Mess,
    F2C_Bevel2,
    F2C_Label_Mess,
    F2C_Button_Print,
    F2C_Bn_JPG,
    F2C_Bn_Lampen,
    F2C_RGAnsicht,
    F2C_Button_NewText,
    F2C_Anzahl
};

// The client area the form was made for, and the least outer size of the window.
inline constexpr std::int32_t kForm2DBreite = 899;
inline constexpr std::int32_t kForm2DHoehe = 722;
inline constexpr std::int32_t kForm2DMinBreite = 915;
inline constexpr std::int32_t kForm2DMinHoehe = 760;

// Where a control stands in a client area of the size: the paint box follows all four sides, every other
// control keeps its distance from the bottom left corner.
TForm2DRect Form2DControlRect(TForm2DControl control, std::int32_t clientWidth, std::int32_t clientHeight);
// Text button n (1..6): 120 wide, in slot n of the row right of Button_NewText, of its top and height.
TForm2DRect TextButtonRect(std::int32_t n, std::int32_t clientHeight);

// ---- Zoom --------------------------------------------------------------------------------------------

inline constexpr std::int32_t kZoomMin = 0;
inline constexpr std::int32_t kZoomMax = 10;
inline constexpr std::int32_t kZoomStart = 6;

// 1.0 divided `position` times by 1.5, each quotient kept as a float: paint box pixels per millimetre.
float ZoomScale(std::int32_t position);
// The paint box font's size in points at the scale: Round(85 x scale).
std::int32_t ZoomFontPoints(float scale);

// ---- The window --------------------------------------------------------------------------------------

// The sequence of corner clicks that shows the hidden message.
inline constexpr std::int32_t kEasterEggEcke = 10;
// The hidden message, read from its scrambled store.
std::string EasterEggCaption();
std::string EasterEggText();

class TForm2DRules {
public:
    // FormCreate: no pan, the slider at its start position.
    TForm2DRules();

    // ---- Paint box, zoom, view ----
    void SetPaintBoxSize(std::int32_t width, std::int32_t height);
    std::int32_t PaintBoxWidth() const { return width_; }
    std::int32_t PaintBoxHeight() const { return height_; }
    // TrackBar1Change: the scale of the slider position; the pan offset stays.
    void TrackBar1Change(std::int32_t position);
    std::int32_t TrackPosition() const { return track_; }
    float itsScale = 1.0f;
    // RGAnsicht: 0 the floor plan, 1 the cornice plan.
    std::int32_t Ansicht = 0;
    bool FloorView() const { return Ansicht != 1; }

    // FormShow, at every showing: the pan offset at the room's centre, 1200 mm lower, whatever the plan
    // draws around the room (a row cut off above a large room is reached by panning); measuring off
    // without touching the label; the right button released.
    void FormShow();

    // Paint box point to plan point, and back (the cornice view's shift ignored).
    TAPoint ConvertMouseCoord(std::int32_t x, std::int32_t y) const;
    TAPoint ConvertToMouseCoord(std::int32_t px, std::int32_t py) const;

    // Draws the view: the box white with its frame, the font of the zoom, then (once start-up has
    // finished) the floor plan with the header and the measuring line, or the cornice plan with the
    // customer block, 2000 mm further right.
    void Paint(platform::Canvas& canvas);

    // ---- Measuring ----
    // The state, and the label: "0 " and the unit for MM_Klick1, "P 2" for MM_Mess, unchanged for MM_Aus.
    void SetMessModus(TMessModus mode);
    TMessModus MessModus = MM_Aus;
    TAPoint MessPunkt1, MessPunkt2;
    std::string LabelMess;
    // PaintBox1Click at the pointer's last paint box position: the first point, or the end of measuring.
    void PaintBox1Click(std::int32_t x, std::int32_t y);

    // ---- Mouse ----
    // A left press: the hidden message's sequence; true when it is complete and the message is due.
    bool EasterEggClick(std::int32_t x, std::int32_t y);
    std::int32_t EasterEgg = 0;
    void RightDown(std::int32_t x, std::int32_t y);
    void RightUp() { mouseRightDown = false; }
    // A move over the paint box, whose top left corner stands at `screen` on the screen: the pan while
    // the right button is held (the pointer put back to the press point, or where the platform refuses,
    // the next move measured from this one), then the measuring to the pointer. True when the picture
    // changed and is to be painted.
    bool MouseMove(std::int32_t x, std::int32_t y, bool rightHeld, TIntPoint2D screen);
    TIntPoint2D oldMouse;
    TIntPoint2D paintboxOffset;
    bool mouseRightDown = false;
    bool mouseMoveReEntered = false;

    // ---- Text objects ----
    // Button_NewTextClick: the first free object, 0 when all six are in use.
    static std::int32_t FreeTextObject();
    // Text button n: shown in the floor plan view while object n is in use, captioned with its text.
    bool TextButtonVisible(std::int32_t n) const;
    static std::string TextButtonCaption(std::int32_t n);
    // EditTextObject, before the dialog: its outer top left corner on the screen, or nothing for a
    // dialog centred on the screen (a new object). `window` is the window's outer top left corner.
    std::optional<TIntPoint2D> TextDialogPlace(std::int32_t n, TIntPoint2D window) const;
    // EditTextObject, after the dialog however it was closed: the memo's text (lines broken by LF or
    // CR LF), the dialog's outer place and size. An object emptied here is freed and keeps its place.
    void TextDialogClosed(std::int32_t n, const std::string& memo, TForm2DRect dialog, TIntPoint2D window);

private:
    std::int32_t width_ = kForm2DBreite;
    std::int32_t height_ = 616;
    std::int32_t track_ = kZoomStart;
};

// The memo's text from an object's text (CR LF to LF), and back.
std::string TextObjektZuMemo(const std::string& text);
std::string MemoZuTextObjekt(const std::string& memo);

// ---- Pictures ----------------------------------------------------------------------------------------

// The save dialog's filter: the picture type name of the language + " (*.jpg)|*.jpg".
std::string PlanBildFilter();
// The proposed name: MakeExportFilename of the dealer's customer number with "_1.jpg" (floor plan) or
// "_2.jpg" (cornice plan).
std::string PlanBildVorschlag(bool kranz);
// The chosen name as the file to write: ".jpg" appended unless the name holds ".jpg" (case-sensitive);
// a relative name lies in the folder.
std::string PlanBildZiel(const std::string& chosen, const std::string& folder);
// Bn_JPGClick up to the export: the save dialog in the export folder (created, the current folder left
// as it is). The file to write, or nothing when the dialog was cancelled.
std::optional<std::string> PlanBildName(bool kranz);

}  // namespace kv
