// Writes the catalogue fuzz target's extra seeds: the sample catalogue with each single-field damage of
// the test kit, one file per edit, into the folder given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/catalogue_damage.h"

namespace {

// Overwrites a file of the same name. If it cannot be opened, the stream is already in its fail
// state, so the write does nothing and the result is false.
bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue_seeds SAMPLE.mem FOLDER\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> sample{std::istreambuf_iterator<char>(in), {}};
    // A sample that did not open yields no bytes, so this one check catches a missing file as well
    // as one shorter than the start of the blocks.
    if (sample.size() < static_cast<std::size_t>(kv::kDataMemBlocksStart)) {
        std::fprintf(stderr, "catalogue_seeds: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    // Block 2, offset 16, value 255 gives block2_16_255.mem; edits equal in all three numbers
    // would overwrite each other.
    const auto seed = [&](const kv::test::CatalogueEdit& edit) {
        const std::string name = "block" + std::to_string(edit.block) + "_" + std::to_string(edit.offset) +
                                 "_" + std::to_string(edit.value) + ".mem";
        return Write(folder / name, kv::test::WithEdit(sample, edit));
    };
    // The first failed write ends the run with 1; seeds already written stay in the folder.
    for (const kv::test::CatalogueEdit& edit : kv::test::kRefusedEdits)
        if (!seed(edit)) return 1;
    for (const kv::test::CatalogueEdit& edit : kv::test::kAcceptedEdits)
        if (!seed(edit)) return 1;
    return 0;
}
