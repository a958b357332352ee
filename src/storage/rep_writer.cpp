// Packing a folder into a repository archive: collecting, naming, sorting, then header, directory and data.
#include "storage/rep_writer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <system_error>
#include <vector>

#include "base/little_endian.h"
#include "platform/files/file_paths.h"
#include "platform/files/replace_file.h"
#include "storage/rep_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Packs the regular files below a folder into one archive in fixed steps that share a vector of
// Member. Collecting settles each file's key and size, the keys are padded to one length and
// sorted, and offsets are then summed from the sizes. Header, directory and data go out last, in a
// single pass. The vector's order is the order of both directory and data, so it must not change
// once offsets are set, and a file whose length has changed since it was measured makes the write
// fail.
constexpr std::size_t kMaxRepName = 255;

struct Member {
    std::string name;     // stored name, padded to L once L is known
    std::string display;  // the relative path as found, for messages
    fs::path source;
    std::int64_t size = 0;
    std::int32_t offset = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the counted year and lets one formula give the day of the year.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted by 399 to round down.
    // For 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool CollectMembers(const fs::path& folder, const fs::path& archive, std::vector<Member>& members,
                    RepWriteStatus& status, std::string& error) {
    std::error_code ec;
    // A folder that cannot be opened sets ec, as does a failing increment. Either ends the loop,
    // and the check after it tells an error from a normal end.
    fs::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        // An archive written into the folder it packs would be packed into itself.
        if (fs::equivalent(it->path(), archive, typeError)) continue;
        Member m;
        m.source = it->path();
        m.display = it->path().lexically_relative(folder).generic_string();
        m.name = RepFileKey(m.display);
        // A successful file_size clears typeError, so an error that equivalent left there, as when
        // the archive does not exist yet, is not taken for a read error below.
        m.size = static_cast<std::int64_t>(it->file_size(typeError));
        if (typeError) {
            error = "cannot read " + m.source.string() + ": " + typeError.message();
            status = RepWriteStatus::Failed;
            return false;
        }
        // The directory keeps the name length in one byte. Checking each name here also bounds the
        // common length, which is the longest of them.
        if (m.name.size() > kMaxRepName) {
            error = "name longer than 255 bytes: " + m.display;
            status = RepWriteStatus::Refused;
            return false;
        }
        members.push_back(std::move(m));
    }
    if (ec) {
        error = "cannot read folder " + folder.string() + ": " + ec.message();
        status = RepWriteStatus::Failed;
        return false;
    }
    return true;
}

bool CopyInto(std::ostream& out, const Member& m) {
    std::ifstream in(m.source, std::ios::binary);
    if (!in) return false;
    std::vector<char> chunk(64 * 1024);
    // Exactly the measured size is copied: 150000 bytes go out as 65536, 65536 and 18928. A file
    // that has shrunk gives a short read, which sets the stream's fail state and returns false.
    std::int64_t left = m.size;
    while (left > 0) {
        const auto n = static_cast<std::streamsize>(std::min<std::int64_t>(left, std::ssize(chunk)));
        if (!in.read(chunk.data(), n) || !out.write(chunk.data(), n)) return false;
        left -= n;
    }
    // A file that grew since it was measured would no longer match its directory entry.
    return in.peek() == std::char_traits<char>::eof();
}

// Header and directory: version 2, time stamp, L, N, then per entry its length byte, padded name, size
// and offset.
std::vector<std::uint8_t> HeadBytes(const std::vector<Member>& members, std::size_t pathLength) {
    std::vector<std::uint8_t> head;
    head.push_back(2);
    le::Append(head, RepDateTime(platform::GetClock().LocalNow()));
    // The narrowing loses nothing, because CollectMembers refuses names above 255 bytes.
    head.push_back(static_cast<std::uint8_t>(pathLength));
    le::Append(head, static_cast<std::int32_t>(members.size()));
    for (const Member& m : members) {
        // Each entry repeats the common length, which holds for its name only because the caller
        // has padded all names already. Sizes fit 32 bits because the caller has checked the end
        // position of the data.
        head.push_back(static_cast<std::uint8_t>(pathLength));
        head.insert(head.end(), m.name.begin(), m.name.end());
        le::Append(head, static_cast<std::int32_t>(m.size));
        le::Append(head, m.offset);
    }
    return head;
}

}  // namespace

double RepDateTime(const platform::LocalDateTime& time) {
    constexpr std::int64_t kDaysFrom1899To1970 = 25569;
    const std::int64_t days =
        DaysFromCivil(time.year, static_cast<unsigned>(time.month), static_cast<unsigned>(time.day)) +
        kDaysFrom1899To1970;
    // The time of day becomes a fraction of 86400 seconds: 1970-01-02 at 18:00 has 25570 days and
    // 64800 seconds, giving 25570.75.
    const double seconds = time.hour * 3600.0 + time.minute * 60.0 + time.second + time.millisecond / 1000.0;
    return static_cast<double>(days) + seconds / 86400.0;
}

RepWriteStatus WriteRepArchive(const std::string& folder, const std::string& archive, std::string& error) {
    error.clear();
    const fs::path folderPath = platform::ResolvePath(folder);
    const fs::path archivePath = platform::ResolvePath(archive);
    if (!platform::DirectoryExists(folder)) {
        error = "not a folder: " + folder;
        return RepWriteStatus::Failed;
    }
    std::vector<Member> members;
    RepWriteStatus status = RepWriteStatus::Ok;
    if (!CollectMembers(folderPath, archivePath, members, status, error)) return status;

    // With no files the length stays 0 and the archive consists of the header alone.
    std::size_t pathLength = 0;
    for (const Member& m : members) pathLength = std::max(pathLength, m.name.size());
    // Padding comes before the sort and the duplicate check, so both work on the names as the
    // directory stores them. Keys that differ only in trailing spaces become equal here.
    for (Member& m : members) m.name.resize(pathLength, ' ');
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.name > b.name; });
    // Sorting has put equal names side by side, so comparing neighbours finds every clash.
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (members[i].name == members[i - 1].name) {
            error =
                "two files map to the same name: " + members[i - 1].display + " and " + members[i].display;
            return RepWriteStatus::Refused;
        }
    }

    const std::int64_t count = std::ssize(members);
    // The data starts right behind header and directory. This sum must match the number of bytes
    // HeadBytes produces, or every offset would point to the wrong place.
    std::int64_t position = kRepHeaderSizeV2 + count * static_cast<std::int64_t>(pathLength + kRepEntryExtra);
    for (Member& m : members) {
        // Leaving early keeps the cast below within 32 bits. The check after the loop then refuses
        // the archive, and also catches a last file that ends beyond the limit.
        if (position > std::numeric_limits<std::int32_t>::max()) break;
        m.offset = static_cast<std::int32_t>(position);
        position += m.size;
    }
    if (position > std::numeric_limits<std::int32_t>::max()) {
        error = "the archive would exceed 2 GiB";
        return RepWriteStatus::Refused;
    }

    const std::vector<std::uint8_t> head = HeadBytes(members, pathLength);
    const auto write = [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(head.data()), std::ssize(head));
        for (const Member& m : members) {
            if (CopyInto(out, m)) continue;
            // A failed write the replacement reports itself.
            if (out) error = "cannot read " + m.source.string() + " (or it changed while packing)";
            return false;
        }
        return true;
    };
    if (!platform::ReplaceFile(archivePath.string(), write, &error)) return RepWriteStatus::Failed;
    return RepWriteStatus::Ok;
}

}  // namespace kv
