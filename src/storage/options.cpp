// The user's settings: the global options record and the per-user file "options.ini".
#include "storage/options.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/program_version.h"
#include "base/sys.h"
#include "base/text/text_helpers.h"
#include "platform/files/file_paths.h"
#include "platform/files/ini_file.h"
#include "platform/files/replace_file.h"
#include "storage/my_ini_file.h"
#include "storage/storage_hooks.h"

namespace kv {

TOption Option;
std::int32_t RenderTimerInterval = 50;
std::string OptionsFileVersion;

namespace {

// A write of the file that failed has been told: the next ones fail alike and stay quiet.
bool saveFailureTold = false;

constexpr const char* kOptionsFile = "options.ini";
constexpr const char* kOptionsBackup = "options.ini.bak";
constexpr const char* kGeneral = "GENERAL";
constexpr const char* kPrinter = "PRINTER";
constexpr const char* kPersonell = "PERSONELL";
constexpr const char* kLocal = "LOCAL";
constexpr const char* kRoom = "ROOM";
constexpr const char* kProtected = "PROTECTED";
constexpr std::int32_t kDefaultTimer = 50;

constexpr const char* kLanguageNames[kLanguageCount] = {"Deutsch", "English",   "Nederlands",
                                                        "France",  "Kroatisch", "Ungarisch"};

std::string Numbered(const char* key, int n) {
    return key + std::to_string(n);
}

std::uint8_t ByteValue(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}

std::string DefaultDocumentsFolder(const char* name) {
    try {
        return SysGetDocumentsPath() + "Kavento/" + name;
    } catch (const ERangeError&) {
        return {};
    }
}

// A picture name of the room section: an empty value counts as missing, so a file once written
// without names gets the default pictures again.
std::int32_t RoomTexture(const CMyIniFile& ini, const char* key, const char* folder, const char* fallback) {
    std::string name = ini.ReadString(kRoom, key, fallback);
    if (name.empty()) name = fallback;
    return StorageHooks().TextureIdByName(folder, name, 0, 1, 0);
}

void ReadRoomDefaults(const CMyIniFile& ini, TRaum& room) {
    room.HEIGHT = 2500;
    room.WIDTH = 5000;
    room.DEPTH = 4000;
    room.SCHEMA = 1;
    room.WandTextur = RoomTexture(ini, "WALLS", kRaumWandBildOrdner, "Wand.bmp");
    room.BodenTextur = RoomTexture(ini, "FLOOR", kRaumBodenBildOrdner, "Boden.bmp");
    room.LampPos.x = static_cast<float>(ini.ReadFloat(kRoom, "LAMP_X", 2000.0));
    room.LampPos.y = static_cast<float>(ini.ReadFloat(kRoom, "LAMP_Y", 2600.0));
    room.LampPos.z = static_cast<float>(ini.ReadFloat(kRoom, "LAMP_Z", 2000.0));
    (void)ini.ReadInteger(kRoom, "LAMP_TYPE", 0);  // read, not used
    for (int n = 1; n <= 4; ++n) {
        TDachschraege& roof = room.Dachschraegen[n];
        roof.used = false;
        roof.slopeLength = ini.ReadInteger(kRoom, Numbered("ROOFL", n), 0);
        roof.kneeHeight = ini.ReadInteger(kRoom, Numbered("ROOFK", n), 0);
    }
    for (int n = 1; n <= 4; ++n) {
        TRaumEcke& corner = room.Ecken[n];
        corner.used = false;
        corner.width = ini.ReadInteger(kRoom, Numbered("CORNERW", n), 0);
        corner.depth = ini.ReadInteger(kRoom, Numbered("CORNERD", n), 0);
        corner.x = ini.ReadInteger(kRoom, Numbered("CORNERX", n), 0);
        corner.z = ini.ReadInteger(kRoom, Numbered("CORNERZ", n), 0);
    }
}

void WriteRoom(CMyIniFile& ini, const TRaum& room) {
    ini.WriteInteger(kRoom, "HEIGHT", room.HEIGHT);
    ini.WriteInteger(kRoom, "WIDTH", room.WIDTH);
    ini.WriteInteger(kRoom, "DEPTH", room.DEPTH);
    ini.WriteInteger(kRoom, "SCHEMA", room.SCHEMA);
    ini.WriteString(kRoom, "WALLS", StorageHooks().TextureFileName(room.WandTextur));
    ini.WriteString(kRoom, "FLOOR", StorageHooks().TextureFileName(room.BodenTextur));
    ini.WriteFloat(kRoom, "LAMP_X", room.LampPos.x);
    ini.WriteFloat(kRoom, "LAMP_Y", room.LampPos.y);
    ini.WriteFloat(kRoom, "LAMP_Z", room.LampPos.z);
    for (int n = 1; n <= 4; ++n) {
        const TDachschraege& roof = room.Dachschraegen[n];
        ini.WriteBool(kRoom, Numbered("ROOFU", n), roof.used);
        ini.WriteInteger(kRoom, Numbered("ROOFL", n), roof.slopeLength);
        ini.WriteInteger(kRoom, Numbered("ROOFK", n), roof.kneeHeight);
    }
    for (int n = 1; n <= 4; ++n) {
        const TRaumEcke& corner = room.Ecken[n];
        ini.WriteBool(kRoom, Numbered("CORNERU", n), corner.used);
        ini.WriteInteger(kRoom, Numbered("CORNERW", n), corner.width);
        ini.WriteInteger(kRoom, Numbered("CORNERD", n), corner.depth);
        ini.WriteInteger(kRoom, Numbered("CORNERX", n), corner.x);
        ini.WriteInteger(kRoom, Numbered("CORNERZ", n), corner.z);
    }
}

// Writes every key in the file's order, the room section from the given room.
void SaveWithRoom(TOption& option, const TRaum& room) {
    std::string folder;
    try {
        folder = SysUserFolder();
    } catch (const ERangeError&) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(platform::ResolvePath(folder), ec);
    if (!platform::DirectoryExists(folder)) return;

    CMyIniFile ini(platform::ResolvePath(folder + kOptionsFile));
    ini.WriteString(kGeneral, "VERSION", GetProgramVersion());
    ini.WriteString(kGeneral, "LANGUAGE", LanguageName(option.LANGUAGE));
    ini.WriteInteger(kGeneral, "CURRENCY", option.CURRENCY);
    ini.WriteBool(kGeneral, "DOROUND", option.DOROUND);
    ini.WriteInteger(kGeneral, "INSERTION", option.INSERTION);
    ini.WriteInteger(kGeneral, "ALIGN", option.ALIGN);
    ini.WriteBool(kGeneral, "DOORANIM", option.DOORANIM);
    ini.WriteBool(kGeneral, "SHADOWS", option.SHADOWS);
    ini.WriteBool(kGeneral, "MM_TEXT", option.MM_TEXT);
    ini.WriteBool(kGeneral, "NRIN2D", option.NRIN2D);
    ini.WriteBool(kGeneral, "PWPICS", option.PWPICS);
    ini.WriteBool(kGeneral, "ENDSUM", option.ENDSUM);
    ini.WriteBool(kGeneral, "EXPWPICS", option.EXPWPICS);
    ini.WriteBool(kGeneral, "EXPORTOKPICS", option.EXPORTOKPICS);
    ini.WriteBool(kGeneral, "EXPORTOKDATEN", option.EXPORTOKDATEN);
    ini.WriteBool(kGeneral, "SYSSOUND", option.SYSSOUND);
    ini.WriteInteger(kGeneral, "TIMER2", RenderTimerInterval);
    ini.WriteBool(kPrinter, "3DFULL", option.PRINT3DFULL);
    ini.WriteInteger(kGeneral, "METRICS", option.METRICS);
    ini.WriteInteger(kGeneral, "KORPUS", option.KORPUS);
    for (int n = 1; n <= 5; ++n) ini.WriteString(kPersonell, Numbered("ADDRESS", n), option.ADDRESS[n]);
    ini.WriteString(kPersonell, "ILN", option.personellILN);
    ini.WriteString(kPersonell, "Filialnummer", option.personellFilialnummer);
    ini.WriteString(kPersonell, "Verkaeufer", option.personellVerkaeufer);
    ini.WriteString(kPersonell, "Kurzzeichen", option.personellKurzzeichen);
    ini.WriteString(kPersonell, "CODE1", option.CODE1);
    ini.WriteStringCrypt(kPersonell, "CODECALC", kCryptKeyNumber, option.CODECALC);
    ini.WriteString(kLocal, "PLANPATH", option.PLANPATH);
    WriteRoom(ini, room);
    for (int n = 0; n < kCalcFactorCount; ++n)
        ini.WriteStringCrypt(kProtected, Numbered("CF", n), kCryptKeyNumber, FloatToText(option.CF[n], 2));
    // Told once on stderr, as a per-user folder that cannot be made is: the log file lies in the same
    // folder, and a box at each change of a setting would be too many.
    std::string why;
    if (!ini.UpdateFile(&why) && !why.empty() && !saveFailureTold) {
        saveFailureTold = true;
        std::fprintf(stderr, "Kavento: cannot write the settings file %s (%s); the settings are not saved\n",
                     ini.FileName().c_str(), why.c_str());
    }
}

// The values a version change carries over: the factors and the dealer's data.
template <typename From, typename To>
void CopyCarriedOver(const From& from, To& to) {
    to.CF = from.CF;
    to.ADDRESS = from.ADDRESS;
    to.personellILN = from.personellILN;
    to.personellFilialnummer = from.personellFilialnummer;
    to.personellVerkaeufer = from.personellVerkaeufer;
    to.personellKurzzeichen = from.personellKurzzeichen;
}

// Before a file that could not be read, or one of another version, gives way to the defaults, a
// byte copy of it goes to options.ini.bak, and the log says why: the dealer's data may be in it.
// False when no copy could be made; the file must then stay.
bool KeepReplacedFile(const std::string& folder) {
    const std::string file = platform::ResolvePath(folder + kOptionsFile);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;  // nothing to keep: the first start
    // A file without a version is one nothing could be read from (a folder or a pipe, damaged, or
    // in a form the reader does not know).
    const std::string what =
        OptionsFileVersion.empty() ? "options.ini could not be read" : "options.ini of another version";
    bool kept = false;
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        kept = in && platform::ReplaceFile(platform::ResolvePath(folder + kOptionsBackup), bytes);
    }
    SysLog(Sys, what + (kept ? "; kept as options.ini.bak"
                             : "; left as it is, options.ini.bak could not be written"));
    return kept;
}

}  // namespace

