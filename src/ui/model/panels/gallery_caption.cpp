// The gallery places' text boxes: caption lines broken only where a word ends.
#include "ui/model/panels/gallery_caption.h"

#include <algorithm>

namespace kv {
namespace {

// The line cut into words: each word keeps a ";" or "," that ends it; blanks only separate words.
struct Wort {
    // A view into the caption line, not a copy: it is valid only as long as the characters handed
    // to Woerter.
    std::string_view text;
    bool nachLeerzeichen = false;  // a blank stood before it
};

// Cuts in two passes: the first splits at blanks and after separators, the second joins stray
// separators. "a; b,c" gives "a;", "b," and "c", of which only "b," has a blank before it.
std::vector<Wort> Woerter(std::string_view zeile) {
    std::vector<Wort> woerter;
    std::size_t start = 0;
    bool leer = false;
    for (std::size_t i = 0; i <= zeile.size(); ++i) {
        const bool ende = i == zeile.size();
        // The end of the line is treated as a blank, so the last word is stored without extra code
        // after the loop.
        const char c = ende ? ' ' : zeile[i];
        if (c == ' ') {
            // The test skips empty words, as between two blanks or at a blank right after ";".
            if (i > start) woerter.push_back({zeile.substr(start, i - start), leer});
            leer = true;
            start = i + 1;
        } else if (c == ';' || c == ',') {
            woerter.push_back({zeile.substr(start, i + 1 - start), leer});
            leer = false;
            start = i + 1;
        }
    }
    // A word that is only its separator (";" after a blank) belongs to the word before it.
    std::vector<Wort> out;
    for (const Wort& w : woerter) {
        if (!out.empty() && (w.text == ";" || w.text == ",") && !w.nachLeerzeichen) {
            // The view can simply grow by one character because the separator directly follows the
            // word in the same line: "a;," is cut into "a;" and "," and becomes "a;," again.
            out.back().text = std::string_view(out.back().text.data(), out.back().text.size() + 1);
            continue;
        }
        out.push_back(w);
    }
    return out;
}

}  // namespace

std::vector<std::string> GalerieZeilenUmbruch(std::string_view zeile, std::int32_t breite, std::int32_t pixel,
                                              const TGalerieTextBreite& textBreite) {
    std::vector<std::string> rows;
    std::string row;
    for (const Wort& w : Woerter(zeile)) {
        if (row.empty()) {
            row = w.text;
            continue;
        }
        // The candidate row is measured as a whole, with the blank that would join the words,
        // instead of adding up single widths.
        std::string laenger = row + (w.nachLeerzeichen ? " " : "") + std::string(w.text);
        if (textBreite(laenger, pixel) <= breite) {
            row = std::move(laenger);
        } else {
            rows.push_back(std::move(row));
            // The word that did not fit opens the next row without its blank and without a width
            // check, so an overlong word still gets a row.
            row = w.text;
        }
    }
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

TGalerieSatz GalerieMemoSatz(const std::vector<std::string>& lines, std::int32_t breite, std::int32_t hoehe,
                             const TGalerieTextBreite& textBreite,
                             const std::function<std::int32_t(std::int32_t pixel)>& zeilenHoehe,
                             std::int32_t groesste) {
    TGalerieSatz satz;
    // The clamp keeps the start within 7 to 10, so the loop runs at least once and a size is
    // always set.
    groesste = std::clamp(groesste, kGalerieSchriftKlein, kGalerieSchriftGross);
    for (std::int32_t pixel = groesste; pixel >= kGalerieSchriftKlein; --pixel) {
        satz = {pixel, {}};
        bool passt = true;
        for (const std::string& line : lines)
            for (std::string& row : GalerieZeilenUmbruch(line, breite, pixel, textBreite)) {
                // Breaking cannot shorten a single word, so a row may still be too wide; such a
                // size is rejected whatever its height.
                passt = passt && textBreite(row, pixel) <= breite;
                satz.zeilen.push_back(std::move(row));
            }
        const auto rows = static_cast<std::int32_t>(satz.zeilen.size());
        // With three rows of 11 pixels at size 10 and a box 30 high, 33 is too much; at size 9
        // with rows of 10 the 30 fits and the loop stops. If no size fits, the rows of size 7
        // remain.
        if (passt && rows * zeilenHoehe(pixel) <= hoehe) break;
    }
    return satz;
}

}  // namespace kv
