// The process heap's policy: memory a plan frees stays with the process for the next plan step.
#pragma once

namespace kv::platform {

// Keeps freed heap memory for reuse instead of handing it back to the system after every free, and serves
// blocks up to 32 MiB from the heap. Once per process, before the first plan; the start-up does it.
void KeepFreedHeapForReuse();

}  // namespace kv::platform
