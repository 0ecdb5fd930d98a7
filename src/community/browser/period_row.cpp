/*
 * Draws the four periods as a row of buttons that starts out invisible, and marks the one in
 * gWS.uploaded. toggle() fades the row in while the list moves down and the page indicator fades
 * out, or reverses all three. A tap reports its period through on_choice; the keys go through
 * step(), which changes only the state and the colours.
 */
#include "community/browser/period_row.h"

#include "shell/ui/button.h"
#include "shell/ui/look.h"

namespace kestrane::community {
namespace {

/// In the order of `Period`.
constexpr std::string_view kLabels[] = {"today", "week", "month", "all"};
constexpr Vec2 kRowStart{35, 110};
constexpr double kGap = 20;
constexpr double kListDrop = 50;

}  // namespace

PeriodRow::PeriodRow(Scene& scene, const Group& parent, Group list, Group indicator,
                     const std::function<void(Period)>& on_choice)
    : scene_(scene), row_(parent->add_group(kRowStart)), list_(std::move(list)), indicator_(std::move(indicator)) {
    row_->alpha = 0;
    double x = 0;
    for (const std::string_view key : kLabels) {
        // Read before the box is added, so the first label gets 0, the second 1, and paint() can
        // compare an index with the period.
        const auto period = static_cast<Period>(boxes_.size());
        const Text label = add_text(row_, scene.game().language.get_text(key), {x, 0}, 30, kWhite, Align::left);
        const Shape box = boxes_.emplace_back(row_->add_rect({x + label->width() / 2, 0}, {label->width() + 12, 40}));
        box->to_back();
        Button(
            box, [on_choice, period] { on_choice(period); }, [](bool) {});
        x = right_edge(label) + kGap;
    }
    paint();
}

void PeriodRow::toggle() {
    open_ = !open_;
    Scope& scope = scene_.scope();
    // A second toggle may come while the first is still moving; its tweens must not pull against
    // the new ones.
    scope.cancel_tweens(row_);
    scope.cancel_tweens(list_);
    scope.cancel_tweens(indicator_);
    scope.tween(row_, {.time = open_ ? 400.0 : 200.0, .alpha = open_ ? 1 : 0});
    scope.tween(indicator_, {.time = 200, .alpha = open_ ? 0 : 1});
    scope.tween(list_, {.time = 400, .y = open_ ? kListDrop : 0, .easing = Easing::out_back});
}

void PeriodRow::step(int direction) {
    Period& period = scene_.game().gWS.uploaded;
    // The ends do not wrap: a step left from today stays on today. The new value remains in gWS
    // even if the row is closed without a choice.
    period = std::clamp(static_cast<Period>(static_cast<int>(period) + direction), Period::today, Period::all_time);
    paint();
}

void PeriodRow::paint() const {
    const auto chosen = static_cast<std::size_t>(scene_.game().gWS.uploaded);
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->color = i == chosen ? kPink : kBlack;
}

}  // namespace kestrane::community
