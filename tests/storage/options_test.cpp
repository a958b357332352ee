// The options file: first start, version change, the read rules of single keys, and writing back.
#include "storage/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/program_version.h"
#include "base/sys.h"
#include "platform/files/ini_file.h"
#include "storage/my_ini_file.h"
#include "storage/room_record.h"
#include "storage/storage_hooks.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/golden.h"
#include "support/hooks_scope.h"
#include "support/platform_fakes.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders have to point into the temporary directory before SysInit and any options
        // call, or the tests would work on other folders.
        fakes.folders.appData = dir.Path().string() + "/data/";
        fakes.folders.documents = dir.Path().string() + "/docs/";
        std::filesystem::create_directories(fakes.folders.appData);
        // The options live in globals such as Option and RenderTimerInterval, so leftovers of an
        // earlier test are dropped first.
        OptionsModuleDone();
        SysInit(Sys);
    }
    void TearDown() override { OptionsModuleDone(); }
    std::string UserFolder() const { return fakes.folders.appData + "Kavento-22022/"; }
    std::string IniName() const { return UserFolder() + "options.ini"; }
    // Writes an options.ini of the current version with the given extra lines.
    void WriteIni(const std::string& body, const std::string& version = "22.0.2.2") {
        std::filesystem::create_directories(UserFolder());
        // The version line comes first and leaves the GENERAL section open: a body may begin with
        // GENERAL keys and start further sections itself.
        test::WriteFileText(IniName(), "[GENERAL]\r\nVERSION=" + version + "\r\n" + body);
    }
    std::string Stored(const char* section, const std::string& key) const {
        // Reads the file directly, past the options module, so a test sees what was really
        // written. The marker as default tells a missing key from one stored empty.
        return platform::IniFile(IniName()).ReadString(section, key, "<missing>");
    }
    // Texture ids are handed out at run time, so the tests compare the file names behind them.
    std::string TextureName(std::int32_t id) const { return StorageHooks().TextureFileName(id); }

    test::HooksScope hookScope;
    test::TempDir dir;
    test::PlatformFakes fakes;
};

TEST_F(OptionsTest, FirstStartWritesACompleteFile) {
    // No options.ini exists yet, so everything checked below comes from the built-in defaults.
    OptionsStart(Option);
    ASSERT_TRUE(std::filesystem::exists(IniName()));
    EXPECT_EQ(Stored("GENERAL", "VERSION"), "22.0.2.2");
    EXPECT_EQ(Stored("GENERAL", "LANGUAGE"), "Deutsch");
    EXPECT_EQ(Stored("GENERAL", "TIMER2"), "50");
    EXPECT_EQ(Stored("GENERAL", "METRICS"), "2");
    EXPECT_EQ(Stored("GENERAL", "INSERTION"), "1");
    EXPECT_EQ(Stored("PRINTER", "3DFULL"), "1");
    // Every factor is written, including those that are zero, and in scrambled form.
    for (int n = 0; n < kCalcFactorCount; ++n)
        ASSERT_EQ(Stored("PROTECTED", "CF" + std::to_string(n)), ScrambleText("0.00", kCryptKeyNumber)) << n;
    EXPECT_EQ(Stored("PERSONELL", "CODECALC"), ScrambleText("qemo7", kCryptKeyNumber));
    // Guards against the code being stored in plain text.
    EXPECT_NE(Stored("PERSONELL", "CODECALC"), "qemo7");
    // The default room goes into the file, not an empty one.
    EXPECT_EQ(Stored("ROOM", "WALLS"), "Wand.bmp");
    EXPECT_EQ(Stored("ROOM", "FLOOR"), "Boden.bmp");
    EXPECT_EQ(Stored("ROOM", "LAMP_Y"), "2600");
    EXPECT_EQ(Stored("ROOM", "HEIGHT"), "2500");
    EXPECT_EQ(Stored("LOCAL", "PLANPATH"), fakes.folders.documents + "Kavento/Planungen");
    // The start also creates the planning and export folders, not just the path entry.
    EXPECT_TRUE(std::filesystem::is_directory(fakes.folders.documents + "Kavento/Planungen"));
    EXPECT_TRUE(std::filesystem::is_directory(fakes.folders.documents + "Kavento/Export"));

    EXPECT_EQ(Option.LANGUAGE, TLanguage::Deutsch);
    EXPECT_EQ(Option.CODECALC, "qemo7");
    // TIMER2 ends up in a global of its own and not in the option record.
    EXPECT_EQ(RenderTimerInterval, 50);
    EXPECT_EQ(Option.ROOM.LampPos.x, 2000.0f);
    EXPECT_EQ(TextureName(Option.ROOM.WandTextur), "Wand.bmp");
    EXPECT_EQ(TextureName(Option.ROOM.BodenTextur), "Boden.bmp");
}

