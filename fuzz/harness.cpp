// One libFuzzer harness: the reader it drives is given at compile time (RC_FUZZ_READER),
// so each reader gets its own executable, corpus and crash folder.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto reader = rc::fuzz::readerNamed(RC_FUZZ_READER);
    if (!reader) __builtin_trap();
    rc::fuzz::readAs(*reader, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
