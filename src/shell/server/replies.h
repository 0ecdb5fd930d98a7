// The forms of reply that several parts of the game receive, and their decoders. A cell may be a number or a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace kestrane {

class Json;

/// Characters of a text from a server that are kept, the most that any place shows: so a reply of megabytes lays out
/// no more than a usual one. Longer than any name fit for a path, so that a cut name is never taken for another.
inline constexpr int kLongestServerText = 256;

/// A JSON reply, with each of its texts cut to `kLongestServerText` characters; null when it is no JSON.
Json parse_reply(std::string_view reply);
/// A text of a reply in another form, cut the same way.
std::string server_text(std::string_view text);

/// The reply as it stands.
std::optional<std::string> decode_text(const std::string& reply);
/// A finite number, bare or in quotes.
std::optional<double> decode_number(const std::string& reply);
/// A whole number from 0 to the largest count, bare or in quotes: players online, deaths worldwide, levels.
std::optional<double> count_from(const Json& cell);
/// The same as a whole reply, spelled in whole digits as the game shows counts.
std::optional<std::string> decode_count(const std::string& reply);
/// A number of players or places, as a rank is: whole, from 0 to what an `int` holds.
std::optional<int> decode_places(const std::string& reply);
/// A level's likes as a whole reply: whole, from 0 to the most that a level may have (`kMostLikes`).
std::optional<int> decode_likes(const std::string& reply);
/// An experience total: a number from 0 to the largest count.
std::optional<double> decode_experience(const std::string& reply);
/// Exactly "true" or "false".
std::optional<bool> decode_truth(const std::string& reply);

/// What the server answers to a write that it has taken: an upload, a registration.
inline constexpr std::string_view kWriteTaken = "ok";
/// True for exactly that; nothing for any other text, such as a page that a portal on the way puts in its place.
std::optional<bool> decode_write_taken(const std::string& reply);

/// The latest server time that the game takes for one, in seconds since 1970 (in the year 2286): a file keeps it
/// in plain digits, and a later one is a damaged clock.
inline constexpr double kLatestServerTime = 1e10;
/// A minimum build beyond this is a damaged one.
inline constexpr double kHighestBuild = 1e9;

/// [seconds, minimum build]: a time from 0 to the latest, a build of at most the highest either way.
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

/// Why a value of a reply gives no level row.
enum class RowFault {
    not_a_row,     ///< Not an array that begins with a name: a list leaves it out.
    out_of_range,  ///< A count that no level has, such as likes below 0 or past the most: the whole reply is
                   ///< malformed.
};

/// A row's likes may be left out, for none.
Result<LevelRow, RowFault> level_row_from(const Json& row);

/// [nick, time or score, flag] in a list of the best; [nick, time or score, rank, total, flag] around the player.
/// The time or score is one that a ride could give; the rank is from 1 to the total, its own row's and the first
/// row's, which is the one shown. The flag is the text "1" for a badge.
struct ScoreRow {
    std::string nick;
    double value = 0;
    std::string value_text;  ///< As the server spelled it in plain decimal digits, else as the game spells a best.
    int rank = 0;            ///< In a list of the best, the row's place.
    int total = 0;           ///< In a list of the best, the number of rows.
    bool badge = false;
};

using ScoreRows = std::vector<ScoreRow>;

/// Both leave out an entry that is not an array beginning with a nick; a row whose numbers are out of their range
/// makes the whole reply malformed.
std::optional<ScoreRows> decode_score_rows(const std::string& reply);
/// [nick, experience, flag]: the players with the most experience, which may be 0.
std::optional<ScoreRows> decode_experience_rows(const std::string& reply);
std::optional<ScoreRows> decode_rank_rows(const std::string& reply);

}  // namespace kestrane
