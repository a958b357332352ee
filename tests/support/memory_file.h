// A file that lives in memory yet has a name, for readers that open files by name: nothing lands in
// a folder, and nothing is left behind however the process ends.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::test {

class MemoryFile {
public:
    explicit MemoryFile(const char* label) : fd_(::memfd_create(label, MFD_CLOEXEC)) {}
    ~MemoryFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // The name to open it by; empty when the system keeps no files in memory.
    std::string Name() const { return fd_ < 0 ? std::string() : "/proc/self/fd/" + std::to_string(fd_); }

    // Makes the bytes its whole content.
    bool Write(const std::uint8_t* data, std::size_t size) const {
        if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) return false;
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

}  // namespace kv::test
