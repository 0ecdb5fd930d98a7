/*
 * Plays one random gesture at a time on a player's driver and lets a few frames pass after each.
 * All choices draw from one seeded generator, so adding, removing or reordering a draw changes
 * everything that follows for the same seed.
 */
#include "tests/support/player/random_gestures.h"

namespace kestrane::test {
namespace {

/// The keys that some screen listens to, the navigation keys several times over, as a player presses them.
constexpr std::string_view kKeys[] = {"up",    "down",  "left",  "right",  "up", "down", "left", "right",
                                      "space", "space", "enter", "escape", "w",  "s",    "a",    "d",
                                      "c",     "f",     "l",     "q",      "e",  "r",    "n",    "backspace"};

}  // namespace

RandomGestures::RandomGestures(Player& player, std::uint32_t seed, Mix mix)
    : player_(player), mix_(mix), random_(seed) {}

void RandomGestures::play_one() {
    Driver& driver = *player_;
    // Ten equal chances. With holds: four taps, one drag, three short keys and two held ones;
    // without: five taps, one drag and four keys.
    const int kind = pick(0, 9);
    if (mix_.holds) {
        // Drawn even when a tap or drag follows, so it is part of the sequence. "up" fills two of
        // the 24 entries and comes twice as often as "enter".
        const std::string_view key = kKeys[pick(0, std::size(kKeys) - 1)];
        if (kind < 4) {
            driver.tap(point());
        } else if (kind < 5) {
            driver.drag(point(), point());
        } else if (kind < 8) {
            driver.key(key);
        } else {
            driver.key_down(key);
            driver.frames(pick(10, 120));
            driver.key_up(key);
        }
    } else if (kind < 5) {
        driver.tap(point());
    } else if (kind < 6) {
        driver.drag(point(), point());
    } else {
        driver.key(kKeys[pick(0, std::size(kKeys) - 1)]);
    }
    driver.frames(pick(1, 20));
}

int RandomGestures::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

Vec2 RandomGestures::point() {
    // Whole points, from 0 to 799 across and 0 to 479 down; the braces make x be drawn before y.
    if (!mix_.whole_window) return {static_cast<double>(pick(0, 799)), static_cast<double>(pick(0, 479))};
    const Box& view = player_->platform().stage.view();
    return {std::uniform_real_distribution<double>(view.left, view.right)(random_),
            std::uniform_real_distribution<double>(view.top, view.bottom)(random_)};
}

}  // namespace kestrane::test
