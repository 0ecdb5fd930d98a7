#include "server/api/service.h"

#include "server/starter_levels.h"

namespace kestrane::backend {

Service::Service(Config config)
    : config_(std::move(config)), pool_({.folder = config_.data_folder, .database = config_.database}) {
    start_cryptography();
    list_starter_levels(*pool_.take(), config_.starter_folder, now());
}

}  // namespace kestrane::backend