TEST_F(OptionsTest, AVersionChangeKeepsOnlyFactorsAndDealerData) {
    // The file mixes values that must survive with ones that must not. CODE1 and CODECALC stand in
    // the same section as the dealer data, so the choice is made by key and not by section.
    WriteIni(
        "LANGUAGE=English\r\nMETRICS=4\r\nINSERTION=0\r\n"
        "[PERSONELL]\r\nADDRESS1=Möbel Müller\r\nADDRESS5=Hauptstraße 5\r\nILN=4012345\r\n"
        "Filialnummer=7\r\nVerkaeufer=Frau Kranz\r\nKurzzeichen=FK\r\nCODE1=AB123\r\n"
        "CODECALC=" +
            ScrambleText("geheim", kCryptKeyNumber) +
            "\r\n"
            "[PROTECTED]\r\nCF5=" +
            ScrambleText("112.50", kCryptKeyNumber) + "\r\nCF92=" + ScrambleText("80.00", kCryptKeyNumber) +
            "\r\n",
        "21.0.4.1");
    OptionsStart(Option);
    // 112.5 and 80 have exact float values, so they can be compared for equality.
    EXPECT_EQ(Option.CF[5], 112.5f);
    EXPECT_EQ(Option.CF[92], 80.0f);
    EXPECT_EQ(Option.ADDRESS[1], "Möbel Müller");
    EXPECT_EQ(Option.ADDRESS[5], "Hauptstraße 5");
    EXPECT_EQ(Option.personellILN, "4012345");
    EXPECT_EQ(Option.personellFilialnummer, "7");
    EXPECT_EQ(Option.personellVerkaeufer, "Frau Kranz");
    EXPECT_EQ(Option.personellKurzzeichen, "FK");
    EXPECT_EQ(Option.CODE1, "");
    // The stored "geheim" is properly scrambled and would decode; it is dropped because of the
    // version, and the default takes its place.
    EXPECT_EQ(Option.CODECALC, "qemo7");
    EXPECT_EQ(Option.LANGUAGE, TLanguage::Deutsch);
    EXPECT_EQ(Option.METRICS, 2);
    EXPECT_EQ(Option.INSERTION, 1);

    // The file is rewritten at once with the new version and the carried-over values, so the next
    // start reads it as a current file.
    EXPECT_EQ(Stored("GENERAL", "VERSION"), "22.0.2.2");
    EXPECT_EQ(Stored("PROTECTED", "CF5"), ScrambleText("112.50", kCryptKeyNumber));
    EXPECT_EQ(Stored("PERSONELL", "ADDRESS1"), "Möbel Müller");
    EXPECT_EQ(Stored("PERSONELL", "CODE1"), "");
    EXPECT_EQ(Stored("GENERAL", "LANGUAGE"), "Deutsch");
}

// A text as UTF-16 with a byte order mark.
std::string Utf16WithMark(std::u16string_view text, bool bigEndian) {
    // The mark has to be in the same byte order as the text: FF FE for little-endian, FE FF for
    // big-endian.
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + test::Utf16Bytes(text, bigEndian);
}

