// What the request handlers share. They run on many threads, each with a store of its own from the pool.
#pragma once

#include <mutex>

#include "server/config.h"
#include "server/store/store.h"

namespace kestrane::backend {

class Service {
public:
    explicit Service(Config config);

    const Config& config() const { return config_; }
    UnixTime now() const { return config_.clock(); }

    StorePool::Lease store() { return pool_.take(); }
    /// Held while a password is hashed, so that only one hash at a time takes its memory while every other kind of
    /// request goes on.
    std::unique_lock<std::mutex> password_desk() { return std::unique_lock(password_mutex_); }

private:
    Config config_;
    StorePool pool_;
    std::mutex password_mutex_;
};

}  // namespace kestrane::backend
