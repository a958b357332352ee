// Ini files: look-up, numbers, encodings, and rewrites that keep everything they do not change.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/ini_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kv::platform {
namespace {

// Each test puts raw bytes into options.ini in a temporary folder, opens it with IniFile, reads or
// changes values, and compares the bytes left on disk. Changes stay in the IniFile object until
// UpdateFile() or its destructor writes them, which is why writers sit in inner blocks that close
// before Get() looks at the file. Put() and Get() convert nothing, so line ends, byte order marks
// and encodings can be checked exactly. GoogleTest builds a new fixture for each test, so no test
// sees another's files.
class IniFileTest : public ::testing::Test {
protected:
    std::string File() const { return dir_.File("options.ini"); }
    void Put(const std::string& text) const { test::WriteFileText(File(), text); }
    std::string Get() const {
        const test::Bytes bytes = test::ReadFileBytes(File());
        return std::string(bytes.begin(), bytes.end());
    }
    // The files of the folder, to see that no temporary file is left behind.
    std::vector<std::string> Entries() const {
        // Directory order is unspecified, so the result compares reliably only while one name is
        // expected; for more it would need sorting.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            names.push_back(e.path().filename().string());
        return names;
    }

    test::TempDir dir_;
};

// A file as a dealer's machine may hold it: a comment before the first section, comments, blank
// lines, keys the planner does not know, a malformed line, a duplicate key.
const std::string kSample =
    "; written by hand\r\n"
    "[General]\r\n"
    "Version=22.0.2.2\r\n"
    "  Language = English  \r\n"
    "Unknown=keep me\r\n"
    "this line has no equals sign\r\n"
    "; a comment\r\n"
    "Language=Deutsch\r\n"
    "\r\n"
    "[Other]\r\n"
    "X=1\r\n"
    "\r\n"
    "\r\n"
    "[Personell]\r\n"
    "ADDRESS1=\"  Hauptstrasse 1  \"\r\n"
    "Empty=\r\n";

TEST_F(IniFileTest, FindsSectionsAndKeysRegardlessOfCaseAndGivesDefaultsForTheRest) {
    Put(kSample);
    const IniFile ini(File());
    struct Case {
        const char *section, *key, *expected;
    };
    // X stands in [Other], so asking for it in General must give the default: a look-up stays
    // within its section. Malformed and comment lines cannot be reached as keys even by their full
    // text.
    const Case cases[] = {
        {"GENERAL", "VERSION", "22.0.2.2"},
        {"general", "language", "English"},  // trimmed; the first of two wins
        {"General", "unknown", "keep me"},
        {"PERSONELL", "ADDRESS1", "  Hauptstrasse 1  "},  // quotes go, what they enclose stays
        {"Personell", "Empty", ""},                       // present and empty is not missing
        {"General", "X", "(default)"},
        {"Missing", "Version", "(default)"},
        {"General", "this line has no equals sign", "(default)"},
        {"General", "; a comment", "(default)"},
    };
    // The default is a text that no value in the sample has, so an empty value can be told from a
    // missing one.
    for (const auto& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "(default)"), c.expected) << c.key;
    EXPECT_TRUE(ini.SectionExists("other"));
    EXPECT_FALSE(ini.SectionExists("written by hand"));
    EXPECT_TRUE(ini.ValueExists("OTHER", "x"));
    EXPECT_FALSE(ini.ValueExists("Other", "Version"));
}

TEST_F(IniFileTest, ReadsLfAndCrlfAlikeAndALastLineWithoutLineEnd) {
    Put("[A]\nK1=one\r\nK2=two\n[B]\r\nK3=three");
    const IniFile ini(File());
    EXPECT_EQ(ini.ReadString("A", "K1", ""), "one");
    EXPECT_EQ(ini.ReadString("A", "K2", ""), "two");
    EXPECT_EQ(ini.ReadString("B", "K3", ""), "three");
}

