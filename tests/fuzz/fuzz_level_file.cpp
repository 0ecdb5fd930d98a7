// Any bytes as a level or an object stamp: the reader never fails, and what it reads writes and reads back alike.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level_file/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const kestrane::LevelForm form : {kestrane::LevelForm::level, kestrane::LevelForm::object}) {
        const kestrane::Level level = kestrane::parse_level(text, form);
        const std::string written = kestrane::format_level(level, form);
        if (kestrane::format_level(kestrane::parse_level(written, form), form) != written) std::abort();
    }
    (void)kestrane::parse_thresholds(text);
    return 0;
}
