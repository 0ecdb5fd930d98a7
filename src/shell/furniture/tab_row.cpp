/*
 * Lays words out from left to right, with a tap box behind each, and recolours them to show the
 * choice. The constructor measures a label before it can size its box and place the next one;
 * `select` and `show_first` then change colours and visibility without moving anything.
 */
#include "shell/furniture/tab_row.h"

#include "shell/ui/look.h"

namespace kestrane {
namespace {

constexpr double kRowY = 65;
constexpr double kTextSize = 30;
constexpr double kGap = 35;
constexpr double kBoxMargin = 6;
constexpr double kBoxHeight = 40;

}  // namespace

TabRow::TabRow(const Group& parent, double left, const std::vector<std::string>& labels,
               const std::function<void(int)>& on_tap)
    : group_(parent->add_group({0, kRowY})) {
    for (const std::string& text : labels) {
        Tab tab;
        tab.group = group_->add_group();
        // The slash belongs to the later tab's group, so hiding that tab hides its slash too.
        if (!tabs_.empty()) add_text(tab.group, "/", {left - kGap / 2, 0}, kTextSize, kBlack);
        tab.label = add_text(tab.group, text, {left, 0}, kTextSize, kBlack, Align::left);

        const double width = tab.label->width();
        tab.box = tab.group->add_rect({left + width / 2, 0}, {width + 2 * kBoxMargin, kBoxHeight}, kTransparent);
        tab.box->to_back();
        // `size()` is read before the tab is pushed, so it equals this tab's own index: 0 for the
        // first.
        tab.box->on_tap([on_tap, index = size()](const TapEvent&) {
            on_tap(index);
            return true;
        });
        tabs_.push_back(tab);
        left += width + kGap;
    }
}

void TabRow::select(int tab) const {
    for (int i = 0; i < size(); ++i) {
        tabs_[i].box->color = i == tab ? kPink : kTransparent;
        tabs_[i].label->color = i == tab ? kWhite : kBlack;
    }
}

void TabRow::show_first(int count) const {
    for (int i = 0; i < size(); ++i) tabs_[i].group->visible = i < count;
}

}  // namespace kestrane
