/*
 * Turns one document item into display objects on the layers and keeps them in step with it. The
 * first show() creates them and later calls change the same objects, so an edited item keeps its
 * place in the stack. A portal has a second end and a link, drawn by the same helper.
 */
#include "editor/canvas/item_view.h"

namespace kestrane::editor {
namespace {

constexpr Color kLinkColor{1, 0, 0, 0.5};
constexpr Color kDiscOutline = Color::grey(0.666);
constexpr double kDiscOutlineWidth = 4;

Node add_outline(const Item& item, End which, const ItemLayers& layers) {
    const ItemTraits& traits = traits_of(item.kind);
    const Group& layer = item.kind == ItemKind::track_line ? layers.track : layers.scenery;
    // Left without size or colour, as show_end() sets both on every call.
    if (traits.shape == ItemShape::line) return layer->add_rect({}, {});
    if (traits.shape == ItemShape::picture) return layer->add_image(picture_of(item, which), {}, item.extent());
    const Shape disc = layer->add_circle({}, traits.size / 2, traits.fill);
    disc->set_stroke(kDiscOutlineWidth, kDiscOutline);
    return disc;
}

void show_end(Node& node, const Item& item, End which, const ItemLayers& layers) {
    if (!node) {
        node = add_outline(item, which, layers);
    } else if (const Image image = node.as<ImageNode>()) {
        // An image keeps its node and only changes its picture; a disc's look is fixed when it is
        // made.
        image->set_picture(picture_of(item, which));
    }
    const Placement placement = item.placement(which);
    node->position = placement.position;
    node->rotation = placement.rotation;
    if (!item.is_line()) return;
    const Shape line = node.as<ShapeNode>();
    line->size = item.extent();
    line->corner_radius = item.pen.rounded ? line->size.y / 2 : 0;
    line->color = item.pen.color;
}

}  // namespace

ItemLayers::ItemLayers(const Group& parent)
    : links(parent->add_group()), scenery(parent->add_group()), track(parent->add_group()) {}

void ItemLayers::clear() const {
    // Only the contents go; the three groups stay, and with them the order of the layers.
    for (const Group& layer : {links, scenery, track}) layer->clear();
}

Line add_link(const Group& parent, Vec2 from, Vec2 to) {
    return parent->add_line(from, to, 1, kLinkColor);
}

void ItemView::show(const Item& item, const ItemLayers& layers) {
    show_end(body_, item, End::entry, layers);
    if (!item.exit) return;
    show_end(exit_, item, End::exit, layers);
    if (!link_) link_ = add_link(layers.links, {}, {});
    // Set on every call, so the link follows when either end is moved.
    link_->points = {item.place.position, item.exit->position};
}

void ItemView::show_as_exit(const Item& portal, const ItemLayers& layers) {
    show_end(exit_, portal, End::exit, layers);
}

void ItemView::remove() const {
    body_->remove();
    exit_->remove();
    link_->remove();
}

}  // namespace kestrane::editor
