// The memory a file is read into whole: anonymous pages from mmap, filled by read().
#include "platform/files/file_memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace kv::platform {
namespace {

class SystemFileMemory final : public FileMemory {
public:
    void* Allocate(std::size_t size) override {
        void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
        // Page by page, a large file's fresh pages cost more than reading it.
        ::madvise(memory, size, MADV_HUGEPAGE);
#endif
        return memory;
    }
    void Release(void* memory, std::size_t size) override {
        ::munmap(memory, size);
    }
    ssize_t Read(int fd, void* into, std::size_t count) override {
        return ::read(fd, into, count);
    }
};

SystemFileMemory defaultMemory;
FileMemory* memory = &defaultMemory;

}  // namespace

FileMemory& GetFileMemory() {
    return *memory;
}

void SetFileMemory(FileMemory* service) {
    memory = service != nullptr ? service : &defaultMemory;
}

}  // namespace kv::platform
