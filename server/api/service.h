// What the request handlers share. They run on many threads, each with a store of its own from the pool.
#pragma once

#include "server/api/password_desk.h"
#include "server/api/waiting_room.h"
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
    /// Of the rewards of likes that wait for their likes.
    WaitingRoom& reward_waits() { return reward_waits_; }

private:
    Config config_;
    StorePool pool_;
    PasswordDesk passwords_;
    /// A quarter of the workers in all, and two for an address: a player likes one level at a time.
    WaitingRoom reward_waits_{16, 2};
};

}  // namespace kestrane::backend
