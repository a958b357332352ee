// plantool list: loads a plan and prints one slot's article list as the planner builds and prices it,
// its chains checked first as the list checks them, one tab-separated row per line, then the sum and the
// special discount; --export writes the text export beside, for a slot without chain errors.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/text/price_text.h"
#include "base/text/text_helpers.h"
#include "base/text_encoding.h"
#include "elements/core/plan_record.h"
#include "output/article_export.h"
#include "output/article_list_build.h"
#include "output/article_pricing.h"
#include "planning/file/plan_file.h"
#include "plantool.h"
#include "storage/options.h"

namespace kv::plantool {
namespace {

// Parses the command's words into a ListArgs, loads the plan, and prints the article list of one
// slot with its totals, then exports it if asked. The steps share the global plan state Kojen and
// the global Option. The slot is chosen after loading, because only then is the number of slots
// known, and the options are set before the chain check and the list build. Bad words give the
// usage text and kUsage; later failures print their reason or leave that to the called helper.
constexpr const char* kListUsage =
    "usage: plantool list FILE [--slot N] [--factor P] [--options INI] [--flags FLAG[,FLAG...]]\n"
    "                          [--lang de|en|nl|fr|hr|hu] [--export OUT.txt]\n"
    "       FLAG: screen, print, pic, descr or none\n";

// The defaults apply to each option left out: the plan's own current slot, factor 100, screen
// flags, German and no export.
struct ListArgs {
    std::string file;
    std::int32_t slot = 0;  // 0: the plan's current slot
    float factor = 100.0f;
    std::string options;  // an options.ini whose factors, DOROUND and ENDSUM count
    TArticleList_FlagSet flags{ALF_Screen};
    TLanguage language = TLanguage::Deutsch;
    std::string exportFile;
};

// Splits the text at commas and ORs together the bits of the named flags. The set is cleared
// first, so the words given replace the default instead of adding to it; on false it may be partly
// filled.
bool ParseFlags(const std::string& text, TArticleList_FlagSet& flags) {
    struct Name {
        const char* name;
        TArticleList_Flag flag;
    };
    constexpr Name kNames[] = {{"none", ALF_NotSet},
                               {"screen", ALF_Screen},
                               {"print", ALF_Print},
                               {"pic", ALF_Pic},
                               {"descr", ALF_Descr}};
    flags = {};
    std::size_t begin = 0;
    // The <= lets an empty last word through to be refused: "screen," has size 7, and after the
    // first word begin is 7, so the empty word matches no name. "screen,print" ends normally with
    // begin at 13, past its size of 12.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const std::string word = text.substr(begin, end - begin);
        bool found = false;
        for (const Name& n : kNames)
            if (word == n.name) {
                flags.bits |= TArticleList_FlagSet{n.flag}.bits;
                found = true;
            }
        if (!found) return false;
        begin = end + 1;
    }
    return true;
}

// The position in kCodes is cast straight to TLanguage, so the codes must stand in the order of
// the enumerators and there must be one for each of the kLanguageCount languages.
bool ParseLanguage(const std::string& text, TLanguage& language) {
    constexpr const char* kCodes[] = {"de", "en", "nl", "fr", "hr", "hu"};
    for (int i = 0; i < kLanguageCount; ++i)
        if (text == kCodes[i]) {
            language = static_cast<TLanguage>(i);
            return true;
        }
    return false;
}

bool ParseListArgs(const std::vector<std::string>& args, ListArgs& out) {
    if (args.empty()) return false;
    out.file = args[0];
    // After the file name the words come in pairs of key and value. A value is taken as it stands,
    // and when a key is repeated the last one wins.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return false;
        const std::string& key = args[i];
        const std::string& value = args[i + 1];
        double number = 0;
        if (key == "--slot") {
            // 0 cannot be asked for, as it stands for the current slot. Whether the plan really
            // has the slot is checked after loading.
            if (!TryTextToInt(value, out.slot) || out.slot < 1 || out.slot > 3) return false;
        } else if (key == "--factor") {
            if (!TryTextToFloat(value, number)) return false;
            out.factor = static_cast<float>(number);
        } else if (key == "--options") {
            out.options = value;
        } else if (key == "--flags") {
            if (!ParseFlags(value, out.flags)) return false;
        } else if (key == "--lang") {
            if (!ParseLanguage(value, out.language)) return false;
        } else if (key == "--export") {
            out.exportFile = value;
        } else {
            return false;
        }
    }
    return true;
}

