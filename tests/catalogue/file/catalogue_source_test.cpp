// The catalogue source format: parse errors with their lines, values and lists, sorting, fixed blocks.
#include "catalogue/file/catalogue_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/search/catalogue_order.h"

namespace kv {
namespace {

// Runs short catalogue sources through the parser and compares what comes out: rows and their
// fields, the shared word pool, the blocks derived from the tables, or the error text. Build goes
// the whole way from text to sorted tables and filled blocks, while Parse stops earlier and hands
// the given block lines back in blocks. Both write into the fixture's contents and error, which
// googletest makes afresh for each test but which stay the same across several calls inside one
// test.
class CatalogueSourceTest : public ::testing::Test {
protected:
    // Parses, sorts and fills the fixed blocks; the error when that fails.
    bool Build(const std::string& text) { return BuildCatalogueFromSource(text, *contents, error); }
    // For tests that look at rows, texts and lists as read. Rows are addressed by the position the
    // source gave them, with no sorting to reckon with.
    bool Parse(const std::string& text) { return ParseCatalogueSource(text, *contents, blocks, error); }

    // Held by pointer so that the round-trip test can move a first result aside and parse into a
    // second one.
    std::unique_ptr<DataMemContents> contents = std::make_unique<DataMemContents>();
    CatalogueSourceBlocks blocks;
    // Set by a failing Build or Parse. Tests that expect success stream it where it helps to see
    // why the text was refused.
    std::string error;
};

// Goes through Build, because the placeholder cases need the finished tables to look their row up
// in. Their errors still name the source line, so that line has to be remembered past the sorting.
TEST_F(CatalogueSourceTest, ErrorsNameTheLineAndWhatIsWrong) {
    struct Case {
        std::string source;
        // The beginning of the expected message, not necessarily all of it: the BreiteN=-32769
        // case leaves out the range that follows.
        std::string error;
    };
    const Case cases[] = {
        {"general Modellreihe=29\nbogus Breite=1", "line 2: unknown table 'bogus'"},
        {"# comment\n\ngeneral Breit=10", "line 3: unknown field 'Breit' in table general"},
        {"general Modellreihe=79", "line 1: Modellreihe=79 is out of range 0..78"},
        {"general Breite=32768", "line 1: Breite=32768 is out of range -32768..32767"},
        {"general BreiteN=-32769", "line 1: BreiteN=-32769 is out of range"},
        {"general Front=259", "line 1: Front=259 is out of range 0..258"},
        {"general Artikelname=142", "line 1: Artikelname=142 is out of range 0..141"},
        {"olvena Artikelname=22", "line 1: Artikelname=22 is out of range 0..21"},
        {"zub Farbe=65", "line 1: Farbe=65 is out of range 0..64"},
        {"tesk3zub Preis=2147483648", "line 1: Preis=2147483648 is out of range"},
        {"general SonderNr21=1", "line 1: unknown field 'SonderNr21'"},
        {"general SonderNr3=201", "line 1: SonderNr3=201 is out of range 0..200"},
        {"general Breite=12a", "line 1: Breite: '12a' is not a number"},
        {"general Breite=", "line 1: Breite: '' is not a number"},
        {"general Modellnummer=ABCDEFGHIJK",
         "line 1: Modellnummer: the text has 11 characters, more than the field holds (10)"},
        {"general Kennung=\"abc", "line 1: the quoted value of Kennung has no closing quote"},
        {"general Kennung=\"a\"b", "line 1: a blank must follow the quoted value of Kennung"},
        {"general Modellreihe", "line 1: expected Field=value, found 'Modellreihe'"},
        {"general =5", "line 1: a value without a field name"},
        {"Modellreihe=1", "line 1: a line begins with a table name"},
        {"general Modellreihe=1 modellreihe=2", "line 1: field Modellreihe given twice"},
        {"general Kennung=\xE6\x97\xA5",
         "line 1: Kennung: the text holds a character that Windows-1252 lacks"},
        {"zub Modellnummer=A\ngeneral ZubListe=1,2",
         "line 2: ZubListe entry 2 names no row of the zub table (it has 1 rows)"},
        {"general ZubListe=0", "line 1: ZubListe=0 is out of range 1..65535"},
        {"tesk3 SonderErlaubt=1,48", "line 1: SonderErlaubt=48 is out of range 0..47"},
        {"picker series=1 group=12 code=0", "line 1: group=12 is out of range 0..11"},
        {"picker series=1 group=1 code=71", "line 1: code=71 is out of range 0..70"},
        {"avail series=1 group=15 code=0", "line 1: group=15 is out of range 0..14"},
        {"avail series=1 group=0", "line 1: the avail line needs series, group, code"},
        {"avail series=1 group=0 code=1 width=3", "line 1: unknown field 'width' in the avail line"},
        {"placeholder series=29 Modellnummer=A Artikelnummer=B\nplaceholder series=29 Modellnummer=A "
         "Artikelnummer=C",
         "line 2: the placeholder of series 29 is given on line 1 already"},
        {"general Modellreihe=29 Artikelname=67 Modellnummer=A Artikelnummer=B\n\nplaceholder series=29 "
         "Modellnummer=A Artikelnummer=C",
         "line 3: placeholder: no general row of series 29 with Modellnummer A, Artikelnummer C and the "
         "placeholder kind 67"},
        // A row that is no placeholder, or one of another table than the series' own.
        {"general Modellreihe=29 Artikelname=29 Modellnummer=A Artikelnummer=B\nplaceholder series=29 "
         "Modellnummer=A Artikelnummer=B",
         "line 2: placeholder: no general row of series 29 with Modellnummer A, Artikelnummer B and the "
         "placeholder kind 67"},
        {"general Modellreihe=70 Artikelname=67 Modellnummer=A Artikelnummer=B\nplaceholder series=70 "
         "Modellnummer=A Artikelnummer=B",
         "line 2: placeholder: no tesk3 row of series 70 with Modellnummer A, Artikelnummer B and the "
         "placeholder kind 70"},
        {"placeholder series=46 Modellnummer=A Artikelnummer=B",
         "line 1: placeholder: series 46 has no article table"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Build(c.source)) << c.source;
        // Cuts the message to the length of the expected text. A message shorter than that is
        // compared whole and so fails, as does an empty one.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.source;
    }
}

// With one row to a line, line number and row number agree: rows 1 to 100 fit, and the error must
// come at 101, not at the end of the source.
TEST_F(CatalogueSourceTest, TableCapacityIsAnErrorAtTheFirstRowBeyond) {
    std::string source;
    for (int i = 0; i < 101; ++i) source += "olvena Artikelname=1\n";
    ASSERT_FALSE(Build(source));
    EXPECT_EQ(error, "line 101: table olvena holds at most 100 rows");
}

TEST_F(CatalogueSourceTest, ValuesTextsAndComments) {
    // One source mixes a byte order mark, CRLF and LF line ends, a lower-case field name,
    // indentation, doubled blanks and escaped quotes and backslashes, then gives a row to each of
    // the nine tables.
    ASSERT_TRUE(
        Parse("\xEF\xBB\xBF# a catalogue\r\n"
              "general modellreihe=29 Modellnummer=F100 Artikelnummer=\"Tür \\\"rechts\\\" 2\\\\3\" "
              "Kennung=Höhe  Breite=-5 Preis=2147483647 # a note Breite=9\r\n"
              "  general   Modellreihe=66 SonderNr1=3 SonderNr20=200 SonderAnzahl=2 Kennung=a#b\n"
              "sonder Art=1\ntesk3zub Art=31\nzub Art=15\nolvena Artikelname=21\ntolva2 Artikelname=27\n"
              "palvozub Breite=60\nset SetName=4\ntesk3 Artikelname=185 SonderErlaubt=0,9,47\n"));
    // Two rows, not three: the opening comment line after the byte order mark makes none.
    ASSERT_EQ(contents->DataElements.size(), 2u);
    const TDataElementArrayEntry& a = contents->DataElements[0];
    EXPECT_EQ(a.Modellreihe(), 29);
    EXPECT_EQ(a.Artikelnummer(), "T\xFCr \"rechts\" 2\\3");  // stored in Windows-1252
    // The two UTF-8 bytes of the umlaut become the single byte F6, and the doubled blank after the
    // word is not part of the value.
    EXPECT_EQ(a.Kennung(), "H\xF6he");
    // The Breite=9 further along the line belongs to the note. Read as a field, it would be
    // refused as given twice.
    EXPECT_EQ(a.Breite(), -5);
    // The largest price that fits; the error cases refuse the next number up.
    EXPECT_EQ(a.Preis(), 2147483647);
    EXPECT_EQ(a.Artikelname(), 0);  // unset fields are 0
    EXPECT_EQ(a.Hoehe(), 0);
    const TDataElementArrayEntry& b = contents->DataElements[1];
    EXPECT_EQ(b.SonderNr(1), 3);
    EXPECT_EQ(b.SonderNr(20), 200);
    // The numbers keep their places: giving only 1 and 20 leaves those between at 0 and does not
    // close the gap.
    EXPECT_EQ(b.SonderNr(2), 0);
    EXPECT_EQ(b.Kennung(), "a#b");  // "#" starts a comment only where a field would start
    EXPECT_EQ(contents->SonderData.size(), 1u);
    EXPECT_EQ(contents->Tesk3Zubehoer.at(0).Art(), 31);
    EXPECT_EQ(contents->DataZub.at(0).Art(), 15);
    EXPECT_EQ(contents->OlvenaData.at(0).Artikelname(), 21);
    EXPECT_EQ(contents->Tolva2Data.at(0).Artikelname(), 27);
    EXPECT_EQ(contents->PalvoZubehoer.at(0).Breite(), 60);
    EXPECT_EQ(contents->SetData.at(0).SetName(), 4);
    const TTesk3DataEntry& t = contents->Tesk3Data.at(0);
    // SonderErlaubt lists bit numbers from 0 to 47. Going through all 48 finds a bit set by
    // mistake as well as one lost; 0 and 47 are the two ends.
    for (int bit = 0; bit < 48; ++bit)
        EXPECT_EQ(t.SonderErlaubt(bit), bit == 0 || bit == 9 || bit == 47) << bit;
}

// Lists of different tables go into one common pool in source order, and each row keeps only a
// start and a count. Starts count from 1, which leaves 0 for a row without a list.
TEST_F(CatalogueSourceTest, ListsGoToTheWordPool) {
    ASSERT_TRUE(
        Parse("zub Modellnummer=A\nzub Modellnummer=B\nzub Modellnummer=C\n"
              "general ZubListe=3,1\n"
              "tesk3 ZubListe=2,2,3\n"
              "general ZubListe=\n"
              "general ZubListe=1\n"));
    // Three runs end to end: 3,1 then 2,2,3 then 1. Order and repeats within a list are kept, and
    // the empty list adds nothing.
    EXPECT_EQ(contents->Wortpool, (std::vector<std::uint16_t>{3, 1, 2, 2, 3, 1}));
    const auto& g = contents->DataElements;
    EXPECT_EQ(g[0].ZubListeStart(), 1);
    EXPECT_EQ(g[0].ZubListeCount(), 2);
    // The first list fills places 1 and 2, so this one starts at 3. Its three entries put the next
    // list at 6.
    EXPECT_EQ(contents->Tesk3Data[0].ZubListeStart(), 3);
    EXPECT_EQ(contents->Tesk3Data[0].ZubListeCount(), 3);
    EXPECT_EQ(g[1].ZubListeStart(), 0);  // an empty list
    EXPECT_EQ(g[1].ZubListeCount(), 0);
    EXPECT_EQ(g[2].ZubListeStart(), 6);
    EXPECT_EQ(g[2].ZubListeCount(), 1);
}

TEST_F(CatalogueSourceTest, TablesAreSortedStably) {
    // Series comes first in the general table, so 5 stands before 29 and 66. In series 29 the
    // width 50 goes before 100, and C and D tie because Preis has no part in the order. Series 5
    // puts F (width 50, front 9) before E (width 100, front 1).
    ASSERT_TRUE(Build(
        "general Modellreihe=66 Artikelname=3 Artikelnummer=A\n"
        "general Modellreihe=29 Artikelname=29 BreiteN=100 Artikelnummer=B\n"
        "general Modellreihe=29 Artikelname=29 BreiteN=50 Artikelnummer=C\n"
        "general Modellreihe=29 Artikelname=29 BreiteN=50 Artikelnummer=D Preis=7\n"
        "general Modellreihe=5 Artikelname=20 BreiteN=100 Front=1 Artikelnummer=E\n"
        "general Modellreihe=5 Artikelname=20 BreiteN=50 Front=9 Artikelnummer=F\n"
        "tesk3 Modellreihe=70 Artikelnummer=T1\n"
        "tesk3 Modellreihe=64 Farbe=2 Artikelnummer=T2\n"
        "tesk3 Modellreihe=64 Farbe=1 Artikelnummer=T3\n"
        "olvena Artikelname=2 Artikelnummer=O1\nolvena Artikelname=1 Artikelnummer=O2\n"
        "tolva2 Modellreihe=6 Sockel=2 Artikelnummer=V1\ntolva2 Modellreihe=6 Sockel=1 Artikelnummer=V2\n"));
    std::string order;
    for (const auto& row : contents->DataElements) order += row.Artikelnummer();
    EXPECT_EQ(order, "FECDBA");  // Palvo by width before front; C before D as given
    order.clear();
    for (const auto& row : contents->Tesk3Data) order += row.Artikelnummer();
    // Series 64 before 70, and within 64 colour 1 before colour 2.
    EXPECT_EQ(order, "T3T2T1");
    EXPECT_EQ(contents->OlvenaData[0].Artikelnummer(), "O2");
    EXPECT_EQ(contents->Tolva2Data[0].Artikelnummer(), "V2");
    // Checks the result with the comparison from the search code as well, since a table sorted by
    // any other rule could not be searched reliably. 0 means no row is out of place.
    EXPECT_EQ(FirstUnsortedRow(std::span<const TDataElementArrayEntry>(contents->DataElements),
                               CompareDataElementFull),
              0);
}

// Uses rows just inside and just outside each block's limits: group 11 and code 70 are listed,
// group 12 and code 71 are passed over without an error, although the same numbers on a picker
// line are refused.
TEST_F(CatalogueSourceTest, FixedBlocksAreDerivedFromTheSortedTables) {
    ASSERT_TRUE(
        Build("general Modellreihe=66 Sortfeld=3 Artikelname=3\n"
              "general Modellreihe=29 Sortfeld=1 Artikelname=29 BreiteN=100\n"
              "general Modellreihe=29 Sortfeld=2 Artikelname=4\n"
              "general Modellreihe=29 Sortfeld=15 Artikelname=11\n"  // no group 15
              "tesk3 Modellreihe=64 Tesk3Gruppe=1 Artikelname=1\n"
              "tesk3 Modellreihe=70 Tesk3Gruppe=11 Artikelname=70\n"
              "tesk3 Modellreihe=70 Tesk3Gruppe=12 Artikelname=5\n"     // no group 12
              "tesk3 Modellreihe=70 Tesk3Gruppe=3 Artikelname=71\n"));  // no code 71
    // Block 9: a series' placeholder is the row of its own table with the placeholder kind, after sorting
    // (series 70's type 70 sorts third in the Tesk3 table); a series without one has none, whatever
    // other rows it has.
    EXPECT_EQ(contents->SerienStartartikel.Startartikel(70), 3);
    // Start rows count from 1 and the vector from 0, so row 3 is index 2. Before it stand the
    // series 64 row and type 5 of series 70.
    EXPECT_EQ(contents->Tesk3Data[2].Artikelname(), 70);
    for (const int series : {29, 64, 66}) EXPECT_EQ(contents->SerienStartartikel.Startartikel(series), 0);
    // Block 10.
    int listed = 0;
    // Counts every cell, so that a dropped row landing in a wrong cell would show. Only two of the
    // four Tesk3 rows fit both limits.
    for (int s = 0; s < kSeriesCount; ++s)
        for (int g = 0; g < 12; ++g)
            for (int c = 0; c < 71; ++c) listed += contents->PickerMatrix.Listed(s, g, c);
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(contents->PickerMatrix.Listed(64, 1, 1));
    EXPECT_TRUE(contents->PickerMatrix.Listed(70, 11, 70));
    // Block 11.
    EXPECT_EQ(contents->VerfuegbarkeitsMatrix.Count(), 4);
    // Three cells against a Count of 4: the row with Sortfeld 15 has no cell but is still counted.
    int available = 0;
    for (int s = 0; s < kSeriesCount; ++s)
        for (int g = 0; g < 15; ++g)
            for (int c = 0; c < 142; ++c) available += contents->VerfuegbarkeitsMatrix.Available(s, g, c);
    EXPECT_EQ(available, 3);
    EXPECT_TRUE(contents->VerfuegbarkeitsMatrix.Available(29, 1, 29));
    EXPECT_TRUE(contents->VerfuegbarkeitsMatrix.Available(29, 2, 4));
    EXPECT_TRUE(contents->VerfuegbarkeitsMatrix.Available(66, 3, 3));
}

// A block with at least one line of its own is taken from its lines alone and nothing derived is
// mixed in. The placeholder line stands between the rows here, so block lines need not come last.
TEST_F(CatalogueSourceTest, GivenLinesReplaceTheDerivedBlock) {
    ASSERT_TRUE(
        Build("general Modellreihe=29 Artikelname=67 Modellnummer=F Artikelnummer=\"B 2\"\n"
              "placeholder series=29 Modellnummer=F Artikelnummer=\"B 2\"\n"
              "general Modellreihe=29 Artikelname=4 Modellnummer=F Artikelnummer=\"B 1\"\n"
              "general Modellreihe=66 Artikelname=67 Sortfeld=2\n"
              "tesk3 Modellreihe=64 Tesk3Gruppe=1 Artikelname=1\n"
              "picker series=70 group=2 code=7\n"
              "avail series=77 group=14 code=141\n"));
    // Resolved after sorting: the row moved from 1 to 2; series 66 gets no placeholder of its own.
    EXPECT_EQ(contents->SerienStartartikel.Startartikel(29), 2);
    EXPECT_EQ(contents->SerienStartartikel.Startartikel(66), 0);
    EXPECT_TRUE(contents->PickerMatrix.Listed(70, 2, 7));
    // The Tesk3 row would have listed this cell, had there been no picker line.
    EXPECT_FALSE(contents->PickerMatrix.Listed(64, 1, 1));
    EXPECT_TRUE(contents->VerfuegbarkeitsMatrix.Available(77, 14, 141));
    // The cell that the series 66 row would have given through Sortfeld 2 and type 67.
    EXPECT_FALSE(contents->VerfuegbarkeitsMatrix.Available(66, 2, 67));
    // Follows the three general rows, not the single avail line.
    EXPECT_EQ(contents->VerfuegbarkeitsMatrix.Count(), 3);
}

// Every field of every table reads back from the text of its row.
TEST_F(CatalogueSourceTest, RowTextReadsBackAsTheSameRow) {
    // Neighbouring fields mostly carry different values, and several sit at their upper limit,
    // such as Front=258 or Textur=65535. The Tesk3 row gives its start and count as well as a
    // list; both say 1 and 1, so they agree. The list needs the zub row to point at.
    const std::string source =
        "zub Modellnummer=\"Z 1\" Artikelnummer=Zub\\x Text=\"Z t\" Farbe=64 BreiteN=65535 HoeheN=-3 "
        "TiefeN=4 Preis=-5 "
        "Modellreihe=78 Zubehoername=9 Art=15 Beschreibung=255 Mass=7 Laenge=8 AltNummer=123456\n"
        "general Modellreihe=29 Modellnummer=M Artikelnummer=\"A \\\"q\\\"\" Kennung=Kß Bildname=b.bmp "
        "Sortfeld=1 "
        "Artikelname=141 Ausfuehrung=2 Beschreibung=303 Aussenfarbe=1 Farbe=2 Farbe3=3 Front=258 "
        "TuerenAnzahl=24 "
        "TuerenArt=7 Spiegel=13 Schubkasten=23 Zusatz=8 Sockel=45 Hoehenstufe=4 Griff=81 Breite=1 Breite2=2 "
        "Hoehe=3 Tiefe=4 Tiefe2=5 BreiteN=-6 HoeheN=7 TiefeN=8 Textur=65535 Preis=9 SonderNr1=1 SonderNr7=7 "
        "SonderNr20=200 SonderAnzahl=20 ZubIndex=200 ZubListeStart=40000 ZubListeCount=255\n"
        "tesk3 Modellnummer=M Artikelnummer=A Kennung=\"K k\" Bildname=B Front=1 Aussenfarbe=2 Farbe=3 "
        "Farbe3=4 "
        "Griff=5 BreiteN=6 HoeheN=7 TiefeN=8 Preis=9 Modellreihe=70 Tesk3Gruppe=11 Artikelname=185 "
        "Ausfuehrung=1 "
        "Beschreibung=142 TuerenArt=7 TuerenAnzahl=3 Schubkasten=8 Spiegel=2 HoeheCode=3 TiefeCode=9 "
        "BreiteN2=-1 "
        "Breite=2 Breite2=3 Tiefe=4 Tiefe2=5 Hoehenstufe=4 ZubListeStart=1 ZubListeCount=1 TiefeOverride=6 "
        "SonderErlaubt=3,40 ZubListe=1\n"
        "tesk3zub Modellnummer=M Artikelnummer=A Text=\"T t\" Masscode=1 Farbe=2 Farbe2=3 BreiteN=4 HoeheN=5 "
        "TiefeN=6 Preis=7 Zubehoername=8 Art=9 Beschreibung=10 NurDrehtueren=1 Attribut112=2 Attribut113=3 "
        "Attribut114=4 Tiefe2=5 Mass=6 Mass2=7\n"
        "olvena Modellnummer=M Artikelnummer=A Kennung=\"O k\" Front=1 Aussenfarbe=2 Farbe=3 Griff=4 "
        "BreiteN=5 HoeheN=6 "
        "TiefeN=7 "
        "Preis=8 Gruppe=5 Artikelname=21 Code110=1 Code111=2 Code112=3 Code113=4 Code114=5 Beschreibung=6 "
        "Sockel=2 "
        "TiefeCode=3 Offset119=-1 Offset123=2 Offset127=3\n"
        "tolva2 Modellnummer=M Artikelnummer=A Kennung=T Front=1 Aussenfarbe=2 Farbe=3 Griff=4 BreiteN=5 "
        "HoeheN=6 "
        "TiefeN=7 "
        "Preis=8 Bildname=B Modellreihe=6 Gruppe=5 Artikelname=27 Code111=1 Beschreibung=2 TiefeCode=3 "
        "AufsatzOffset=65535 AufsatzOffset2=5 Code121=6 Sockel=7 Code123=8 Code124=9\n"
        "palvozub Modellnummer=M Artikelnummer=A Code90=1 Aussenfarbe=2 Farbe=3 Griff=4 BreiteN=5 HoeheN=6 "
        "TiefeN=7 Gruppe=8 Zubehoername=9 Code110=10 Beschreibung=11 Breite=12 Front=255\n"
        "set Modellnummer=M Artikelnummer=A Text=\"S s\" Code93=1 BreiteN=2 HoeheN=3 TiefeN=4 Preis=5 "
        "SetName=6 "
        "Komponente=7\n"
        "sonder Modellnummer=M Artikelnummer=A Kennung=K Name=1 Art=2 Minimum=3 Maximum=4 Preis=5\n";
    ASSERT_TRUE(Parse(source)) << error;
    // Leaves contents null, so it must be allocated again before the next Parse, which writes
    // through it.
    const std::unique_ptr<DataMemContents> first = std::move(contents);
    std::string again;
    // false asks for the whole row; true would leave out the fields that take no part in the
    // order, and the comparison below would fail.
    for (const auto& r : first->DataZub) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->DataElements) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->Tesk3Data) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->Tesk3Zubehoer) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->OlvenaData) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->Tolva2Data) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->PalvoZubehoer) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->SetData) again += CatalogueRowText(r, false) + "\n";
    for (const auto& r : first->SonderData) again += CatalogueRowText(r, false) + "\n";
    contents = std::make_unique<DataMemContents>();
    ASSERT_TRUE(Parse(again)) << error << "\n" << again;
    // Rows are compared table by table. The word pool is left out, because the written text holds
    // no list that could fill it again.
    EXPECT_EQ(contents->DataZub, first->DataZub);
    EXPECT_EQ(contents->DataElements, first->DataElements);
    EXPECT_EQ(contents->Tesk3Zubehoer, first->Tesk3Zubehoer);
    EXPECT_EQ(contents->OlvenaData, first->OlvenaData);
    EXPECT_EQ(contents->Tolva2Data, first->Tolva2Data);
    EXPECT_EQ(contents->PalvoZubehoer, first->PalvoZubehoer);
    EXPECT_EQ(contents->SetData, first->SetData);
    EXPECT_EQ(contents->SonderData, first->SonderData);
    // The Tesk3 row's list was written as its start and count; the rest is the same row.
    EXPECT_EQ(contents->Tesk3Data, first->Tesk3Data);
    // Every field took part: no row is still all zero in a field that the source set.
    EXPECT_EQ(first->DataElements[0].SonderNr(7), 7);
    // Read directly, since two equal rows prove nothing about a field that both parses left at 0.
    EXPECT_EQ(first->Tesk3Data[0].ZubListeStart(), 1);
}

TEST_F(CatalogueSourceTest, KeyTextShowsTheOrderingFields) {
    ASSERT_TRUE(
        Parse("general Modellreihe=29 Modellnummer=F Artikelnummer=A Kennung=K Artikelname=29 BreiteN=100 "
              "Breite=1000 Preis=5"));
    // Kennung, Breite and Preis are dropped because they do not decide the order. Texts without
    // blanks are written without quotes.
    EXPECT_EQ(CatalogueRowText(contents->DataElements[0], true),
              "general Modellreihe=29 Modellnummer=F Artikelnummer=A Artikelname=29 BreiteN=100");
    EXPECT_EQ(CatalogueTextValue(""), "\"\"");
    // The blank calls for quotes, as an unquoted value ends there, and the stored byte FC goes
    // back to its two UTF-8 bytes.
    EXPECT_EQ(CatalogueTextValue("T\xFCr 1"), "\"T\xC3\xBCr 1\"");
}

}  // namespace
}  // namespace kv
