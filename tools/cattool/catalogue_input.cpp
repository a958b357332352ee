// cattool: how every command reads a catalogue: an input held to a catalogue file's bound, and the planner's
// loader pointed at the file.
#include <filesystem>
#include <iostream>
#include <string>

#include "../input_bounds.h"
#include "catalogue/file/data_mem.h"
#include "cattool_shared.h"
#include "storage/rep_file.h"

bool kv::cattool::InputFileFits(const std::string& name) {
    return tools::InputFits("cattool", name, tools::kCatalogueInput);
}

bool kv::cattool::LoadCatalogue(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string folder = path.parent_path().string();
    RepositoryFolder = folder.empty() ? "" : folder + "/";
    DataFileName = path.filename().string();
    return DataMemLoad();
}

bool kv::cattool::LoadCatalogueFile(const std::string& file) {
    if (!InputFileFits(file)) return false;
    if (LoadCatalogue(file)) return true;
    std::cerr << "cattool: " << file << " cannot be loaded\n";
    return false;
}