TEST_F(IniFileTest, RewriteChangesOnlyTheWrittenValueAndKeepsItsPlaceAndSpelling) {
    Put(kSample);
    {
        IniFile ini(File());
        // The name is given in capitals, yet the file must keep its own spelling, "Language".
        ini.WriteString("GENERAL", "LANGUAGE", "France");
        EXPECT_TRUE(ini.UpdateFile());
    }
    std::string expected = kSample;
    // The 9 characters are "English" and its two trailing blanks, which go with the old value. The
    // indent and the blanks around the equals sign stay, and so does the later duplicate
    // Language=Deutsch.
    expected.replace(expected.find("English  "), 9, "France");
    EXPECT_EQ(Get(), expected);
    EXPECT_EQ(IniFile(File()).ReadString("General", "Language", ""), "France");
}

TEST_F(IniFileTest, NewKeyEndsItsSectionAndNewSectionEndsTheFile) {
    Put("[A]\r\nK=1\r\n; about B\r\n\r\n[B]\r\n[C]\r\nK=3");
    {
        IniFile ini(File());
        // The new key goes straight after K=1, ahead of the blank line and the comment "; about
        // B", so that the comment stays with the section it describes.
        ini.WriteInteger("a", "New", 2);
        ini.WriteString("B", "First", "b");
        ini.WriteString("D", "Last", "d");
    }  // the destructor writes
    // K=3 had no line end in the source. It must get one before [D] is appended, or the header
    // would run on in the same line.
    EXPECT_EQ(Get(),
              "[A]\r\nK=1\r\nNew=2\r\n; about B\r\n\r\n[B]\r\nFirst=b\r\n[C]\r\nK=3\r\n[D]\r\nLast=d\r\n");
}

TEST_F(IniFileTest, DuplicateKeyTheFirstIsRewrittenAndDeleteRemovesAllCopies) {
    Put("[S]\r\nK=a\r\nk=b\r\nOther=c\r\n");
    {
        IniFile ini(File());
        ini.WriteString("S", "K", "z");
    }
    // Only the first copy is rewritten, since that is the one a look-up finds.
    EXPECT_EQ(Get(), "[S]\r\nK=z\r\nk=b\r\nOther=c\r\n");
    {
        IniFile ini(File());
        // Every copy has to go. If only the first were removed, k=b would come to light and the
        // key would still exist.
        ini.DeleteKey("s", "K");
        EXPECT_FALSE(ini.ValueExists("S", "K"));
    }
    EXPECT_EQ(Get(), "[S]\r\nOther=c\r\n");
    {
        IniFile ini(File());
        ini.EraseSection("S");
        EXPECT_FALSE(ini.SectionExists("S"));
    }
    EXPECT_EQ(Get(), "");
}

TEST_F(IniFileTest, ValuesReadBackAsWrittenAndNamesThatCannotStandAreRefused) {
    struct Case {
        const char *written, *stored, *read;
    };
    // Reading trims blanks and strips one enclosing pair of quotes, so values with outer blanks or
    // with quotes at both ends are stored inside an extra pair. A single leading quote is no pair
    // and needs none. The two characters of a line break become two blanks.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"  blanks  ", "\"  blanks  \"", "  blanks  "},
        {"\"quoted\"", "\"\"quoted\"\"", "\"quoted\""},
        {"\"half", "\"half", "\"half"},
        {"a=b;c", "a=b;c", "a=b;c"},
        {"line\r\nbreak", "line  break", "line  break"},  // a line break would start a new key
        {"M\xFCller", "Müller", "Müller"},  // no UTF-8: taken as Windows-1252, so the file stays UTF-8
    };
    for (const auto& c : cases) {
        // Without the old file the whole content can be compared: exactly one section with one
        // key.
        std::filesystem::remove(File());
        {
            IniFile ini(File());
            ini.WriteString("S", "K", c.written);
            // Read before anything is written to disk. It must already give what a freshly opened
            // file gives below, so a value does not change its look on reopening.
            EXPECT_EQ(ini.ReadString("S", "K", "?"), c.read);
        }
        EXPECT_EQ(Get(), std::string("[S]\r\nK=") + c.stored + "\r\n") << c.written;
        EXPECT_EQ(IniFile(File()).ReadString("S", "K", "?"), c.read) << c.written;
    }

    std::filesystem::remove(File());
    IniFile ini(File());
    // Each of these names would read back as something else: "A=B" as key A, the line breaks as a
    // new section T. A refused write must not leave an empty section behind either, hence the
    // checks on S and T.
    ini.WriteString("S", "A=B", "1");
    ini.WriteString("S", "K\r\n[T]\r\nX", "1");
    ini.WriteString("S]\r\n[T", "K", "1");
    ini.WriteString("S", "", "1");
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_FALSE(ini.SectionExists("T"));
}

