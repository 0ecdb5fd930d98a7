// PostgreSQL for the tests: every server of a test on a fresh database. The cluster is the one that
// KESTRANE_TEST_DATABASE names, by the URI of its maintenance database (as .ci/run sets it), or else one that this
// process starts and stops, when it may.
#pragma once

#include <string>

namespace kestrane::test {

/// Whether the tests' servers use PostgreSQL: KESTRANE_TEST_STORE is "postgresql".
bool tests_use_postgresql();

/// The URI of a new, empty database. Throws, saying what is missing, when no cluster can be had.
std::string fresh_postgresql_database();

/// The data of a database as text, to compare before and after.
std::string dump_postgresql_database(const std::string& uri);

/// How many connections of others the database has open.
int postgresql_connections(const std::string& uri);

}  // namespace kestrane::test
