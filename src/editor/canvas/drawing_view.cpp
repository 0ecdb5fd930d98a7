#include "editor/canvas/drawing_view.h"

#include <algorithm>

namespace kestrane::editor {
namespace {

// In widths of the screen.
constexpr double kMargin = 0.25;     ///< How far one can pan before the items are looked up again.
constexpr double kWidestLoaded = 3;  ///< After zooming in, more than this is not kept.

}  // namespace

DrawingView::DrawingView(Document& document, const Group& world) : document_(document), layers_(world) {
    document.item_changed.connect(lifetime_, [this](ItemId id) { on_item_changed(id); });
}

void DrawingView::update(const Box& in_view, std::optional<ItemId> hidden) {
    if (!has_loaded(in_view)) load_around(in_view);
    set_visible(std::exchange(hidden_, hidden), true);
    set_visible(hidden_, false);
}

bool DrawingView::has_loaded(const Box& in_view) const {
    return loaded_.joined(in_view) == loaded_ && loaded_.width() <= in_view.width() * kWidestLoaded;
}

void DrawingView::load_around(const Box& in_view) {
    loaded_ = in_view.grown(in_view.width() * kMargin);
    const std::vector<ItemId> wanted = document_.items_in(loaded_);
    if (std::ranges::equal(wanted, views_, {}, {}, [](const auto& entry) { return entry.first; })) return;

    // All anew, which keeps them stacked in the order of drawing.
    layers_.clear();
    views_.clear();
    for (const ItemId id : wanted) views_[id].show(*document_.find(id), layers_);
}

void DrawingView::on_item_changed(ItemId id) {
    if (const Item* item = document_.find(id)) return views_[id].show(*item, layers_);
    if (const auto gone = views_.extract(id)) gone.mapped().remove();
}

void DrawingView::set_visible(std::optional<ItemId> id, bool visible) {
    if (const auto view = id ? views_.find(*id) : views_.end(); view != views_.end()) view->second.set_visible(visible);
}

}  // namespace kestrane::editor
