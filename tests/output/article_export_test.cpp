// The article list text export: the header, the fixed-layout lines, the code page, and a failed write
// that keeps the old file.
#include "output/article_export.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "planning/file/plan_texts.h"
#include "support/file_bytes.h"
#include "support/listing_element.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using test::ArticleLine;

// The export is checked byte for byte, first as the string made in memory and then as the file
// written from it. The header comes from the global Komission, whose text 6 is the commission
// number and text 1 the customer's name, and the lines come from the fixture's article list. As
// the tests overwrite those global texts, the fixture saves Komission when constructed and puts it
// back when destroyed. The last test makes the write fail and checks that the earlier file
// survives.
class ArticleExportTest : public ::testing::Test {
protected:
    ArticleExportTest() : saved_(Komission) {}
    ~ArticleExportTest() override { Komission = saved_; }

    void Add(const TArticleListItem& line) { ArticleListLine(list, ArticleListAdd(list)) = line; }
    static std::string Header(const std::string& commission, const std::string& name) {
        // The commission may have at most 40 bytes: the subtraction is unsigned, and a longer one
        // would wrap to a huge padding length.
        return commission + std::string(40 - commission.size(), ' ') + name + "\r\n";
    }

    TArticleList list;
    test::TempDir dir;

private:
    TKomission saved_;
};

TEST_F(ArticleExportTest, TheHeaderHoldsTheCommissionNumberIn40BytesAndTheCustomersName) {
    struct Case {
        std::string commission;
        std::string expected;
    };
    const std::string forty = "1234567890123456789012345678901234567890";
    const Case cases[] = {
        {"K-2022", "K-2022" + std::string(34, ' ')},
        {"", std::string(40, ' ')},
        {forty, forty},
        {forty + "X", forty},
        // The cut counts the bytes of the file: "Ä" is one of them.
        {"\xC3\x84" + forty, "\xC4" + forty.substr(0, 39)},
    };
    // The source text is UTF-8 with two bytes for the umlaut, while the file has the single byte
    // FC.
    Komission.Text[1] = "Müller";
    for (const Case& c : cases) {
        Komission.Text[6] = c.commission;
        EXPECT_EQ(ArticleListExportBytes(list), c.expected + "M\xFCller\r\n") << c.commission;
    }
}

TEST_F(ArticleExportTest, OneFixedLayoutLinePerArticleMembersLeftOut) {
    Komission.Text[6] = "K1";
    Komission.Text[1] = "Kunde";
    Add(ArticleLine("M1000", "A100", 2, 100));
    Add(ArticleLine("M1000", "A10000", 2, 100));
    TArticleListItem member = ArticleLine("", "", 3, 0);
    member.notPriced = true;
    Add(member);
    Add(ArticleLine("SET02", "SET-3FB-100", 7, 6990));
    Add(ArticleLine("Z1", "ABC", 12345, 1));
    Add(ArticleLine("Z1", "ABCDE", 1, 1));
    // Of these article numbers just the four-character A100 gets two blanks, ending level with
    // A10000; three, five or eleven characters stay unpadded. Quantities are zero-filled to four
    // digits, and 12345 is written in full. The unpriced member leaves no line.
    const std::string expected = Header("K1", "Kunde") +
                                 "M1000A100  0002\r\n"
                                 "M1000A100000002\r\n"
                                 "SET02SET-3FB-1000007\r\n"
                                 "Z1ABC12345\r\n"
                                 "Z1ABCDE0001\r\n";
    EXPECT_EQ(ArticleListExportBytes(list), expected);
    // 5 for the model, 6 for the article, 4 for the quantity and 2 for the line end make 17.
    EXPECT_EQ(ArticleExportLine("M1000", "A100", 2).size(), 17u);
    EXPECT_EQ(ArticleExportLine("M1000", "A10000", 2).size(), 17u);

    const std::string file = dir.File("liste.txt");
    ASSERT_TRUE(ArticleListExportText(file, list));
    EXPECT_EQ(test::ReadFileBytes(file), test::Bytes(expected.begin(), expected.end()));
}

TEST_F(ArticleExportTest, AnEmptyListWritesTheHeaderAlone) {
    Komission.Text[6] = "7";
    Komission.Text[1] = "";
    EXPECT_EQ(ArticleListExportBytes(list), Header("7", ""));
}

TEST_F(ArticleExportTest, AFailedWriteKeepsTheOldFile) {
    const std::string file = dir.File("liste.txt");
    const test::Bytes old = {'o', 'l', 'd'};
    test::WriteFileBytes(file, old);
    // At 21 bytes or more per line, fewer than 50 lines already exceed the 1024 bytes allowed
    // below, so the list must be long enough for the limit to strike.
    for (int n = 0; n < kArticleListMaxLines; ++n)
        Add(ArticleLine("MODELL", "ARTIKEL-" + std::to_string(n), 1, 1));
    EXPECT_FALSE(ArticleListExportText(dir.File("missing/liste.txt"), list));
    // A write that fails half-way: in a child whose files may not grow past 1 KiB.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit would hold for the rest of the process, hence the child. It leaves through _exit,
    // so its copy of the fixture isn't destroyed and the parent's temporary directory stays. Exit
    // code 0 means that the export returned false.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Growing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write call returns an error that the export can report.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ArticleListExportText(file, list) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the export should report the failed write";
    EXPECT_EQ(test::ReadFileBytes(file), old);
    // No half-written or temporary file may remain beside the old one, and the failed export into
    // "missing" must not have created that directory.
    EXPECT_EQ(test::EntryNames(dir.Path()), std::vector<std::string>{"liste.txt"});
}

}  // namespace
}  // namespace kv
