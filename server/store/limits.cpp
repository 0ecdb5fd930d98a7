#include "server/store/limits.h"

namespace kestrane::backend {

std::int64_t Limits::count(std::string_view scope, std::string_view subject, UnixTime now, UnixTime span) {
    return database_
        .integer("SELECT n FROM limits WHERE scope = ?1 AND subject = ?2 AND since > ?3", scope, subject, now - span)
        .value_or(0);
}

std::int64_t Limits::add(std::string_view scope, std::string_view subject, std::int64_t amount, UnixTime now,
                         UnixTime span) {
    // The subject's own row starts a new span when its own has ended; the other ended ones are cleared here.
    // In PostgreSQL those that other writes hold are left to a later one, which would otherwise wait for them,
    // and the clearing goes with the count in one statement.
    if (database_.dialect() == Dialect::postgresql) {
        // A few at a time, oldest first, which keeps up, since each write adds at most one row. Bounded, the one plan
        // that PostgreSQL prepares for it stays quick; unbounded, it planned each call anew for the age given, at
        // several times the cost of the write.
        return database_.returning(
            "WITH cleared AS (DELETE FROM limits WHERE (scope, subject) IN (SELECT scope, subject FROM limits "
            "WHERE scope = ?1 AND since <= ?5 AND subject != ?2 ORDER BY since LIMIT 8 FOR UPDATE SKIP LOCKED)) "
            "INSERT INTO limits (scope, subject, since, n) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (scope, subject) DO UPDATE SET "
            "n = CASE WHEN limits.since <= ?5 THEN excluded.n ELSE limits.n + excluded.n END, "
            "since = CASE WHEN limits.since <= ?5 THEN excluded.since ELSE limits.since END RETURNING n",
            scope, subject, now, amount, now - span);
    }
    std::int64_t total = 0;
    database_.transaction([&] {
        database_.run("DELETE FROM limits WHERE scope = ?1 AND since <= ?2", scope, now - span);
        total = database_.returning(
            "INSERT INTO limits (scope, subject, since, n) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (scope, subject) DO UPDATE SET "
            "n = CASE WHEN limits.since <= ?5 THEN excluded.n ELSE limits.n + excluded.n END, "
            "since = CASE WHEN limits.since <= ?5 THEN excluded.since ELSE limits.since END RETURNING n",
            scope, subject, now, amount, now - span);
    });
    return total;
}

bool Limits::claim(std::string_view scope, std::string_view subject, std::int64_t amount, std::int64_t most,
                   UnixTime now, UnixTime span) {
    bool claimed = false;
    database_.transaction([&] {
        // The upsert locks the subject's row, and the undoing keeps it locked to the end.
        claimed = add(scope, subject, amount, now, span) <= most;
        if (!claimed) {
            database_.run("UPDATE limits SET n = n - ?3 WHERE scope = ?1 AND subject = ?2", scope, subject, amount);
        }
    });
    return claimed;
}

void Limits::give_back(std::string_view scope, std::string_view subject, std::int64_t amount, UnixTime now,
                       UnixTime span) {
    database_.run(
        "UPDATE limits SET n = CASE WHEN n > ?3 THEN n - ?3 ELSE 0 END "
        "WHERE scope = ?1 AND subject = ?2 AND since > ?4",
        scope, subject, amount, now - span);
}

}  // namespace kestrane::backend
