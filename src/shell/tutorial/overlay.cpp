/*
 * Builds one tutorial page over the current scene and waits for the player to end it. The
 * constructor sets up the dimming, the spotlight if there is a control, the panel, the typing and
 * the input; from then on callbacks tied to `scope_` do the work. A tap or the choose key ends the
 * page after a short delay, the page's own key at once on release. Both ways lead to `end`, whose
 * callback destroys the overlay.
 */
#include "shell/tutorial/overlay.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/keys.h"
#include "shell/ui/look.h"

namespace kestrane::tutorial {
namespace {

constexpr Color kDim = kBlack.with_alpha(0.6);
/// From the visible screen's edge to the panel's centre.
constexpr double kTopInset = 110, kBottomInset = 70;
constexpr Vec2 kPanelSize{650, 100};

// From the panel's centre.
constexpr Box kPortrait = Box::around({270, -27}, {150, 150});
constexpr Box kNameTag = Box::around({150, -53}, {100, 25});
constexpr Vec2 kLessonCorner{-290, -33};
constexpr double kLessonWidth = 480;

// Fifty ticks a second.
constexpr double kTickMs = 20;
/// Keeps the press that ends a step from reaching the screen below.
constexpr double kEndDelayMs = 50;

struct Portrait {
    std::string_view name, picture;
};

// Grumbo's case leaves the switch, so a value outside the enum gets his portrait as well.
Portrait portrait_of(Speaker who) {
    switch (who) {
        case Speaker::speedy: return {"Speedy", "customize/race.png"};
        case Speaker::duva: return {"Duva", "customize/girl.png"};
        case Speaker::grumbo: break;
    }
    return {"Grumbo", "customize/bear.png"};
}

/// The whole letters that are typed after some ticks. A tick pays for a letter, or else for one byte of it.
std::string_view typed_part(std::string_view lesson, std::size_t ticks, bool by_letter) {
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx. A cut is allowed only
    // before another kind of byte or at the end, so no letter is shown in part. A two-byte
    // Cyrillic letter costs one tick with `by_letter` and two without.
    const auto starts_letter = [&](std::size_t at) { return at == lesson.size() || (lesson[at] & 0xC0) != 0x80; };
    std::size_t typed = 0;
    for (std::size_t end = 1; end <= lesson.size() && ticks > 0; ++end) {
        if (starts_letter(end)) typed = end;
        if (starts_letter(end) || !by_letter) --ticks;
    }
    return lesson.substr(0, typed);
}

}  // namespace

Overlay::Overlay(Game& game, const Page& page, std::function<void()> on_end)
    : game_(game),
      page_(page),
      on_end_(std::move(on_end)),
      scope_(game.platform.clock),
      layer_(game.mes_gr->add_group()) {
    // Lowered again by the destructor. Two overlays must not overlap in time, or the end of one
    // would lower the flag while the other is open.
    game.gWS.tutorial_show = true;

    const Group dim = layer_->add_group();
    add_cover(dim, kDim);
    if (page.control) add_spotlight(scope_, layer_, dim, page.control, page.shape, page.arrow);
    type_lesson(add_panel());

    layer_->block_touches();
    layer_->on_touch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended) end_soon();
        // Every phase is reported as handled, though only the end of a touch closes the page.
        return true;
    });
    game.platform.input.key.connect(scope_, [this](const KeyEvent& key) { on_key(key); });
}

Overlay::~Overlay() {
    layer_->remove();
    game_.gWS.tutorial_show = false;
}

Text Overlay::add_panel() {
    const Group panel = layer_->add_group({kScreenCentre.x, panel_y()});
    game_.platform.stage.reshaped.connect(scope_, [this, panel] { panel->position.y = panel_y(); });
    panel->add_rect({}, kPanelSize)->set_stroke(4, kBlack);

    const Portrait portrait = portrait_of(page_.who);
    panel->add_image(portrait.picture, kPortrait.centre(), kPortrait.size());
    panel->add_rect(kNameTag.centre(), kNameTag.size(), kBlack);
    add_text(panel, portrait.name, kNameTag.centre() - Vec2{0, 2}, 14);

    Text text = add_text(panel, "", kLessonCorner, 15, kBlack, Align::left);
    // Anchored at its top, so the text grows downwards as lines are added.
    text->anchor.y = 0;
    text->wrap_width = kLessonWidth;
    return text;
}

double Overlay::panel_y() const {
    const Box& screen = game_.platform.stage.view();
    return page_.at_bottom ? screen.bottom - kBottomInset : screen.top + kTopInset;
}

void Overlay::type_lesson(const Text& text) {
    scope_.each_frame([this, text, opened_ms = scope_.clock().now_ms()] {
        // Counted from the time passed, not from frames: after a slow frame several letters appear
        // together, with a single tick sound.
        const auto ticks = static_cast<std::size_t>((scope_.clock().now_ms() - opened_ms) / kTickMs);
        const std::string_view typed = typed_part(page_.lesson, ticks, game_.language.russian());
        if (typed.size() == text->text.size()) return;
        text->text = typed;
        game_.sounds.play_on(channel::kTutorialTick, game_.sounds.tap_s);
    });
}

void Overlay::on_key(const KeyEvent& key) {
    // While a dialog is open, keys are left to it. Once the end is on its way, further keys are
    // ignored, so `end` is not called early.
    if (ending_ || game_.dialog.is_open()) return;
    if (key.pressed() && key.name == keys::yes) return end_soon();
    if (key.released() && !page_.key.empty() && key.name == page_.key) end();
}

void Overlay::end_soon() {
    // The exchange lets only the first call set the timer, however many taps follow.
    if (!std::exchange(ending_, true)) scope_.after(kEndDelayMs, [this] { end(); });
}

void Overlay::end() {
    // Moved out first, since it destroys this.
    const std::function<void()> on_end = std::move(on_end_);
    on_end();
}

}  // namespace kestrane::tutorial
