// Ini files with the platform's profile-file semantics: sections and keys found regardless of
// letter case, values kept as text, unknown keys and sections kept when the file is written again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

class IniFile {
public:
    // Reads the file (a missing or unreadable file reads as empty). CRLF and LF both end a line.
    // A file with a byte order mark is read in the form the mark names (UTF-8, UTF-16 LE or BE);
    // one without that is valid UTF-8 is read as such, any other as Windows-1252. Texts are UTF-8
    // in memory.
    explicit IniFile(std::string fileName);
    // Writes pending changes, as UpdateFile does; a failure is lost here.
    virtual ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const std::string& FileName() const { return fileName_; }

    // The value of the key, or the default when the section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The value as a whole decimal number (or "0x"/"$" hexadecimal); the default when it is none.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    // ReadInteger(key, def ? 1 : 0) != 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // A decimal number with "." or ","; the default when the value is missing or no number.
    double ReadFloat(std::string_view section, std::string_view key, double def) const;

    // A key's value; a new key goes to the end of its section, a new section to the end of the file.
    // A key written again keeps its place and spelling. Line breaks in a value become blanks, and a
    // value that would not read back as written (surrounding blanks, enclosing quotes) is quoted;
    // a value that is no UTF-8 is taken as Windows-1252.
    // A key or section name that cannot stand in the file ("=", "]", line breaks) is not written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"
    void WriteFloat(std::string_view section, std::string_view key, double value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    void DeleteKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

    // Writes the file when something changed, with CRLF line ends, through a temporary file in
    // the same folder that replaces it; false when it could not be written. A file read with a
    // byte order mark keeps its mark and form, any other is written as UTF-8.
    // error (when given) then gives the system's reason of a failed write alone; it stays untouched
    // for a file that could not be read, which is never written.
    bool UpdateFile(std::string* error = nullptr);

private:
    struct Line;     // one line of the file as read, or a key written since
    struct Section;  // a section header with the lines up to the next one
    enum class Form : std::uint8_t { Utf8, Utf8Bom, Utf16Le, Utf16Be };  // the file's form on disk
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    const Line* FindKey(std::string_view section, std::string_view key) const;

    std::string fileName_;
    std::string path_;               // the file on disk that fileName_ names
    std::vector<Section> sections_;  // [0]: the lines before the first header
    bool dirty_ = false;             // something changed since the file was read or written
    bool unreadable_ = false;        // the file exists but could not be read: never overwrite it
    Form form_ = Form::Utf8;         // as read; a byte order mark and its form are kept
};

}  // namespace kv::platform
