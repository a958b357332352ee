// The article finder on typed lines: words, quantity, the three searches, number words, sets, the
// context of an executed text and the look-back of the line under the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "catalogue/tesk3/tesk3_sonder_table.h"
#include "elements/articles/article_finder.h"
#include "support/catalogue_fixture.h"

namespace kv {
namespace {

using Tabelle = TArticelFinderTabelle;

// One row of each kind the lines below name.
constexpr const char* kRows =
    "tesk3 Modellnummer=M1 Artikelnummer=ART8 Modellreihe=2 Artikelname=8\n"      // needs a size word
    "tesk3 Modellnummer=M1 Artikelnummer=ART41 Modellreihe=62 Artikelname=41\n"   // needs one too
    "tesk3 Modellnummer=M58 Artikelnummer=ART58 Modellreihe=58 Artikelname=8\n"   // needs one
    "tesk3 Modellnummer=M59 Artikelnummer=ART59 Modellreihe=59 Artikelname=41\n"  // needs one
    "tesk3 Modellnummer=M2 Artikelnummer=PLAIN Modellreihe=2 Artikelname=1\n"     // needs none
    "tesk3 Modellnummer=M7 Artikelnummer=ART7 Modellreihe=7 Artikelname=8\n"      // Mirek: none
    "tesk3 Modellnummer=M64 Artikelnummer=ART64 Modellreihe=64 Artikelname=41\n"  // Mirek: none
    "tesk3zub Modellnummer=TZ1 Artikelnummer=T-ACC\n"
    "tesk3zub Modellnummer=TZ1 Artikelnummer=T-2\n"
    "general Modellnummer=G71 Artikelnummer=G-1 Modellreihe=71\n"
    "general Modellnummer=G71 Artikelnummer=G-2 Modellreihe=71\n"
    "general Modellnummer=G2 Artikelnummer=G2-1 Modellreihe=2 Artikelname=8\n"  // a Tesk3 series, general row
    "general Modellnummer=G0 Artikelnummer=G0-1 Modellreihe=0\n"                // a row without a series
    "general Modellnummer=P5 Artikelnummer=P-1 Modellreihe=5\n"
    "general Modellnummer=W78 Artikelnummer=W-1 Modellreihe=78\n"
    "general Modellnummer=A0010 Artikelnummer=4711 Modellreihe=71\n"
    "general Modellnummer=A0010 Artikelnummer=2 Modellreihe=71\n"
    "general Modellnummer=G71 Artikelnummer=4712 Modellreihe=71\n"
    "general Modellnummer=ABC Artikelnummer=ABC-1 Modellreihe=71\n"
    "general Modellnummer=ÄÖ Artikelnummer=STRAßE Modellreihe=71\n"  // stored in Windows-1252
    "zub Modellnummer=Z100 Artikelnummer=Z-1\n"
    "zub Modellnummer=Z100 Artikelnummer=T-2X\n"
    "set Modellnummer=S1 Artikelnummer=S-1 KomponenteModellnummer=G71 KomponenteArtikelnummer=G-1 "
    "Komponente=3\n"
    "set Modellnummer=SS Artikelnummer=SS-1 KomponenteModellnummer=S1 KomponenteArtikelnummer=S-1 "
    "Komponente=2\n"
    "set Modellnummer=SX Artikelnummer=SX-1 KomponenteModellnummer=SX KomponenteArtikelnummer=SX-1 "
    "Komponente=2\n"
    "set Modellnummer=SA Artikelnummer=SA-1 KomponenteModellnummer=SB KomponenteArtikelnummer=SB-1 "
    "Komponente=2\n"
    "set Modellnummer=SB Artikelnummer=SB-1 KomponenteModellnummer=SA KomponenteArtikelnummer=SA-1 "
    "Komponente=2\n"
    "set Modellnummer=SH Artikelnummer=SH-1 KomponenteModellnummer=G71 KomponenteArtikelnummer=G-2 "
    "Komponente=2000000000\n";

class ArticelFinderText : public ::testing::Test {
protected:
    test::CatalogueScope catalogue{kRows, test::RowOrder::AsGiven};
    TArticelFinder finder;

