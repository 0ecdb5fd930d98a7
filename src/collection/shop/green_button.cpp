/*
 * Draws the shop's buttons and the ground of its dialogs. Both kinds of button come from one
 * helper that fits a green plate to its label; a price tag then adds a coin beside the number. The
 * pulse works on the finished button through its two handles.
 */
#include "collection/shop/green_button.h"

#include "shell/ui/look.h"

namespace kestrane::collection {
namespace {

constexpr Color kGreen{0.603, 0.764, 0.02};
constexpr double kOutline = 2;
constexpr double kPulseMs = 2000;

/// The label stands `label_shift` right of the centre.
GreenButton add_plate(const Group& parent, Vec2 at, std::string_view label, const TagStyle& style, double label_shift) {
    const Group group = parent->add_group(at);
    const Text text = group->add_text(label, {label_shift, 0}, style.text_size);
    // The text is made first because its width sets the plate's, and is then raised above the
    // plate.
    const Shape plate = group->add_rect({}, {text->width() + style.margin, style.height}, kGreen);
    plate->set_stroke(kOutline, kBlack);
    text->to_front();
    return {group, plate};
}

}  // namespace

GreenButton add_green_button(const Group& parent, Vec2 at, std::string_view label) {
    return add_plate(parent, at, label, kDialogTag, 0);
}

GreenButton add_price_tag(const Group& parent, Vec2 at, int price, const TagStyle& style) {
    const double coin_room = style.coin.x * 1.4;
    GreenButton tag = add_plate(parent, at, std::to_string(price), style, coin_room / 2);
    // Centres coin and number as one: a tile price 33 wide has 18.2 of coin room, so the pair
    // spans -25.6 to 25.6.
    const double left = -(tag.plate->size.x - style.margin + coin_room) / 2;
    tag.group->add_image("money.png", {left + style.coin.x / 2, 0}, style.coin);
    return tag;
}

void pulse(Scope& scope, const GreenButton& button) {
    // Swelling and settling take 700 ms together, so each pulse ends before the next.
    const auto settle = [&scope, button] {
        button.plate->color = kGreen;
        scope.tween(button.group, {.time = 500, .scale = 1, .easing = Easing::out_elastic});
    };
    scope.every(kPulseMs, [&scope, button, settle] {
        scope.after(50, [button] { button.plate->color = kWhite; });
        scope.tween(button.group, {.time = 200, .scale = 1.1, .on_complete = settle});
    });
}

void add_modal_panel(const Group& parent, Vec2 centre, Vec2 size) {
    add_cover(parent, kBlack.with_alpha(0.6))->block_touches();
    parent->add_rect(centre, size)->set_stroke(kOutline, kBlack);
}

}  // namespace kestrane::collection
