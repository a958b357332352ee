// The article list text export.
#include "output/article_export.h"

#include "base/text_encoding.h"
#include "planning/file/plan_texts.h"
#include "platform/files/replace_file.h"

namespace kv {
namespace {

constexpr std::size_t kCommissionWidth = 40;
constexpr std::size_t kQuantityDigits = 4;
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string ArticleExportLine(const std::string& modelNumber, const std::string& articleNumber,
                              std::int32_t quantity) {
    std::string line = modelNumber + articleNumber;
    // Brings a 4-byte number to 6 bytes, so its quantity starts in the same column as after a
    // 6-byte one. Other lengths are not padded.
    if (articleNumber.size() == 4) line += "  ";
    const std::string q = std::to_string(quantity);
    // A quantity of 7 becomes 0007; one with more than four digits is written whole and lengthens
    // the line.
    if (q.size() < kQuantityDigits) line.append(kQuantityDigits - q.size(), '0');
    line += q;
    line += kLineEnd;
    return line;
}

std::string ArticleListExportBytes(const TArticleList& list) {
    // The cut and the padding count the bytes the file holds.
    std::string out = Utf8ToCp1252(Komission.Text[6]);
    // Must follow the conversion, because an umlaut takes two bytes in UTF-8 but one in
    // Windows-1252.
    out.resize(kCommissionWidth, ' ');
    out += Utf8ToCp1252(Komission.Text[1]);
    out += kLineEnd;
    for (std::int32_t i = 1; i <= list.count; ++i) {
        const TArticleListItem& line = list.lines[i];
        if (!line.notPriced) out += ArticleExportLine(line.modelNumber, line.articleNumber, line.quantity);
    }
    return out;
}

bool ArticleListExportText(const std::string& fileName, const TArticleList& list, std::string* error) {
    // The temporary string lives until the full expression ends, so the view stays valid
    // throughout the ReplaceFile call.
    return platform::ReplaceFile(fileName, std::string_view(ArticleListExportBytes(list)), error);
}

}  // namespace kv