    struct Read {
        std::uint8_t status;
        TArticelFinderResult result;
    };
    Read Parse(const std::string& line, const std::string& context = "") {
        Read r{};
        ArticelFinderParseLine(finder, line, context, r.result, r.status);
        return r;
    }
    Read Execute(const std::string& line) {
        Read r{};
        ArticelFinderFindWithContext(finder, line, r.status, r.result);
        return r;
    }
    Read Hint(const std::vector<std::string>& lines, std::int32_t n) {
        Read r{};
        ArticelFinderFind(finder, lines, n, r.result, r.status);
        return r;
    }
    static std::int32_t General(const char* article) { return test::RowOf<TDataElementArrayEntry>(article); }
};

TEST_F(ArticelFinderText, ReadsLines) {
    struct Case {
        const char* line;
        const char* context;
        std::uint8_t status;
        std::int32_t quantity;
        std::int32_t value;
        const char* article;  // the found row's article number; null when none is checked
    };
    const Case cases[] = {
        {"", "", 3, 0, 0, nullptr},
        {"  / //  /", "", 3, 0, 0, nullptr},
        {"g71 g-1", "", 0, 1, 0, "G-1"},          // upper-cased
        {"/G71//G-1/", "", 0, 1, 0, "G-1"},       // slashes separate as blanks do
        {"2 G71 G-1", "", 0, 2, 0, "G-1"},        // a quantity before two words
        {"002 abc abc-1", "", 0, 2, 0, "ABC-1"},  // three digits still count
        {"abc abc-1", "", 0, 1, 0, "ABC-1"},      // three characters, not all digits: a word
        {"abc abc-1 x", "", 2, 1, 0, nullptr},    // a word left over
        {"G71 G-1 X Y", "", 2, 1, 0, nullptr},    // two words left over
        {"1 2 3 4 5", "", 2, 0, 0, nullptr},      // a fifth word
        {"2 M1 ART8 12 ", "", 0, 2, 12, "ART8"},  // four words and a trailing blank
        {"2 4711", "", 2, 1, 0, "2"},             // no context: "2" is searched, "4711" is left
        {"2 4711", "G71", 0, 2, 0, "4711"},       // with context the 2 is the quantity
        {"4711", "", 0, 1, 0, "4711"},            // a lone number: "A0010" first
        {"4712", "G71", 0, 1, 0, "4712"},         // then the context
        {"4712", "", 1, 1, 0, nullptr},
        {"M1 ART8", "", 4, 1, 0, nullptr},       // the size word is missing
        {"M1 ART8 12cm", "", 0, 1, 12, "ART8"},  // its leading digits
        {"M1 ART8 x", "", 0, 1, 0, "ART8"},
        {"M1 ART41 7", "", 0, 1, 7, "ART41"},
        {"M58 ART58 80", "", 0, 1, 80, "ART58"},
        {"M58 ART58", "", 4, 1, 0, nullptr},
        {"M59 ART59 45", "", 0, 1, 45, "ART59"},
        {"M59 ART59", "", 4, 1, 0, nullptr},
        {"M1 ART8 99999999999", "", 4, 1, 0, nullptr},  // digits beyond an Integer: no number
        {"M7 ART7", "", 0, 1, 0, "ART7"},               // series 7 and 64 take none
        {"M64 ART64", "", 0, 1, 0, "ART64"},
        {"M7 ART7 5", "", 2, 1, 0, nullptr},
        {"M2 PLAIN", "", 0, 1, 0, "PLAIN"},  // another element type takes none
        {"G2 G2-1", "", 0, 1, 0, "G2-1"},    // a Tesk3 series in the general table: none
        {"\xC3\xA4\xC3\xB6 stra\xC3\x9F"
         "e",
         "", 0, 1, 0,
         "STRA\xDF"
         "E"},  // UTF-8 typed, ß stays
    };
    for (const Case& c : cases) {
        const Read r = Parse(c.line, c.context);
        EXPECT_EQ(r.status, c.status) << '"' << c.line << '"';
        EXPECT_EQ(r.result.Quantity, c.quantity) << c.line;
        EXPECT_EQ(r.result.Value, c.value) << c.line;
        if (c.article) {
            const Tabelle t = r.result.Tabelle;
            const std::string article =
                t == Tabelle::DataElement    ? std::string(DataElementArray[r.result.Index].Artikelnummer())
                : t == Tabelle::Tesk3Artikel ? std::string(Tesk3DataArray[r.result.Index].Artikelnummer())
                                             : std::string("(another table)");
            EXPECT_EQ(article, c.article) << c.line;
        }
    }
}

TEST_F(ArticelFinderText, SpecialManufactureOptionsTakeANumberWordByCategory) {
    // Option 12 is a width option (category 1), option 22 of category 5.
    const std::string width =
        std::string(Tesk3Sonder(12).modellnummer) + " " + std::string(Tesk3Sonder(12).artikelnummer);
    const std::string other =
        std::string(Tesk3Sonder(22).modellnummer) + " " + std::string(Tesk3Sonder(22).artikelnummer);
    Read r = Parse(width + " 450");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Kind, kArticelKindSonder);
    EXPECT_EQ(r.result.Index, 12);
    EXPECT_EQ(r.result.Category, 1);
    EXPECT_EQ(r.result.Value, 450);
    EXPECT_EQ(Parse(width).status, 4);
    r = Parse(other);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Category, 5);
    EXPECT_EQ(Parse(other + " 450").status, 2);
}

