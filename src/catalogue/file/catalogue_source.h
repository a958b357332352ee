// The readable source of a catalogue file: one row per line as "<table> Field=value ...", parsed into
// the contents of "Data.mem", sorted into the search orders, with the fixed blocks derived or given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/file/data_mem_writer.h"

namespace kv {

// Source format (UTF-8 text; "#" starts a comment outside quotes):
//   <table> Field=value Field=value ...
// with the tables tesk3, tesk3zub, general, zub, olvena, tolva2, palvozub, set, sonder and the field
// names of the row accessors (Modellreihe, Modellnummer, Artikelnummer, Breite, ...; names are matched
// without regard to letter case). Values are decimal integers within the field's range, or texts,
// quoted ("...", with \" and \\) when they hold blanks; texts are stored in Windows-1252. Unset fields
// are 0. Special fields:
//   ZubListe=3,5,7        (general, tesk3) rows of the accessory master table, appended to the word
//                         pool; the row's list start and count point at them
//   SonderNr1..SonderNr20 (general) special-option numbers
//   SonderErlaubt=0,5,47  (tesk3) the special-manufacture options the article allows
// Fixed blocks, each derived unless the source gives at least one line for it:
//   placeholder series=S Modellnummer=M Artikelnummer=A   block 9: the placeholder of series S is
//                         the row with these keys (found after sorting) in the series' own article
//                         table, which must be of the table's placeholder kind. Derived: the first
//                         placeholder row of each series, or none.
//   picker series=S group=G code=C                  block 10: Tesk3 type C listed under group G.
//                         Derived: for each Tesk3 row, its series, group Tesk3Gruppe (when below 12)
//                         and code Artikelname (when below 71).
//   avail series=S group=G code=C                   block 11: element type C exists for series S in
//                         picker group G. Derived: for each general row, its series, group Sortfeld
//                         (when below 15) and code Artikelname.
// Block 11's count is always the general row count.

// The fixed-block lines of a source, kept until the tables are sorted.
struct CatalogueSourceStart {
    int line = 0;
    int series = 0;
    std::string modellnummer;   // Windows-1252
    std::string artikelnummer;  // Windows-1252
};
struct CatalogueSourceCell {
    int line = 0;
    int series = 0;
    int group = 0;
    int code = 0;
};
struct CatalogueSourceBlocks {
    std::vector<CatalogueSourceStart> starts;
    std::vector<CatalogueSourceCell> pickers;
    std::vector<CatalogueSourceCell> avails;
};

// The derivations of the fixed blocks, for the usage text of the tools.
extern const char* const kCatalogueDerivationText;

// Parses a source into the tables and the word pool of contents (replacing what they held; rows in
// the order given) and the fixed-block lines. False with error "line N: ..." on an unknown table or field, a
// value out of its field's range, a malformed line, a list naming no row of the accessory master table, or a
// table over its capacity.
bool ParseCatalogueSource(std::string_view text, DataMemContents& contents, CatalogueSourceBlocks& blocks,
                          std::string& error);
// Sorts the Tesk3, general, Olvena and Tolva2 tables into their search orders (stable: rows equal in
// the order keep the source's order).
void SortCatalogueTables(DataMemContents& contents);
// Fills blocks 9 to 11 from the sorted tables: the given lines, else the derivations above. False with
// error when a placeholder line names no placeholder row of its series' table.
bool FillCatalogueBlocks(DataMemContents& contents, const CatalogueSourceBlocks& blocks, std::string& error);
// All three steps.
bool BuildCatalogueFromSource(std::string_view text, DataMemContents& contents, std::string& error);

// A row as a source line: the table's name and its fields (only the key fields, those that order and
// identify the row, when keysOnly); numeric fields that are 0 are left out.
std::string CatalogueRowText(const TTesk3DataEntry& row, bool keysOnly);
std::string CatalogueRowText(const TTesk3Zubehoer& row, bool keysOnly);
std::string CatalogueRowText(const TDataElementArrayEntry& row, bool keysOnly);
std::string CatalogueRowText(const TDataZubArrayEntry& row, bool keysOnly);
std::string CatalogueRowText(const TOlvenaDataEntry& row, bool keysOnly);
std::string CatalogueRowText(const TTolva2DataEntry& row, bool keysOnly);
std::string CatalogueRowText(const TPalvoDataZubehoerEntry& row, bool keysOnly);
std::string CatalogueRowText(const TSetDataEntry& row, bool keysOnly);
std::string CatalogueRowText(const TDataElementSonderEntry& row, bool keysOnly);

// A stored (Windows-1252) text as a source value: UTF-8, quoted when it is empty or holds blanks,
// quotes, backslashes or "#".
std::string CatalogueTextValue(std::string_view stored);

// Cell setters of the fixed blocks (the row types offer only readers for these).

}  // namespace kv
