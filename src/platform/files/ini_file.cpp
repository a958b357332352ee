// Ini files with the platform's profile-file semantics, read and written line by line.
#include "platform/files/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/files/file_paths.h"
#include "platform/files/replace_file.h"

namespace kv::platform {

// Loads an ini file whole into sections of parsed lines, answers typed lookups from that memory,
// and edits single lines so that comments, blank lines and unknown text survive a rewrite. The
// constructor turns the bytes into UTF-8, notes the encoding mark in form_ and splits the text;
// the typed readers and writers then go through FindKey and WriteString. Real changes set dirty_,
// and UpdateFile, which the destructor also calls, writes the file only then. The first entry of
// sections_ holds the lines before any header and is never found by name.
struct IniFile::Line {
    enum class Kind { Blank, Comment, Key, Other };
    Kind kind = Kind::Other;
    std::string text;        // the line as it stands in the file, without its line end
    std::string key;         // Key: the name as spelled in the file
    std::string value;       // Key: the value as read
    std::size_t prefix = 0;  // Key: the part of text kept when the value is written again

    static Line Parse(std::string text);
};

// Sections keep the file's order, and two headers of the same name stay two entries, so writing
// the file again does not merge or move them.
struct IniFile::Section {
    std::string name;    // as read, trimmed; empty for the lines before the first header
    std::string header;  // the header line as it stands in the file
    std::vector<Line> lines;
};

namespace {

// The carriage return counts as a blank, so a stray one at the end of a line never becomes part of
// a key or value.
constexpr std::string_view kBlanks = " \t\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Only A-Z fold, so accented letters must match exactly. Folding never changes a length, which is
// why unequal sizes can be turned down first.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// ---- encoding -------------------------------------------------------------------------------

// Windows-1252 0x80..0x9F; the five unassigned codes pass through as the C1 controls.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Expects a code up to U+10FFFF that is no surrogate; it does not check, the callers see to that.
// U+20AC, for example, takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Cannot fail, since every byte has a mapping: 0x80..0x9F go through the table, and all others
// equal their Unicode code. Byte 0x80 becomes U+20AC, byte 0xE9 becomes U+00E9.
std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c <= 0x9F ? kCp1252High[c - 0x80] : char32_t{c});
    }
    return out;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // The narrowed second byte shuts out what the lead byte alone cannot: below A0 after
            // E0 the form is overlong, above 9F after ED it is a surrogate.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            // The same for four bytes: below 90 after F0 the form is overlong, above 8F after F4
            // the code would pass U+10FFFF.
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid. With one byte left and extra at 1,
        // the test 1 <= 1 stops the read past the end.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += extra + 1;
    }
    return true;
}

// UTF-16 in the given byte order (without its mark) to UTF-8; an unpaired surrogate, or a last
// odd byte, becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        // The bound i + 3 makes sure a whole second unit is there before it is looked at. A high
        // surrogate without its partner uses up only its own two bytes, so the unit after it is
        // still read in its own right.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else {
            AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? char32_t{0xFFFD} : u);
        }
    }
    if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
    return out;
}

// Well-formed UTF-8 (all the file's text is, once read) to UTF-16 in the given byte order.
std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    out.reserve(utf8.size() * 2);
    const auto put = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The lead byte alone tells the length, which holds only for well-formed input.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 0; k < extra && i < utf8.size(); ++k) code = code << 6 | (utf8[i++] & 0x3F);
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return out;
}

// ---- numbers --------------------------------------------------------------------------------

bool ParseInteger(std::string_view text, std::int32_t& result) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    // Also reached when only a sign or a prefix was given, as in "-" or "0x".
    if (text.empty()) return false;
    // One more than the largest positive value, because -2147483648 is a valid result. The check
    // after each digit keeps the 64-bit sum from overflowing however long the text is.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f') {
            digit = AsciiLower(c) - 'a' + 10;
        } else {
            return false;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit) return false;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Without a minus sign 2147483648 passes the limit above but does not fit, so it is refused
    // here.
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
    result = static_cast<std::int32_t>(value);
    return true;
}

// A decimal number with "." or "," as its point and an optional exponent, whatever the locale.
bool ParseFloat(std::string_view text, double& result) {
    std::string s(text);
    // from_chars takes no leading plus, so one is dropped. It stays when another sign follows, so
    // that "+-5" fails instead of reading as -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '+' && s[1] != '-') s.erase(0, 1);
    const std::size_t comma = s.find(',');
    if (comma != std::string::npos) {
        // A comma counts as the point only when it stands alone: "1,5" is 1.5, while "1.234,5" and
        // "1,234,567" are refused rather than guessed at.
        if (s.find('.') != std::string::npos || s.find(',', comma + 1) != std::string::npos) return false;
        s[comma] = '.';
    }
    // from_chars also knows "inf" and "nan"; a stored option is always a plain number.
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Text left over after the number, as in "1.5-2", and numbers out of range, such as "1e999",
    // count as failures.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    result = value;
    return true;
}

}  // namespace

// ---- lines ----------------------------------------------------------------------------------

