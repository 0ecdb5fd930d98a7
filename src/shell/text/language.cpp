/*
 * Chooses between the English and the Russian column of the text table, and between two folders of
 * button pictures. The language is read through a reference, so whatever holds it must outlive the
 * `Texts`. For example, `a.png` becomes `button/ru/a.png` in Russian and `button/a.png` otherwise.
 */
#include "shell/text/language.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/console.h"
#include "shell/text/text_table.h"

namespace kestrane {

std::string Texts::get_text(std::string_view key) const {
    const auto table = text_table();
    const auto entry = std::find_if(table.begin(), table.end(), [&](const TextEntry& row) { return row.key == key; });
    if (entry == table.end()) {
        console::fault(fmt::format("No text has the key \"{}\"", key));
        return {};
    }
    return std::string(russian() ? entry->russian : entry->english);
}

std::string Texts::get_btn(std::string_view file_name) const {
    return fmt::format("{}{}", russian() ? "button/ru/" : "button/", file_name);
}

}  // namespace kestrane
