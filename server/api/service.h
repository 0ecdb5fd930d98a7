// What the request handlers share. They run on many threads, each with a store of its own from the pool.
#pragma once

#include "server/api/password_desk.h"
#include "server/config.h"
#include "server/store/store.h"

namespace kestrane::backend {

class Service {
public:
    explicit Service(Config config);

    const Config& config() const { return config_; }
    UnixTime now() const { return config_.clock(); }

    StorePool::Lease store() { return pool_.take(); }
    PasswordDesk& password_desk() { return passwords_; }

private:
    Config config_;
    StorePool pool_;
    PasswordDesk passwords_;
};

}  // namespace kestrane::backend