TEST_F(ArticelFinderText, ASetAnswersItsComponentWithTheQuantityTimesTheUnits) {
    Read r = Parse("2 S1 S-1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Tabelle, Tabelle::DataElement);
    EXPECT_EQ(r.result.Index, General("G-1"));
    EXPECT_EQ(r.result.Modellreihe, TMRAmbrixNeu);
    EXPECT_EQ(r.result.Quantity, 6);
    r = Parse("3 SS SS-1");  // a set of sets
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Quantity, 18);
    // A set naming itself, and two naming each other, find nothing.
    EXPECT_EQ(Parse("SX SX-1").status, 1);
    EXPECT_EQ(Parse("SA SA-1").status, 1);
    TArticelFinderResult result;
    result.Quantity = 1;
    EXPECT_FALSE(ArticelFinderFindByNumbers(finder, "SB", "SB-1", result));
    // Units that leave 32 bits are the run-time error of every checked product.
    result.Quantity = 2;
    EXPECT_THROW(ArticelFinderFindByNumbers(finder, "SH", "SH-1", result), EIntOverflow);
}

TEST_F(ArticelFinderText, UpperCaseMapsOneCharacterToOne) {
    EXPECT_EQ(ArticelFinderUpperCase("az09-/"), "AZ09-/");
    // à..þ less ÷, š œ ž ÿ; ß, µ and the capitals stay.
    EXPECT_EQ(ArticelFinderUpperCase("\xE0\xE9\xFE\xF7\x9A\x9C\x9E\xFF\xDF\xB5\xC0\x8A"),
              "\xC0\xC9\xDE\xF7\x8A\x8C\x8E\x9F\xDF\xB5\xC0\x8A");
}

TEST_F(ArticelFinderText, ExecutingATextRemembersElementsAndAccessories) {
    ArticelFinderReset(finder);
    EXPECT_EQ(Execute("G71 G-1").status, 0);
    EXPECT_EQ(finder.ElementContext, "G71");
    EXPECT_EQ(Execute("TZ1 T-ACC").status, 0);
    EXPECT_EQ(finder.AccessoryContext, "TZ1");
    // A lone article number: the element context first, then the accessory context.
    Read r = Execute("G-2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Index, General("G-2"));
    r = Execute("T-2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result.Tabelle, Tabelle::Tesk3Zubehoer);
    EXPECT_EQ(Execute("Z100 Z-1").status, 0);
    EXPECT_EQ(finder.AccessoryContext, "Z100");

    // Lines that leave the context: the series without context, options, rows without a series, a
    // line that fails, a line of separators.
    const std::string option =
        std::string(Tesk3Sonder(22).modellnummer) + " " + std::string(Tesk3Sonder(22).artikelnummer);
    for (const std::string line : {"P5 P-1", "W78 W-1", option.c_str(), "G0 G0-1", "nothing here", " / "}) {
        Execute(line);
        EXPECT_EQ(finder.ElementContext, "G71") << line;
        EXPECT_EQ(finder.AccessoryContext, "Z100") << line;
    }
    // An element of a Tesk3 series found in the general table gives the model number of its own row.
    EXPECT_EQ(Execute("G2 G2-1").status, 0);
    EXPECT_EQ(finder.ElementContext, "G2");
    EXPECT_EQ(Execute("M1 ART8 40").status, 0);
    EXPECT_EQ(finder.ElementContext, "M1");
    ArticelFinderReset(finder);
    EXPECT_EQ(finder.ElementContext, "");
    EXPECT_EQ(finder.AccessoryContext, "");
}

TEST_F(ArticelFinderText, TheHintLooksBackForContext) {
    struct Case {
        std::vector<std::string> lines;  // the last line is read
        std::uint8_t status;
        const char* article;  // of the general row found
    };
    const Case cases[] = {
        {{"G71 G-1", "G-2"}, 0, "G-2"},
        {{"G71 G-1", "M2 PLAIN", "G-2"}, 0, "G-2"},  // every element line above is tried
        {{"G71 G-1", "P5 P-1", "G0 G0-1", "A1000 9P32", "", "G-2"}, 0, "G-2"},  // passed over
        {{"G71 G-1", "W78 W-1", "G-2"}, 1, nullptr},                            // a series-78 line ends it
        {{"G71 G-1", "Z100 Z-1", "TZ1 T-ACC", "T-2X"}, 1, nullptr},  // a second accessory line ends it
        {{"Z100 Z-1", "G71 G-1", "T-2X"}, 0, nullptr},
        {{"G71 G-1", "M1 ART8"}, 1, nullptr},  // its own status 4 becomes 1
        {{"nothing"}, 1, nullptr},
        {{"G71 G-1", "/ /"}, 3, nullptr},
    };
    finder.ElementContext = "M1";
    finder.AccessoryContext = "TZ1";
    for (const Case& c : cases) {
        const Read r = Hint(c.lines, static_cast<std::int32_t>(c.lines.size()) - 1);
        EXPECT_EQ(r.status, c.status) << c.lines.back();
        if (c.article) EXPECT_EQ(r.result.Index, General(c.article)) << c.lines.back();
    }
    EXPECT_EQ(finder.ElementContext, "M1");
    EXPECT_EQ(finder.AccessoryContext, "TZ1");
    // The hint of an upper line reads only the lines above it.
    EXPECT_EQ(Hint({"G-2", "G71 G-1"}, 0).status, 1);
    EXPECT_THROW(Hint({"G-2"}, 1), ERangeError);
}

}  // namespace
}  // namespace kv
