/*
 * Shows one modal question at a time and passes the chosen button's number to a listener.
 * show_alert builds the panel unseen and waits, spring_open lets it grow and starts listening to
 * keys, and only when that tween completes does the state become open, the one state in which
 * answer accepts a choice. Touches and keys both end in a Button's action, which calls answer
 * after a short delay. Timers, tweens and the key connection all hang on scope_, which del renews.
 */
#include "shell/ui/dialog.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane {
namespace {

// The panel's own units; it is shown at kOpenScale.
constexpr double kOpenScale = 1.4;
// At kOpenScale the box measures 532 by 154.
constexpr Vec2 kBoxSize{380, 110};
constexpr Vec2 kMessageArea{341, 75};
constexpr double kTwoButtonsX[] = {-60, 60};
constexpr double kThreeButtonsX[] = {-93, 37, 134};
constexpr double kButtonsY = 24;
constexpr double kPressedGrowth = 1.2;

constexpr double kStepDelayMs = 100;
constexpr double kOpeningMs = 200;

constexpr std::string_view kCancelLabelKey = "save_changes_b2";

}  // namespace

Dialog::Dialog(Game& game) : game_(game), scope_(game.platform.clock) {}

void Dialog::show_alert(Lifetime owner, std::string_view message, const std::vector<std::string>& labels,
                        Listener listener) {
    if (labels.size() < 2) return game_.toast.show(message);
    // Only the 200 ms of the spring refuse a new question; one that is still waiting or fully open
    // is replaced.
    if (state_ == State::opening) return;

    // Must come before the new listener is stored and the panel is built, since it clears the
    // listener, the choices and the layer.
    del();
    owner_ = std::move(owner);
    listener_ = std::move(listener);
    state_ = State::waiting;
    build(message, labels);
    // A step of 0 moves nothing but paints the first label pink; it needs the choices that build
    // has just made.
    if (game_.gWS.gamepad) move_cursor(0);
    scope_.after(kStepDelayMs, [this] { spring_open(); });
}

void Dialog::confirm(Lifetime owner, std::string_view key, std::function<void()> on_confirmed) {
    const auto text = [&](const char* suffix) { return game_.language.get_text(std::string(key) + suffix); };
    show_alert(std::move(owner), text(""), {text("_b1"), text("_b2")}, [action = std::move(on_confirmed)](int index) {
        if (index == 2) action();
    });
}

// Renewing the scope is what calls off a pending spring_open or answer and the key handler;
// nothing else here stops them. owner_ is left as it is, which answer relies on.
void Dialog::del() {
    scope_.renew();
    layer_->remove();
    choices_.clear();
    cursor_ = 0;
    listener_ = {};
    state_ = State::closed;
}

void Dialog::build(std::string_view message, const std::vector<std::string>& labels) {
    layer_ = game_.lGroup->add_group();
    dim_ = add_cover(layer_, kBlack.with_alpha(0.6));
    dim_->alpha = 0;
    dim_->hit_testable = true;
    dim_->block_touches();

    panel_ = layer_->add_group(kScreenCentre);
    panel_->alpha = 0;
    panel_->set_scale(0);
    panel_->add_rect({}, kBoxSize, kWhite)->set_stroke(2, kBlack);
    // With its anchor at the top left, the text starts at (-170.5, -37.5) from the panel's centre
    // and wraps at 341.
    const Text text = panel_->add_text(message, -kMessageArea / 2, 14, kBlack);
    text->anchor = {0, 0};
    text->wrap_width = kMessageArea.x;

    // The number of places, not of labels, sets the count of buttons: two labels give two, more
    // give three, and labels past the third are not shown.
    const auto places = labels.size() == 2 ? std::span<const double>(kTwoButtonsX) : kThreeButtonsX;
    for (std::size_t i = 0; i < places.size(); ++i) add_choice(labels[i], places[i]);
}

void Dialog::add_choice(const std::string& text, double x) {
    // Taken before this choice joins the list, so the first button gets 1, as listeners expect.
    const int index = static_cast<int>(choices_.size()) + 1;
    const Group group = panel_->add_group({x, kButtonsY});
    const Text label = group->add_text(text, Layout(game_).text_offset, 15);
    const Vec2 size = label->local_bounds().size();
    const Shape plate = group->add_rect({}, {size.x * 1.5, size.y * 1.2}, kBlack);
    plate->to_back();

    // The first button, which usually declines, is the easier one to hit.
    const Shape area = panel_->add_rect(group->position, index == 1 ? Vec2{size.x * 2.5, size.y * 2} : plate->size);
    // Invisible, yet it takes the touches. It belongs to the panel and not to the group, so it
    // keeps its size while the pressed group grows.
    area->alpha = 0;
    area->hit_testable = true;

    const auto release = [this, index] {
        game_.sounds.menu_yes_play();
        // The state is tested when the delay ends, not at the release: a release 50 ms into the
        // spring comes to answer at 150 ms and is ignored, one at 150 ms arrives at 250 ms and
        // counts.
        scope_.after(kStepDelayMs, [this, index] { answer(index); });
    };
    const auto look = [group, label](bool pressed) {
        label->color = pressed ? kPink : kWhite;
        group->set_scale(pressed ? kPressedGrowth : 1);
    };
    choices_.push_back({label, Button(area, release, look)});
}

void Dialog::spring_open() {
    state_ = State::opening;
    scope_.tween(dim_, {.time = kOpeningMs, .alpha = 1});
    scope_.tween(
        panel_,
        {.time = kOpeningMs, .alpha = 1, .scale = kOpenScale, .easing = Easing::out_back, .on_complete = [this] {
             state_ = State::open;
         }});
    game_.platform.input.key.connect(scope_, [this](const KeyEvent& key) { on_key(key); });
}

void Dialog::on_key(const KeyEvent& key) {
    if (!key.pressed()) return;
    if (key.name == keys::left) move_cursor(-1);
    if (key.name == keys::right) move_cursor(+1);
    // The button is picked now and held by copy, so moving the cursor during the delay does not
    // change the choice.
    if (key.name == keys::yes) scope_.after(kStepDelayMs, [button = choices_[cursor_].button] { button.press(); });
    if (key.name == keys::pause || key.name == keys::back) {
        // Cancelling is matched by the label's text in the current language; a dialog with no such
        // label ignores these keys. press only schedules the answer, so choices_ stays intact
        // during the loop.
        const std::string cancel = game_.language.get_text(kCancelLabelKey);
        for (const Choice& choice : choices_) {
            if (choice.label->text == cancel) return choice.button.press();
        }
    }
}

void Dialog::move_cursor(int step) {
    // The cursor stops at both ends and does not wrap: with two choices, right from index 1 stays
    // at 1.
    cursor_ = std::clamp(cursor_ + step, 0, static_cast<int>(choices_.size()) - 1);
    for (const Choice& choice : choices_) choice.label->color = kWhite;
    choices_[cursor_].label->color = kPink;
}

void Dialog::answer(int index) {
    if (state_ != State::open) return;
    // Closed first, so that the listener can ask the next question.
    const Listener listener = std::move(listener_);
    // This empties listener_, so the listener has to be moved into a local beforehand.
    del();
    if (listener && owner_.alive()) listener(index);
}

}  // namespace kestrane
