// The dialog that shows what a chest contains and sells it.
#pragma once

#include "collection/rewards/chest.h"
#include "collection/shop/offers.h"

namespace kestrane::collection {

/// A member of its scene.
class OfferDialog {
public:
    explicit OfferDialog(Scene& scene);

    /// `closed` is called after the purchase or the close cross.
    void open_store(const ChestOffer& offer, std::function<void()> closed = {});
    /// The offer, or the chest that was paid for, is over the screen.
    bool is_shown() const { return layer_ || chest_.is_shown(); }

private:
    void describe(const Group& panel, const ChestOffer& offer) const;
    /// Once both hosts have answered.
    void buy(const ChestOffer& offer);
    void refuse_offline();
    void pay_for(const ChestOffer& offer);
    void close();

    Game& game_;
    Scope scope_;
    Chest chest_;
    /// Its backdrop dims the counters too.
    CoverLayer cover_;
    Group layer_;
    std::function<void()> closed_;
    ProbeHandle probe_;
};

}  // namespace kestrane::collection
