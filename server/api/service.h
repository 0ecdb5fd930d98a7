// What the request handlers share. They run on many threads, and reach shared state only through a lock.
#pragma once

#include <mutex>

#include "server/api/sign_in_limiter.h"
#include "server/config.h"
#include "server/store/store.h"

namespace kestrane::backend {

/// Sole access to a value for as long as it lives.
template <class T>
class Locked {
public:
    Locked(T& value, std::mutex& mutex) : value_(value), lock_(mutex) {}

    T* operator->() const { return &value_; }
    T& operator*() const { return value_; }

private:
    T& value_;
    std::lock_guard<std::mutex> lock_;
};

class Service {
public:
    explicit Service(Config config);

    const Config& config() const { return config_; }
    UnixTime now() const { return config_.clock(); }

    Locked<Store> store() { return {store_, store_mutex_}; }
    /// Held while a password is hashed, so that only one hash at a time takes its memory while every other kind of
    /// request goes on. Take it before the store, never after.
    Locked<SignInLimiter> password_desk() { return {limiter_, password_mutex_}; }

private:
    Config config_;
    Store store_;
    SignInLimiter limiter_;
    std::mutex store_mutex_, password_mutex_;
};

}  // namespace kestrane::backend
