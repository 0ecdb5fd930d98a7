// How a server is set up: its command line and its settings files. See docs/server.md.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/http_server.h"
#include "server/secrets.h"
#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

inline constexpr std::string_view kUsage =
    "usage: kestrane-server --data DIR [--database postgresql://USER@HOST:PORT/NAME] [--listen HOST:PORT] "
    "[--cert FILE --key FILE]";

UnixTime system_time();

/// The career's leaderboards by title, as the game names them, each with the order its results rank in: a trick
/// level's scores descending, every other level's times ascending.
using CareerTitles = std::map<std::string, Order, std::less<>>;

/// From a folder of the resources.
CareerTitles career_titles(const std::filesystem::path& folder);

struct Config {
    std::filesystem::path data_folder;
    std::string database;  ///< a PostgreSQL connection URI, or empty for the SQLite file in the data folder
    std::filesystem::path starter_folder;  ///< the levels that a new database starts with
    ListenOptions listen;
    std::string removal_password;           ///< while it is empty, no request that carries one is accepted
    int minimum_build = 0;                  ///< older games lock their career, online and editor buttons
    CareerTitles career_titles;             ///< the level boards that take results
    int sign_ups_per_hour = 10;             ///< from one address
    int sign_ins_per_minute = 60;           ///< from one address, right or wrong
    int sign_ins_per_nick_per_minute = 10;  ///< of one nick from one address, right or wrong
    /// From one address; each sign-in counts as failed while its hash runs, so this many at most run at once.
    int failed_sign_ins_per_minute = 30;
    /// Bytes of levels, texts and pictures, that one account may have published.
    std::int64_t storage_per_account = std::int64_t{32} << 20;
    /// Levels that one account, and one address of every account together, may list in a day, removed ones too:
    /// every level takes an id for good, and a list has room for 16.7 million.
    int levels_per_day = 50;
    int levels_per_address_per_day = 100;
    /// Bytes of level texts and pictures that one address may send in the ten minutes that a draft is kept, which
    /// bounds what its accounts hold in drafts together.
    std::int64_t upload_per_address = std::int64_t{64} << 20;
    /// Leaderboards new to one account, and to one address of every account together, in a day: each first result
    /// adds a row for good, and every level listed has a board.
    int first_results_per_day = 1000;
    int first_results_per_address_per_day = 2000;
    /// Of this server to PostgreSQL at most: 40 gave one server on 15 cores no more writes a second than 20, and a
    /// longest hundredth a fifth longer. Servers that share a database share its cores.
    int database_connections = 20;
    HashCost hash_cost;
    std::function<UnixTime()> clock = system_time;
};

/// Throws `std::invalid_argument` for a bad command line, and another error for a bad file.
Config load_config(const std::vector<std::string_view>& arguments);

}  // namespace kestrane::backend
