// The three small windows of the 3D view without their widgets: the hover information that follows
// the mouse (TForm_Hint), the question after a chain was dragged into a collision (TVerschiebefrage)
// and the question for guide-rail shelves (TForm_FB_Schienenfrage).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "storage/element_ref.h"
#include "ui/model/view/view_input.h"

namespace kv {

// ---- TForm_Hint --------------------------------------------------------------------------------------

class THintFenster {
public:
    // The texts of the element under the mouse: shown 50 pixels right of and below the screen position
    // `pos`; the five element lines, or the two lines of the accessory that polygon `polyNr` draws.
    // Nothing (hidden) for an empty reference, with MM_TEXT off, or for an element without a catalogue
    // article (series 0 or 78). The texts are built again only when reference or polygon changed.
    void Zeigdaten(const TElement& element, TPunkt pos, std::int32_t polyNr);
    void Hide();
    // Every 100 ms: hides the window after 100 ticks without a new Zeigdaten, and forgets its texts.
    void Timer1Timer();
    // Back to its creation state.
    void Reset();

    bool visible = false;
    TPunkt position;  // Left, Top in screen pixels
    std::array<std::string, 5> Label;
    std::int32_t TimerCallCount = 0;
    // Runs after every change the widget must show; none by default.
    std::function<void()> changed;

private:
    void Changed() const {
        if (changed) changed();
    }
    // The key of the texts shown: the reference and the polygon (the reference alone cannot tell an
    // element's polygon from a sub-element's).
    bool hasTexts_ = false;
    TElement element_;
    std::int32_t polygon_ = 0;
};

// The one hover window.
extern THintFenster Form_Hint;

// ---- TVerschiebefrage ---------------------------------------------------------------------------------

struct TVerschiebefrageTexte {
    std::string frage;    // Label1
    std::string lassen;   // Bn_Lassen, modal result 1
    std::string zurueck;  // Bn_Zurechtruecken, modal result 2
};
TVerschiebefrageTexte VerschiebefrageTexte();
inline constexpr std::int32_t kVerschiebungLassen = 1;
inline constexpr std::int32_t kVerschiebungZurueck = 2;

// ---- TForm_FB_Schienenfrage ---------------------------------------------------------------------------

struct TSchienenfrageTexte {
    std::string label1, label2, label3;
    std::string bestellung;       // Button1
    std::string keineBestellung;  // Button2
};
TSchienenfrageTexte SchienenfrageTexte();
// What Edit1 shows when the question opens.
inline constexpr std::string_view kSchienenfrageVorgabe = "2";
// The answer: "Bestellung" takes the typed text (read by TextToInt), "keine Bestellung" answers 0.
std::int32_t SchienenfrageAntwort(bool bestellung, std::string_view edit);

}  // namespace kv
