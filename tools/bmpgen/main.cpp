// bmpgen: writes the sample pictures (24-bit bitmaps) named in a readable list into a folder.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/little_endian.h"
#include "platform/files/replace_file.h"

namespace {

namespace fs = std::filesystem;

// The process exit codes. kUsage stands for a wrong number of arguments, kFailed for the first
// error in reading, parsing, painting or writing, at which the run stops.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The texture loader halves only sides above 2048 and converts at most 512 x 512 pixels.
constexpr int kMaxSide = 2048;
// 262144 pixels. The area is bound separately from the sides, so 2048x128 just fits while 2048x132
// is refused although both of its sides are allowed.
constexpr int kMaxPixels = 512 * 512;

// Returns the exit code so that main can end with it directly. The text is kept by hand: a kind,
// option or default size changed in Kinds() has to be changed here too.
int Usage() {
    std::cerr
        << "usage: bmpgen LIST OUTDIR\n"
           "\n"
           "LIST: one picture per line, \"PATH KIND PARAMS... [key=value ...]\"; \"#\" starts a comment;\n"
           "texts with blanks in quotes. PATH uses \"\\\" separators and ends in \".bmp\"; it is written\n"
           "under OUTDIR with \"/\". Every picture is an uncompressed 24-bit bitmap whose sides are\n"
           "multiples of 4, the same bytes for the same line (seeded by the path). Kinds:\n"
           "  solid R G B            plain colour with a slight noise\n"
           "  wood R G B             wood grain (128x128); grain=across turns it crosswise\n"
           "  stone [R G B]          speckled stone\n"
           "  glass R G B            light, streaky glass\n"
           "  mirror [R G B]         silvery mirror with light bands\n"
           "  keyed R G B            a shape on black (the transparent key colour);\n"
           "                         shape=disc|grid|bars|frame|hook|triangle|corner\n"
           "  coloredalpha R G B     a light cone: colour and alpha packed in 6-bit fields\n"
           "  label TEXT             white block letters on black\n"
           "  logo TEXT R G B        a series logo: letters in the colour on red (its key colour)\n"
           "  picture TEXT R G B     a miniature: light frame, furniture silhouette, text;\n"
           "                         shape=wardrobe|sliding|chest|nightstand|bed|shelf|panel|set|\n"
           "                         accessory|box, doors=N, drawers=N\n"
           "Options for every kind: size=WxH (default 64x64; sides 4..2048, multiples of 4, at most\n"
           "512x512 pixels in all).\n";
    return kUsage;
}

// ---- Pictures -----------------------------------------------------------------------------------------

struct Rgb {
    // The zero defaults matter: a new Image is black, and PaintLabel draws its letters straight
    // onto that black.
    std::uint8_t r = 0, g = 0, b = 0;
};

// A picture, row 0 at the top.
class Image {
public:
    // The product is taken in int, which holds because ParseLine lets no picture pass kMaxPixels.
    // The vector value-initialises its elements, so the picture starts black.
    Image(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height)) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Unchecked access for loops that stay within Width() and Height(). Code whose coordinates may
    // lie outside the picture goes through Put, Fill or Outline, which clip.
    Rgb& At(int x, int y) { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    const Rgb& At(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    void Put(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) At(x, y) = c;
    }
    // Both loops are cut to the picture first, so a rectangle may lie partly or wholly outside it.
    // Crossed corners (x1 < x0 or y1 < y0) paint nothing, which small pictures rely on when a
    // computed inner area vanishes.
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {  // inclusive corners
        for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) At(x, y) = c;
    }
    // Draws point by point through Put, so each side is clipped on its own: a side outside the
    // picture is dropped and not moved to the edge. The corners are written twice with the same
    // colour.
    void Outline(int x0, int y0, int x1, int y1, Rgb c) {
        for (int x = x0; x <= x1; ++x) {
            Put(x, y0, c);
            Put(x, y1, c);
        }
        for (int y = y0; y <= y1; ++y) {
            Put(x0, y, c);
            Put(x1, y, c);
        }
    }

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Rounds before it clamps, and clamps before it narrows to a byte, so a value past the range
// sticks at the limit and does not wrap: 268.8 becomes 269, then 255, where a bare cast of 269
// would give 13.
std::uint8_t Clamp(double v, int lo = 0) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), lo, 255));
}

// Every kind but the keyed one keeps pure black and magenta out: the loader makes them transparent
// when a picture is requested colour-keyed, and the same picture may be.
Rgb Opaque(double r, double g, double b) {
    // A lower bound of 1 is enough for both key colours: black needs three zeros and magenta a
    // green of zero. A base of 0 0 0 therefore comes out as 1 1 1.
    return {Clamp(r, 1), Clamp(g, 1), Clamp(b, 1)};
}

// Factors above 1 brighten until a channel reaches 255. The channels are capped one by one, so a
// strong factor on a bright colour shifts its hue a little towards white.
Rgb Scaled(Rgb c, double f) {
    return Opaque(c.r * f, c.g * f, c.b * f);
}

// t = 0 gives a and t = 1 gives b, apart from zero channels, which Opaque lifts to 1.
Rgb Mix(Rgb a, Rgb b, double t) {
    return Opaque(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
}

// ---- Deterministic noise --------------------------------------------------------------------------------

std::uint64_t Fnv1a(std::string_view s) {
    // The FNV-1a hash with its standard 64-bit start value and prime; overflow of the unsigned
    // product is part of the method. The cast to an unsigned byte keeps characters from 0x80 up
    // from being sign-extended where char is signed, so that a path gives the same seed on every
    // platform.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return h;
}

// Own generator instead of the standard distributions, whose results may differ between library
// implementations. The pictures depend on the order of the draws: one draw more, or two swapped,
// changes every later value of that picture.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The shift leaves 53 bits, as many as a double holds exactly, and the factor is 2 to the
    // power -53. The largest result is therefore just below 1 and is not rounded up to it.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double Signed() { return Unit() * 2.0 - 1.0; }                           // [-1, 1)

private:
    std::uint64_t state_;
};

