/*
 * Turns a lock's kind, cup and amount into words, either as a translated sentence or as a short
 * line drawn into a panel.
 */
#include "garage/lock_notes.h"

#include <fmt/format.h>

#include "shell/text/language.h"
#include "shell/ui/look.h"

namespace kestrane::garage {
namespace {

using Kind = collection::Unlock::Kind;

constexpr double kTextSize = 18, kSignSize = 15;
constexpr double kSignRoom = 22;

}  // namespace

std::string lock_notice(const Texts& language, const collection::Unlock& lock) {
    switch (lock.kind) {
        case Kind::cup:
            return language.get_text("lock_item_cup_1") + std::string(lock.cup) + language.get_text("lock_item_cup_2");
        case Kind::player_level:
            return language.get_text("lock_item_level_1") + std::to_string(lock.amount) +
                   language.get_text("lock_item_level_2");
        default: return language.get_text("lock_item");
    }
}

void show_lock_info(const Group& panel, const collection::Unlock& lock) {
    panel->clear();
    if (lock.kind == Kind::cup) {
        panel->add_text(fmt::format("100% {}", lock.cup), {}, kTextSize, kBlack);
        return;
    }
    // Kinds other than cup come here. The text is added first because the sign's place depends on
    // its width. At a width of 78 the whole line takes 100: "xp" starts at -50, and the text,
    // centred on 11, runs from -28 to 50.
    const Text level = panel->add_text(fmt::format("{} to open", lock.amount), {kSignRoom / 2, 0}, kTextSize, kBlack);
    add_text(panel, "xp", {-(level->width() + kSignRoom) / 2, 0}, kSignSize, kExperienceBlue, Align::left);
}

}  // namespace kestrane::garage
