// Counts what a client does over a span of time, such as failed sign-ins, in the database, so that every server
// on it counts alike.
#pragma once

#include "server/store/database.h"

namespace kestrane::backend {

class Limits {
public:
    explicit Limits(Database& database) : database_(database) {}

    /// What has been counted for the subject since the first count of a span that has not yet ended.
    std::int64_t count(std::string_view scope, std::string_view subject, UnixTime now, UnixTime span);
    /// Counts `amount` more, and returns the new count.
    std::int64_t add(std::string_view scope, std::string_view subject, std::int64_t amount, UnixTime now,
                     UnixTime span);
    /// Counts `amount` more when the count then reaches at most `most`; otherwise counts nothing and returns false.
    /// Run in the transaction of the write that it limits, it holds the subject's count until that ends, so that
    /// the writes of every server on the database are counted one after another and none passes the limit.
    bool claim(std::string_view scope, std::string_view subject, std::int64_t amount, std::int64_t most, UnixTime now,
               UnixTime span);

    /// Takes back `amount` of what a claim counted, once what it held back has turned out not to count, such as a
    /// sign-in claimed as failed that succeeded. A span that has ended meanwhile is left as it is.
    void give_back(std::string_view scope, std::string_view subject, std::int64_t amount, UnixTime now, UnixTime span);

private:
    Database& database_;
};

}  // namespace kestrane::backend
