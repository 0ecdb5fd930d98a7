// Key caps with labels, which tell the player in keyboard mode what each key does on a screen.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {

struct KeyHint {
    std::string_view key;
    std::string label;
};

struct KeyChip {
    /// At the cap's centre; move or hide this.
    Group group;
    Image cap;
    Text t;    ///< The key's name.
    Text txt;  ///< The label.
};

KeyChip add_key_chip(const Group& parent, Vec2 at, const KeyHint& hint, Color label_color = kBlack);

/// The x of each cap of a row along the bottom.
using HintRow = std::array<double, 4>;

namespace hint_row {
inline constexpr HintRow kShort{278, 485};
inline constexpr HintRow kContinue{355};
/// Three hints anywhere, and the four of the editor's lobbies.
inline constexpr HintRow kPlain{158, 365, 525, 645};
inline constexpr HintRow kWithAccount{98, 300, 465, 620};
inline constexpr HintRow kWithLanguage{98, 290, 450, 645};
/// The community browser and the time-attack screen.
inline constexpr HintRow kOnline{88, 305, 485, 645};
inline constexpr HintRow kGarage{88, 295, 455, 645};
}  // namespace hint_row

/// Draws up to four hints along the bottom edge.
std::vector<KeyChip> add_h_b(const Group& parent, const Layout& layout, const HintRow& row,
                             std::initializer_list<KeyHint> hints, Color label_color = kBlack);

/// The x of the two caps beside a row of tabs.
struct TabKeyPlaces {
    double left, right;
};

namespace tab_keys {
inline constexpr TabKeyPlaces kLobby{235, 575}, kChallenge{130, 645}, kBrowser{30, 775}, kGarage{30, 645};
}  // namespace tab_keys

/// Draws the two keys that switch tabs, in a group of their own.
Group add_tab_keys(const Group& parent, TabKeyPlaces places);

}  // namespace kestrane
