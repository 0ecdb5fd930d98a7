/*
 * Draws key caps with their names and labels. add_key_chip makes a single one, and the other two
 * functions place several, along the bottom edge or beside the tabs.
 */
#include "shell/ui/key_hints.h"

namespace kestrane {
namespace {

struct CapShape {
    std::string_view picture;
    Vec2 size;
    double label_x;
};

constexpr CapShape kShortCap{"button/btn_sm.png", {20, 20}, 22};
constexpr CapShape kLongCap{"button/btn_ln.png", {41, 20}, 35};
constexpr double kCapMargin = 2.5;
constexpr double kRowY = 450;
constexpr double kTabKeysY = 61;

}  // namespace

KeyChip add_key_chip(const Group& parent, Vec2 at, const KeyHint& hint, Color label_color) {
    // A name of one character gets the short cap, a longer one the long cap.
    const CapShape& shape = hint.key.size() > 1 ? kLongCap : kShortCap;
    KeyChip chip;
    chip.group = parent->add_group(at);
    chip.cap = chip.group->add_image(shape.picture, {}, shape.size);
    chip.t = add_text(chip.group, hint.key, {0, -1}, 12, kBlack);
    // Leaves 2.5 free on either side, so the name gets 15 on a short cap and 36 on a long one.
    chip.t->fit_width = shape.size.x - 2 * kCapMargin;
    chip.txt = add_text(chip.group, hint.label, {shape.label_x, 0}, 16, label_color, Align::left);
    return chip;
}

std::vector<KeyChip> add_h_b(const Group& parent, const Layout& layout, const HintRow& row,
                             std::initializer_list<KeyHint> hints, Color label_color) {
    std::vector<KeyChip> chips;
    for (const KeyHint& hint : hints) {
        // The count of chips so far picks the next place; a fifth hint would make at() throw.
        chips.push_back(add_key_chip(parent, layout.bottom_centre({row.at(chips.size()), kRowY}), hint, label_color));
    }
    // The first cap is always drawn wide, even for a short key, whose label at 22 still clears the
    // cap's half width of 20.5.
    if (!chips.empty()) chips.front().cap->size = kLongCap.size;
    return chips;
}

Group add_tab_keys(const Group& parent, TabKeyPlaces places) {
    Group group = parent->add_group();
    // The empty labels leave just the caps to be seen.
    add_key_chip(group, {places.left, kTabKeysY}, {keys::tab_left, ""});
    add_key_chip(group, {places.right, kTabKeysY}, {keys::tab_right, ""});
    return group;
}

}  // namespace kestrane
