// meshtool: builds one mesh primitive or builder from plain numbers and shows the result as the
// canonical text dump, a Wavefront OBJ and a PNG picture.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "../batch_runs.h"
#include "app/subsystems.h"
#include "base/sys.h"
#include "builders.h"
#include "mesh/core/mesh_data.h"
#include "mesh/core/mesh_export.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh_picture.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

std::string Signature(const meshtool::MeshBuilder& builder) {
    std::string text = builder.name;
    for (const meshtool::BuilderArg& arg : meshtool::BuilderArguments(builder))
        text += ' ' + (arg.fallback ? "[" + arg.name + "=" + *arg.fallback + "]" : arg.name);
    return text;
}

// Refuses a run of the builder: the reason, then the builder's usage line.
int Refuse(const meshtool::MeshBuilder& builder, const std::string& reason) {
    std::cerr << "meshtool: " << reason << "\nusage: meshtool " << Signature(builder) << '\n';
    return kUsage;
}

void ListBuilders(std::ostream& out) {
    for (const meshtool::MeshBuilder& builder : meshtool::MeshBuilders())
        out << "  " << Signature(builder) << '\n';
}

int Usage() {
    std::cerr << "usage: meshtool BUILDER [ARG...] [NAME=VALUE...] [--obj FILE] [--png FILE]\n"
                 "       meshtool --article NUMBER [--zub ROW,...] [--open DEG] [--doors 0|1] [--preview]\n"
                 "                [--data FILE] [--obj FILE] [--png FILE]\n"
                 "       meshtool --articles FILE [--zub ROW,...] [--open DEG] [--doors 0|1] [--preview]\n"
                 "                [--data FILE] [--pieces]\n"
                 "       meshtool --list\n"
                 "       meshtool --gallery FOLDER\n"
                 "\n"
                 "Builds the mesh into a fresh buffer and prints its dump (counts, box, every vertex\n"
                 "\"v n x y z nx ny nz r g b a u v\" and polygon \"p n nx ny nz r g b a c1 c2 c3 c4 tex\n"
                 "marker flags\"); --obj writes it as Wavefront OBJ, --png as a 512x512 picture.\n"
                 "Arguments are plain numbers in the builder's order; those in brackets may be left out,\n"
                 "or given after the others as NAME=VALUE.\n"
                 "--article builds the first row of that article number of the catalogue FILE (default:\n"
                 "the sample catalogue; general, Tesk3, Tolva2 and Olvena tables in this order) as an\n"
                 "element placed alone, doors shown and closed unless --doors 0 or --open DEG; --zub adds\n"
                 "those rows of the family's accessory table to its list; --preview builds the gallery's\n"
                 "preview instead.\n"
                 "--articles builds every article number of FILE (one a line, blanks and CR stripped as\n"
                 "cattool batch strips them; - for standard input) as --article would, in one run: each\n"
                 "one's output follows a line \"== article NUMBER\" and ends with a line\n"
                 "\"== exit STATUS\".\n"
                 "--pieces prints, after the dump, the pieces a wardrobe body build appended.\n"
                 "--gallery builds every builder with sample sizes and writes FOLDER/<builder>.png, and\n"
                 "a few more pictures (one chest per drawer code: FOLDER/BuildKommode_<code>.png).\n"
                 "\n"
                 "Builders:\n";
    ListBuilders(std::cerr);
    return kUsage;
}

struct Options {
    std::vector<std::string> positional;  // the builder's name, then its arguments
    std::string obj;
    std::string png;
    std::string gallery;
    std::string article;
    std::string articles;  // --articles: the file of article numbers
    std::string zub;       // --zub: accessory rows of the article's list
    std::string open = "0";
    std::string doors = "1";
    bool preview = false;
    bool pieces = false;
    std::string data = KV_SAMPLE_DATA_MEM;
};

