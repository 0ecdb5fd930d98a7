/*
 * Gives handlers their database stores and lets one lease pass from a step of a request to the
 * next on the same thread. The lease waits in a thread-local slot, so it needs no lock, and is
 * marked with its service so that another service does not take it.
 */
#include "server/api/service.h"

#include <optional>

#include "server/starter_levels.h"

namespace kestrane::backend {
namespace {

struct HandedOn {
    const Service* service = nullptr;
    std::optional<StorePool::Lease> store;
};

thread_local HandedOn handed_on;

}  // namespace

Service::Service(Config config)
    : config_(std::move(config)),
      pool_({.folder = config_.data_folder,
             .database = config_.database,
             .database_connections = static_cast<size_t>(config_.database_connections)}) {
    start_cryptography();
    pool_.start_with([this](Store& store) { list_starter_levels(store, config_.starter_folder, now()); });
}

StorePool::Lease Service::store() {
    if (handed_on.service != this || !handed_on.store) return pool_.take();
    StorePool::Lease store = std::move(*handed_on.store);
    // A moved-from optional still holds a value; without the reset, the slot would keep an emptied
    // lease.
    handed_on.store.reset();
    handed_on.service = nullptr;
    return store;
}

void Service::hand_on(StorePool::Lease store) {
    give_back_handed_on();
    handed_on.store.emplace(std::move(store));
    handed_on.service = this;
}

void Service::give_back_handed_on() {
    if (handed_on.service != this) return;
    handed_on.store.reset();
    handed_on.service = nullptr;
}

}  // namespace kestrane::backend
