// A program folder in force for a test: ProgramFolder, the current folder and the open texture
// archive of that folder, as start-up leaves them; everything back afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "storage/database.h"
#include "storage/rep_file.h"

namespace kv::test {

class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::filesystem::path& folder)
        : previousFolder_(ProgramFolder),
          previousRepository_(RepositoryFolder),
          previousDataFile_(DataFileName),
          previousCurrent_(std::filesystem::current_path()) {
        ProgramFolder = folder.string() + "/";
        std::filesystem::current_path(folder);
        RepositoryFolder = "REPS\\";
        DataFileName = "Data.mem";
        opened_ = OpenRepFiles();
    }
    ~ProgramFolderScope() {
        CloseRepFiles();
        std::filesystem::current_path(previousCurrent_);
        ProgramFolder = previousFolder_;
        RepositoryFolder = previousRepository_;
        DataFileName = previousDataFile_;
    }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

    // The texture archive and the catalogue file were found.
    bool Opened() const { return opened_; }

private:
    std::string previousFolder_, previousRepository_, previousDataFile_;
    std::filesystem::path previousCurrent_;
    bool opened_ = false;
};

}  // namespace kv::test