// Smooth value noise in [-1, 1] on a lattice of cellsX x cellsY cells that wraps around, so that
// the pictures tile without seams when a surface repeats them.
class TileNoise {
public:
    // Takes cellsX * cellsY draws from the shared generator, so the order in which a painter
    // declares its noises is part of the picture. Both counts must be at least 1, as Cell divides
    // by them.
    TileNoise(Random& random, int cellsX, int cellsY) : cx_(cellsX), cy_(cellsY) {
        values_.resize(static_cast<std::size_t>(cx_ * cy_));
        for (double& v : values_) v = random.Signed();
    }
    // u, v in picture units: 0..1 spans the picture once.
    double At(double u, double v) const {
        // Finds the lattice cell around the point and blends its four corners, first along x on
        // the upper and lower edge, then along y between the two. With 4 cells, u = 0.875 gives fx
        // = 3.5: halfway between column 3 and column 4, which Cell wraps to column 0.
        const double fx = u * cx_, fy = v * cy_;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const double tx = Smooth(fx - x0), ty = Smooth(fy - y0);
        const double a = Cell(x0, y0), b = Cell(x0 + 1, y0), c = Cell(x0, y0 + 1), d = Cell(x0 + 1, y0 + 1);
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

private:
    // Maps 0 to 0 and 1 to 1 with slope zero at both ends, so that neighbouring cells meet without
    // a visible crease. 0.25 becomes 0.15625.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Cell(int x, int y) const {
        // The remainder of a negative number is negative or zero in C++, hence the second step:
        // with 4 cells, -1 gives -1, then 3, then 3, and 4 gives 0, then 4, then 0.
        x = ((x % cx_) + cx_) % cx_;
        y = ((y % cy_) + cy_) % cy_;
        return values_[static_cast<std::size_t>(y * cx_ + x)];
    }
    int cx_, cy_;
    std::vector<double> values_;
};

// ---- The 5x7 font ------------------------------------------------------------------------------------

struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;  // five bits each, the leftmost column in bit 4
};

// Holds upper-case letters only; FontText brings a text into this set before it is drawn or
// measured. The entries may stand in any order, as GlyphOf searches them one by one.
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

const Glyph& GlyphOf(char c) {
    for (const Glyph& g : kFont)
        if (g.c == c) return g;
    // Stands in for a character the font lacks. The recursion ends because the font has an entry
    // for '?', which must therefore stay in the table.
    return GlyphOf('?');
}

// The text in the font's characters: letters in upper case, umlauts without their dots.
std::string FontText(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // ASCII passes through, with only a..z changed. Characters the font lacks, such as '=',
        // stay in the text here and become question marks in GlyphOf when they are drawn.
        if (c < 0x80) {
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            continue;
        }
        // In UTF-8 the umlauts and the sharp s are 0xC3 and one more byte, which ++i consumes
        // here.
        if (c == 0xC3 && i + 1 < utf8.size()) {
            const auto d = static_cast<unsigned char>(utf8[++i]);
            // Setting bit 0x20 maps a capital's second byte to that of the small letter, so one
            // case serves both: 0x84 becomes 0xA4 and 0x9C becomes 0xBC. The continue inside the
            // switch goes on with the next character of the text.
            switch (d | 0x20) {  // the lower-case form
                case 0xA4:
                    out += 'A';
                    continue;  // ä
                case 0xB6:
                    out += 'O';
                    continue;  // ö
                case 0xBC:
                    out += 'U';
                    continue;  // ü
                default:
                    break;
            }
            out += d == 0x9F ? 'S' : '?';  // ß
            continue;
        }
        while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
        // One question mark for a whole character, since the loop before it skips the continuation
        // bytes (10xxxxxx): the three bytes E2 82 AC give a single '?'. The result thus has one
        // byte per drawn character, on which TextWidth and the shortening in PaintPicture rely.
        out += '?';
    }
    return out;
}

// Draws the text with its top left corner at (x, y), each font pixel as scale x scale pixels.
void DrawText(Image& img, std::string_view text, int x, int y, int scale, Rgb colour) {
    // Only set font pixels are painted, so the background shows through between them. Text that
    // runs over an edge is cut there by Fill, and x may be negative.
    for (const char c : text) {
        const Glyph& g = GlyphOf(c);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g.rows[static_cast<std::size_t>(row)] & (0x10 >> col))
                    img.Fill(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                             y + row * scale + scale - 1, colour);
        // Five columns of the letter and one of gap.
        x += 6 * scale;
    }
}

// The last letter has no gap after it, hence the -1: three letters at scale 2 take (18 - 1) * 2 =
// 34 pixels. The text must have passed through FontText, as bytes are counted.
int TextWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}

// ---- List lines ------------------------------------------------------------------------------------------

struct Line {
    // Kept for messages of the painting pass, which runs after the whole list has been read.
    int number = 0;
    std::string path;  // as written, with "\" separators
    std::string kind;
    std::vector<std::string> params;             // positional parameters
    std::map<std::string, std::string> options;  // key=value
    // Replaced by ParseLine with the default size of the kind or with the size option.
    int width = 64, height = 64;
};