TEST_F(OptionsTest, AFileSavedAsUtf16IsReadLikeAnyOther) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        // Resets the record, so the second pass cannot succeed with values left over from the
        // first.
        OptionsModuleDone();
        std::filesystem::create_directories(UserFolder());
        const std::string bytes = Utf16WithMark(
            u"[GENERAL]\r\nVERSION=22.0.2.2\r\nLANGUAGE=English\r\n[PERSONELL]\r\n"
            u"ADDRESS1=M\u00F6bel M\u00FCller\r\nVerkaeufer=Frau Kranz\r\n",
            bigEndian);
        test::WriteFileText(IniName(), bytes);
        OptionsStart(Option);
        EXPECT_EQ(Option.LANGUAGE, TLanguage::English);
        EXPECT_EQ(Option.ADDRESS[1], "Möbel Müller");
        EXPECT_EQ(Option.personellVerkaeufer, "Frau Kranz");
        EXPECT_EQ(test::ReadText(IniName()), bytes) << "a file of this version is not replaced";
        EXPECT_FALSE(std::filesystem::exists(UserFolder() + "options.ini.bak"));
    }
}

TEST_F(OptionsTest, AReplacedFileIsKeptAsBakAndTheLogSaysWhy) {
    // Used as the plain-text row; the UTF-16 row holds the same content, so both must carry over
    // the same name.
    const std::string oldVersion =
        "[GENERAL]\r\nVERSION=21.0.4.1\r\n[PERSONELL]\r\nVerkaeufer=Frau Kranz\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        const char* logLine;
        const char* salesperson;  // what the record carries over
    };
    // A file without a version line is logged as unreadable, yet its dealer data are still carried
    // over. The garbage row gives its length of 9 explicitly because it begins with a zero byte,
    // which would otherwise end the string at once.
    const Case cases[] = {
        {"another version", oldVersion, "options.ini of another version; kept as options.ini.bak",
         "Frau Kranz"},
        {"UTF-16 of another version",
         Utf16WithMark(u"[GENERAL]\r\nVERSION=21.0.4.1\r\n[PERSONELL]\r\nVerkaeufer=Frau Kranz\r\n", false),
         "options.ini of another version; kept as options.ini.bak", "Frau Kranz"},
        {"no version", "[PERSONELL]\r\nVerkaeufer=Frau Kranz\r\n",
         "options.ini could not be read; kept as options.ini.bak", "Frau Kranz"},
        {"garbage", std::string("\x00\x9F\xFF\r\n\xC3(\x01=", 9),
         "options.ini could not be read; kept as options.ini.bak", ""},
        {"empty", "", "options.ini could not be read; kept as options.ini.bak", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset a salesperson from the previous row could pass for one read from this
        // file.
        OptionsModuleDone();
        fakes.output.lines.clear();
        fakes.clock.Advance(1);  // the debugger output drops a repeated line of the same moment
        std::filesystem::create_directories(UserFolder());
        // Removed so that a copy found afterwards must come from this pass.
        std::filesystem::remove(UserFolder() + "options.ini.bak");
        test::WriteFileText(IniName(), c.bytes);
        OptionsStart(Option);
        // The copy is compared with the original bytes, so neither the UTF-16 form nor the garbage
        // may be converted on the way.
        EXPECT_EQ(test::ReadText(UserFolder() + "options.ini.bak"), c.bytes) << "a byte copy";
        EXPECT_EQ(Stored("GENERAL", "VERSION"), "22.0.2.2") << "the file itself is replaced as before";
        EXPECT_EQ(Option.personellVerkaeufer, c.salesperson);
        EXPECT_EQ(Stored("PERSONELL", "Verkaeufer"), c.salesperson);
        ASSERT_FALSE(fakes.output.lines.empty());
        // Only the end of the line is compared, since the output puts its own text before the " :
        // ".
        EXPECT_TRUE(fakes.output.lines.back().ends_with(std::string(" : ") + c.logLine))
            << fakes.output.lines.back();
        // The same message must also be in the log file, as the end of a line.
        EXPECT_NE(test::ReadText(SysLogFileName()).find(std::string(c.logLine) + "\n"), std::string::npos);
    }
    // A second change keeps the newest file only.
    WriteIni("", "21.0.4.1");
    OptionsStart(Option);
    EXPECT_EQ(test::ReadText(UserFolder() + "options.ini.bak"), "[GENERAL]\r\nVERSION=21.0.4.1\r\n");
}

