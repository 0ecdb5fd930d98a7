// PostgreSQL for the tests: every server of a test on a fresh database. The cluster is the one that
// KESTRANE_TEST_DATABASE names, by the URI of its maintenance database (as .ci/run sets it), or else one that this
// process starts and stops, when it may.
#pragma once

#include <string>

namespace kestrane::test {

/// Whether PostgreSQL's programs are installed, for a cluster of the test's own.
bool postgresql_installed();

/// A throwaway cluster in a temporary folder, on a free loopback port, stopped and removed however the test ends;
/// run as the user postgres when the test runs as root, whom the programs refuse. Throws when it cannot start.
class PostgresqlCluster {
public:
    PostgresqlCluster();
    ~PostgresqlCluster();
    PostgresqlCluster(const PostgresqlCluster&) = delete;
    PostgresqlCluster& operator=(const PostgresqlCluster&) = delete;

    /// Of the maintenance database.
    const std::string& uri() const { return uri_; }
    /// The URI of a new, empty database.
    std::string fresh_database(const std::string& name) const;

    void start();
    void stop();
    /// `pg_ctl restart -m fast`: the connections are ended, and it is back at once.
    void restart();
    /// Kills the postmaster with SIGKILL and starts the cluster again once the processes that it left have gone.
    void kill_and_start();

private:
    std::string folder_, as_user_, programs_, control_, uri_;
    int port_ = 0;
};

/// Whether the tests' servers use PostgreSQL: KESTRANE_TEST_STORE is "postgresql".
bool tests_use_postgresql();

/// The URI of a new, empty database. Throws, saying what is missing, when no cluster can be had.
std::string fresh_postgresql_database();

/// The data of a database as text, to compare before and after.
std::string dump_postgresql_database(const std::string& uri);
/// Vacuums and analyses the whole database and writes its pages out, so that the work that filling it leaves the
/// database's own processes is done before anything is measured on it.
void settle_postgresql_database(const std::string& uri);

/// How many connections of other clients the database has open: its own workers, such as a vacuum's, are not
/// counted.
int postgresql_connections(const std::string& uri);

}  // namespace kestrane::test
