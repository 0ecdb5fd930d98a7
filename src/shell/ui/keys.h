// The keys that work the menus, by what they do there.
#pragma once

#include <string_view>

namespace kestrane::keys {

inline constexpr std::string_view up = "up", down = "down", left = "left", right = "right";
inline constexpr std::string_view yes = "space";
inline constexpr std::string_view pause = "escape";  ///< Back.
inline constexpr std::string_view back = "back";     ///< A phone's own back key.
inline constexpr std::string_view camera = "c";      ///< A screen's second action.
inline constexpr std::string_view f = "f";           ///< Its third.
inline constexpr std::string_view l = "l";           ///< Like, leaderboard, sign in.
inline constexpr std::string_view d = "d";           ///< Download.
inline constexpr std::string_view tab_left = "q", tab_right = "e";

constexpr bool is_arrow(std::string_view key) {
    return key == up || key == down || key == left || key == right;
}

}  // namespace kestrane::keys
