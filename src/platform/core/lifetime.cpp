/*
 * Lifetimes hold the owner's token weakly, so replacing or dropping it ends them all; after `end`,
 * `renew` changes nothing.
 */
#include "platform/core/lifetime.h"

namespace kestrane {

LifetimeOwner::LifetimeOwner() : token_(std::make_shared<const char>()) {}

LifetimeOwner::operator Lifetime() const {
    Lifetime lifetime;
    lifetime.token_ = token_;
    return lifetime;
}

void LifetimeOwner::renew() {
    if (token_) token_ = std::make_shared<const char>();
}

void LifetimeOwner::end() {
    token_.reset();
}

}  // namespace kestrane
