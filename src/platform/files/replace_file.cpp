// Replacing a whole file safely: temporary file beside the target, write, sync, rename, sync the folder.
#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <ctime>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace kv::platform {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed before the chain counts as a loop (the kernel's own limit).
constexpr int kMaxLinks = 40;

// Seconds a temporary of another target stays unchanged before it counts as abandoned: no save takes
// that long.
constexpr long kAbandonedAfter = 60 * 60;

class SystemReplaceCalls final : public ReplaceCalls {
public:
    int Sync(int fd) override { return ::fsync(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
};

SystemReplaceCalls defaultCalls;
ReplaceCalls* calls = &defaultCalls;

// Why a save failed whose temporary file another writer removed or took the name of.
constexpr const char* kTemporaryTaken = "Temporary file removed or replaced by another program";
// Why a save failed that found another file than its own at the target once renamed.
constexpr const char* kReplacedMeanwhile = "Another program's file took its place";

std::string Reason(int error) {
    return std::strerror(error);
}

// Where a failure is told: the whole text naming the file, and the reason alone.
struct Told {
    std::string* error;
    std::string* reason;
};

bool Fail(const Told& told, const std::string& text, const std::string& why) {
    if (told.error) *told.error = text;
    if (told.reason) *told.reason = why;
    return false;
}

// "what name: why", the usual form of a failure.
bool Fail(const Told& told, const std::string& what, const std::string& name, const std::string& why) {
    return Fail(told, what + " " + name + ": " + why, why);
}

// write() of every byte, retried across signals; false with errno set when a write fails.
bool WriteAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t put = ::write(fd, data, count);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        if (put == 0) {
            errno = EIO;
            return false;
        }
        data += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

// An output buffer in front of a file descriptor. The first failed write sticks: the stream goes bad
// and every later write fails too, so a writer cannot skip a hole in the file.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the failed write, 0 while all went well.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        if (error_ != 0) return false;
        if (!WriteAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()))) {
            error_ = errno;
            return false;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    int fd_;
    int error_ = 0;
    char buffer_[64 * 1024];
};

// The file that target names once symbolic links are followed; target itself when it is no link
// (or does not exist yet).
bool FollowLinks(const std::string& target, fs::path& file, const Told& told) {
    file = target;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code ec;
        const fs::path link = fs::read_symlink(file, ec);
        if (ec) return Fail(told, "cannot read the link", file.string(), ec.message());
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return Fail(told, "too many symbolic links: " + target, Reason(ELOOP));
}

// Whether path names the file open on fd, and not another of that name.
bool Names(const std::string& path, int fd) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Makes the rename itself last. Best effort: some file systems cannot sync a folder, and the new file
// is in place either way.
void SyncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    GetReplaceCalls().Sync(fd);
    ::close(fd);
}

// The number at the start of text up to the first character that is no digit; false without one.
bool LeadingNumber(std::string_view& text, long& number) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// A hidden temporary of some target: ".NAME.KIND-PID-N".
struct Temporary {
    std::string_view target;  // NAME
    long pid = 0;             // 0: the entry is no temporary
};

Temporary ParseTemporary(std::string_view entry) {
    static constexpr std::array<std::string_view, 2> kKinds = {kSaveTemporary, kPrintTemporary};
    if (!entry.starts_with('.')) return {};
    for (const std::string_view kind : kKinds) {
        const std::size_t at = entry.rfind(kind);
        if (at == std::string_view::npos || at < 2) continue;  // a name of one character at least
        std::string_view rest = entry.substr(at + kind.size());
        long pid = 0, n = 0;
        if (!LeadingNumber(rest, pid) || !rest.starts_with('-')) continue;
        rest.remove_prefix(1);
        if (!LeadingNumber(rest, n) || !rest.empty() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        return {entry.substr(1, at - 1), pid};
    }
    return {};
}

// No process of that id runs (one of another user's still counts as running).
bool ProcessGone(long pid) {
    return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, std::string_view kind, unsigned mode) {
    static unsigned counter = 0;
    const fs::path file(target);
    // Hidden, named after the target and this process: ".plan.dat.tmp-<pid>-<n>".
    std::string stem = ".";
    stem.append(file.filename().string()).append(kind).append(std::to_string(::getpid())).append("-");
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        path_ = (file.parent_path() / (stem + std::to_string(++counter))).string();
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ >= 0) held_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    error_ = held_ >= 0 ? 0 : errno;
    if (fd_ >= 0 && held_ < 0) {
        if (Names(path_, fd_)) ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
}

TemporaryFile::~TemporaryFile() {
    if (held_ >= 0 && !renamed_ && IsAt(path_)) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
    if (held_ >= 0) ::close(held_);
}

std::string TemporaryFile::OwnPath() const {
    return "/proc/self/fd/" + std::to_string(held_);
}

bool TemporaryFile::SyncAndClose() {
    const bool synced = GetReplaceCalls().Sync(fd_) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced) errno = syncError;
    return synced && closed;
}