TEST_F(IniFileTest, IntegersAndBooleans) {
    struct Case {
        const char* text;
        // -99 is the default passed below, so it marks text that is refused. Values outside 32
        // bits are refused, not wrapped or clipped: 0x80000000 is 2147483648, one more than the
        // largest value.
        std::int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"42", 42},           {"-17", -17},           {"+5", 5},           {" 7 ", 7},
        {"0x1F", 31},         {"0XfF", 255},          {"$10", 16},         {"-$10", -16},
        {"2147483647", 2147483647},                   {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},  {"-2147483649", -99},   {"0x80000000", -99}, {"99999999999999999999", -99},
        {"12abc", -99},       {"1.5", -99},           {"", -99},           {"0x", -99},
        {"$", -99},           {"- 1", -99},           {"abc", -99},        {"--1", -99},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::filesystem::remove(File());
        Put(std::string("[S]\nK=") + c.text + "\n");
        const IniFile ini(File());
        EXPECT_EQ(ini.ReadInteger("S", "K", -99), c.expected) << c.text;
    }

    Put("[S]\nOne=1\nTwo=2\nZero=0\nJunk=yes\n");
    const IniFile ini(File());
    EXPECT_TRUE(ini.ReadBool("S", "One", false));
    EXPECT_TRUE(ini.ReadBool("S", "Two", false));
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    // Junk is read with both defaults, because one alone could not tell "falls back" from "always
    // true" or "always false".
    EXPECT_TRUE(ini.ReadBool("S", "Junk", true));
    EXPECT_FALSE(ini.ReadBool("S", "Junk", false));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
}

TEST_F(IniFileTest, FloatsReadWithPointOrCommaWhateverTheLocale) {
    struct Case {
        const char* text;
        double expected;
    };
    // One separator is allowed, point or comma, so "1,2.3" and "1,000,0" are refused as a whole,
    // not read up to the second. inf, nan and 0x10 are forms that strtod would accept, and 1e999
    // is too large for a double.
    const Case cases[] = {
        {"2000", 2000.0}, {"2600.5", 2600.5}, {"2600,5", 2600.5}, {"-0.25", -0.25}, {"+1.5", 1.5},
        {".5", 0.5},      {"1e3", 1000.0},    {"1E-2", 0.01},     {"abc", -1.0},    {"1.2.3", -1.0},
        {"1,2.3", -1.0},  {"1,000,0", -1.0},  {"inf", -1.0},      {"nan", -1.0},    {"1e999", -1.0},
        {"", -1.0},       {"1 5", -1.0},      {"0x10", -1.0},
    };
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;  // the comma locale may not be installed
        for (const auto& c : cases) {
            Put(std::string("[S]\nK=") + c.text + "\n");
            EXPECT_EQ(IniFile(File()).ReadFloat("S", "K", -1.0), c.expected) << c.text << " in " << locale;
        }
        {
            IniFile ini(File());
            for (const double v : {0.1, 2000.0, -1.5, 1e20, 1.0 / 3.0}) {
                ini.WriteFloat("S", "K", v);
                // Compared for exact equality: the written text must carry enough digits to give
                // back the same double, 1.0 / 3.0 included.
                EXPECT_EQ(ini.ReadFloat("S", "K", 0), v);
            }
        }
        // The last value of the loop is the one that stays. It has a point even under the comma
        // locale, and the LF ends from Put() have become CRLF with the rewrite.
        EXPECT_EQ(Get(), "[S]\r\nK=0.3333333333333333\r\n") << locale;
    }
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, saved.c_str());

    IniFile ini(File());
    ini.WriteFloat("S", "A", 0.1);
    ini.WriteFloat("S", "B", 2000.0);
    ini.WriteFloat("S", "C", 1e20);
    EXPECT_EQ(ini.ReadString("S", "A", ""), "0.1");
    EXPECT_EQ(ini.ReadString("S", "B", ""), "2000");
    EXPECT_EQ(ini.ReadString("S", "C", ""), "1e+20");
}

