// scenetool textures: the start-up texture requests against a program folder, read, reduced and
// converted as the planner does, but not uploaded (no display is needed).
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

#include "scene/drawing/start_textures.h"
#include "scene/opengl/texture_table.h"
#include "scene/textures/texture_manifest.h"
#include "scenetool.h"
#include "storage/database.h"
#include "storage/rep_file.h"

namespace kv::scenetool {

namespace {

// Any kind without a case of its own is printed as "solid".
const char* KindName(TTexturestate kind) {
    switch (kind) {
        case tx_colorkeyed:
            return "keyed";
        case tx_coloredalpha:
            return "coloredalpha";
        case tx_alphamap:
            return "alphamap";
        default:
            return "solid";
    }
}

// Anything that came from neither disk nor archive is printed as "missing", the Missing origin
// included.
const char* OriginName(const TTextur& record) {
    switch (record.origin) {
        case TTextureOrigin::Disk:
            return "disk";
        case TTextureOrigin::Archive:
            return "archive";
        default:
            return "missing";
    }
}

std::string SizeText(const TBitmapSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace

// Prints one line per start-up request and then the totals. The exit status is kOk only if every
// requested file was found and could be read, so a script can use it as a check of a program
// folder.
int Textures(Args args, const std::string&) {
    if (args.size() > 1) {
        std::cerr << "usage: scenetool textures [FOLDER]\n";
        return kUsage;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    // Made absolute while the caller's folder is still current; after the change of folder below,
    // a relative argument would point elsewhere.
    const fs::path folder =
        fs::absolute(args.empty() ? fs::path(KV_SAMPLE_PROGRAM_FOLDER) : fs::path(args[0]), ec);
    if (ec || !fs::is_directory(folder)) {
        std::cerr << "scenetool: no folder " << folder.string() << "\n";
        return kFailed;
    }
    // The folder and archive names are globals that have to be in place before OpenRepFiles is
    // called.
    ProgramFolder = folder.string() + "/";
    fs::current_path(folder, ec);
    RepositoryFolder = "REPS\\";
    DataFileName = "Data.mem";
    if (!OpenRepFiles()) {
        std::cerr << "scenetool: cannot open REPS/TEXTUREN.rep and REPS/Data.mem in " << folder.string()
                  << "\n";
        return kFailed;
    }
    TextureTableClear();

    // Holds views and not copies, so the text behind request.file must last as long as the set is
    // in use.
    std::set<std::string_view> names;
    int missing = 0;
    int unreadable = 0;
    const auto manifest = StartTextureManifest();
    for (const TTextureRequest& request : manifest) {
        const std::int32_t id =
            TextureIdByName(request.folder, request.file, request.kind, request.bilinear, 0);
        const TTextur& record = Textur.at(static_cast<std::size_t>(id));
        // True only the first time a file name turns up. A missing file requested twice, say as
        // keyed and as solid, prints two lines but adds 1 to the missing total.
        const bool first = names.insert(request.file).second;
        const bool notFound = record.origin == TTextureOrigin::Missing;
        // A file that was found but has width 0 in its record counts as unreadable, so a request
        // is never both missing and unreadable.
        const bool notRead = !notFound && record.breite == 0;
        if (first) {
            missing += notFound;
            unreadable += notRead;
        }
        // "unreadable" takes the place of the origin. The size before the arrow is that of the
        // file, the one after it that of the texture record.
        std::cout << int(request.block) << " " << request.folder << " " << std::string(request.file) << " "
                  << KindName(request.kind) << " " << (request.bilinear ? "linear" : "nearest") << " "
                  << (notRead ? "unreadable" : OriginName(record)) << " " << SizeText(record.fileSize)
                  << " -> " << record.breite << "x" << record.hoehe << " id " << id << " "
                  << TextureTargetText(request) << "\n";
    }
    CloseRepFiles();
    std::cout << manifest.size() << " requests, " << names.size() << " names, " << missing << " missing, "
              << unreadable << " unreadable, " << TextureCount << " textures\n";
    // The sum is 0 only when both counts are, as neither can go below zero.
    return missing + unreadable == 0 ? kOk : kFailed;
}

}  // namespace kv::scenetool