bool TemporaryFile::IsAt(const std::string& path) const {
    return Names(path, held_);
}

bool TemporaryFile::RenameTo(const std::string& target) {
    renamed_ = GetReplaceCalls().Rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
}

void RemoveStaleTemporaries(const std::string& target) {
    const fs::path file(target);
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string ownName = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const Temporary temporary = ParseTemporary(entry);
        if (temporary.pid == 0) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (temporary.target == ownName) {
            // The target's own: it goes once its writer is gone.
            if (!ProcessGone(temporary.pid)) continue;
        } else {
            // Another target's may be a save in flight on another computer sharing the folder, whose
            // process ids mean nothing here (a low one always runs): it goes once no save could still be
            // at it, whatever its process id. One dated ahead of this clock counts as fresh.
            if (::time(nullptr) - st.st_mtime < kAbandonedAfter) continue;
        }
        ::unlink(it->path().c_str());
    }
}

ReplaceCalls& GetReplaceCalls() {
    return *calls;
}

void SetReplaceCalls(ReplaceCalls* service) {
    calls = service != nullptr ? service : &defaultCalls;
}

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

bool ReplaceFile(const std::string& target, const FileWriter& write, std::string* error,
                 std::string* reason) {
    const Told told{error, reason};
    fs::path file;
    if (!FollowLinks(target, file, told)) return false;
    const std::string name = file.string();
    struct stat old {};
    const bool hadOld = ::stat(file.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode))
        return Fail(told, "not a file: " + name, S_ISDIR(old.st_mode) ? Reason(EISDIR) : "not a file");
    RemoveStaleTemporaries(name);

    TemporaryFile temp(name, kSaveTemporary, 0666);
    if (temp.Descriptor() < 0) return Fail(told, "cannot create", name, Reason(temp.CreateError()));
    if (hadOld && ::fchmod(temp.Descriptor(), old.st_mode & 07777) != 0) {
        const int e = errno;
        return Fail(told, "cannot set the permissions of", temp.Path(), Reason(e));
    }
    {
        DescriptorBuffer buffer(temp.Descriptor());
        std::ostream out(&buffer);
        const bool written = write(out);
        out.flush();
        if (buffer.Error() != 0) return Fail(told, "cannot write", name, Reason(buffer.Error()));
        if (!written) return false;
        if (!out) return Fail(told, "cannot write " + name, Reason(EIO));
    }
    if (!temp.SyncAndClose()) {
        const int e = errno;
        return Fail(told, "cannot write", name, Reason(e));
    }
    // Another writer may have removed the temporary meanwhile, and another yet have taken its name.
    if (!temp.IsAt(temp.Path())) return Fail(told, "cannot replace", name, kTemporaryTaken);
    if (!temp.RenameTo(name)) {
        const int e = errno;
        return Fail(told, "cannot replace", name, Reason(e));
    }
    // The name can pass to another file between that look and the rename, which cannot make sure of it,
    // or another save can replace the target at once: the save is done only with its own file in place.
    if (!temp.IsAt(name)) return Fail(told, "cannot replace", name, kReplacedMeanwhile);
    SyncFolder(file);
    return true;
}

bool ReplaceFile(const std::string& target, std::span<const std::uint8_t> bytes, std::string* error,
                 std::string* reason) {
    return ReplaceFile(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       error, reason);
}

bool ReplaceFile(const std::string& target, std::string_view bytes, std::string* error, std::string* reason) {
    return ReplaceFile(
        target,
        [bytes](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return true;
        },
        error, reason);
}

}  // namespace kv::platform
