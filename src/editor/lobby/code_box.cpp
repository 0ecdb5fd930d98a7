/*
 * Loads a file into a text box over a dimmed screen and, on the okay icon, writes back what
 * code_to_store() keeps of it. Blank lines are added on loading and cut off on saving. Either icon
 * ends in the caller's callback, but a failed write skips it and leaves the box open with the text
 * intact.
 */
#include "editor/lobby/code_box.h"

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::editor {
namespace {

constexpr Box kTextArea = Box::around({400, 200}, {600, 350});
constexpr double kTextSize = 12;
/// Room to scroll the last line clear of a system keyboard.
constexpr std::size_t kAddedLines = 15;
// Counted from behind the "d": a last line "d1.234xyz" is stored as "d1.234".
constexpr std::size_t kKeptAfterTag = 5;

// A "d" counts only at the start of a line and with a digit right after it, so "add1" is no tag.
bool is_version_tag(std::string_view text, std::size_t at) {
    const bool starts_line = at == 0 || text[at - 1] == '\n';
    return starts_line && text[at] == 'd' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
}

}  // namespace

std::string code_to_store(std::string_view text) {
    // The search runs from the end, so with several tags the last one decides where the text is
    // cut.
    for (std::size_t at = text.size(); at-- > 0;) {
        if (is_version_tag(text, at)) return std::string(text.substr(0, at + 1 + kKeptAfterTag));
    }
    // Removes no more than were added, so blank lines beyond that number survive.
    for (std::size_t i = 0; i < kAddedLines && text.ends_with('\n'); ++i) text.remove_suffix(1);
    return std::string(text);
}

CodeBox::CodeBox(Game& game, const Group& parent, Path file, const std::function<void()>& on_done)
    : view_(parent->add_group()),
      dim_(add_cover(view_, kBlack.with_alpha(0.6))),
      box_(game.platform.clock, game.platform.input, view_, kTextArea, kTextSize,
           read_file(file).value_or("") + std::string(kAddedLines, '\n')) {
    view_->block_touches();
    dim_->on_touch([this](const TouchEvent&) {
        box_.set_focused(false);
        return true;
    });
    add_icon("del.png", {720, 43}, 0.25, on_done);
    add_icon("okay.png", {400, 400}, 0.3, [this, &game, file = std::move(file), on_done] {
        if (!write_file(file, code_to_store(box_.text()))) return game.toast.say("save_failed");
        // The callback destroys this box, so nothing may use it afterwards.
        on_done();
    });
}

CodeBox::~CodeBox() {
    view_->remove();
}

void CodeBox::add_icon(std::string_view picture, Vec2 at, double scale, std::function<void()> action) {
    const Image icon = view_->add_image(picture, at);
    icon->set_scale(scale);
    Button(icon, std::move(action),
           [icon, scale](bool pressed) { icon->set_scale(pressed ? scale * kPressedScale : scale); });
}

}  // namespace kestrane::editor
