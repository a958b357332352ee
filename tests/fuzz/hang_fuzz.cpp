// A target that never finishes the input "hang": its test shows that the fixed sequence's limit per input
// ends such a run and reports it as a failure.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 4 && std::memcmp(data, "hang", 4) == 0)
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
