// Scrambled values of the planner's ini file: hexadecimal codes shifted by the key number.
#include "storage/my_ini_file.h"

#include "base/text_encoding.h"

namespace kv {
namespace {

// "1".."9" and "A".."F" count; every other code, "0" included, is 0.
int DigitValue(int code) {
    if (code >= '1' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'F') return code - 'A' + 10;
    return 0;
}

}  // namespace

std::string ScrambleText(std::string_view value, int keyNumber) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string stored;
    stored.reserve(value.size() * 2);
    std::size_t pos = 0;
    while (pos < value.size()) {
        // A byte that starts no well-formed sequence counts as a character of its own value.
        const auto byte = static_cast<unsigned char>(value[pos]);
        const long code = DecodeUtf8(value, pos);
        const unsigned low = (code < 0 ? byte : static_cast<unsigned>(code)) & 0xFF;  // high bits are lost
        for (const char digit : {kHex[low >> 4], kHex[low & 0x0F]})
            stored += static_cast<char>(static_cast<unsigned char>(digit + keyNumber));
    }
    return stored;
}

std::string UnscrambleText(std::string_view stored, int keyNumber) {
    // The stored form is plain ASCII, so it is taken byte by byte. A hand-edited byte that shifts
    // below 0 simply is no digit.
    std::string value;
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
        const int high = DigitValue(static_cast<unsigned char>(stored[i]) - keyNumber);
        const int low = DigitValue(static_cast<unsigned char>(stored[i + 1]) - keyNumber);
        AppendUtf8(value, static_cast<char32_t>(16 * high + low));
    }
    return value;
}

std::string CMyIniFile::ReadStringCrypt(std::string_view section, std::string_view key, int keyNumber,
                                        std::string_view def) const {
    std::string value = UnscrambleText(ReadString(section, key, ""), keyNumber);
    return value.empty() ? std::string(def) : value;
}

void CMyIniFile::WriteStringCrypt(std::string_view section, std::string_view key, int keyNumber,
                                  std::string_view value) {
    WriteString(section, key, ScrambleText(value, keyNumber));
}

}  // namespace kv
