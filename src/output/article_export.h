// The article list as a plain text file for ordering systems: a header with the commission number and
// the customer's name, then one fixed-layout line per article.
#pragma once

#include <cstdint>
#include <string>

#include "elements/core/article_list.h"

namespace kv {

// The file's bytes (Windows-1252, lines ended by CR LF): the commission number cut or padded with
// blanks to 40 bytes, the customer's name; then for every line that is not a set member its model
// number, its article number (catalogue bytes as stored), two blanks after an article number of
// exactly 4 bytes, and the quantity padded on the left with "0" to 4 digits.
std::string ArticleListExportBytes(const TArticleList& list);

// One article line of the file, CR LF included.
std::string ArticleExportLine(const std::string& modelNumber, const std::string& articleNumber,
                              std::int32_t quantity);

// Writes the file (a path on disk) in one step through ReplaceFile: true when it was written; on any
// failure false, and a file that was there stays as it was; error (when given) then names the file and
// the system's reason.
bool ArticleListExportText(const std::string& fileName, const TArticleList& list,
                           std::string* error = nullptr);

}  // namespace kv
