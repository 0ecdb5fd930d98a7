// The identifier of a published level: it names the level's text on the server and its copy and record at home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

struct LevelKey {
    std::string name, author;
    int vehicle = 0;

    /// "Hills=ann=_2", or "Hills=ann=" for vehicle 0.
    std::string text() const;

    friend bool operator==(const LevelKey&, const LevelKey&) = default;
};

/// Accepts exactly what `LevelKey::text` gives for plain names and a vehicle from 0 to 9.
std::optional<LevelKey> parse_level_key(std::string_view text);

/// Whether the text can be a level name or a nick: one or more Latin letters, digits and "_".
bool is_plain_name(std::string_view text);

}  // namespace kestrane
