/*
 * Shows one chest offer and carries it through the sale. A press on the price first asks two
 * network probes in turn, then compares the balance, and only then takes the coins and opens the
 * chest. A failed probe or too few coins leaves the dialog open for another try, while the cross
 * closes it without a charge.
 */
#include "collection/shop/offer_dialog.h"

#include "collection/shop/green_button.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::collection {
namespace {

// Screen points, once the dialog has grown to its full size.
constexpr Vec2 kPanelCentre{400, 230}, kPanelSize{730, 340};
constexpr Vec2 kTitle{400, 98};
constexpr Vec2 kPicture{400, 182};
constexpr double kContentsY = 262, kLineSpacing = 38;
constexpr Vec2 kBuyButton{400, 360};
constexpr Vec2 kCross{735, 90};

}  // namespace

OfferDialog::OfferDialog(Scene& scene)
    : game_(scene.game()), scope_(game_.platform.clock), chest_(scene), cover_(scene) {}

// While an offer or a bought chest is shown, the call is dropped along with its `closed`.
void OfferDialog::open_store(const ChestOffer& offer, std::function<void()> closed) {
    if (is_shown()) return;
    closed_ = std::move(closed);
    layer_ = cover_.renew()->add_group(kScreenCentre);
    layer_->set_scale(0.5);
    scope_.tween(layer_, {.time = 500, .scale = 1, .easing = Easing::out_back});

    // The layer's origin is the screen centre, so that it grows from there. This group shifts back
    // by as much, which lets its contents use plain screen points.
    const Group panel = layer_->add_group(-kScreenCentre);
    add_modal_panel(panel, kPanelCentre, kPanelSize);
    describe(panel, offer);

    const GreenButton price = add_price_tag(panel, kBuyButton, offer.price, kDialogTag);
    pulse(scope_, price);
    Button(
        price.plate, [this, offer] { buy(offer); }, [](bool) {});

    const Image cross = panel->add_image("del.png", kCross);
    cross->set_scale(0.25);
    Button(cross, [this] {
        game_.sounds.menu_no_play();
        close();
    });
}

void OfferDialog::describe(const Group& panel, const ChestOffer& offer) const {
    const Texts& language = game_.language;
    panel->add_text(language.get_text(offer.title), kTitle, 40, kBlack);
    panel->add_image(offer.picture, kPicture, Vec2{160, 100});
    const Text contents =
        panel->add_text(language.get_text(offer.contents), {400, kContentsY + kLineSpacing}, 30, kBlack);
    // The width of the line below sets where this one starts, so both share a left edge: a width
    // of 300 gives 400 - 150 = 250.
    add_text(panel, language.get_text("contains:"), {400 - contents->width() / 2, kContentsY}, 30, kBlack, Align::left);
}

void OfferDialog::buy(const ChestOffer& offer) {
    // The chest will probe the public host, and must not be paid for if it cannot open.
    if (probe_.pending()) return;
    probe_ = game_.server.isRechable(scope_, [this, offer](bool reachable) {
        if (!reachable) return refuse_offline();
        probe_ =
            game_.server.is_online(scope_, [this, offer](bool online) { online ? pay_for(offer) : refuse_offline(); });
    });
}

void OfferDialog::refuse_offline() {
    game_.toast.show("Please try again after checking your network setting.");
}

void OfferDialog::pay_for(const ChestOffer& offer) {
    // Checked after the probes, against the balance of that moment; exactly the price is enough.
    if (game_.gWS.money < offer.price) {
        scope_.after(20, [this] { game_.toast.say("not_enough_money"); });
        return;
    }
    game_.hud.add_money(-offer.price);
    // The chest opens before the dialog closes, so `is_shown` has no gap between the two and
    // `closed` already finds the chest shown.
    chest_.open(offer.kind);
    close();
    game_.sounds.menu_yes_play();
}

void OfferDialog::close() {
    scope_.renew();
    layer_->remove();
    // Emptied before the call, so it runs once and may open another offer.
    if (const auto closed = std::exchange(closed_, {})) closed();
}

}  // namespace kestrane::collection
