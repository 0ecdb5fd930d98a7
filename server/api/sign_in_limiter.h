// Slows down the guessing of passwords.
#pragma once

#include <map>
#include <string>

#include "server/store/database.h"

namespace kestrane::backend {

/// Counts failed sign-ins over a minute, for each address and for each nick tried from it. Nothing is counted for
/// a nick alone, which would let anybody lock a player out.
class SignInLimiter {
public:
    bool allows(const std::string& client, const std::string& nick, UnixTime now);
    void count_failure(const std::string& client, const std::string& nick, UnixTime now);

private:
    struct Failures {
        UnixTime since = 0;
        int total = 0;
        std::map<std::string, int> by_nick;
    };

    std::map<std::string, Failures> by_client_;
};

}  // namespace kestrane::backend