TEST_F(OptionsTest, AFileThatCannotBeCopiedStaysAsItIs) {
    // A folder in the file's place: nothing can be read from it, nor copied.
    std::filesystem::create_directories(IniName() + "/inside");
    // Set beforehand to show that the start clears the record even when there is nothing to read.
    Option.personellVerkaeufer = "Frau Kranz";
    OptionsStart(Option);
    // The folder must survive with its content: when no backup can be made, the original is not
    // replaced.
    EXPECT_TRUE(std::filesystem::is_directory(IniName() + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(UserFolder() + "options.ini.bak"));
    ASSERT_FALSE(fakes.output.lines.empty());
    EXPECT_TRUE(fakes.output.lines.back().ends_with(
        " : options.ini could not be read; left as it is, options.ini.bak could not be written"))
        << fakes.output.lines.back();
    EXPECT_EQ(Option.METRICS, 2) << "the record still gets the defaults";
    EXPECT_EQ(Option.personellVerkaeufer, "") << "nothing was read to carry over";
}

TEST_F(OptionsTest, TheFirstStartKeepsNothingAndLogsNothing) {
    // The main window's insertion buttons write the options as soon as it is given the values read,
    // while plan slot 1 has no room yet.
    const TRaum leer{};
    // The hook gives an empty room, which must not reach the file; the width of 5000 checked below
    // shows that the default room was written instead.
    StorageHooks().PlanSlot1Room = [&leer] { return &leer; };
    // Saves from inside OptionsStart, so the file can already exist on disk before the start has
    // finished.
    StorageHooks().UpdateAfterOptionsLoad = [] { OptionsSave(Option); };
    OptionsStart(Option);
    EXPECT_TRUE(std::filesystem::exists(IniName()));
    EXPECT_FALSE(std::filesystem::exists(UserFolder() + "options.ini.bak"));
    // The file written by the hook must not be mistaken for an old one that needs a backup or a
    // message.
    EXPECT_TRUE(fakes.output.lines.empty());
    EXPECT_EQ(Stored("ROOM", "WIDTH"), "5000") << "the default room";

    // A file of another version is kept as it was found, not as the window rewrote it.
    const std::string old = "[GENERAL]\r\nVERSION=21.0.4.1\r\nINSERTION=0\r\n";
    test::WriteFileText(IniName(), old);
    OptionsStart(Option);
    // Holds only if the copy is made before the hook runs, because its save rewrites options.ini.
    EXPECT_EQ(test::ReadText(UserFolder() + "options.ini.bak"), old);
}

TEST_F(OptionsTest, SingleKeysFollowTheirReadRules) {
    struct Case {
        const char* what;
        std::string body;
        // Each check is a function, run after the row's file has been loaded; rows that need the
        // fixture's folders or texture names capture this.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"ALIGN is 1 after every read", "ALIGN=2\r\n", [] { EXPECT_EQ(Option.ALIGN, 1); }},
        {"METRICS 0 becomes 2", "METRICS=0\r\n", [] { EXPECT_EQ(Option.METRICS, 2); }},
        {"METRICS 3 stays", "METRICS=3\r\n", [] { EXPECT_EQ(Option.METRICS, 3); }},
        {"room sizes are fixed defaults", "[ROOM]\r\nHEIGHT=3000\r\nWIDTH=1\r\nSCHEMA=5\r\n",
         [] {
             // All sizes in the file are ignored: 3000 becomes 2500, 1 becomes 5000 and scheme 5
             // becomes 1. The depth is not in the file and gets its fixed value too.
             EXPECT_EQ(Option.ROOM.HEIGHT, 2500);
             EXPECT_EQ(Option.ROOM.WIDTH, 5000);
             EXPECT_EQ(Option.ROOM.DEPTH, 4000);
             EXPECT_EQ(Option.ROOM.SCHEMA, 1);
         }},
        {"a missing factor is 0", "[PROTECTED]\r\nCF4=" + ScrambleText("55.00", kCryptKeyNumber) + "\r\n",
         [] {
             // CF4 is read as usual, so the 0 for CF5 comes from the missing key and not from a
             // section that was not found.
             EXPECT_EQ(Option.CF[4], 55.0f);
             EXPECT_EQ(Option.CF[5], 0.0f);
         }},
        {"an unknown language keeps the previous one", "LANGUAGE=Klingon\r\n",
         [] { EXPECT_EQ(Option.LANGUAGE, TLanguage::France); }},
        {"a known language is taken", "LANGUAGE=Ungarisch\r\n",
         [] { EXPECT_EQ(Option.LANGUAGE, TLanguage::Ungarisch); }},
        {"TIMER2 0 reads as 50", "TIMER2=0\r\n", [] { EXPECT_EQ(RenderTimerInterval, 50); }},
        {"TIMER2 -5 reads as 50", "TIMER2=-5\r\n", [] { EXPECT_EQ(RenderTimerInterval, 50); }},
        {"TIMER2 20 is taken", "TIMER2=20\r\n", [] { EXPECT_EQ(RenderTimerInterval, 20); }},
        {"ENDSUM is read back", "ENDSUM=1\r\n", [] { EXPECT_TRUE(Option.ENDSUM); }},
        {"missing Booleans take their defaults", "",
         [] {
             // An empty body leaves only the version line, so each of these values is a default;
             // NRIN2D is the one that is off.
             EXPECT_TRUE(Option.DOORANIM);
             EXPECT_TRUE(Option.SHADOWS);
             EXPECT_TRUE(Option.MM_TEXT);
             EXPECT_FALSE(Option.NRIN2D);
             EXPECT_TRUE(Option.PRINT3DFULL);
         }},
        {"sloped ceilings and corners are switched off, their sizes kept",
         "[ROOM]\r\nROOFU2=1\r\nROOFK2=1200\r\nROOFL2=800\r\nCORNERU3=1\r\nCORNERW3=600\r\nCORNERZ3=-40\r\n",
         [] {
             // The file says 1, but the switch is false after reading while both sizes are taken
             // over. Corners follow the same rule, and a negative position such as -40 keeps its
             // sign.
             EXPECT_FALSE(Option.ROOM.Dachschraegen[2].used);
             EXPECT_EQ(Option.ROOM.Dachschraegen[2].kneeHeight, 1200);
             EXPECT_EQ(Option.ROOM.Dachschraegen[2].slopeLength, 800);
             EXPECT_FALSE(Option.ROOM.Ecken[3].used);
             EXPECT_EQ(Option.ROOM.Ecken[3].width, 600);
             EXPECT_EQ(Option.ROOM.Ecken[3].z, -40);
         }},
        {"room pictures and lamp", "[ROOM]\r\nWALLS=Putz.bmp\r\nFLOOR=\r\nLAMP_Z=1500.5\r\n",
         [this] {
             EXPECT_EQ(TextureName(Option.ROOM.WandTextur), "Putz.bmp");
             EXPECT_EQ(TextureName(Option.ROOM.BodenTextur), "Boden.bmp")
                 << "an empty name counts as missing";
             EXPECT_EQ(Option.ROOM.LampPos.z, 1500.5f);
         }},
        {"an empty PLANPATH takes the default", "[LOCAL]\r\nPLANPATH=\r\n",
         [this] { EXPECT_EQ(Option.PLANPATH, fakes.folders.documents + "Kavento/Planungen"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsModuleDone();
        // Must come after the reset and before the start: it is the previous language that the
        // "Klingon" row expects to find again.
        Option.LANGUAGE = TLanguage::France;
        WriteIni(c.body);
        OptionsStart(Option);
        c.check();
    }
}

TEST_F(OptionsTest, MetricNullIsLogged) {
    WriteIni("METRICS=0\r\n");
    OptionsStart(Option);
    ASSERT_FALSE(fakes.output.lines.empty());
    // The message has to be the last line of the output, so nothing may be logged after it during
    // this start.
    EXPECT_TRUE(fakes.output.lines.back().ends_with(" : Metric Null"));
    EXPECT_NE(test::ReadFileBytes(SysLogFileName()).size(), 0u);
}

TEST_F(OptionsTest, SaveThenLoadKeepsTheSettings) {
    // Fills the record with valid defaults first, so that only the values changed below differ
    // from a fresh file.
    OptionsStart(Option);
    Option.LANGUAGE = TLanguage::Kroatisch;
    Option.CURRENCY = 1;
    Option.INSERTION = 0;
    Option.DOROUND = true;
    Option.SHADOWS = false;
    Option.METRICS = 3;
    Option.KORPUS = 2;
    Option.ADDRESS[2] = "Đurđevića 12";
    Option.CODE1 = "XY";
    Option.CODECALC = "Geheim-ß";
    Option.CF[CF_Palvo] = 97.5f;
    Option.CF[CF_Sonder] = 123.45f;
    // Set separately because the interval is not part of TOption, though it is saved with the
    // options.
    RenderTimerInterval = 30;
    // Starts as a copy of the default room and is then changed, so a room saved from Option.ROOM
    // by mistake would show the wrong wall picture.
    TRaum slot1 = Option.ROOM;
    slot1.WandTextur =
        StorageHooks().TextureIdByName("MATERIAL\\TEXTUREN\\RAUM\\WAND\\", "Klinker.bmp", 0, 1, 0);
    slot1.LampPos = {1000.25f, 2400.0f, 800.0f};
    slot1.Dachschraegen[4] = {true, 1100, 900};
    slot1.Ecken[1] = {true, 500, 400, 0, 0};
    // From here on saving takes the room from slot1. The hook returns a pointer to this local,
    // which therefore has to outlive the save.
    StorageHooks().PlanSlot1Room = [&slot1]() -> const TRaum* { return &slot1; };
    OptionsSave(Option);
    EXPECT_EQ(Stored("ROOM", "WALLS"), "Klinker.bmp") << "the room comes from plan slot 1";
    // The switches are stored as they are in the room, here 1; it is the reading that turns them
    // off.
    EXPECT_EQ(Stored("ROOM", "ROOFU4"), "1");
    EXPECT_EQ(Stored("ROOM", "CORNERU1"), "1");

    // A fresh record, so no value can come from the global Option that was just saved.
    TOption loaded;
    OptionsLoad(UserFolder(), loaded);
    EXPECT_EQ(loaded.LANGUAGE, TLanguage::Kroatisch);
    // The currency flag is 1 here as well, but it changes the mode only for English.
    EXPECT_EQ(OptionsLanguageMode(loaded), 1);
    EXPECT_EQ(loaded.CURRENCY, 1);
    EXPECT_EQ(loaded.INSERTION, 0);
    EXPECT_TRUE(loaded.DOROUND);
    EXPECT_FALSE(loaded.SHADOWS);
    EXPECT_EQ(loaded.METRICS, 3);
    EXPECT_EQ(loaded.KORPUS, 2);
    EXPECT_EQ(loaded.ADDRESS[2], "Đurđevića 12");
    EXPECT_EQ(loaded.CODE1, "XY");
    EXPECT_EQ(loaded.CODECALC, "Geheim-ß");
    EXPECT_EQ(loaded.CF[CF_Palvo], 97.5f);
    // 123.45 has no exact float value, so a tiny difference after the way through text is allowed,
    // unlike for 97.5.
    EXPECT_FLOAT_EQ(loaded.CF[CF_Sonder], 123.45f);
    EXPECT_EQ(RenderTimerInterval, 30);
    EXPECT_EQ(TextureName(loaded.ROOM.WandTextur), "Klinker.bmp");
    EXPECT_EQ(loaded.ROOM.LampPos.x, 1000.25f);
    EXPECT_EQ(loaded.ROOM.Dachschraegen[4].kneeHeight, 1100);
    // The file holds ROOFU4=1, yet the slope comes back unused with its knee height intact.
    EXPECT_FALSE(loaded.ROOM.Dachschraegen[4].used);
}

TEST_F(OptionsTest, SavingWithoutAUserFolderWritesNothing) {
    // An ordinary file where a folder is expected: no folder can be created below it, which makes
    // the user folder impossible to set up.
    test::WriteFileText(dir.File("plainfile"), "x");
    fakes.folders.appData = dir.File("plainfile") + "/";
    // A failed save must not throw; the caller simply carries on.
    EXPECT_NO_THROW(OptionsSave(Option));
    EXPECT_FALSE(std::filesystem::exists(dir.File("plainfile") + "/Kavento-22022/options.ini"));
}

// On a full disk the settings are not saved, and stderr says so once however often they are saved;
// the old file stays as it was.
TEST_F(OptionsTest, SettingsThatCannotBeWrittenAreToldOnce) {
    // Writes a complete file first, so there is an old version whose content can be compared.
    OptionsStart(Option);
    const std::string before = test::ReadText(IniName());
    Option.personellVerkaeufer = "Frau Kranz";
    std::string said;
    {
        // 256 bytes are far less than the complete file needs, so writing breaks off partway. The
        // limit ends with this block, before the file is read and saved again.
        test::FileSizeLimit full(256);
        ::testing::internal::CaptureStderr();
        OptionsSave(Option);
        // The second save fails in the same way but must add nothing to the captured text.
        OptionsSave(Option);
        said = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(said, "Kavento: cannot write the settings file " + IniName() +
                        " (File too large); the settings are not saved\n");
    // The broken write must leave no trace, so the old file may not be cut off or partly
    // overwritten.
    EXPECT_EQ(test::ReadText(IniName()), before);

    ::testing::internal::CaptureStderr();
    // With the limit gone the same record is saved without a message, so an earlier failure does
    // not block later saves and the changed name was still in memory.
    OptionsSave(Option);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Stored("PERSONELL", "Verkaeufer"), "Frau Kranz");
}

TEST_F(OptionsTest, StartCallsTheMainWindowOnceItsValuesAreRead) {
    int calls = 0;
    StorageHooks().UpdateAfterOptionsLoad = [&calls] {
        ++calls;
        // Checked inside the hook to prove the order: the file says 0, and ALIGN is already forced
        // to 1 when the main window is told.
        EXPECT_EQ(Option.ALIGN, 1);
    };
    WriteIni("ALIGN=0\r\n");
    OptionsStart(Option);
    // Exactly one call, so the window is neither skipped nor updated twice during a start.
    EXPECT_EQ(calls, 1);
}

TEST(OptionsLanguageMode, SecondEnglishEntryOnlyWithTheCurrencyFlag) {
    struct Case {
        TLanguage language;
        std::uint8_t currency;
        int mode;
    };
    // Both conditions are needed for mode 2: English without the flag gives 1, and so does the
    // flag with German.
    const Case cases[] = {{TLanguage::English, 1, 2}, {TLanguage::English, 0, 1}, {TLanguage::Deutsch, 1, 1}};
    for (const auto& c : cases) {
        TOption o;
        o.LANGUAGE = c.language;
        o.CURRENCY = c.currency;
        EXPECT_EQ(OptionsLanguageMode(o), c.mode);
    }
}

}  // namespace
}  // namespace kv
