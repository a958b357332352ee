// The process heap's policy, set through the C library's allocator.
#include "platform/heap.h"

#include <malloc.h>

namespace kv::platform {

void KeepFreedHeapForReuse() {
    // An undo step or a reload frees a whole plan's meshes and builds them again at once. By default the
    // allocator trims the freed top of the heap back to the system after each step, and the next step
    // faults the same memory in again, page by page; where a fresh page costs tens of microseconds that
    // is most of the step. The program reads no environment, so the allocator's tunables are set here,
    // in code. Fixing the trim threshold also fixes the mmap threshold at its small default, which would
    // give every block above 128 KiB fresh pages of its own on each use: it is raised with it.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace kv::platform