IniFile::Line IniFile::Line::Parse(std::string text) {
    Line line;
    const std::string_view body = Trimmed(text);
    if (body.empty()) {
        line.kind = Kind::Blank;
    } else if (body[0] == ';' || body[0] == '#') {
        // Only a mark at the start of the line makes a comment. In "a=1 ; note" the value is "1 ;
        // note".
        line.kind = Kind::Comment;
    } else if (const std::size_t eq = text.find('='); eq != std::string::npos && body[0] != '[') {
        const std::string_view key = Trimmed(std::string_view(text).substr(0, eq));
        if (!key.empty()) {
            line.kind = Kind::Key;
            line.key = std::string(key);
            // The prefix runs up to the value, so the spacing around "=" survives a change: "Width
            // = 40" has prefix 8, and writing 50 gives "Width = 50". With no value it covers the
            // whole line.
            std::size_t start = text.find_first_not_of(kBlanks, eq + 1);
            if (start == std::string::npos) start = text.size();
            line.prefix = start;
            // Trimming comes before unquoting, so blanks inside the quotes are kept. One pair of
            // quotes is taken off, and the prefix ends before the opening one, so a rewrite
            // replaces the quotes as well.
            std::string_view value = Trimmed(std::string_view(text).substr(start));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            line.value = std::string(value);
        }
    }
    // Must come last: body, key and value are views into text and would not survive the move.
    line.text = std::move(text);
    return line;
}

namespace {

// The value as it will read back: UTF-8 (text that is none is taken as Windows-1252, as a file
// would be) on one line.
std::string ReadableValue(std::string_view value) {
    std::string readable = IsValidUtf8(value) ? std::string(value) : Cp1252ToUtf8(value);
    std::replace(readable.begin(), readable.end(), '\r', ' ');
    std::replace(readable.begin(), readable.end(), '\n', ' ');
    return readable;
}

// The readable value as it must be stored: quoted where trimming or unquoting would change it.
std::string StoredValue(const std::string& readable) {
    if (!readable.empty() && (Trimmed(readable).size() != readable.size() ||
                              (readable.size() >= 2 && readable.front() == '"' && readable.back() == '"')))
        return '"' + readable + '"';
    return readable;
}

// Refuses names that would not read back as the same key: "=" would end the name early, and a
// leading "[", ";" or "#" would turn the line into something else. Expects the key already
// trimmed.
bool StorableKey(std::string_view key) {
    return !key.empty() && IsValidUtf8(key) && key.find_first_of("=\r\n") == std::string_view::npos &&
           key[0] != '[' && key[0] != ';' && key[0] != '#';
}

// A "]" would end the name early when the header is read back. An empty name is allowed and gives
// the header "[]".
bool StorableSection(std::string_view section) {
    return IsValidUtf8(section) && section.find_first_of("]\r\n") == std::string_view::npos;
}

// The whole file; false when it exists and cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, bool& exists) {
    exists = false;
    // Without O_NONBLOCK a pipe of that name would hold the reader until someone writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a path through something that is no folder, counts as an empty ini
        // file and as success. Other errors, such as a lack of permission, mean that something is
        // there that must not be overwritten.
        exists = errno != ENOENT && errno != ENOTDIR;
        return !exists;
    }
    exists = true;
    struct stat st {};
    // Folders, pipes and devices are refused here; exists is already true, so the caller treats
    // them as unreadable.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal before any data came is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

}  // namespace

// ---- reading --------------------------------------------------------------------------------

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {
    // The nameless first section must exist before anything can return early: the parse loop
    // appends to it, and EraseSection starts one past it.
    sections_.emplace_back();
    std::string content;
    bool exists = false;
    if (!ReadWholeFile(path_, content, exists)) {
        // Remembered so that UpdateFile never replaces a file whose content was not seen. Lookups
        // then give their defaults.
        unreadable_ = exists;
        return;
    }
    std::string_view bytes = content;
    std::string converted;
    // The mark decides the encoding and is cut off, or it would become part of the first line. The
    // converted text is held in a variable outside the branch because bytes only views it.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        form_ = bytes[0] == '\xFF' ? Form::Utf16Le : Form::Utf16Be;
        converted = Utf16ToUtf8(bytes.substr(2), form_ == Form::Utf16Be);
        bytes = converted;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        form_ = Form::Utf8Bom;
        bytes.remove_prefix(3);
    }
    // Without a valid UTF-8 reading the whole file is taken as Windows-1252. Converted UTF-16 is
    // always valid and skips this.
    if (!IsValidUtf8(bytes)) {
        converted = Cp1252ToUtf8(bytes);
        bytes = converted;
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Steps over the line feed; on a last line without one, pos ends up past the size and the
        // loop stops.
        pos = end + 1;

        const std::string_view body = Trimmed(raw);
        const std::size_t close = body.find(']');
        // The name ends at the first "]", and text after it stays in the header only: "[View] ; x"
        // is section "View". A line with "[" but no "]" is kept as an ordinary line of the section
        // before it.
        if (!body.empty() && body[0] == '[' && close != std::string_view::npos) {
            Section section;
            section.name = std::string(Trimmed(body.substr(1, close - 1)));
            section.header = std::string(raw);
            sections_.push_back(std::move(section));
        } else {
            sections_.back().lines.push_back(Line::Parse(std::string(raw)));
        }
    }
}

