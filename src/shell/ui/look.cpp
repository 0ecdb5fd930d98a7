/*
 * Shared helpers by which screens draw, place and hit-test their nodes alike; none of them keeps
 * state between calls.
 */
#include "shell/ui/look.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace kestrane {

bool ptInside(const Node& node, Vec2 point) {
    // The node's own scale is left out, so a button grown by ss_btn() keeps the touch area it had
    // at rest. An empty node contains no point.
    return node && node->local_bounds().contains(node->parent()->to_local(point) - node->position);
}

void ss_btn(const Node& node, bool pressed) {
    node->color = pressed ? kPink : kWhite;
    node->set_scale(pressed ? kPressedScale : 1);
}

Text add_text(const Group& parent, std::string_view text, Vec2 at, double size, Color color, Align edge) {
    Text label = parent->add_text(text, at, size, color);
    label->align = edge;
    if (edge == Align::left) label->anchor.x = 0;
    if (edge == Align::right) label->anchor.x = 1;
    return label;
}

double right_edge(const Node& node) {
    return node->position.x + node->local_bounds().right;
}

Shape add_cover(const Group& parent, Color fill) {
    return parent->add_rect(kScreenCentre, kContentSize * 10, fill);
}

void add_medal_stack(const Group& parent, Vec2 at, double size, double step) {
    // With the usual step of -4 and `at` at x 100, the bronze stands at 104, the silver at 100 and
    // the gold, added last, at 96.
    const Vec2 offset{step, 0};
    parent->add_image("3st.png", at - offset, Vec2{size, size});
    parent->add_image("2st.png", at, Vec2{size, size});
    parent->add_image("1st.png", at + offset, Vec2{size, size});
}

std::string display_name(std::string_view name) {
    std::string shown(name);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

}  // namespace kestrane