const char* LanguageName(TLanguage language) {
    const int index = static_cast<int>(language);
    return index >= 0 && index < kLanguageCount ? kLanguageNames[index] : kLanguageNames[0];
}

void OptionsLoad(const std::string& folder, TOption& o) {
    const CMyIniFile ini(folder.empty() ? std::string() : platform::ResolvePath(folder + kOptionsFile));

    const std::string language = ini.ReadString(kGeneral, "LANGUAGE", "Deutsch");
    for (int i = 0; i < kLanguageCount; ++i)
        if (platform::SameTextIgnoringCase(language, kLanguageNames[i]))
            o.LANGUAGE = static_cast<TLanguage>(i);
    OptionsFileVersion = ini.ReadString(kGeneral, "VERSION", "");
    o.CURRENCY = ByteValue(ini.ReadInteger(kGeneral, "CURRENCY", 0));
    o.DOROUND = ini.ReadBool(kGeneral, "DOROUND", false);
    o.INSERTION = ByteValue(ini.ReadInteger(kGeneral, "INSERTION", 1));
    o.ALIGN = 1;
    o.DOORANIM = ini.ReadBool(kGeneral, "DOORANIM", true);
    o.SHADOWS = ini.ReadBool(kGeneral, "SHADOWS", true);
    o.MM_TEXT = ini.ReadBool(kGeneral, "MM_TEXT", true);
    o.NRIN2D = ini.ReadBool(kGeneral, "NRIN2D", false);
    o.PWPICS = ini.ReadBool(kGeneral, "PWPICS", false);
    // Written by the article list's check box; read back so the choice survives a restart.
    o.ENDSUM = ini.ReadBool(kGeneral, "ENDSUM", false);
    o.EXPWPICS = ini.ReadBool(kGeneral, "EXPWPICS", false);
    o.EXPORTOKPICS = ini.ReadBool(kGeneral, "EXPORTOKPICS", false);
    o.EXPORTOKDATEN = ini.ReadBool(kGeneral, "EXPORTOKDATEN", false);
    o.SYSSOUND = ini.ReadBool(kGeneral, "SYSSOUND", false);
    // The timer takes no interval below 1 ms; such a value is a damaged file.
    const std::int32_t timer = ini.ReadInteger(kGeneral, "TIMER2", kDefaultTimer);
    RenderTimerInterval = timer < 1 ? kDefaultTimer : timer;
    o.PRINT3DFULL = ini.ReadBool(kPrinter, "3DFULL", true);
    o.METRICS = ByteValue(ini.ReadInteger(kGeneral, "METRICS", 2));
    o.KORPUS = ByteValue(ini.ReadInteger(kGeneral, "KORPUS", 0));
    if (o.METRICS == 0) {
        SysLog(Sys, "Metric Null");
        o.METRICS = 2;
    }
    for (int n = 1; n <= 5; ++n) o.ADDRESS[n] = ini.ReadString(kPersonell, Numbered("ADDRESS", n), "");
    o.personellILN = ini.ReadString(kPersonell, "ILN", "");
    o.personellFilialnummer = ini.ReadString(kPersonell, "Filialnummer", "");
    o.personellVerkaeufer = ini.ReadString(kPersonell, "Verkaeufer", "");
    o.personellKurzzeichen = ini.ReadString(kPersonell, "Kurzzeichen", "");
    o.CODE1 = ini.ReadString(kPersonell, "CODE1", "");
    o.CODECALC = ini.ReadStringCrypt(kPersonell, "CODECALC", kCryptKeyNumber, "qemo7");
    o.PLANPATH = ini.ReadString(kLocal, "PLANPATH", "");
    if (o.PLANPATH.empty()) o.PLANPATH = DefaultDocumentsFolder("Planungen");
    o.EXPORTPATH = DefaultDocumentsFolder("Export");
    ReadRoomDefaults(ini, o.ROOM);
    for (int n = 0; n < kCalcFactorCount; ++n)
        o.CF[n] = static_cast<float>(
            TextToFloat(ini.ReadStringCrypt(kProtected, Numbered("CF", n), kCryptKeyNumber, "0")));
}

