#include "server/api/service.h"

#include "server/starter_levels.h"

namespace kestrane::backend {

Service::Service(Config config) : config_(std::move(config)), store_(config_.data_folder) {
    start_cryptography();
    list_starter_levels(store_, config_.starter_folder, now());
}

}  // namespace kestrane::backend