// The factors, DOROUND and ENDSUM as asked: one factor for every index, or an options.ini's.
bool SetOptions(const ListArgs& args) {
    if (args.options.empty()) {
        for (int i = 0; i < kCalcFactorCount; ++i) Option.CF[i] = args.factor;
        Option.DOROUND = false;
        Option.ENDSUM = false;
    } else {
        const std::filesystem::path ini(args.options);
        // OptionsLoad is given only a folder, so a file of another name could not be passed on to
        // it.
        if (ini.filename() != "options.ini" || !InputFileFits(args.options)) {
            std::cerr << "plantool: --options must name a readable file options.ini\n";
            return false;
        }
        std::string folder = ini.parent_path().string();
        // "cfg/options.ini" gives "cfg/", and a bare "options.ini" gives "./".
        folder = (folder.empty() ? std::string(".") : folder) + "/";
        OptionsLoad(folder, Option);
    }
    // Set after the load, so --lang decides over an options file; without --lang this is German in
    // either case.
    Option.LANGUAGE = args.language;
    return true;
}

std::string Yes(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

// The list is printed in full before the export is considered, so a refused or failed export still
// leaves the rows on standard output.
int List(const std::vector<std::string>& argv) {
    ListArgs args;
    if (!ParseListArgs(argv, args)) {
        std::cerr << kListUsage;
        return kUsage;
    }
    if (!InputFileFits(args.file)) return kFailed;
    int meldungen = 0;
    if (PlanLaden(args.file, meldungen) != TPlanLadeErgebnis::Geladen) {
        std::cerr << "plantool: " << args.file << " could not be loaded\n";
        return kFailed;
    }
    if (args.slot != 0) {
        if (args.slot > Kojen.Anzahl) {
            std::cerr << "plantool: the plan has " << int(Kojen.Anzahl) << " slots\n";
            return kFailed;
        }
        // Made current in the global plan state, from which the chain check, the heading and the
        // export refusal below take the slot number.
        Kojen.Aktuell = static_cast<std::uint8_t>(args.slot);
    }
    if (!SetOptions(args)) return kFailed;

    // The list opens after the chain check of its slot: the error column shows what that check finds, and
    // with an error it exports nothing.
    const bool kettenFehler = !KettenPruefen(Kojen.Aktuell).Empty();
    TArticleList list;
    KojeFillArticleList(list, args.flags);
    // The slot number is a std::uint8_t, which a stream would print as a character without the
    // int.
    std::cout << "slot " << int(Kojen.Aktuell) << ": " << list.count << " lines"
              << (list.overflow ? ", more than the list holds" : "") << '\n';
    std::cout << "number\tquantity\tmodel\tarticle\tunit\tfactor\tunit after\ttotal\tprice "
                 "text\tmember\terror\ttext\n";
    // Lines are numbered from 1, and the same number is printed as the row's first column.
    for (std::int32_t n = 1; n <= list.count; ++n) {
        const TArticleListItem& line = list.lines[n];
        std::cout << n << '\t' << line.quantity << '\t' << Cp1252ToUtf8(line.modelNumber) << '\t'
                  << Cp1252ToUtf8(line.articleNumber) << '\t' << PriceToStr(line.unitPrice) << '\t'
                  << int(line.calcFactorIndex) << '\t' << PriceToStr(line.factoredUnitPrice) << '\t'
                  << PriceToStr(line.lineTotal) << '\t' << ArticleLinePriceText(line) << '\t'
                  << Yes(line.notPriced) << '\t' << Yes(line.error) << '\t' << line.text << '\n';
    }
    std::cout << "sum\t" << PriceToStr(list.sum) << '\n';
    // The discount as the list's sum block shows it.
    if (const std::int32_t rabatt = DiscountPercent(SpecialDiscount); rabatt > 0) {
        const std::int64_t discount = ArticleListDiscount(list.sum, rabatt);
        std::cout << "discount\t" << rabatt << " %\t" << PriceToStr(discount) << '\t'
                  << PriceToStr(list.sum - discount) << '\n';
    }
    if (args.exportFile.empty()) return kOk;
    // The rows above were printed despite the chain errors; only the export is turned away, and
    // the helper's return value becomes the exit status.
    if (kettenFehler) return KettenFehlerAbweisen(Kojen.Aktuell, args.exportFile);
    std::string why;
    if (!ArticleListExportText(args.exportFile, list, &why)) {
        std::cerr << "plantool: " << why << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace kv::plantool