// Splits a line into words; quoted words may hold blanks, \" and \\. False on an open quote.
bool SplitWords(std::string_view text, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        // "#" starts a comment only where a word would begin; inside a word, as in a#b, it is an
        // ordinary character. A blank or comment-only line ends here with no words and is no
        // error.
        if (i >= text.size() || text[i] == '#') return true;
        std::string word;
        bool quoted = false;
        // A word ends at a blank outside quotes, and quotes may open and close in the middle of
        // it, so that key="a b" is the single word key=a b. Outside quotes a backslash is plain,
        // which lets paths be written without doubling it.
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
            if (text[i] != '"') {
                word += text[i++];
                continue;
            }
            quoted = true;
            ++i;
            while (i < text.size() && text[i] != '"') {
                // Within quotes a backslash escapes only a quote or another backslash. Before
                // other characters it stays in the text, so "a\b" keeps its backslash while "a\\b"
                // yields one.
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
                    ++i;
                word += text[i++];
            }
            if (i >= text.size()) {
                error = "a quote is not closed";
                return false;
            }
            ++i;
        }
        if (!quoted && word.empty()) return true;
        // Quoted words are kept even when empty: "" is a valid, empty text for a label, logo or
        // picture.
        words.push_back(word);
    }
}

std::optional<int> ParseInt(std::string_view s, int lo, int hi) {
    // Nine digits at most reach 999999999, which fits an int, so the sum below cannot overflow.
    // Signs and blanks are refused as non-digits, and leading zeros are accepted.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// Kind name, the numbers of positional parameters it takes (least, most), its default size.
struct KindDef {
    // ParseLine checks a line against this entry. A parameter count must equal minParams or
    // maxParams, not lie between them, and an option outside the set is an error.
    std::string_view name;
    int minParams, maxParams;
    int width, height;
    std::set<std::string_view> options;
};

// The single table of what a line may say. Paint picks the painter by the same names, so a new
// kind needs an entry here and a branch there, and a kind that starts with a text must also be
// named in both tests for text kinds in ParseLine.
const std::vector<KindDef>& Kinds() {
    static const std::vector<KindDef> kinds = {
        {"solid", 3, 3, 64, 64, {"size"}},
        {"wood", 3, 3, 128, 128, {"size", "grain"}},
        {"stone", 0, 3, 64, 64, {"size"}},
        {"glass", 3, 3, 64, 64, {"size"}},
        {"mirror", 0, 3, 64, 64, {"size"}},
        {"keyed", 3, 3, 64, 64, {"size", "shape"}},
        {"coloredalpha", 3, 3, 64, 64, {"size"}},
        {"label", 1, 1, 64, 64, {"size"}},
        {"logo", 4, 4, 128, 24, {"size"}},
        {"picture", 4, 4, 64, 64, {"size", "shape", "doors", "drawers"}},
    };
    return kinds;
}

bool ValidPath(std::string_view path, std::string& error) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The extension is compared in lower case, so .BMP passes too. A path shorter than four
    // characters is taken whole and fails the comparison.
    std::string tail(path.substr(path.size() >= 4 ? path.size() - 4 : 0));
    std::transform(tail.begin(), tail.end(), tail.begin(), lower);
    if (tail != ".bmp") {
        error = "the path must end in .bmp: " + std::string(path);
        return false;
    }
    // Forward slashes are refused because "\" is the one separator the component check knows; Run
    // turns it into "/" only when writing. A colon would allow a drive letter.
    if (path.find('/') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        error = "the path must use \"\\\" separators and be relative: " + std::string(path);
        return false;
    }
    std::size_t start = 0;
    // Walks the components between separators. For a\b.bmp the parts are "a" (start 0, end 1) and
    // "b.bmp" (start 2, end 7); start then becomes 8 and ends the loop. A leading or doubled
    // separator gives an empty part, and ".." is refused because it could lead out of the output
    // folder.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            error = "the path has an empty, \".\" or \"..\" component: " + std::string(path);
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Checks everything that can be judged without painting and fills the line. The painters count on
// this: they read parameters and numbers without testing them again. The values of shape and grain
// are left to the painters, which know the names they accept.
bool ParseLine(const std::vector<std::string>& words, Line& line, std::string& error) {
    if (words.size() < 2) {
        error = "expected PATH KIND PARAMS...";
        return false;
    }
    line.path = words[0];
    line.kind = words[1];
    if (!ValidPath(line.path, error)) return false;
    const auto kind =
        std::find_if(Kinds().begin(), Kinds().end(), [&](const KindDef& k) { return k.name == line.kind; });
    if (kind == Kinds().end()) {
        error = "unknown kind " + line.kind;
        return false;
    }
    for (std::size_t i = 2; i < words.size(); ++i) {
        // A word with "=" is an option, save for the text of a text kind, which is its first word
        // after the kind. Options of such a kind must follow the text: in "label size=32x32" the
        // option would itself be the text. An option given twice keeps the later value.
        const std::size_t eq = words[i].find('=');
        // The text of a label or picture may hold "=", so it is always positional.
        const bool textParam =
            (line.kind == "label" || line.kind == "picture" || line.kind == "logo") && line.params.empty();
        if (eq == std::string::npos || textParam) {
            line.params.push_back(words[i]);
            continue;
        }
        const std::string key = words[i].substr(0, eq);
        if (!kind->options.contains(key)) {
            error = "kind " + line.kind + " takes no option " + key;
            return false;
        }
        line.options[key] = words[i].substr(eq + 1);
    }
    const int n = static_cast<int>(line.params.size());
    // Stone and mirror take no colour or a full one: three parameters pass, one or two do not.
    if (n != kind->minParams && n != kind->maxParams) {
        error = "kind " + line.kind + " takes " + std::to_string(kind->minParams) +
                (kind->minParams != kind->maxParams ? " or " + std::to_string(kind->maxParams) : "") +
                " parameters";
        return false;
    }
    // Colours are the last three parameters of every kind that has them.
    const std::size_t colourFrom =
        (line.kind == "label" || line.kind == "picture" || line.kind == "logo") ? 1 : 0;
    // A label has its text alone, so for it the loop has nothing to check.
    for (std::size_t i = colourFrom; i < line.params.size(); ++i)
        if (!ParseInt(line.params[i], 0, 255)) {
            error = "a colour value must be 0..255: " + line.params[i];
            return false;
        }
    line.width = kind->width;
    line.height = kind->height;
    if (const auto size = line.options.find("size"); size != line.options.end()) {
        const std::size_t x = size->second.find('x');
        // Without an "x" the width takes in the whole value and the height stays empty, so "64" is
        // refused like "64x". The lower bound of 4 also keeps the quarter sides in PaintKeyed
        // above zero.
        const auto w = ParseInt(size->second.substr(0, x), 4, kMaxSide);
        const auto h =
            x == std::string::npos ? std::nullopt : ParseInt(size->second.substr(x + 1), 4, kMaxSide);
        if (!w || !h || *w % 4 != 0 || *h % 4 != 0) {
            error = "size must be WxH with sides 4.." + std::to_string(kMaxSide) + " and multiples of 4";
            return false;
        }
        // The sides are already at most 2048 here, so the product is at most 4194304 and fits an
        // int.
        if (*w * *h > kMaxPixels) {
            error = "a picture may hold at most " + std::to_string(kMaxPixels) + " pixels";
            return false;
        }
        line.width = *w;
        line.height = *h;
    }
    // Checked here so that std::stoi in PaintPicture gets only plain numbers and cannot throw.
    for (const char* key : {"doors", "drawers"})
        if (const auto v = line.options.find(key); v != line.options.end() && !ParseInt(v->second, 0, 8)) {
            error = std::string(key) + " must be 0..8";
            return false;
        }
    return true;
}

// The fallback serves the kinds whose colour may be left out. The optionals are dereferenced
// without a test because ParseLine has already found each colour value within 0..255.
Rgb ColourParams(const Line& line, std::size_t from, Rgb fallback) {
    if (line.params.size() < from + 3) return fallback;
    return {static_cast<std::uint8_t>(*ParseInt(line.params[from], 0, 255)),
            static_cast<std::uint8_t>(*ParseInt(line.params[from + 1], 0, 255)),
            static_cast<std::uint8_t>(*ParseInt(line.params[from + 2], 0, 255))};
}

std::string Option(const Line& line, const std::string& key, const std::string& fallback) {
    const auto it = line.options.find(key);
    return it == line.options.end() ? fallback : it->second;
}

// ---- The kinds
// ---------------------------------------------------------------------------------------------

void PaintSolid(Image& img, Random& rnd, Rgb base) {
    // The lattice takes its 16 values from the generator before the first pixel draws from it.
    const TileNoise coarse(rnd, 4, 4);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // One offset for all three channels, at most 6.5 either way, so that the noise changes
            // the brightness and hardly the hue.
            const double n =
                4.0 * coarse.At(double(x) / img.Width(), double(y) / img.Height()) + 2.5 * rnd.Signed();
            img.At(x, y) = Opaque(base.r + n, base.g + n, base.b + n);
        }
}

