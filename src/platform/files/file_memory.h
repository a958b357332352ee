// The memory a file is read into whole, and the reads that fill it: the system's calls behind a service.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace kv::platform {

// Each call answers as the system call behind it does; a refusal or a failure leaves errno set.
class FileMemory {
public:
    virtual ~FileMemory() = default;
    // size bytes of private read-write memory, not filled by us (the reads fill it), in large pages
    // where the kernel gives them; null when the system refuses it.
    virtual void* Allocate(std::size_t size) = 0;
    // Gives back memory that Allocate returned, with the size it was asked for.
    virtual void Release(void* memory, std::size_t size) = 0;
    // read(2) from the descriptor: the bytes read, 0 at the end of the file, -1 on a failure.
    virtual ssize_t Read(int fd, void* into, std::size_t count) = 0;
};

// The service in force. Memory may be released after another service is put in place: every
// implementation passes allocating and releasing through to the system's own.
FileMemory& GetFileMemory();
void SetFileMemory(FileMemory* service);  // null restores the default

}  // namespace kv::platform
