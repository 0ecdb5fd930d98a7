/*
 * Shows one message at a time, with a single scope for its pending timer and fade.
 */
#include "editor/screen/status_text.h"

namespace kestrane::editor {
namespace {

constexpr double kWaitingMs = 300;
constexpr double kFadeMs = 2000;

}  // namespace

StatusText::StatusText(Clock& clock, const Group& parent)
    : text_(parent->add_text("", {400, 70}, 28, kBlack)), scope_(clock) {
    hide();
}

void StatusText::show(std::string_view text) {
    // Drops what the previous message had pending, or its fade would dim this one.
    scope_.renew();
    text_->text = text;
    text_->alpha = 1;
}

void StatusText::conclude(std::string_view text) {
    show(text);
    // After report_save() the text is gone at about 300 + 2000 = 2300 ms.
    scope_.tween(text_, {.time = kFadeMs, .alpha = 0});
}

void StatusText::report_save(std::string_view waiting, std::string_view done) {
    show(waiting);
    scope_.after(kWaitingMs, [this, done = std::string(done)] { conclude(done); });
}

void StatusText::hide() {
    scope_.renew();
    text_->alpha = 0;
}

}  // namespace kestrane::editor
