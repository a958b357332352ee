// plantool text: a plan typed as article lines, run through the text plan window's check and building
// passes headless: every line's recognition, every message and question, the final message, the plan saved.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "elements/articles/article_finder.h"
#include "planning/file/plan_file.h"
#include "plantool.h"
#include "platform/desktop/message_box.h"
#include "platform/platform.h"
#include "ui/model/plan/text_plan.h"

namespace kv::plantool {
namespace {

constexpr const char* kTextUsage =
    "usage: plantool text TEXT OUT [--data FILE.mem] [--no]\n"
    "       questions with Yes and No are answered Yes, with --no No\n";

class Antworten final : public platform::MessageBoxes {
public:
    explicit Antworten(bool ja) : ja_(ja) {}
    platform::MsgResult Show(const std::string& caption, const std::string& text,
                             platform::MsgButtons buttons) override {
        if (buttons == platform::MsgButtons::Ok) {
            std::cout << "message: " << text << '\n';
            return platform::MsgResult::Ok;
        }
        std::cout << "question: " << (caption.empty() ? "" : caption + ": ") << text
                  << (ja_ ? " Yes\n" : " No\n");
        return ja_ ? platform::MsgResult::Yes : platform::MsgResult::No;
    }

private:
    bool ja_;
};

// A new plan reads the options again: they come from a fresh per-user folder, so that the run does not
// depend on the options of whoever runs it (the defaults, German texts).
class FrischeOrdner final : public platform::ShellFolders {
public:
    FrischeOrdner()
        : ordner_(std::filesystem::temp_directory_path() / ("plantool-text-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(ordner_);
        platform::SetShellFolders(this);
    }
    ~FrischeOrdner() override {
        platform::SetShellFolders(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    FrischeOrdner(const FrischeOrdner&) = delete;
    FrischeOrdner& operator=(const FrischeOrdner&) = delete;
    std::string AppDataPath() override { return ordner_.string() + "/"; }
    std::string DocumentsPath() override { return ordner_.string() + "/"; }

private:
    std::filesystem::path ordner_;
};

// What the finder makes of each line, read from the top with the context as the passes read them.
void Erkennung(const std::vector<std::string>& lines) {
    TArticelFinder finder;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::uint8_t status = 0;
        TArticelFinderResult r;
        ArticelFinderFindWithContext(finder, lines[i], status, r);
        std::cout << "line " << i + 1 << ": status " << int{status};
        if (status == kArticelStatusFound)
            std::cout << ", series " << int{r.Modellreihe} << ", kind " << int{r.Kind} << ", row " << r.Index
                      << ", count " << r.Quantity << ", value " << r.Value << " (\""
                      << Cp1252ToUtf8(ArticelFinderModellnummer(r)) << "\" \""
                      << Cp1252ToUtf8(ArticelFinderArtikelnummer(r)) << "\")";
        std::cout << '\n';
    }
}

}  // namespace

int Text(const std::vector<std::string>& args) {
    // text TEXT OUT [--no]; main has taken --data.
    const bool nein = args.size() == 4 && args[3] == "--no";
    if (args.size() != 3 && !nein) {
        std::cerr << kTextUsage;
        return kUsage;
    }
    if (!InputFileFits(args[1])) return kFailed;
    std::ifstream in(args[1], std::ios::binary);
    if (!in) {
        std::cerr << "plantool: cannot read " << args[1] << '\n';
        return kFailed;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> lines = TextPlanZeilen(text.str());
    Erkennung(lines);

    FrischeOrdner ordner;
    Antworten antworten(!nein);
    platform::SetMessageBoxes(&antworten);
    const TTextPlanErgebnis e = ProcessTextPlan(lines, true);
    platform::SetMessageBoxes(nullptr);
    if (e.failed) {
        std::cerr << "plantool: " << args[1] << " line " << *e.failed + 1 << ": " << e.meldung.value_or("")
                  << '\n';
        return kFailed;
    }
    std::cout << "result: " << e.meldung.value_or("") << '\n';
    std::string why;
    if (!SavePlan(args[2], false, &why)) {
        std::cerr << "plantool: " << why << '\n';
        return kFailed;
    }
    return e.ok ? kOk : kFailed;
}

}  // namespace kv::plantool
