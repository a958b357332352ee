// The word wrapper of the free text objects.
#include "output/textfeld.h"

namespace kv {

void TextfeldReset(TTextfeld& textfeld) {
    textfeld.Position = 1;
}

bool TextfeldEnde(const TTextfeld& textfeld) {
    return textfeld.Position > static_cast<std::int64_t>(textfeld.Text.size());
}

namespace {

// One wrapping run over the text from a working position p (from 1).
class Umbruch {
public:
    Umbruch(const std::string& text, std::int32_t p) : text_(text), p_(p) {}

    std::int32_t p() const { return p_; }
    void SetP(std::int32_t p) { p_ = p; }
    bool zeilenende = false;

    // Runs of CR and LF are passed over and end the line; so does the end of the text.
    void UmbruecheUeberspringen() {
        if (Hinter()) {
            zeilenende = true;
            return;
        }
        while (!Hinter() && (Zeichen() == '\r' || Zeichen() == '\n')) {
            ++p_;
            zeilenende = true;
        }
    }

    // The next word; a blank that ended the word before is taken as this word's first character and
    // dropped, so two blanks in a row give an empty word.
    std::string Wort() {
        zeilenende = false;
        UmbruecheUeberspringen();
        std::string wort;
        if (zeilenende) return wort;
        do {
            const char c = Zeichen();
            if (c != ' ') wort += c;
            ++p_;
            UmbruecheUeberspringen();
        } while (!zeilenende && Zeichen() != ' ');
        return wort;
    }

private:
    bool Hinter() const { return p_ > static_cast<std::int64_t>(text_.size()); }
    char Zeichen() const { return text_[static_cast<std::size_t>(p_ - 1)]; }

    const std::string& text_;
    std::int32_t p_;
};

}  // namespace

std::string TextfeldNextLine(TTextfeld& textfeld, platform::Canvas& canvas, std::int32_t maxWidth) {
    if (textfeld.Position < 1) textfeld.Position = 1;
    Umbruch umbruch(textfeld.Text, textfeld.Position);
    std::string line;
    bool ueberlauf = false;
    do {
        const std::string kandidat = line + umbruch.Wort() + " ";
        if (canvas.TextWidth(kandidat) > maxWidth) ueberlauf = true;
        if (line.empty() || !ueberlauf) {
            line = kandidat;
            textfeld.Position = umbruch.p();
        } else {
            umbruch.SetP(textfeld.Position);
        }
    } while (!umbruch.zeilenende && !TextfeldEnde(textfeld) && !ueberlauf);
    return line;
}

}  // namespace kv
