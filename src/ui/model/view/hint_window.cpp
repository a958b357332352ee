// The hover information and the two small questions of the 3D view.
#include "ui/model/view/hint_window.h"

#include "base/text/text_helpers.h"
#include "elements/core/element_ref_ops.h"
#include "elements/core/morvel_element.h"
#include "storage/options.h"
#include "ui/model/view/view_texts.h"

namespace kv {

// Holds the state of the hover window and supplies the texts of two questions. Zeigdaten fills and
// places the window, Timer1Timer lets it expire, and both report through the changed callback, so
// a widget only has to read the public fields.
THintFenster Form_Hint;

namespace {

// Without a catalogue article there is nothing to tell (the planner's walls).
bool OhneArtikel(TModellReihe series) {
    const int s = static_cast<int>(series);
    return s == 0 || s == 78;
}

}  // namespace

void THintFenster::Zeigdaten(const TElement& element, TPunkt pos, std::int32_t polyNr) {
    TMorvelElement* e = Option.MM_TEXT ? GetElementObjectOrNull(element) : nullptr;
    if (e == nullptr || OhneArtikel(e->Modellreihe)) {
        Hide();
        return;
    }
    // Each call for a showable element restarts the expiry count, even when the texts are kept.
    TimerCallCount = 0;
    position = {pos.x + 50, pos.y + 50};
    visible = true;
    // Hide leaves this key in place, so returning to the same element and polygon reuses the old
    // texts until the timer expires or Reset runs.
    if (!(hasTexts_ && element_ == element && polygon_ == polyNr)) {
        hasTexts_ = true;
        element_ = element;
        polygon_ = polyNr;
        const std::int32_t zub = polyNr >= 1 ? e->GetZubEntry(polyNr) : 0;
        if (zub > 0)
            Label = {e->HintstringZub1(zub), e->HintstringZub2(zub), "", "", ""};
        else
            Label = {e->Hintstring1(), e->Hintstring2(), e->Hintstring3(), e->Hintstring4(),
                     e->Hintstring5()};
    }
    Changed();
}

void THintFenster::Hide() {
    if (!visible) return;
    visible = false;
    Changed();
}

void THintFenster::Timer1Timer() {
    // Counting from 0, the first 100 ticks only raise the count and the 101st hides the window.
    if (TimerCallCount >= 100) {
        hasTexts_ = false;
        Hide();
        return;
    }
    ++TimerCallCount;
}

void THintFenster::Reset() {
    // The assignment below would also clear the callback and cut off the widget, so it is carried
    // over.
    const std::function<void()> keep = changed;
    *this = THintFenster{};
    changed = keep;
}

TVerschiebefrageTexte VerschiebefrageTexte() {
    return {AnsichtText(TAnsichtText::VerschiebefrageFrage), AnsichtText(TAnsichtText::VerschiebefrageLassen),
            AnsichtText(TAnsichtText::VerschiebefrageZurueck)};
}

TSchienenfrageTexte SchienenfrageTexte() {
    return {AnsichtText(TAnsichtText::SchienenfrageLabel1), AnsichtText(TAnsichtText::SchienenfrageLabel2),
            AnsichtText(TAnsichtText::SchienenfrageLabel3),
            AnsichtText(TAnsichtText::SchienenfrageBestellung),
            AnsichtText(TAnsichtText::SchienenfrageKeineBestellung)};
}

std::int32_t SchienenfrageAntwort(bool bestellung, std::string_view edit) {
    // Without an order the typed text is ignored: "2" in the field still gives 0.
    return TextToInt(bestellung ? edit : std::string_view("0"));
}

}  // namespace kv
