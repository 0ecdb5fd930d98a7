// The tables of the database, which the server creates and upgrades itself. Times are Unix seconds.
#pragma once

#include "server/store/database.h"

namespace kestrane::backend {

inline constexpr int kSchemaVersion = 2;

/// Creates the tables of a new database, or brings those of an older version up to date. Throws for a database
/// of a later version.
void prepare_schema(Database& database, std::string_view name, UnixTime now);

}  // namespace kestrane::backend
