// A fresh folder under the system's temporary folder, removed with its contents at the end.
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace kv::test {
namespace {

struct LiveDir {
    std::filesystem::path path;
    pid_t owner;  // a forked death-test child inherits the list but owns none of its folders
};

// Never destroyed, so that the exit handler still finds it.
std::vector<LiveDir>& LiveDirs() {
    static auto* dirs = new std::vector<LiveDir>;
    return *dirs;
}

// A test that ends in exit() (a death test's child) skips the destructors: its folders go here.
void RemoveLiveDirs() {
    std::error_code ec;
    for (const LiveDir& dir : LiveDirs())
        if (dir.owner == ::getpid()) std::filesystem::remove_all(dir.path, ec);
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    static const bool registered = std::atexit(RemoveLiveDirs) == 0;
    (void)registered;
    LiveDirs().push_back({path_, ::getpid()});
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::erase_if(LiveDirs(), [this](const LiveDir& dir) { return dir.path == path_; });
}

}  // namespace kv::test
