/*
 * Shows a title and a text field over a dimmed screen and reports OK and cancel through two
 * callbacks. `load_pc` picks the way in: key events that edit the field directly, with a box and
 * buttons, or the on-screen keyboard, whose text is copied to the field. `field_` holds the
 * current text either way. On destruction the state goes into the scenes' carried values, where
 * the next prompt built picks it up.
 */
#include "shell/keyboard/text_prompt.h"

#include <cctype>

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/dialog.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

constexpr Vec2 kBoxSize{320, 162};
constexpr double kBoxContentScale = 0.7;
/// A phone's title and field, above the on-screen keyboard. The title stays clear of the editor's zoom readout,
/// which shows through the dimmer along the top edge.
constexpr Vec2 kPhoneTitle{400, 46}, kPhoneField{400, 100};

constexpr std::string_view kCarriedKey = "text prompt";
struct Carried {
    bool open;
    std::string title, text;
};

}  // namespace

TextPrompt::TextPrompt(Game& game, const Group& parent, std::function<void()> on_ok, std::function<void()> on_cancel,
                       TextPromptStyle style)
    : game_(game),
      on_ok_(std::move(on_ok)),
      on_cancel_(std::move(on_cancel)),
      style_(std::move(style)),
      view_(parent->add_group()),
      keyboard_(game, view_),
      scope_(game.platform.clock) {
    add_cover(view_, kBlack.with_alpha(0.8))->block_touches();
    view_->alpha = 0;
    if (game.gWS.load_pc) {
        build_box();
        game.platform.input.key.connect(scope_, [this](const KeyEvent& key) { on_key(key); });
    } else {
        title_ = add_text(view_, "", kPhoneTitle, 28);
        field_ = add_text(view_, "", kPhoneField, 48);
        keyboard_.setListener([this](const KeyboardEvent& event) { on_keyboard(event); });
    }
    // Last, because it may call `open`, which needs the title and the field that either branch has
    // made.
    take_over_carried();
}

TextPrompt::~TextPrompt() {
    if (auto* carried = game_.platform.scenes.carried()) {
        (*carried)[std::string(kCarriedKey)] = Carried{open_, title_->text, field_->text};
    }
}

void TextPrompt::take_over_carried() {
    auto* carried = game_.platform.scenes.carried();
    if (!carried) return;
    const auto found = carried->find(kCarriedKey);
    // This form of the cast gives null for a value of another type, which then counts as nothing
    // carried.
    const auto* before = found == carried->end() ? nullptr : std::any_cast<Carried>(&found->second);
    if (!before) return;
    // An open prompt comes back without its fades, as if it had never left. A closed one gets only
    // its text back, so that `text` still answers with it.
    if (before->open) {
        open(before->title, before->text);
        scope_.cancel_tweens(view_);
        view_->alpha = 1;
        keyboard_.stand_shown();
    } else {
        field_->text = keyboard_.text = before->text;
    }
}

void TextPrompt::open(std::string_view title, std::string text) {
    open_ = true;
    title_->text = title;
    // Both copies start equal; otherwise the first key touched would replace the given text with
    // the keyboard's older one.
    field_->text = keyboard_.text = std::move(text);
    if (!game_.gWS.load_pc) keyboard_.drawKeyBoard();
    fade_to(1);
}

void TextPrompt::close() {
    // Set at once, so that keys and box buttons are refused while the view is still fading out.
    open_ = false;
    keyboard_.destroy();
    fade_to(0);
}

void TextPrompt::build_box() {
    view_->add_rect(kScreenCentre, kBoxSize);
    const Group box = view_->add_group(kScreenCentre);
    box->set_scale(kBoxContentScale);
    title_ = add_text(box, "", {0, -68}, 30, kBlack);
    box->add_rect({0, -6}, {320, 48}, Color::grey(0.901))->set_stroke(2, kPink);
    field_ = add_text(box, "", {-150, -6}, 28, kBlack, Align::left);
    if (!style_.only_button.empty()) return add_box_button(box, 0, style_.only_button, on_ok_);
    // Dividing by the scale puts the buttons 64 points from the centre on the screen: 64 / 0.7 is
    // about 91.4 in the box's own units.
    add_box_button(box, -64 / kBoxContentScale, game_.language.get_text("okay"), on_ok_);
    add_box_button(box, 64 / kBoxContentScale, game_.language.get_text("start_over_b1"), on_cancel_);
}

void TextPrompt::add_box_button(const Group& box, double x, std::string_view label,
                                const std::function<void()>& action) {
    const Shape plate = box->add_rect({x, 62}, {140, 40}, kBlack);
    add_text(box, label, plate->position, 24)->fit_width = 130;
    // `action` is held by reference, so callers must pass a function that outlives the button, as
    // the members `on_ok_` and `on_cancel_` do; a temporary would dangle.
    Button(plate, [this, &action] {
        if (takes_input()) action();
    });
}

void TextPrompt::on_keyboard(const KeyboardEvent& event) {
    // The keyboard adds characters when a touch begins and deletes when it ends, so by now its
    // text is complete.
    if (!event.ended()) return;
    field_->text = keyboard_.text;
    if (event.inputCompleted()) on_ok_();
    if (event.inputCancel()) on_cancel_();
}

void TextPrompt::on_key(const KeyEvent& key) {
    // Tracked even while input is refused, or a shift pressed or let go during a fade would leave
    // the wrong case behind.
    if (key.name == "leftShift" || key.name == "rightShift") shift_held_ = !key.released();
    if (!takes_input()) return;
    if (!key.released()) return type(key.name);
    if (key.name == "enter") on_ok_();
}

void TextPrompt::type(std::string_view key) {
    std::string& text = field_->text;
    // Before the length check, so that a full text can still be shortened.
    if (key == "backspace" && !text.empty()) text.pop_back();
    if (text.size() >= KeyboardOptions().maxTextLength) return;
    // While the guide speaks, the space bar is the player's answer to it.
    if (key == "space" && !game_.gWS.tutorial_show) text += ' ';
    // Keys with longer names, such as "enter", add nothing. Shift turns "a" into "A" but leaves
    // "1" as it is.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])) != 0) {
        text += shift_held_ ? static_cast<char>(std::toupper(key[0])) : key[0];
    }
}

bool TextPrompt::takes_input() const {
    // An alpha of exactly 1 means that the fade in is over, so a key pressed during it does not
    // type.
    return open_ && view_->alpha == 1 && !game_.dialog.is_open();
}

void TextPrompt::fade_to(double alpha) {
    scope_.cancel_tweens(view_);
    scope_.tween(view_, {.time = style_.fade_ms, .alpha = alpha});
}

}  // namespace kestrane
