// The forms of reply that several parts of the game receive, and their decoders. A cell may be a number or a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrane {

class Json;

/// The reply as it stands.
std::optional<std::string> decode_text(const std::string& reply);
/// A finite number, bare or in quotes.
std::optional<double> decode_number(const std::string& reply);
/// An experience total: a number from 0 up.
std::optional<double> decode_experience(const std::string& reply);
/// Exactly "true" or "false".
std::optional<bool> decode_truth(const std::string& reply);

/// [seconds, minimum build]
struct ServerClock {
    double time = 0;
    double minimum_build = 0;  ///< 0 when the server names none.
};

std::optional<ServerClock> decode_server_clock(const std::string& reply);

/// [name, author, vehicle, likes]: one published level.
struct LevelRow {
    std::string name, author;
    std::optional<int> vehicle;  ///< 0 for none named; nothing when the cell is not a whole number from 0.
    int likes = 0;

    /// Nothing when the row is not fit for a file name or an address; then nothing may be fetched or written for it.
    std::optional<std::string> key() const;
};

/// Nothing unless the value is an array that begins with a name.
std::optional<LevelRow> level_row_from(const Json& row);

/// [nick, time or score, flag] in a list of the best; [nick, time or score, rank, total, flag] around the player.
struct ScoreRow {
    std::string nick;
    double value = 0;
    std::string value_text;  ///< As the server spelled it.
    int rank = 0;            ///< In a list of the best, the row's place.
    int total = 0;           ///< In a list of the best, the number of rows.
    bool badge = false;
};

using ScoreRows = std::vector<ScoreRow>;

/// Both leave out an entry that is not an array beginning with a nick. A number that is none counts as 0.
std::optional<ScoreRows> decode_score_rows(const std::string& reply);
std::optional<ScoreRows> decode_rank_rows(const std::string& reply);

}  // namespace kestrane