TEST_F(IniFileTest, ReadsWindows1252WhenTheFileIsNoUtf8AndWritesUtf8) {
    // A lone 0xFC is not valid UTF-8, so the whole file is read as Windows-1252, where 0x80 is the
    // euro sign and 0x8A is Š.
    Put("[PERSONELL]\r\nADDRESS1=M\xFCller \x80 \x8A\r\n");
    {
        IniFile ini(File());
        EXPECT_EQ(ini.ReadString("Personell", "Address1", ""), "Müller € Š");
        // Windows-1252 has no đ, so this value could not be stored if the file kept its old
        // encoding.
        ini.WriteString("PERSONELL", "ADDRESS2", "Đurđević");
    }
    // The line that was not touched is converted too: 0xFC becomes C3 BC. Otherwise the file would
    // mix two encodings.
    EXPECT_EQ(Get(),
              "[PERSONELL]\r\nADDRESS1=M\xC3\xBCller \xE2\x82\xAC \xC5\xA0\r\nADDRESS2=\xC4\x90ur\xC4\x91"
              "evi\xC4\x87\r\n");
    const IniFile ini(File());
    EXPECT_EQ(ini.ReadString("Personell", "Address1", ""), "Müller € Š");
    EXPECT_EQ(ini.ReadString("Personell", "Address2", ""), "Đurđević");

    // A UTF-8 byte order mark is no part of the first line, and stays.
    Put("\xEF\xBB\xBF[S]\r\nK=Ő\r\n");
    {
        IniFile bom(File());
        // If the mark counted as text, the first line would not begin with "[" and section S would
        // not be found.
        EXPECT_EQ(bom.ReadString("S", "K", ""), "Ő");
        bom.WriteString("S", "L", "1");
    }
    EXPECT_EQ(Get(), "\xEF\xBB\xBF[S]\r\nK=Ő\r\nL=1\r\n");
}

TEST_F(IniFileTest, ReadsUtf16WithAByteOrderMarkAndKeepsItsForm) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        // The last character lies outside the 16-bit range and takes a surrogate pair, so both
        // halves must be joined on reading and split again on writing.
        Put(mark + test::Utf16Bytes(u"[GENERAL]\r\nVERSION=22.0.2.2\r\n[PERSONELL]\r\nADDRESS1=M\u00F6bel "
                                    u"\u0110ur\u0111evi\u0107 \U0001F6CF\r\n",
                                    bigEndian));
        {
            IniFile ini(File());
            EXPECT_EQ(ini.ReadString("General", "Version", ""), "22.0.2.2");
            EXPECT_EQ(ini.ReadString("Personell", "Address1", ""), "Möbel Đurđević 🛏");
            ini.WriteString("PERSONELL", "Verkaeufer", "Frau Kranz");
        }
        // The added key must have the same byte order as the rest, or the file would be unreadable
        // from there on.
        EXPECT_EQ(Get(), mark + test::Utf16Bytes(
                                    u"[GENERAL]\r\nVERSION=22.0.2.2\r\n[PERSONELL]\r\nADDRESS1=M\u00F6bel "
                                    u"\u0110ur\u0111evi\u0107 \U0001F6CF\r\nVerkaeufer=Frau Kranz\r\n",
                                    bigEndian));
    }
    // An unpaired surrogate and a last odd byte read as U+FFFD, the rest as it stands.
    const std::u16string damaged = u"[S]\r\nK=a" + std::u16string(1, 0xD800) + u"b\r\nL=c";
    Put("\xFF\xFE" + test::Utf16Bytes(damaged, false) + "d");
    const IniFile ini(File());
    // Only the unpaired unit is replaced; the "b" after it must not be swallowed as its second
    // half.
    EXPECT_EQ(ini.ReadString("S", "K", ""), "a\uFFFDb");
    EXPECT_EQ(ini.ReadString("S", "L", ""), "c\uFFFD");
}