// Saves changes still pending. The result is dropped, so a caller who must know of a failure calls
// UpdateFile first.
IniFile::~IniFile() {
    UpdateFile();
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    name = Trimmed(name);
    // Starts at 1 to skip the lines before the first header, so an empty name can only match a
    // "[]" header. The first section of a name wins.
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (SameName(sections_[i].name, name)) return &sections_[i];
    return nullptr;
}

// Looks in the first section of that name only, and the first of several equal keys wins. The
// pointer holds until the lines or sections are next changed.
const IniFile::Line* IniFile::FindKey(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return nullptr;
    key = Trimmed(key);
    for (const Line& line : found->lines)
        if (line.kind == Line::Kind::Key && SameName(line.key, key)) return &line;
    return nullptr;
}

// The default is for a missing key only; a key with nothing after "=" gives an empty string.
std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const Line* line = FindKey(section, key);
    return line ? line->value : std::string(def);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
    const Line* line = FindKey(section, key);
    std::int32_t value = def;
    // A value that is no integer counts like a missing key.
    return line && ParseInteger(line->value, value) ? value : def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // Any integer but 0 is true. Words such as "yes" are no integers and give the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key, double def) const {
    const Line* line = FindKey(section, key);
    double value = def;
    return line && ParseFloat(line->value, value) ? value : def;
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindKey(section, key) != nullptr;
}

// ---- changing -------------------------------------------------------------------------------

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    section = Trimmed(section);
    key = Trimmed(key);
    if (!StorableSection(section) || !StorableKey(key)) return;
    const std::string readable = ReadableValue(value);
    const std::string stored = StoredValue(readable);

    Section* target = FindSection(section);
    if (!target) {
        Section added;
        added.name = std::string(section);
        added.header = "[" + added.name + "]";
        sections_.push_back(std::move(added));
        // Taken only after the push, which may move all sections to new memory.
        target = &sections_.back();
    }
    auto& lines = target->lines;
    std::size_t insertAt = 0;  // after the last key line, else right after the header
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.kind != Line::Kind::Key) continue;
        if (SameName(line.key, key)) {
            // Writing the value already there leaves dirty_ alone, so saving unchanged options
            // does not touch the file.
            if (line.value == readable) return;
            // Cuts the line back to its prefix, so the key keeps its spelling and spacing.
            line.text.resize(line.prefix);
            line.text += stored;
            line.value = readable;
            dirty_ = true;
            return;
        }
        // In a section with a key line and then a blank one this gives 1, so a new key goes above
        // the blank line that sets off the next section.
        insertAt = i + 1;
    }
    // The new line goes through the same parser as one from the file, so its value and prefix are
    // set for later reads and writes.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 Line::Parse(std::string(key) + "=" + stored));
    dirty_ = true;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    char buffer[64];
    // The shortest form that reads back as the same double, with a point whatever the locale: 0.1
    // is stored as "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, key, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (!found) return;
    key = Trimmed(key);
    // Every copy goes, so that the key is really gone and no later duplicate shows through.
    const auto removed = std::erase_if(found->lines, [&](const Line& line) {
        return line.kind == Line::Kind::Key && SameName(line.key, key);
    });
    // Deleting a key that was not there causes no write.
    if (removed > 0) dirty_ = true;
}

void IniFile::EraseSection(std::string_view section) {
    section = Trimmed(section);
    // Every section of the name goes (the lines before the first header are no section).
    const auto first = std::remove_if(sections_.begin() + 1, sections_.end(),
                                      [&](const Section& s) { return SameName(s.name, section); });
    if (first == sections_.end()) return;
    sections_.erase(first, sections_.end());
    dirty_ = true;
}

// ---- writing --------------------------------------------------------------------------------

bool IniFile::UpdateFile(std::string* error) {
    if (!dirty_) return true;
    if (unreadable_) return false;

    std::string content;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // The first section has no header. Every line gets CR LF, whatever its end was when read.
        if (i > 0) content += sections_[i].header + "\r\n";
        for (const Line& line : sections_[i].lines) content += line.text + "\r\n";
    }
    // All text is UTF-8 in memory, so only here does it go back to the file's own form. The marks
    // come after the lines are joined, so they stand once, at the very start.
    switch (form_) {
        case Form::Utf8:
            break;
        case Form::Utf8Bom:
            content.insert(0, "\xEF\xBB\xBF");
            break;
        case Form::Utf16Le:
            content = "\xFF\xFE" + Utf8ToUtf16(content, false);
            break;
        case Form::Utf16Be:
            content = "\xFE\xFF" + Utf8ToUtf16(content, true);
            break;
    }

    // A temporary file beside the target replaces it in one step, so a failure never leaves half a file.
    if (!ReplaceFile(path_, content, nullptr, error)) return false;
    // Cleared only after success; after a failure the next call, or the destructor, tries again.
    dirty_ = false;
    return true;
}

}  // namespace kv::platform
