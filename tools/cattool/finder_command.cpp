// cattool find, parse and hint: what the article finder makes of typed lines on a catalogue file.
#include "finder_command.h"

#include <iostream>
#include <sstream>

#include "base/text_encoding.h"
#include "cattool_shared.h"
#include "elements/articles/article_finder.h"

namespace {

using namespace kv;

constexpr const char* kTabelleNames[] = {"none",   "tesk3",  "tesk3zub", "sonder",
                                         "olvena", "tolva2", "general",  "zub"};

// One result as a line: status, kind, series, table, index, quantity, value, category and the row's
// numbers.
std::string ResultText(std::uint8_t status, const TArticelFinderResult& r) {
    std::ostringstream out;
    out << "status=" << int(status) << " kind=" << int(r.Kind)
        << " series=" << cattool::SeriesText(r.Modellreihe)
        << " table=" << kTabelleNames[static_cast<int>(r.Tabelle)] << " index=" << r.Index
        << " quantity=" << r.Quantity << " value=" << r.Value << " category=" << int(r.Category);
    if (r.Tabelle != TArticelFinderTabelle::None)
        out << " model=\"" << Cp1252ToUtf8(ArticelFinderModellnummer(r)) << "\" article=\""
            << Cp1252ToUtf8(ArticelFinderArtikelnummer(r)) << '"';
    return out.str();
}

// The lines of a text: split at line feeds, a CR before one dropped.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

int FinderCommand(const std::vector<std::string>& args) {
    using cattool::kFailed;
    using cattool::kOk;
    using cattool::kUsage;
    const std::string& command = args[0];
    const bool find = command == "find" && (args.size() == 3 || (args.size() == 5 && args[3] == "--context"));
    const bool parse = command == "parse" && args.size() == 3;
    const bool hint = command == "hint" && args.size() == 4;
    if (!find && !parse && !hint) return kUsage;
    if (!cattool::LoadCatalogueFile(args[1])) return kFailed;

    TArticelFinderResult result;
    std::uint8_t status = 0;
    if (find) {
        const std::string context = args.size() == 5 ? Utf8ToCp1252(args[4]) : std::string();
        ArticelFinderParseLine(ArticelFinder, args[2], context, result, status);
        std::cout << ResultText(status, result) << '\n';
        return kOk;
    }
    const std::vector<std::string> lines = TextLines(args[2]);
    if (parse) {
        // As the text plan window executes a text: from the top, remembering the context.
        ArticelFinderReset(ArticelFinder);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ArticelFinderFindWithContext(ArticelFinder, lines[i], status, result);
            std::cout << i << ": " << lines[i] << " -> " << ResultText(status, result) << '\n';
        }
        return kOk;
    }
    const int n = cattool::WholeNumber(args[3], 0, static_cast<int>(lines.size()) - 1);
    if (n < 0) {
        std::cerr << "cattool: no line " << args[3] << " in a text of " << lines.size() << " lines\n";
        return kFailed;
    }
    ArticelFinderFind(ArticelFinder, lines, n, result, status);
    std::cout << n << ": " << lines[static_cast<std::size_t>(n)] << " -> " << ResultText(status, result)
              << '\n';
    return kOk;
}