// Builds one builder with its defaults (sample values for arguments without one), the given "name=value"
// changes applied, and saves its picture; false with a message on failure.
bool GalleryPicture(const meshtool::MeshBuilder& builder, const std::vector<std::string>& changes,
                    const std::string& file, kv::TMeshData2& mesh) {
    std::vector<std::string> names, texts;
    for (const meshtool::BuilderArg& arg : meshtool::BuilderArguments(builder)) {
        names.push_back(arg.name);
        texts.push_back(arg.fallback.value_or(meshtool::SampleValue(arg.name)));
        for (const std::string& change : changes)
            if (change.rfind(arg.name + "=", 0) == 0) texts.back() = change.substr(arg.name.size() + 1);
    }
    std::string error;
    try {
        kv::MeshClear(mesh);
        builder.build(mesh, meshtool::BuilderArgs(names, texts));
        if (meshtool::SaveMeshPicture(file, mesh, error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::cerr << "meshtool: " << file << ": " << error << '\n';
    return false;
}

// Builds every builder with sample arguments and writes one picture each into the folder.
int Gallery(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "meshtool: cannot create the folder " << folder << ": " << ec.message() << '\n';
        return kFailed;
    }
    int failed = 0;
    auto mesh = std::make_unique<kv::TMeshData2>();
    for (const meshtool::MeshBuilder& builder : meshtool::MeshBuilders())
        failed += !GalleryPicture(builder, {}, folder + "/" + builder.name + ".png", *mesh);
    for (const meshtool::GalleryShot& shot : meshtool::GalleryShots()) {
        const meshtool::MeshBuilder* builder = meshtool::FindMeshBuilder(shot.builder);
        failed += builder == nullptr ||
                  !GalleryPicture(*builder, shot.arguments, folder + "/" + shot.file + ".png", *mesh);
    }
    return failed == 0 ? kOk : kFailed;
}

// False on an unknown option or one without its file.
bool ParseOptions(int argc, char** argv, Options& options, bool& list) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            list = true;
        } else if (arg == "--pieces") {
            options.pieces = true;
        } else if (arg == "--preview") {
            options.preview = true;
        } else if (arg == "--open" || arg == "--doors") {
            if (i + 1 >= argc) return false;
            (arg == "--open" ? options.open : options.doors) = argv[++i];
        } else if (arg == "--obj" || arg == "--png" || arg == "--gallery" || arg == "--article" ||
                   arg == "--articles" || arg == "--data" || arg == "--zub") {
            if (i + 1 >= argc) return false;
            (arg == "--obj"        ? options.obj
             : arg == "--png"      ? options.png
             : arg == "--gallery"  ? options.gallery
             : arg == "--article"  ? options.article
             : arg == "--articles" ? options.articles
             : arg == "--zub"      ? options.zub
                                   : options.data) = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            options.positional.push_back(arg);
        }
    }
    return true;
}

// Writes the dump's end, warns of stray corners and writes the files the options ask for.
int WriteOutputs(const kv::TMeshData2& mesh, const Options& options) {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "meshtool: cannot write the dump\n";
        return kFailed;
    }

    int polygon = 0, corner = 0;
    if (kv::FindStrayCorner(mesh, polygon, corner))
        std::cerr << "meshtool: warning: corner " << corner << " of polygon " << polygon
                  << " names no vertex\n";

    std::string error;
    if (!options.obj.empty() && !kv::SaveMeshObj(options.obj, mesh, error)) {
        std::cerr << "meshtool: " << error << '\n';
        return kFailed;
    }
    if (!options.png.empty() && !meshtool::SaveMeshPicture(options.png, mesh, error)) {
        std::cerr << "meshtool: " << error << '\n';
        return kFailed;
    }
    return kOk;
}

// Builds the article's row as a placed element would.
int BuildArticleRun(const Options& options) {
    auto mesh = std::make_unique<kv::TMeshData2>();
    std::string error;
    try {
        meshtool::ArticleOptions article;
        std::istringstream rows(options.zub);
        for (std::string row; std::getline(rows, row, ',');)
            article.zubRows.push_back(meshtool::InRange(meshtool::BuilderArgs({"zub"}, {row}), 0, 1, 13000,
                                                        "an accessory row (1..13000)"));
        const meshtool::BuilderArgs values({"--open", "--doors"}, {options.open, options.doors});
        article.open = values.Float(0);
        article.doors = values.Bool(1);
        article.preview = options.preview;
        if (!meshtool::BuildArticle(*mesh, options.article, options.data, error, article)) {
            std::cerr << "meshtool: " << error << '\n';
            return kFailed;
        }
        kv::WriteMeshDump(std::cout, *mesh);
        if (options.pieces) std::cout << meshtool::CabinetPieces()->Text();
    } catch (const std::exception& e) {
        std::cerr << "meshtool: " << options.article << " failed: " << e.what() << '\n';
        return kFailed;
    }
    return WriteOutputs(*mesh, options);
}

// A run's subsystems: those of the planner without its GL view, writing no log.
constexpr kv::SzenenArt kSzene = kv::SzenenArt::Ohne;
constexpr kv::TLogDatei kLog = kv::TLogDatei::Keine;

// The subsystems ended and started again, as the next run of its own finds them. Without it the pictures an
// article asks for on first use would be numbered after those an earlier article asked for, and the
// builders would keep the earlier article's numbers.
void RestartSubsystems() {
    kv::EndSubsystems();
    // The numbers name pictures of the texture table that ended with the subsystems.
    kv::TextureTablesClear();
    kv::StartSubsystems(kSzene, kLog);
    meshtool::InstallCabinetBodyBuilder();
}

