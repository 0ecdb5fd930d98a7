// The early game's pause and end menus.
#pragma once

#include <functional>

#include "variants/early_game/top_ten.h"

namespace kestrane::variants::early {

// Keeps one menu at a time: opening another replaces the content, and Menu::none hides it all and
// brings the restart hint back into view.
class Menus {
public:
    Menus(Run& run, TopTen& top_ten);

    void open(Menu menu);

private:
    enum class Column { left, right };
    // The order matters, as the values serve as row numbers.
    enum class Row { lower, upper };

    void add_buttons();
    void add_button(std::string_view stem, Column column, Row row, std::function<void()> action);
    void on_key(const std::string& key);

    Run& run_;
    TopTen& top_ten_;
    Shape shade_;
    Group content_;
};

}  // namespace kestrane::variants::early
