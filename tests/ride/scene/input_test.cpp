/*
 * Drives a whole player through keys, touches and drags, and reads the result from the run's
 * state, from the words on the screen and from the saved settings. Most tests first enter a flat
 * level, which also waits until input is heeded; the last one presses before the ride exists. A
 * change of input is read after at least one more frame wherever the test looks at the throttle or
 * the lean.
 */
#include "shell/store/touch_layout.h"
#include "tests/ride/scene/riding_player.h"

namespace kestrane::ride {
namespace {

using enum TouchPhase;

TEST(RideKeys, ReleasingOneKeyLeavesItsOppositeInForce) {
    RidingPlayer player;
    player.enter(flat_level());
    // Down is still held when up is released, so the throttle ends at -1 and not 0. Left and right
    // do the same for the lean.
    player.run("keydown up\nkeydown down\nkeyup up\nkeydown left\nkeydown right\nkeyup right\nframes 1");
    EXPECT_EQ(player.state().throttleInput, -1);
    EXPECT_EQ(player.state().leanInput, 0);
}

TEST(RideKeys, SpaceBailsOutOnlyOnceUnderWay) {
    RidingPlayer player;
    player.enter(flat_level());
    // The first space comes about 21 frames into the ride and must do nothing. The second, 40
    // frames later, throws the rider off.
    player.hold("up", 20);
    player->key("space");
    EXPECT_FALSE(player.state().dismounted);
    player->frames(40);
    player->key("space");
    EXPECT_TRUE(player.state().dismounted);
}

TEST(RideKeys, TheCameraStepsRoundItsLevelsAndKeepsTheRiderInPlace) {
    RidingPlayer player;
    player.enter(flat_level());
    // Goes through the rider's group to the screen, so the camera's zoom and shift are both
    // counted.
    const auto rider_on_screen = [&] {
        return player.ride().layers.riderGroup->to_screen(
            player.ride().simulation.rig().rider[Part::torsoA].position());
    };
    EXPECT_LT(distance(rider_on_screen(), {200, 240}), 0.01);
    for (int i = 0; i < 6; ++i) player->key("c");
    player->frames(10);
    EXPECT_TRUE(player.sees("camera 0"));
    // Read back from the file, which shows that the chosen level is kept for later rides.
    EXPECT_EQ(SettingFile::load(player.folders()).zoom, 0.4);
    EXPECT_LT(distance(rider_on_screen(), {350, 240}), 0.01);

    // At speed the rider may drift only a little from his place at 350, or the camera would be
    // losing him.
    player.hold("up", 300);
    EXPECT_NEAR(rider_on_screen().x, 370, 15);
}

TEST(RideTouch, PadsWorkTogetherAndLetASlidingFingerGo) {
    RidingPlayer player("phone");
    player.enter(flat_level());
    // The default layout of this player's own folder, so the touches land where the game has its
    // pads.
    const TouchLayout pads = TouchLayout::load(player.folders(), {});
    const auto touch = [&](int finger, TouchPhase phase, Vec2 at) {
        player->touch(finger, phase, at);
        player->frames(1);
        return std::pair{player.state().throttleInput, player.state().leanInput};
    };
    EXPECT_EQ(touch(1, began, pads.a.centre), std::pair(1, 0));
    EXPECT_EQ(touch(2, began, pads.l.centre), std::pair(1, -1));
    // Sliding from one pad to the other takes two moves: the first only lets go of the left pad,
    // and the next one, already on the right pad, presses it. The other finger's throttle holds
    // throughout.
    EXPECT_EQ(touch(2, moved, pads.r.centre), std::pair(1, 0));
    EXPECT_EQ(touch(2, moved, pads.r.centre + Vec2{1, 0}), std::pair(1, 1));
    EXPECT_EQ(touch(2, ended, pads.r.centre), std::pair(1, 0));
    EXPECT_EQ(touch(1, ended, pads.a.centre), std::pair(0, 0));
    // The slide between the pads must not pass for the swipe that bails out.
    EXPECT_FALSE(player.state().dismounted);
}

TEST(RideTouch, ASwipeBailsOutAndAfterAPauseATapRestarts) {
    RidingPlayer player("phone");
    player.enter(flat_level());
    // The first drag only starts the ride. After that a drag of 60 points is still too short, and
    // 61 is enough.
    player->drag({400, 150}, {400, 250});
    EXPECT_TRUE(player.state().g_start);
    player->drag({400, 150}, {460, 150});
    EXPECT_FALSE(player.state().dismounted);
    player->drag({400, 150}, {461, 150});
    EXPECT_TRUE(player.state().dismounted);

    player->tap({770, 30});
    ASSERT_EQ(player.ride().menu(), Menu::pause);
    player.ride().resume();
    EXPECT_TRUE(player.sees("tap to restart"));
    // A tap restarts only away from the corner buttons: this one is ignored, and the one in the
    // middle puts the run back to waiting for its start.
    player->tap({140, 100});
    EXPECT_TRUE(player.state().dismounted) << "too near the corner buttons";
    player->tap({400, 150});
    EXPECT_FALSE(player.state().g_start);
}

/// The throttle, held by key or by pad on the screen before the ride, as the editor's test ride comes in.
TEST(RideStart, AThrottleHeldAsTheRideBeginsStartsItAndLetsGoWhenReleased) {
    struct Hand {
        const char* device;
        std::function<void(Driver&, TouchPhase, Vec2 pad)> act;
    };
    // Three ways of holding and letting go: a key, a finger that is lifted, and a finger that
    // slides off the pad without leaving the glass.
    const Hand hands[] = {
        {"desktop",
         [](Driver& drive, TouchPhase phase, Vec2) { phase == began ? drive.key_down("up") : drive.key_up("up"); }},
        {"phone", [](Driver& drive, TouchPhase phase, Vec2 pad) { drive.touch(1, phase, pad); }},
        {"phone",
         [](Driver& drive, TouchPhase phase, Vec2 pad) {
             // Turns the ending into a move to the middle of the screen, so the ride has to drop
             // the throttle without any touch ending.
             drive.touch(1, phase == began ? began : moved, phase == began ? pad : Vec2{400, 150});
         }},
    };
    for (const Hand& hand : hands) {
        RidingPlayer player(hand.device);
        const Vec2 pad = TouchLayout::load(player.folders(), {}).a.centre;
        player->scene("selectlevelEdit");
        player->frames(30);
        // Pressed while the editor's screen is up. No new press comes during the ride, so the ride
        // must take over what is already held.
        hand.act(*player, began, pad);
        player->frames(30);
        write_file(player.folders().documents / folder::kOwnLevels / "Hills", format_level(flat_level()));
        ride_own_level(*player, "Hills");
        player->frames(2);
        EXPECT_TRUE(player.state().g_start) << hand.device;
        EXPECT_EQ(player.state().throttleInput, 1) << hand.device;
        hand.act(*player, ended, pad);
        player->frames(1);
        EXPECT_EQ(player.state().throttleInput, 0) << hand.device;
    }
}

}  // namespace
}  // namespace kestrane::ride
