// Tells a callback whether its owner is still there.
#pragma once

#include <memory>

namespace kestrane {

/// Watches a `LifetimeOwner`. Whoever keeps a callback for later keeps one of these beside it.
class Lifetime {
public:
    /// Already over.
    Lifetime() = default;

    bool alive() const { return !token_.expired(); }

private:
    friend class LifetimeOwner;
    std::weak_ptr<const char> token_;
};

/// Ends its lifetimes when it is destroyed or renewed. `Scope` is one.
class LifetimeOwner {
public:
    LifetimeOwner();
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;

    operator Lifetime() const;

    /// Ends everything that was started so far; what is started afterwards lives on.
    void renew();
    /// Ends everything for good: what is started afterwards never runs.
    void end();

private:
    std::shared_ptr<const char> token_;
};

}  // namespace kestrane