// Growth rings along the picture's height; across turns the grain by a quarter.
void PaintWood(Image& img, Random& rnd, Rgb base, bool across) {
    const TileNoise warp(rnd, 3, 2), fibre(rnd, 48, 3), knots(rnd, 6, 4);
    // A whole number from 5 to 8. It has to be whole, as the ring phase then grows by full turns
    // across the picture and the grain meets itself at the opposite edge when tiled.
    const double rings = 5 + static_cast<int>(rnd.Unit() * 4);
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = double(x) / w, v = double(y) / h;
            // The swap turns the grain and its noises together. It comes after the division by the
            // sides, so it holds for pictures that are not square as well.
            if (across) std::swap(u, v);
            // The phase in turns. The coarse noise bends the rings by up to 0.9 of a ring and the
            // finer one adds small waves; without them the grain would be straight stripes.
            const double t = u * rings + 0.9 * warp.At(u, v) + 0.25 * knots.At(u, v);
            const double ring = 0.5 + 0.5 * std::cos(t * 2 * std::numbers::pi);
            // The cube narrows the light crest of each ring, leaving broad darker bands between.
            // The fibre noise, with 48 cells one way and 3 the other, gives fine streaks along the
            // grain.
            const double f = 0.86 + 0.10 * std::pow(ring, 3) + 0.05 * fibre.At(u, v) + 0.015 * rnd.Signed();
            // Puts a thin dark line on the very crest: noise aside, the factor climbs to about
            // 0.951 at ring = 0.97, then drops to about 0.894 (0.951 * 0.94).
            const double dark = ring > 0.97 ? 0.94 : 1.0;
            img.At(x, y) = Scaled(base, f * dark);
        }
}