void OptionsSave(TOption& option) {
    const TRaum* slot1 = StorageHooks().PlanSlot1Room();
    SaveWithRoom(option, slot1 ? *slot1 : option.ROOM);
}

void OptionsStart(TOption& option) {
    std::string folder;
    try {
        folder = SysUserFolder();
    } catch (const ERangeError&) {
        folder.clear();
    }
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directory(platform::ResolvePath(folder), ec);

    OptionsLoad(folder, option);
    const bool versionChanged = OptionsFileVersion != GetProgramVersion();
    // Kept before the main window is given the values: its insertion buttons write the options at once,
    // which would leave a file where there was none, or change the one to keep.
    const bool replace = versionChanged && !folder.empty() && KeepReplacedFile(folder);
    StorageHooks().UpdateAfterOptionsLoad();

    if (versionChanged) {
        if (replace) std::filesystem::remove(platform::ResolvePath(folder + kOptionsFile), ec);
        TBackup backup;
        CopyCarriedOver(option, backup);
        OptionsLoad(folder, option);
        CopyCarriedOver(backup, option);
        // The fresh file gets the default room just read, not a plan slot that may not exist yet.
        if (replace) SaveWithRoom(option, option.ROOM);
    }

    for (const std::string& path : {option.PLANPATH, option.EXPORTPATH})
        if (!path.empty()) std::filesystem::create_directories(platform::ResolvePath(path), ec);
}

int OptionsLanguageMode(const TOption& option) {
    return option.LANGUAGE == TLanguage::English && option.CURRENCY == 1 ? 2 : 1;
}

void OptionsModuleDone() {
    Option = TOption{};
    RenderTimerInterval = kDefaultTimer;
    OptionsFileVersion.clear();
    saveFailureTold = false;
}

}  // namespace kv
