// A vertical list that a finger drags and flings, its rows grouped under headers that stay pinned at the list's top
// edge until the next header pushes them up. A tap on a row reports it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.h"
#include "platform/time/scope.h"
#include "variants/list_view/list_rules.h"

namespace kestrane::variants {

struct ListRow {
    std::string text;
    std::string category;  ///< empty for none
};

struct ListOptions {
    std::vector<ListRow> rows;
    /// Under every row, and in its place while it is pressed.
    std::optional<std::string> row_picture, pressed_picture;
    /// Behind every header; without it, a dark band.
    std::optional<std::string> header_picture;
    /// The list's top edge on the screen, and the space kept below its last row when it is scrolled up.
    double top = 20;
    double bottom = 48;
    /// Under headers; without it the rows go in their order, unheaded.
    bool grouped = false;
    /// The categories in the order of their groups. Those that no row has are dropped, and the others appended.
    std::vector<std::string> order;
    /// Draws a row's own part into it; without it, the row's text.
    std::function<void(const Group& item, const ListRow& row)> draw_row;
    /// With the row's index.
    std::function<void(std::size_t row)> on_release;
};

class StickyList {
public:
    /// `visible_left` is the x of the visible screen's left edge.
    StickyList(Clock& clock, const Group& parent, ListOptions options, double visible_left = 0);
    ~StickyList();
    StickyList(const StickyList&) = delete;
    StickyList& operator=(const StickyList&) = delete;

    const Group& view() const { return list_; }
    const std::vector<ListRow>& rows() const { return options_.rows; }
    const std::vector<std::string>& order() const { return options_.order; }
    /// The headers' places in the list, in order.
    const std::vector<PinnedHeader>& headers() const { return headers_; }

private:
    struct Item {
        std::size_t row = 0;
        Group group;
        Image normal, pressed;
    };

    void build(double visible_left);
    void add_header(const std::string& category, double visible_left);
    void add_item(std::size_t row, double visible_left);
    void stack(const Node& node);
    bool touch(std::size_t item, const TouchEvent& touch);
    void show_pressed(const Item& item, bool pressed) const;
    void step();
    void spring_back_if_beyond();
    double end() const;

    ListOptions options_;
    Scope scope_;
    Group list_;
    std::vector<Group> header_nodes_;
    std::vector<PinnedHeader> headers_;
    std::vector<Item> items_;
    double next_y_ = 0;

    std::optional<std::size_t> held_;  ///< the item under the finger
    double start_y_ = 0, previous_y_ = 0, delta_ = 0;
    double speed_ = 0;  ///< points a millisecond
    bool drifting_ = false;
    double last_step_ms_ = 0;
    Timer highlight_;
    Transition spring_;
};

}  // namespace kestrane::variants