void PaintStone(Image& img, Random& rnd, Rgb base) {
    const TileNoise large(rnd, 3, 3), small(rnd, 12, 12);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const double u = double(x) / img.Width(), v = double(y) / img.Height();
            double f = 1.0 + 0.06 * large.At(u, v) + 0.05 * small.At(u, v) + 0.04 * rnd.Signed();
            // Drawn for each pixel, speckled or not, which keeps the number of draws the same
            // everywhere. About 3% of the pixels become dark specks and 1.5% light ones.
            const double speck = rnd.Unit();
            if (speck < 0.03)
                f *= 0.72;
            else if (speck > 0.985)
                f *= 1.18;
            img.At(x, y) = Scaled(base, f);
        }
}

void PaintGlass(Image& img, Random& rnd, Rgb base) {
    // More than half of the way to near-white, so that strong colours look like tinted glass too:
    // a red of 50 becomes 50 + 200 * 0.55 = 160.
    const Rgb light = Mix(base, Rgb{250, 252, 252}, 0.55);
    const TileNoise wobble(rnd, 4, 4);
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            // Streaks along the diagonal, two per side so that the picture tiles.
            const double s = std::sin(((u + v) * 2 + 0.15 * wobble.At(u, v)) * 2 * std::numbers::pi);
            // The last term adds a sharp glint on the crest of each streak, over the soft swing of
            // the sine.
            const double f = 1.0 + 0.05 * s + 0.01 * rnd.Signed() + (s > 0.93 ? 0.05 : 0.0);
            img.At(x, y) = Scaled(light, f);
        }
}

void PaintMirror(Image& img, Random& rnd, Rgb base) {
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            // One diagonal band per side. The sixth power makes it narrow: where the sine is 0 the
            // band has only 0.5^6, about 0.016, of its full strength.
            const double band = std::pow(0.5 + 0.5 * std::sin((u * 1.0 + v * 1.0) * 2 * std::numbers::pi), 6);
            const double f = 0.9 + 0.08 * (1 - v) + 0.12 * band + 0.006 * rnd.Signed();
            img.At(x, y) = Scaled(base, f);
        }
}

// A shape in the colour on black; black is the key colour of colour-keyed textures.
bool PaintKeyed(Image& img, Random& rnd, Rgb colour, const std::string& shape, std::string& error) {
    const int w = img.Width(), h = img.Height();
    // Lights the shape from the upper left: the factor falls from about 1.10 there to about 0.75
    // at the lower right. Scaled keeps each channel at 1 or more, so a pixel of the shape cannot
    // take the key colour, even for a black colour parameter.
    const auto shade = [&](int x, int y) {
        const double f = 0.85 + 0.25 * (1.0 - double(y) / h) + 0.02 * rnd.Signed();
        img.At(x, y) = Scaled(colour, f - 0.1 * double(x) / w);
    };
    // The stroke width the shapes are built from: 4 pixels for a 64x64 picture, and at least 1
    // where the division gives 0.
    const int bar = std::max(1, std::min(w, h) / 16);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool in = false;
            // The name is tested per pixel, so an unknown one returns at the first pixel, before
            // anything is painted. The disc is an ellipse in a picture that is not square; 0.8 is
            // the squared radius, which reaches about 89% of the way to each side.
            if (shape == "disc") {
                const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
                in = dx * dx / (w * w / 4.0) + dy * dy / (h * h / 4.0) <= 0.8;
            } else if (shape == "grid") {
                in = x % (w / 4) < bar || y % (h / 4) < bar;
            } else if (shape == "bars") {
                in = y % (h / 4) < bar * 2;
            } else if (shape == "frame") {
                in = x < 2 * bar || y < 2 * bar || x >= w - 2 * bar || y >= h - 2 * bar;
            } else if (shape == "hook") {
                // Two hooks side by side below a common rail. At 64x64 the rail takes rows 8 to
                // 15, and in each half of 32 columns the stem takes columns 12 to 19 down to row
                // 47.
                const bool rail = y >= h / 8 && y < h / 8 + 2 * bar;
                const bool stem =
                    x % (w / 2) >= w / 4 - bar && x % (w / 2) < w / 4 + bar && y >= h / 8 && y < h * 3 / 4;
                // The foot of the hook, pointing right from the stem: at 64x64, rows 40 to 47 and
                // columns 12 to 31 of each half.
                const bool tip = y >= h * 3 / 4 - 2 * bar && y < h * 3 / 4 && x % (w / 2) >= w / 4 - bar &&
                                 x % (w / 2) < w / 4 + 4 * bar;
                in = rail || stem || tip;
            } else if (shape == "triangle") {  // pointing up, full width at the bottom
                // Half the width of the row, measured at pixel centres. At 64x64 row 1 has 0.75,
                // which takes in the two middle pixels, and row 63 has 31.75, which takes in all
                // 64.
                const double half = (y + 0.5) / h * w / 2.0;
                in = std::abs(x + 0.5 - w / 2.0) <= half;
            } else if (shape == "corner") {  // the lower left half of the square
                in = x * h <= y * w;
            } else {
                error = "unknown shape " + shape + " (disc, grid, bars, frame, hook, triangle, corner)";
                return false;
            }
            if (in)
                shade(x, y);
            else
                img.At(x, y) = Rgb{0, 0, 0};
        }
    return true;
}

