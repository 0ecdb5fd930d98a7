/*
 * Reads the system clock and reduces a locale string to one of two names.
 */
#include "platform/files/system.h"

#include <chrono>

namespace kestrane {

std::int64_t real_unix_time() {
    const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since_1970).count();
}

std::string interface_locale(std::string_view system_locale) {
    // With no separator the whole string is the language: "ru" matches, "rus" does not.
    const std::string_view language = system_locale.substr(0, system_locale.find_first_of("_-.@"));
    return language == "ru" ? "ru-RU" : "en-US";
}

}  // namespace kestrane
