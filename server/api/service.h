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

    /// The store handed on to this thread, if there is one, or one from the pool.
    StorePool::Lease store();
    /// Keeps the store for the thread's next `store()`: a request's sign-in and its handler share one, waiting for
    /// a store once. One that is not taken goes back with `give_back_handed_on`.
    void hand_on(StorePool::Lease store);
    void give_back_handed_on();
    PasswordDesk& password_desk() { return passwords_; }

private:
    Config config_;
    StorePool pool_;
    PasswordDesk passwords_;
};

}  // namespace kestrane::backend