// The loader reads red + 256 green + 65536 blue as four 6-bit fields: red, green, blue, alpha.
void PaintColoredAlpha(Image& img, Rgb colour) {
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double across = std::abs((x + 0.5) / w - 0.5) * 2;  // 0 in the middle, 1 at the sides
            const double down = (y + 0.5) / h;                        // 0 at the lamp
            // Strongest at the top middle, at most 0.8, and fading to nothing at the sides and the
            // bottom. The square keeps the cone broad in the middle before it falls off.
            const double alpha = std::clamp((1 - down) * 0.8 * (1 - across * across), 0.0, 1.0);
            const std::uint32_t r6 = colour.r >> 2, g6 = colour.g >> 2, b6 = colour.b >> 2;
            const auto a6 = static_cast<std::uint32_t>(std::lround(alpha * 63));
            // The fields cross byte borders, so the bytes written are not the colour itself. White
            // with a6 = 50 gives 0x3FFFF | 50 << 18 = 0xCBFFFF, stored as red 0xFF, green 0xFF,
            // blue 0xCB.
            const std::uint32_t v = r6 | g6 << 6 | b6 << 12 | a6 << 18;
            img.At(x, y) = Rgb{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8 & 0xFF),
                               static_cast<std::uint8_t>(v >> 16 & 0xFF)};
        }
}

// White block letters, as large as fit, centred on black.
void PaintLabel(Image& img, const std::string& text) {
    const std::string t = FontText(text);
    // The largest whole scale that leaves a margin of 8 pixels in all each way. "ABC" at 64x64
    // gives min(56 / 17, 56 / 7) = 3. The inner max avoids a division by zero for an empty text;
    // the outer one keeps a text that is too long at scale 1, where its ends are cut off.
    const int scale =
        std::max(1, std::min((img.Width() - 8) / std::max(1, TextWidth(t, 1)), (img.Height() - 8) / 7));
    DrawText(img, t, (img.Width() - TextWidth(t, scale)) / 2, (img.Height() - 7 * scale) / 2, scale,
             Rgb{255, 255, 255});
}

// A series logo: the text in block letters of the colour, as large as fit, left-aligned on red, which
// the series box draws transparent.
void PaintLogo(Image& img, const Line& line) {
    const Rgb key{255, 0, 0};
    // Must come before the text, which paints only its own pixels.
    img.Fill(0, 0, img.Width() - 1, img.Height() - 1, key);
    const std::string t = FontText(line.params[0]);
    // As in PaintLabel with half the margin. "ABC" at the default 128x24 gives min(124 / 17, 20 /
    // 7) = 2, so here the height decides. A text that is too long loses its end on the right, as
    // it starts at column 2.
    const int scale =
        std::max(1, std::min((img.Width() - 4) / std::max(1, TextWidth(t, 1)), (img.Height() - 4) / 7));
    DrawText(img, t, 2, (img.Height() - 7 * scale) / 2, scale, ColourParams(line, 1, Rgb{32, 48, 96}));
}

