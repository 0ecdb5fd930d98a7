// The account screen: the player's rider, nick and totals.
#pragma once

#include <string>

#include "shell/furniture/menu_frame.h"
#include "shell/scene.h"

namespace kestrane::menus {

/// "50%"
std::string career_completed(int medal_points);

class StatisticsScreen : public Scene {
public:
    explicit StatisticsScreen(Game& game);

private:
    void add_heading();
    void add_rows();
    /// Rows count from 0. Returns the value's text.
    Text add_row(int row, std::string_view label_key, std::string_view value);

    MenuFrame frame_;
};

}  // namespace kestrane::menus
