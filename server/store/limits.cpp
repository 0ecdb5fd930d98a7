#include "server/store/limits.h"

namespace kestrane::backend {

std::int64_t Limits::count(std::string_view scope, std::string_view subject, UnixTime now, UnixTime span) {
    return database_
        .integer("SELECT n FROM limits WHERE scope = ?1 AND subject = ?2 AND since > ?3", scope, subject, now - span)
        .value_or(0);
}

std::int64_t Limits::add(std::string_view scope, std::string_view subject, std::int64_t amount, UnixTime now,
                         UnixTime span) {
    std::int64_t total = 0;
    database_.transaction([&] {
        database_.run("DELETE FROM limits WHERE scope = ?1 AND since <= ?2", scope, now - span);
        total = database_.returning(
            "INSERT INTO limits (scope, subject, since, n) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (scope, subject) DO UPDATE SET n = limits.n + excluded.n RETURNING n",
            scope, subject, now, amount);
    });
    return total;
}

}  // namespace kestrane::backend