// A miniature: a light frame, a furniture silhouette in the colour and the text underneath.
bool PaintPicture(Image& img, const Line& line, std::string& error) {
    const int w = img.Width(), h = img.Height();
    const Rgb paper{246, 246, 242}, frame{208, 210, 214}, ink{60, 62, 66};
    const Rgb body = ColourParams(line, 1, Rgb{200, 200, 200});
    const Rgb edge = Scaled(body, 0.55), light = Scaled(body, 1.12);
    img.Fill(0, 0, w - 1, h - 1, paper);
    img.Outline(0, 0, w - 1, h - 1, frame);
    img.Outline(1, 1, w - 2, h - 2, frame);

    const std::string text = FontText(line.params[0]);
    // Room for seven rows of letters and some space above them; an empty text leaves it to the
    // furniture.
    const int textRows = text.empty() ? 0 : 10;
    // The drawing area above the text.
    const int ax0 = w / 8, ax1 = w - 1 - w / 8, ay0 = h / 8, ay1 = h - 1 - h / 16 - textRows;
    const int aw = ax1 - ax0, ah = ay1 - ay0;
    const std::string shape = Option(line, "shape", "box");
    // std::stoi may be used unchecked: the defaults are numbers, and ParseLine has refused values
    // outside 0..8.
    const int doors = std::stoi(Option(line, "doors", "2"));
    const int drawers = std::stoi(Option(line, "drawers", "3"));
    // A body with a highlight under its top edge. The outline comes last so that it stays whole
    // when a thin block leaves no room for the highlight.
    const auto block = [&](int x0, int y0, int x1, int y1) {
        img.Fill(x0, y0, x1, y1, body);
        img.Fill(x0 + 1, y0 + 1, x1 - 1, y0 + 1, light);
        img.Outline(x0, y0, x1, y1, edge);
    };
    // Fill includes both corners, so a handle is len + 1 pixels long.
    const auto handle = [&](int x, int y, int len, bool vertical) {
        img.Fill(x, y, vertical ? x : x + len, vertical ? y + len : y, ink);
    };
    if (shape == "wardrobe" || shape == "sliding") {
        // doors=0 draws as one door, which also keeps the division below from failing.
        const int n = std::max(1, doors);
        // Sliding-door wardrobes are wide; swing-door ones grow with their doors.
        const int x1 = shape == "sliding" ? ax1 : ax0 + std::min(aw, std::max(aw * n / 4, aw / 3));
        block(ax0, ay0, x1, ay1);
        // Rounded down, so the last door takes up the remaining pixels.
        const int dw = std::max(1, (x1 - ax0) / n);
        for (int d = 1; d < n; ++d) img.Fill(ax0 + d * dw, ay0 + 1, ax0 + d * dw, ay1 - 1, edge);
        for (int d = 0; d < n; ++d) {
            // Swing doors have their handles in pairs at the common edge: even doors on the right,
            // odd ones on the left. With two doors at 64x64 (dw = 11) the edge is at column 19 and
            // the handles are at 16 and 21. Sliding doors all have theirs on the left.
            const int hx = shape == "sliding" ? ax0 + d * dw + 2 : ax0 + d * dw + (d % 2 ? 2 : dw - 3);
            handle(hx, ay0 + ah / 3, ah / 6, true);
        }
        if (shape == "sliding") img.Fill(ax0, ay0 + 2, x1, ay0 + 2, edge);  // the running rail
    } else if (shape == "chest" || shape == "nightstand") {
        const int n = std::max(1, drawers);
        const int top = shape == "chest" ? ay0 + ah / 3 : ay0 + ah / 2;
        const int x1 = shape == "chest" ? ax1 : ax0 + aw / 2;
        // Ends two rows above the floor line to leave those rows to the feet.
        block(ax0, top, x1, ay1 - 2);
        img.Fill(ax0 + 1, ay1 - 1, ax0 + 2, ay1, edge);  // feet
        img.Fill(x1 - 2, ay1 - 1, x1 - 1, ay1, edge);
        // At least 2, so that each drawer has a row of its own for its handle when many drawers
        // share a low chest.
        const int dh = std::max(2, (ay1 - 2 - top) / n);
        for (int d = 0; d < n; ++d) {
            if (d > 0) img.Fill(ax0 + 1, top + d * dh, x1 - 1, top + d * dh, edge);
            handle((ax0 + x1) / 2 - 2, top + d * dh + dh / 2, 4, false);
        }
    } else if (shape == "bed") {
        const int head = ay0 + ah / 4, mattress = ay0 + ah * 3 / 5;
        // The parts overlap and the later ones win: the frame covers the lower ends of both
        // boards, and the mattress is then laid between the boards, ending one row above the
        // frame.
        block(ax0, head, ax0 + aw / 10, ay1);              // head board
        block(ax1 - aw / 12, mattress, ax1, ay1);          // foot board
        block(ax0, mattress + ah / 8, ax1, ay1 - ah / 8);  // frame
        img.Fill(ax0 + aw / 10 + 1, mattress, ax1 - aw / 12 - 1, mattress + ah / 8 - 1, Rgb{236, 236, 240});
        img.Outline(ax0 + aw / 10 + 1, mattress, ax1 - aw / 12 - 1, mattress + ah / 8 - 1, frame);
    } else if (shape == "shelf") {
        block(ax0, ay0, ax0 + aw * 2 / 3, ay1);
        // The darker back goes in first and the three boards are drawn over it, each two rows
        // thick.
        img.Fill(ax0 + 2, ay0 + 2, ax0 + aw * 2 / 3 - 2, ay1 - 2, Scaled(body, 0.8));
        for (int s = 1; s < 4; ++s)
            img.Fill(ax0 + 2, ay0 + s * ah / 4, ax0 + aw * 2 / 3 - 2, ay0 + s * ah / 4 + 1, body);
    } else if (shape == "panel") {
        block(ax0 + aw / 4, ay0, ax1 - aw / 4, ay1);
        handle(ax1 - aw / 4 - 4, ay0 + ah / 3, ah / 4, true);
    } else if (shape == "set") {
        block(ax0, ay0 + ah / 3, ax0 + aw / 2 - 2, ay1);
        block(ax0 + aw / 2 + 2, ay0 + ah / 2, ax1, ay1);
    } else if (shape == "accessory") {
        block(ax0, ay0 + ah / 2 - 2, ax1, ay0 + ah / 2 + 2);
        img.Fill(ax0 + 2, ay0 + ah / 2 + 3, ax0 + 3, ay1, edge);  // brackets
        img.Fill(ax1 - 3, ay0 + ah / 2 + 3, ax1 - 2, ay1, edge);
    } else if (shape == "box") {
        block(ax0, ay0, ax1, ay1);
    } else {
        error = "unknown shape " + shape +
                " (wardrobe, sliding, chest, nightstand, bed, shelf, panel, set, accessory, box)";
        return false;
    }
    if (!text.empty()) {
        // Shortened from the end until it leaves 3 pixels at each side: at 64 wide, nine letters
        // (53 pixels) stay and ten (59) do not. Bytes can be dropped one at a time because
        // FontText gives one byte per character.
        std::string shown = text;
        while (!shown.empty() && TextWidth(shown, 1) > w - 6) shown.pop_back();
        DrawText(img, shown, (w - TextWidth(shown, 1)) / 2, h - 3 - 8, 1, ink);
    }
    return true;
}

// Returns false with a message for an unknown shape or grain only. The kind was checked in
// ParseLine, so the chain has no branch for an unknown one.
bool Paint(Image& img, const Line& line, std::string& error) {
    // A fresh generator for each picture, seeded by the path exactly as written, so that adding,
    // removing or moving other lines leaves this picture unchanged. Renaming it, even in case
    // alone, gives a different pattern.
    Random rnd(Fnv1a(line.path));
    const std::string& k = line.kind;
    if (k == "solid")
        PaintSolid(img, rnd, ColourParams(line, 0, {}));
    else if (k == "wood") {
        const std::string grain = Option(line, "grain", "along");
        if (grain != "along" && grain != "across") {
            error = "grain must be along or across";
            return false;
        }
        PaintWood(img, rnd, ColourParams(line, 0, {}), grain == "across");
    } else if (k == "stone")
        PaintStone(img, rnd, ColourParams(line, 0, Rgb{132, 130, 126}));
    else if (k == "glass")
        PaintGlass(img, rnd, ColourParams(line, 0, {}));
    else if (k == "mirror")
        PaintMirror(img, rnd, ColourParams(line, 0, Rgb{196, 204, 212}));
    else if (k == "keyed")
        return PaintKeyed(img, rnd, ColourParams(line, 0, {}), Option(line, "shape", "disc"), error);
    else if (k == "coloredalpha")
        PaintColoredAlpha(img, ColourParams(line, 0, {}));
    else if (k == "label")
        PaintLabel(img, line.params[0]);
    else if (k == "picture")
        return PaintPicture(img, line, error);
    else if (k == "logo")
        PaintLogo(img, line);
    return true;
}

