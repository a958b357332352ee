// Feeds arbitrary bytes to the ini file as its contents, reads and writes keys chosen by the input,
// and checks that what is written reads back, in memory and from the file written; also unscrambles
// arbitrary text.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/text_encoding.h"
#include "storage/my_ini_file.h"
#include "support/log_nowhere.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (kv::DecodeUtf8(text, pos) < 0) return false;
    return true;
}

// A name the file can hold, so that a write must take effect.
bool Plain(std::string_view name, bool isKey) {
    const auto first = name.find_first_not_of(" \t\v\f\r");
    if (!IsUtf8(name) || name.find_first_of(isKey ? "\r\n=" : "\r\n]") != std::string_view::npos)
        return false;
    if (!isKey) return true;
    return first != std::string_view::npos && name[first] != '[' && name[first] != ';' && name[first] != '#';
}

const char* const kSections[] = {"GENERAL", "general", "PERSONELL", "ROOM", "PROTECTED", "", " Room "};
const char* const kKeys[] = {"VERSION", "language", "CODECALC", "CF5", "LAMP_X",
                             "TIMER2",  "ADDRESS1", ";x",       "A=B"};

std::string Name(FuzzedDataProvider& ops, const char* const* table, std::size_t count) {
    if (ops.ConsumeBool()) return table[ops.ConsumeIntegralInRange<std::size_t>(0, count - 1)];
    return ops.ConsumeRandomLengthString(12);
}

void Operate(kv::CMyIniFile& ini, FuzzedDataProvider& ops,
             std::vector<std::pair<std::string, std::string>>& probes) {
    for (int step = 0; step < 64 && ops.remaining_bytes() > 0; ++step) {
        const std::string section = Name(ops, kSections, std::size(kSections));
        const std::string key = Name(ops, kKeys, std::size(kKeys));
        probes.emplace_back(section, key);
        const bool plain = Plain(section, false) && Plain(key, true);
        switch (ops.ConsumeIntegralInRange(0, 10)) {
            case 0:
                ini.ReadString(section, key, "def");
                break;
            case 1:
                ini.ReadInteger(section, key, -1);
                break;
            case 2:
                ini.ReadBool(section, key, true);
                break;
            case 3:
                ini.ReadFloat(section, key, 0.5);
                break;
            case 4:
                ini.ReadStringCrypt(section, key, kv::kCryptKeyNumber, "qemo7");
                break;
            case 5: {
                const std::string value = ops.ConsumeRandomLengthString(40);
                ini.WriteString(section, key, value);
                if (plain && IsUtf8(value) && value.find_first_of("\r\n") == std::string::npos)
                    Check(ini.ReadString(section, key, "") == value);
                break;
            }
            case 6: {
                const auto value = ops.ConsumeIntegral<std::int32_t>();
                ini.WriteInteger(section, key, value);
                if (plain) Check(ini.ReadInteger(section, key, value ^ 1) == value);
                break;
            }
            case 7: {
                const double value = ops.ConsumeFloatingPoint<double>();
                ini.WriteFloat(section, key, value);
                if (plain && std::isfinite(value)) Check(ini.ReadFloat(section, key, -value) == value);
                break;
            }
            case 8: {
                // Any characters up to U+00FF come back unscrambled as they went in.
                std::string value;
                for (const char c : ops.ConsumeRandomLengthString(20))
                    kv::AppendUtf8(value, static_cast<unsigned char>(c));
                ini.WriteStringCrypt(section, key, kv::kCryptKeyNumber, value);
                if (plain && !value.empty())
                    Check(ini.ReadStringCrypt(section, key, kv::kCryptKeyNumber, "") == value);
                break;
            }
            case 9:
                ini.DeleteKey(section, key);
                Check(!ini.ValueExists(section, key));
                break;
            case 10:
                ini.EraseSection(section);
                Check(!ini.SectionExists(section));
                break;
        }
    }
}

}  // namespace

// The log is sent nowhere: no input's lines reach a file or the terminal.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::test::SendLogNowhere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last byte says how many bytes before it drive the operations; the rest is the file, so
    // that a plain ini file is a good seed.
    if (size == 0) return 0;
    const std::size_t opsLength = std::min<std::size_t>(data[size - 1], size - 1);
    const std::size_t contentLength = size - 1 - opsLength;
    const std::vector<std::uint8_t> opBytes(data + contentLength, data + size - 1);
    const std::string content(reinterpret_cast<const char*>(data), contentLength);

    // Unscrambled text has only characters up to U+00FF, which survive scrambling again.
    const std::string plain = kv::UnscrambleText(content, kv::kCryptKeyNumber);
    Check(kv::UnscrambleText(kv::ScrambleText(plain, kv::kCryptKeyNumber), kv::kCryptKeyNumber) == plain);

    static const std::string fileName =
        (std::filesystem::temp_directory_path() / ("kv-ini-fuzz-" + std::to_string(getpid()) + ".ini"))
            .string();
    static const struct Cleanup {
        ~Cleanup() { std::remove(fileName.c_str()); }
    } cleanup;
    if (FILE* f = std::fopen(fileName.c_str(), "wb")) {
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    } else {
        return 0;
    }

    std::vector<std::pair<std::string, std::string>> probes;
    std::vector<std::string> before;
    {
        kv::CMyIniFile ini(fileName);
        FuzzedDataProvider ops(opBytes.data(), opBytes.size());
        Operate(ini, ops, probes);
        for (const auto& [section, key] : probes)
            before.push_back(ini.ReadString(section, key, "\n") + (ini.SectionExists(section) ? "+" : "-"));
        if (!ini.UpdateFile()) return 0;
    }
    // The file as written reads back exactly as the object held it.
    const kv::CMyIniFile again(fileName);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const auto& [section, key] = probes[i];
        Check(before[i] == again.ReadString(section, key, "\n") + (again.SectionExists(section) ? "+" : "-"));
    }
    return 0;
}
