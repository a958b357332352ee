// The catalogue fixture: source lines through the production parser into contents, files and the
// global tables.
#include "support/catalogue_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "catalogue/catalogue_hooks.h"
#include "catalogue/file/catalogue_source.h"
#include "catalogue/modellreihe.h"
#include "catalogue/search/picker_queries.h"

namespace kv::test {

namespace {

// A newline does not count as blank, because the callers pass the fields of a single line; the
// carriage return does, so a CRLF ending leaves nothing on the last word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Folds only the letters A to Z; any other byte, such as those of an umlaut, must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The "Name=value" words of a line's fields, a quoted value with its blanks kept in its word.
std::vector<std::string> FieldWords(std::string_view fields) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (true) {
        while (pos < fields.size() && IsBlank(fields[pos])) ++pos;
        if (pos >= fields.size()) return words;
        std::string word;
        bool quoted = false;
        while (pos < fields.size() && (quoted || !IsBlank(fields[pos]))) {
            const char c = fields[pos++];
            word += c;
            // Inside quotes a backslash takes the next character with it, so an escaped quote does
            // not end the value: A="x \" y" B=1 gives two words, not three. Both characters stay
            // in the word, which keeps it valid source text. A quote that is never closed runs to
            // the end of the fields.
            if (quoted && c == '\\' && pos < fields.size()) {
                word += fields[pos++];
                continue;
            }
            if (c == '"') quoted = !quoted;
        }
        words.push_back(std::move(word));
    }
}

std::string_view NameOf(std::string_view word) {
    // Without an equals sign find gives npos, and the whole word counts as the name.
    return word.substr(0, word.find('='));
}

}  // namespace

Field::Field(std::string_view fieldName, std::string text, bool quote) : name(fieldName) {
    if (!quote) {
        value = std::move(text);
        return;
    }
    value = "\"";
    for (const char c : text) {
        // The text a"b becomes "a\"b", which FieldWords reads back as one word.
        if (c == '"' || c == '\\') value += '\\';
        value += c;
    }
    value += '"';
}

std::string FieldsText(const Fields& fields) {
    std::string text;
    for (const Field& field : fields) {
        if (!text.empty()) text += ' ';
        text += field.name + "=" + field.value;
    }
    return text;
}

std::string WithFields(std::string_view fields, const Fields& changes) {
    std::vector<std::string> words = FieldWords(fields);
    for (const Field& change : changes) {
        std::string word = change.name + "=" + change.value;
        const auto same = [&](const std::string& w) { return SameName(NameOf(w), change.name); };
        // Replaces the first word of that name in its place, with the change's spelling: "A=1 b=2"
        // changed by B to 5 gives "A=1 B=5". Words added by earlier changes are searched too, so a
        // later change of the same field wins.
        if (const auto at = std::find_if(words.begin(), words.end(), same); at != words.end())
            *at = std::move(word);
        else
            words.push_back(std::move(word));
    }
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::unique_ptr<DataMemContents> CatalogueContents(std::string_view lines, RowOrder order) {
    auto contents = std::make_unique<DataMemContents>();
    CatalogueSourceBlocks blocks;
    std::string error;
    if (ParseCatalogueSource(lines, *contents, blocks, error)) {
        // Sorting comes before the blocks are filled, so that whatever is derived from the tables
        // sees the rows in their final order.
        if (order == RowOrder::Stored) SortCatalogueTables(*contents);
        if (FillCatalogueBlocks(*contents, blocks, error)) return contents;
    }
    throw std::invalid_argument("catalogue fixture: " + error + "\n" + std::string(lines));
}

template <typename Row>
void SortRows(std::vector<Row>& rows) {
    // The rows pass through otherwise empty contents, so the production sort decides the order and
    // the fixture needs no comparison of its own.
    auto contents = std::make_unique<DataMemContents>();
    (*contents).*CatalogueTableOf<Row>::kRows = std::move(rows);
    SortCatalogueTables(*contents);
    rows = std::move((*contents).*CatalogueTableOf<Row>::kRows);
}
// The header only declares the template, so each row kind that is sorted needs its instantiation
// here; a new kind without one fails to link.
template void SortRows(std::vector<TTesk3DataEntry>&);
template void SortRows(std::vector<TTesk3Zubehoer>&);
template void SortRows(std::vector<TDataElementArrayEntry>&);
template void SortRows(std::vector<TDataZubArrayEntry>&);
template void SortRows(std::vector<TOlvenaDataEntry>&);
template void SortRows(std::vector<TTolva2DataEntry>&);
template void SortRows(std::vector<TPalvoDataZubehoerEntry>&);
template void SortRows(std::vector<TSetDataEntry>&);
template void SortRows(std::vector<TDataElementSonderEntry>&);

void WriteCatalogueFile(const std::string& file, std::string_view lines, RowOrder order) {
    std::string error;
    if (!WriteDataMem(file, *CatalogueContents(lines, order), error))
        throw std::runtime_error("catalogue fixture: " + error);
}

// The member initialisers copy the globals, so constructing this object takes the snapshot.
struct CatalogueScope::AfterLoadTables {
    TOlvenaKatMatrix olvena = OlvenaKatMatrix;
    TTolva2KatMatrix tolva2 = Tolva2KatMatrix;
    TSeriesAvailability series = SeriesAvailability;
};

CatalogueScope::CatalogueScope() {
    CatalogueTablesFree();
}

// The delegated constructor has finished before Publish runs, so the destructor still frees the
// tables if Publish throws.
CatalogueScope::CatalogueScope(std::string_view lines, RowOrder order) : CatalogueScope() {
    Publish(lines, order);
}

CatalogueScope::~CatalogueScope() {
    CatalogueTablesFree();
    // Set only once Load has been called; after Publish alone these three tables are left as they
    // are.
    if (before_) {
        OlvenaKatMatrix = before_->olvena;
        Tolva2KatMatrix = before_->tolva2;
        SeriesAvailability = before_->series;
    }
}

void CatalogueScope::Publish(std::string_view lines, RowOrder order) {
    // The lines are parsed in full before anything is published, so a refused line throws with the
    // global tables unchanged.
    DataMemPublish(*CatalogueContents(lines, order));
}

void CatalogueScope::Load(std::string_view lines, RowOrder order) {
    // Taken before DataMemAfterLoad refills the tables, and only once: a second Load must not
    // replace the snapshot with the first one's results.
    if (!before_) before_ = std::make_unique<AfterLoadTables>();
    Publish(lines, order);
    DataMemAfterLoad();
}

std::int32_t GeneralRowOf(std::string_view artikelnummer) {
    // The result is a row number counted from 1, as the tables are indexed.
    return RowOf<TDataElementArrayEntry>(artikelnummer);
}

}  // namespace kv::test
