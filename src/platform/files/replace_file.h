// Replacing a whole file safely: the new contents go into a temporary file beside the target, which
// is synced and then renamed over it, so the target is always either the old file or the new one.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kv::platform {

// Fills the new file. Returning false (or leaving the stream failed, or throwing) abandons it.
using FileWriter = std::function<bool(std::ostream& out)>;

// Writes a new file at target (a path as it stands on disk; planner paths are resolved by the
// caller) and puts it in place of the old one in one step. The temporary file gets a unique hidden
// name in the target's folder and the old file's permission bits (a new file: 0666 less the umask).
// A symbolic link at target is followed: the link stays and the file it points to is replaced.
// On any failure (the writer gives up or throws, a write, sync or the rename fails, the folder is
// missing, target is a folder) the temporary file is removed, the old file stays as it was, and the
// result is false; error (when given) then says why, naming the file ("cannot write NAME: File too
// large"), and reason the system's reason alone ("File too large"), for a caller that names the file
// in its own words; a writer which returns false without a failed write is left to say so itself. An
// exception of the writer passes on to the caller after the clean-up. A writer with the same process
// id (in another process-id namespace, or on another computer sharing the folder) names its temporary
// alike: only the file written here is renamed or removed, and when another writer removed the
// temporary or took its name, or the target turns out to hold another file once renamed, the result is
// false too.
bool ReplaceFile(const std::string& target, const FileWriter& write, std::string* error = nullptr,
                 std::string* reason = nullptr);

// The same for contents already in memory.
bool ReplaceFile(const std::string& target, std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                 std::string* reason = nullptr);
bool ReplaceFile(const std::string& target, std::string_view bytes, std::string* error = nullptr,
                 std::string* reason = nullptr);

// Removes the hidden temporaries in target's folder (".NAME.tmp-PID-N", ".NAME.print-PID-N") that no
// save is at any more: target's own once its process no longer runs (killed while it wrote), those of
// other targets there once unchanged for an hour, whatever their process id, for in a folder shared
// with another computer a process id means nothing here. A save in progress keeps its temporary: the
// target's own of a process that still runs, a fresher one of another target. A file that merely looks
// like a temporary stays. ReplaceFile and a print to a file call it before each write.
void RemoveStaleTemporaries(const std::string& target);

// The system calls that put a written file in place, behind a service so that a test can act in the
// moments between them, as another program in the same folder may. Each answers as the system call
// behind it does, leaving errno set on a failure.
class ReplaceCalls {
public:
    virtual ~ReplaceCalls() = default;
    virtual int Sync(int fd) = 0;                              // fsync(2)
    virtual int Rename(const char* from, const char* to) = 0;  // rename(2)
};

// The service in force.
ReplaceCalls& GetReplaceCalls();
void SetReplaceCalls(ReplaceCalls* service);  // null restores the default

// The kinds of hidden temporaries: a save's and a print's to a file.
inline constexpr std::string_view kSaveTemporary = ".tmp-";
inline constexpr std::string_view kPrintTemporary = ".print-";

// A hidden temporary beside target, ".NAME" kind "PID-N" (a kind above), created afresh with the
// permission bits mode less the umask, and removed at the end unless it was renamed into place.
// Its name is not surely its own: a writer with the same process id in another process-id namespace, or
// on another computer sharing the folder, names its temporary alike, and may create it once this one was
// removed (as a dead writer's). So the file is held open by a descriptor of its own until the end, and
// the name is renamed or removed only while it names that file.
class TemporaryFile {
public:
    TemporaryFile(const std::string& target, std::string_view kind, unsigned mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return fd_; }  // the one to write into; below 0 when the create failed
    const std::string& Path() const { return path_; }
    int CreateError() const { return error_; }  // the errno of the failed create
    // A name that opens this very file whatever its own name comes to name, for a writer that opens its
    // file by name itself (Qt's PDF writer); valid while this lives.
    std::string OwnPath() const;

    // Data and size on the disk, then the written descriptor closed; false with errno set.
    bool SyncAndClose();
    // Whether path names this file (the temporary's name, or the target once renamed).
    bool IsAt(const std::string& path) const;
    bool RenameTo(const std::string& target);

private:
    std::string path_;
    int fd_ = -1;    // written into, closed once synced
    int held_ = -1;  // holds the file to the end, so that no other file can take its device and inode
    int error_ = 0;
    bool renamed_ = false;
};

// A write beyond the file-size limit (ulimit -f) then fails with "File too large" instead of ending
// the process by its signal half-way through a write. Called once where the program and the tools start.
void IgnoreFileSizeSignal();

}  // namespace kv::platform