// ---- Writing ---------------------------------------------------------------------------------------------

// A complete bitmap: file header, 40-byte information header, then the rows from the bottom up,
// three bytes per pixel (blue, green, red) and, as the width is a multiple of 4, no gap bytes.
std::string BitmapBytes(const Image& img) {
    const auto w = static_cast<std::uint32_t>(img.Width()), h = static_cast<std::uint32_t>(img.Height());
    // Rows of a bitmap are padded to 4 bytes; this size has no padding in it, so it is right only
    // while ParseLine holds widths to multiples of 4. A 64x64 picture has 12288 bytes of pixels
    // and 12342 in all.
    const std::uint32_t pixels = w * h * 3;
    std::string out;
    out.reserve(54 + pixels);
    out += "BM";
    kv::le::Append<std::uint32_t>(out, 54 + pixels);  // file size
    kv::le::Append<std::uint32_t>(out, 0);            // reserved
    kv::le::Append<std::uint32_t>(out, 54);           // offset of the pixels
    kv::le::Append<std::uint32_t>(out, 40);           // information header size
    kv::le::Append<std::uint32_t>(out, w);
    // A positive height tells readers that the bottom row comes first, which the loop below must
    // match.
    kv::le::Append<std::uint32_t>(out, h);
    kv::le::Append<std::uint16_t>(out, 1);   // planes
    kv::le::Append<std::uint16_t>(out, 24);  // bits per pixel
    kv::le::Append<std::uint32_t>(out, 0);   // no compression
    kv::le::Append<std::uint32_t>(out, pixels);
    // The format counts pixels per metre: 2835 * 0.0254 is about 72 per inch.
    kv::le::Append<std::uint32_t>(out, 2835);  // 72 dpi
    kv::le::Append<std::uint32_t>(out, 2835);
    kv::le::Append<std::uint32_t>(out, 0);  // no palette
    kv::le::Append<std::uint32_t>(out, 0);
    for (int y = img.Height() - 1; y >= 0; --y)
        for (int x = 0; x < img.Width(); ++x) {
            const Rgb& p = img.At(x, y);
            out += static_cast<char>(p.b);
            out += static_cast<char>(p.g);
            out += static_cast<char>(p.r);
        }
    return out;
}

// Writes the file unless it already holds these bytes.
bool WriteFile(const fs::path& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    // Folders that already exist are no error, so this can run for each picture.
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    {
        // The inner block closes the stream before the file is replaced, which matters on Windows,
        // where an open file may not be replaceable. A file that cannot be opened is treated as
        // new. Binary mode keeps line-end translation from spoiling the comparison.
        std::ifstream in(file, std::ios::binary);
        if (in) {
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    return kv::platform::ReplaceFile(file.string(), bytes, &error);
}

// Changes ASCII letters only and leaves other bytes alone, so it does not depend on the locale. It
// serves to compare names; files are written under the name as given.
std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

int Run(const std::string& listName, const std::string& outDir) {
    // Binary, so a CR before the line end stays in the text on every platform, where SplitWords
    // skips it as a blank.
    std::ifstream in(listName, std::ios::binary);
    if (!in) {
        std::cerr << "bmpgen: cannot read " << listName << '\n';
        return kFailed;
    }
    // The whole list is read and checked before the first picture is painted, so a mistake found
    // in this pass leaves the output folder untouched.
    std::vector<Line> lines;
    std::map<std::string, int> seen;  // stored name (case folded as the archive folds it) -> line
    std::string text, error;
    std::vector<std::string> words;
    for (int number = 1; std::getline(in, text); ++number) {
        Line line;
        line.number = number;
        if (!SplitWords(text, words, error) || (!words.empty() && !ParseLine(words, line, error))) {
            std::cerr << "bmpgen: " << listName << ':' << number << ": " << error << '\n';
            return kFailed;
        }
        if (words.empty()) continue;
        // emplace keeps the first entry when the name is already there, so it->second is the
        // number of the earlier line. TEX\A.bmp and tex\a.bmp count as the same file.
        const auto [it, added] = seen.emplace(UpperAscii(line.path), number);
        if (!added) {
            std::cerr << "bmpgen: " << listName << ':' << number << ": " << line.path
                      << " names the same file as line " << it->second << '\n';
            return kFailed;
        }
        lines.push_back(std::move(line));
    }
    for (const Line& line : lines) {
        Image img(line.width, line.height);
        // An unknown shape or grain shows up only here, when the pictures of earlier lines may
        // already be written. They stay, and the next run finds them unchanged and skips them.
        if (!Paint(img, line, error)) {
            std::cerr << "bmpgen: " << listName << ':' << line.number << ": " << error << '\n';
            return kFailed;
        }
        // A copy, as line.path keeps its backslashes.
        std::string relative = line.path;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        if (!WriteFile(fs::path(outDir) / fs::path(relative), BitmapBytes(img), error)) {
            std::cerr << "bmpgen: " << error << '\n';
            return kFailed;
        }
    }
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    kv::platform::IgnoreFileSizeSignal();
    // The count includes the program's own name, so exactly LIST and OUTDIR must be given.
    if (argc != 3) return Usage();
    return Run(argv[1], argv[2]);
}