// Builds each article of the list as its own --article run would, each from the state that run starts
// from, with a fresh mesh and piece record: the process start, and under the sanitizers its leak check at
// exit, is paid once. Failed when one of them failed.
int BuildArticleList(Options options, kv::PieceRecord& pieces) {
    std::ifstream file;
    if (options.articles != "-") {
        file.open(options.articles);
        if (!file) {
            std::cerr << "meshtool: cannot read the article list " << options.articles << '\n';
            return kFailed;
        }
    }
    std::istream& list = options.articles == "-" ? std::cin : file;
    bool first = true;
    return kv::tools::RunEachLine(list, "article ", kFailed, [&](const std::string& number) {
        if (!std::exchange(first, false)) RestartSubsystems();
        pieces = {};
        options.article = number;
        return BuildArticleRun(options);
    });
}

}  // namespace

int main(int argc, char** argv) {
    kv::SysStartClock(kv::Sys);
    Options options;
    bool list = false;
    if (!ParseOptions(argc, argv, options, list)) return Usage();
    // The subsystems as the planner starts them; then the wardrobe bodies build as in the planner through
    // the one builder that also records what they append for --pieces.
    const kv::SubsystemsScope subsystems(kSzene, kLog);
    kv::PieceRecord pieces;
    if (options.pieces) meshtool::CabinetPieces() = &pieces;
    meshtool::InstallCabinetBodyBuilder();
    if (list) {
        ListBuilders(std::cout);
        return kOk;
    }
    if (!options.gallery.empty()) return options.positional.empty() ? Gallery(options.gallery) : Usage();
    if (!options.articles.empty())
        return options.positional.empty() && options.article.empty() && options.obj.empty() &&
                       options.png.empty()
                   ? BuildArticleList(options, pieces)
                   : Usage();
    if (!options.article.empty()) return options.positional.empty() ? BuildArticleRun(options) : Usage();
    if (options.positional.empty()) return Usage();

    const std::string& name = options.positional.front();
    const meshtool::MeshBuilder* builder = meshtool::FindMeshBuilder(name);
    if (!builder) {
        std::cerr << "meshtool: unknown builder " << name << "\n\n";
        return Usage();
    }
    const std::vector<meshtool::BuilderArg> arguments = meshtool::BuilderArguments(*builder);
    std::vector<std::string> given;
    std::vector<std::optional<std::string>> named(arguments.size());
    for (auto word = options.positional.begin() + 1; word != options.positional.end(); ++word) {
        const std::size_t equals = word->find('=');
        if (equals == std::string::npos) {
            if (std::any_of(named.begin(), named.end(), [](const auto& value) { return value.has_value(); }))
                return Refuse(*builder, *word + ": a plain argument after NAME=VALUE ones");
            given.push_back(*word);
            continue;
        }
        const std::string argName = word->substr(0, equals);
        const auto at = std::find_if(arguments.begin(), arguments.end(),
                                     [&](const meshtool::BuilderArg& arg) { return arg.name == argName; });
        if (at == arguments.end()) return Refuse(*builder, name + " has no argument " + argName);
        if (!at->fallback) return Refuse(*builder, argName + " has no default: give it in its place");
        const auto index = static_cast<std::size_t>(at - arguments.begin());
        if (named[index] || index < given.size()) return Refuse(*builder, argName + " is given twice");
        named[index] = word->substr(equals + 1);
    }
    std::size_t required = 0;
    while (required < arguments.size() && !arguments[required].fallback) ++required;
    if (given.size() < required || given.size() > arguments.size())
        return Refuse(*builder,
                      name + " takes " + std::to_string(required) +
                          (arguments.size() > required ? " to " + std::to_string(arguments.size()) : "") +
                          " arguments, " + std::to_string(given.size()) + " given");
    std::vector<std::string> names, texts = given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        names.push_back(arguments[i].name);
        if (i >= texts.size()) texts.push_back(named[i].value_or(arguments[i].fallback.value_or("")));
    }

    // A mesh is ~350 KB: never on the stack.
    auto mesh = std::make_unique<kv::TMeshData2>();
    try {
        builder->build(*mesh, meshtool::BuilderArgs(names, texts));
        kv::WriteMeshDump(std::cout, *mesh);
        if (options.pieces) std::cout << meshtool::CabinetPieces()->Text();
    } catch (const meshtool::ArgumentError& e) {
        return Refuse(*builder, e.what());
    } catch (const std::exception& e) {
        std::cerr << "meshtool: " << name << " failed: " << e.what() << '\n';
        return kFailed;
    }
    return WriteOutputs(*mesh, options);
}