TEST_F(IniFileTest, APipeReadsAsEmptyAtOnceAndIsNeverOverwritten) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    {
        // Nobody writes to the pipe: a reader that waited for it would never come back.
        IniFile pipe(File());
        EXPECT_FALSE(pipe.SectionExists("S"));
        pipe.WriteString("S", "K", "1");
        EXPECT_FALSE(pipe.UpdateFile());
    }
    struct stat st {};
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    // Checked after the destructor has run as well. Renaming a finished temporary file onto the
    // path would have put a regular file in place of the pipe.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(IniFileTest, NothingChangedNothingWritten) {
    Put("[S]\nK=1\n");  // LF ends: any rewrite would show as CRLF
    const auto before = std::filesystem::last_write_time(File());
    {
        IniFile ini(File());
        // The same value under another spelling of the names is no change, and neither is deleting
        // something that is not there.
        ini.WriteString("s", "k", "1");
        ini.WriteInteger("S", "K", 1);
        ini.DeleteKey("S", "Missing");
        ini.EraseSection("Missing");
        // True here means that nothing is left to write, not that a write took place.
        EXPECT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(Get(), "[S]\nK=1\n");
    // The time also catches a rewrite with identical bytes, which the comparison above would miss.
    EXPECT_EQ(std::filesystem::last_write_time(File()), before);

    std::filesystem::remove(File());
    { const IniFile ini(File()); }
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(IniFileTest, WritesThroughATemporaryFileAndReportsFailure) {
    Put("[S]\r\nK=1\r\n");
    ::chmod(File().c_str(), 0640);
    {
        IniFile ini(File());
        ini.WriteString("S", "K", "2");
        EXPECT_TRUE(ini.UpdateFile());
        EXPECT_TRUE(ini.UpdateFile());  // nothing more to write
    }
    EXPECT_EQ(Get(), "[S]\r\nK=2\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"options.ini"});
    struct stat st {};
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    // The mask drops the file type bits. A file that is replaced by a new one would otherwise take
    // on the new one's permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";

    // The folder is not created on the way; the failed write shows only in the return value.
    IniFile lost(dir_.File("missing-folder/options.ini"));
    lost.WriteString("S", "K", "1");
    EXPECT_FALSE(lost.UpdateFile());

    std::filesystem::create_directory(dir_.File("folder.ini"));
    IniFile folder(dir_.File("folder.ini"));
    folder.WriteString("S", "K", "1");
    // A directory holds the name, so the write must fail and leave the directory standing.
    EXPECT_FALSE(folder.UpdateFile());
    EXPECT_TRUE(std::filesystem::is_directory(dir_.File("folder.ini")));
}

TEST_F(IniFileTest, FindsTheFileWhateverItsCaseAndSeparators) {
    Put("[S]\r\nK=found\r\n");
    // Both the backslash and the capitals must be resolved to reach options.ini, which matters on
    // file systems that tell case apart.
    EXPECT_EQ(IniFile(dir_.Path().string() + "\\OPTIONS.INI").ReadString("S", "K", ""), "found");
}

TEST_F(IniFileTest, JunkParsesWithoutHarmAndSurvivesARewrite) {
    using namespace std::string_literals;
    const std::string huge(1 << 20, 'x');
    // The s suffix keeps the zero bytes: without it the text would end at the first one. The huge
    // line, 1048576 characters, has no equals sign and so must be carried along as it stands.
    const std::string junk =
        "[S]\r\nK=a\0b\r\n\0\r\n[no close\r\n=no key\r\n"s + huge + "\r\n[T]junk\r\nV=\xFF\xFE";
    Put(junk);
    {
        IniFile ini(File());
        EXPECT_EQ(ini.ReadString("S", "K", ""), "a\0b"s);
        EXPECT_EQ(ini.ReadString("T", "V", ""), "ÿþ");  // no UTF-8, so Windows-1252
        // The line "=no key" must not create a key with an empty name.
        EXPECT_FALSE(ini.ValueExists("S", ""));
        ini.WriteString("T", "W", "1");
    }
    // The last two bytes, FF FE, are cut off the expected text because they come back as the UTF-8
    // form of ÿþ. Everything before them is plain ASCII and must return byte for byte, zero bytes
    // and broken headers included.
    EXPECT_EQ(Get(), junk.substr(0, junk.size() - 2) + "ÿþ\r\nW=1\r\n");
}

}  // namespace
}  // namespace kv::platform
