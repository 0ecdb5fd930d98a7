/*
 * Remembers which swatch last opened a panel, and carries it to the next screen only if the picker
 * is still open.
 */
#include "editor/screen/swatch_picker.h"

#include <string>

#include "platform/runtime/platform.h"
#include "shell/color_picker/color_picker.h"
#include "shell/game.h"

namespace kestrane::editor {
namespace {

constexpr std::string_view kCarriedKey = "editor picker";

}  // namespace

SwatchPicker::~SwatchPicker() {
    auto* carried = game_.platform.scenes.carried();
    if (carried && colors_.is_open() && last_opened_) (*carried)[std::string(kCarriedKey)] = *last_opened_;
}

void SwatchPicker::add(Swatch swatch, std::function<void()> toggle) {
    toggles_[swatch] = std::move(toggle);
}

void SwatchPicker::toggle(Swatch swatch) {
    // Throws for a swatch that was never added. The call may just as well close the panel, hence
    // the check after it.
    toggles_.at(swatch)();
    if (colors_.is_open()) last_opened_ = swatch;
}

void SwatchPicker::reopen_if_carried() {
    const Swatch* before = game_.platform.scenes.carried_as<Swatch>(kCarriedKey);
    // A toggle on an open picker could close it, so this acts only on a closed one.
    if (before && toggles_.contains(*before) && !colors_.is_open()) toggle(*before);
}

}  // namespace kestrane::editor
