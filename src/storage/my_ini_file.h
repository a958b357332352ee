// The planner's ini file: the platform's ini file with scrambled values for the dealer's secrets.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/ini_file.h"

namespace kv {

// The key number of every scrambled value of options.ini. It shifts the hexadecimal digits
// "0".."9" and "A".."F" onto the plain capitals "A".."J" and "R".."W".
inline constexpr int kCryptKeyNumber = 17;

class CMyIniFile : public platform::IniFile {
public:
    using platform::IniFile::IniFile;

    // Reads a scrambled value and unscrambles it; the default when the result is empty.
    std::string ReadStringCrypt(std::string_view section, std::string_view key, int keyNumber,
                                std::string_view def) const;
    // Scrambles the value and writes it.
    void WriteStringCrypt(std::string_view section, std::string_view key, int keyNumber,
                          std::string_view value);
};

// The scrambling itself, for the value's characters (UTF-8 in memory).
std::string ScrambleText(std::string_view value, int keyNumber);
std::string UnscrambleText(std::string_view stored, int keyNumber);

}  // namespace kv
