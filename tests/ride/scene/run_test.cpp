/*
 * Plays whole rides through the game's scenes and checks what surrounds the simulation: records,
 * sounds, pauses, restarts, deaths, challenges and online races. A test writes a level, enters it,
 * holds the throttle for a counted number of frames, and then looks at the run's state, the
 * screen's words, the saved files or the audio channels. Entering alone does not start the clock;
 * the first input does. Holding a key for some frames always runs one frame more, after its
 * release.
 */
#include <fmt/format.h>

#include "career/progress/challenge_run.h"
#include "shell/sounds.h"
#include "tests/ride/scene/riding_player.h"

namespace kestrane::ride {
namespace {

TEST(Ride, WaitsForTheStartAndKeepsOnlyABetterResult) {
    RidingPlayer player;
    Level level = flat_level();
    level.finish = Vec2{600, kRidingHeight};
    // Rides to the finish after idling with the clock running, so more idle frames make a worse
    // time. Gives the text that the record file should hold: the time to three decimals, then a
    // line with 0.
    const auto finish_after = [&](int idle_frames) {
        player.enter(level);
        EXPECT_TRUE(player.sees("to start"));
        EXPECT_EQ(player.ride().simulation.time(), 0);
        player->tap({400, 200});
        player->frames(idle_frames);
        player.hold("up", 200);
        EXPECT_EQ(player.state().outcome, Outcome::finished);
        return fmt::format("{:.3f}\n0\n", player.ride().simulation.result());
    };
    const std::string first = finish_after(30);
    // Sixty idle frames are slower than thirty, so the file keeps the first result. Ten are faster
    // and replace it.
    EXPECT_NE(finish_after(60), first);
    EXPECT_EQ(player.file("records/Hills"), first);
    const std::string best = finish_after(10);
    EXPECT_EQ(player.file("records/Hills"), best);
}

TEST(Ride, ACareerLevelShowsItsThresholdsAndKeepsItsBestApart) {
    RidingPlayer player;
    Level level = flat_level();
    level.finish = Vec2{600, kRidingHeight};
    level.thresholds = {12.5, 15, 19.25};
    player.enter(level);
    // Entering has set the path of the level. The career form, with its thresholds, is written
    // over that same file, and the scene is entered again as a career ride.
    write_file(player->gWS().pathLevel, format_level(level, LevelForm::career));
    player->gWS().perexod = Perexod::playlevels;
    player->scene("game");
    EXPECT_TRUE(player.sees("19.25"));
    player.hold("up", 200);
    EXPECT_EQ(player.file("Game_new/Hills"), fmt::format("{:.3f}\n", player.ride().simulation.result()));
    // A missing file reads as empty text, so this shows that nothing went to the ordinary records.
    EXPECT_EQ(player.file("records/Hills"), "");
}

TEST(Ride, TheEngineRevsAndFollowsTheWheel) {
    RidingPlayer player;
    player.enter(flat_level(Vehicle::motorcycle));
    const Audio& audio = player->platform().audio;
    // The pitch on channel 3 stands still at 0.98, jumps on the first frame of throttle and then
    // climbs with speed.
    EXPECT_NEAR(audio.pitch(3), 0.98, 1e-9);
    player.run("keydown up\nframes 1");
    EXPECT_NEAR(audio.pitch(3), 1.2, 1e-9);
    EXPECT_TRUE(audio.is_playing(12));
    player->frames(240);
    EXPECT_GT(audio.pitch(3), 2.5);
    // The volume on channel 2 ends near 630 / 1200, which is 0.525.
    EXPECT_NEAR(audio.volume(2), 630.0 / 1200, 0.02);
}

TEST(Ride, IsTheBareSimulationWhateverTheSettings) {
    Level level = deadly_level();
    level.vehicle = number_of(Vehicle::motorcycle);
    Simulation bare(level);
    bare.set_throttle(1);
    // As many steps as the ride below gets: 300 frames with the key held and one after its
    // release.
    for (int i = 0; i < 301; ++i) bare.step();
    // The run has to include a death, or the blood setting would have nothing to draw.
    ASSERT_TRUE(bare.state().isDead);

    RidingPlayer player;
    for (const bool on : {true, false}) {
        // The second pass turns every one of these settings round.
        SettingFile{.inversion = !on, .zoom = on ? 0.7 : 1.2, .blood_on = on}.save(player.folders());
        player->gWS().sounds = on;
        player.enter(level);
        player.hold("up", 300);
        // Compared without tolerance: zoom, inversion, blood and sound may not touch the physics
        // at all.
        EXPECT_EQ(player.ride().simulation.rig().pose(), bare.rig().pose());
        EXPECT_EQ(player.ride().layers.main_b->children()[0].as<SpritesNode>()->sprites.empty(), !on);
    }
}

TEST(Ride, APauseStopsWorldClockFusesAndEngine) {
    RidingPlayer player;
    Level level = flat_level(Vehicle::motorcycle);
    // Lies under the start, so its fuse is lit at once. The 61 frames before the pause are too few
    // for it to burn down, and the 301 paused ones would be plenty.
    level.mines = {{{0, 75}}};
    player.enter(level);
    player.hold("up", 60);
    const Audio& audio = player->platform().audio;
    EXPECT_GT(audio.volume(3), 0);

    player->key("escape");
    const Vec2 position = player.position();
    const double time = player.ride().simulation.time();
    player.hold("up", 300);
    EXPECT_EQ(player.position(), position);
    EXPECT_EQ(player.ride().simulation.time(), time);
    EXPECT_FALSE(player.ride().simulation.track()[0].exploded);
    EXPECT_EQ(audio.volume(3), 0);

    // The first press resumes, and the second comes too soon after it to open the menu again.
    player->key("escape");
    player->key("escape");
    EXPECT_EQ(player.ride().menu(), Menu::none) << "a pause right after a resume is ignored";
    player->frames(100);
    EXPECT_TRUE(player.ride().simulation.track()[0].exploded);

    // The motorcycle has just used channel 3. A bicycle entered next must leave it silent.
    player.enter(flat_level(Vehicle::bicycle));
    EXPECT_FALSE(audio.is_playing(3));
}

TEST(Ride, ARestartGoesOnFromTheCheckpointWhileAStarIsLeft) {
    RidingPlayer player;
    Level level = flat_level(Vehicle::monster);
    // The checkpoint stands between the two stars, so the first hold passes one star and the
    // checkpoint but not the second star.
    level.checkpoints = {{500, 30}};
    level.stars = {{300, 30}, {1500, 30}};
    player.enter(level);
    player.hold("up", 150);
    const double time = player.ride().simulation.run_time();
    player->key("r");
    EXPECT_LT(distance(player.position(), {500, 0}), 8);
    // The clock goes on from the time already ridden, and the star already taken still counts.
    EXPECT_EQ(player.ride().simulation.time(), time);
    EXPECT_TRUE(player.sees(": 1/2"));

    player.hold("up", 300);
    ASSERT_EQ(player.state().outcome, Outcome::finished);
    player.ride().open_menu(Menu::ended);
    // With both stars taken the run is finished, so the same key now goes back to the very start
    // with no stars.
    player->key("r");
    EXPECT_NEAR(player.position().x, 0, 8);
    EXPECT_TRUE(player.sees(": 0/2"));
}

TEST(Ride, ADeathIsShownCountedAndReportedOnce) {
    RidingPlayer player;
    player.enter(deadly_level());
    // Goes on well after the death, so counting or reporting it again on a later frame would show.
    player.hold("up", 400);
    EXPECT_TRUE(player.sees("You Died"));
    EXPECT_EQ(player.file("died"), "1\n0\n");
    EXPECT_EQ(player.server->paths("add_died"), std::vector<std::string>{"scr/add_died.php?"});
}

TEST(Ride, TheLastLifeEndsAChallengeWhateverIsPressed) {
    RidingPlayer player;
    // A bare scene takes the place of that screen, so the file and the music checked at the end
    // are as the ride left them.
    add_scene<Scene>(player->game(), "ChallengeEnd");
    player.enter(deadly_level());
    GameState& gWS = player->gWS();
    gWS.Challenge = true;
    gWS.life = 2;
    career::ChallengeRun{2, {{"Hills", "Hills=ann=", "ann"}}}.save(player.folders(), 1);
    player->scene("game");
    // Holds the throttle until the rider is dead, for at most 400 frames, so that a level that
    // fails to kill cannot hang the test.
    const auto die = [&] {
        player->key_down("up");
        for (int i = 0; i < 400 && !player.state().isDead; ++i) player->frames(1);
        player->key_up("up");
    };

    die();
    EXPECT_TRUE(player.sees("x 2"));
    // The life is taken off only some time after the death: the screen says 2 at first, then 1,
    // and the file agrees.
    player->wait(700);
    EXPECT_TRUE(player.sees("x 1"));
    EXPECT_EQ(career::ChallengeRun::load(player.folders(), 1).lives, 1);

    player->key("r");
    die();
    // Neither restarting nor pausing may rescue a run whose last life is gone. The change of scene
    // comes by itself after the wait.
    player->key("r");
    player->key("escape");
    player->wait(2700);
    EXPECT_EQ(player->where(), "ChallengeEnd");
    EXPECT_EQ(player.file("l1.json"), "[]");
    EXPECT_FALSE(player->platform().audio.is_playing(channel::kRideMusic));
}

TEST(Ride, ATrickLevelEndsWhenItsTimeIsOver) {
    RidingPlayer player;
    Level level = flat_level();
    level.mode = LevelMode::trick;
    // Three seconds are 180 frames, and the hold below runs 201.
    level.countdown = 3;
    player.enter(level);
    EXPECT_TRUE(player.sees("score: 0"));
    player.hold("up", 200);
    EXPECT_TRUE(player.sees("time is over!"));
    EXPECT_EQ(player.ride().menu(), Menu::ended);
}

TEST(Ride, AnOnlineRaceClosesAndReloadsEvenWhenASecondIsSkipped) {
    RidingPlayer player;
    player.enter(flat_level());
    GameState& gWS = player->gWS();
    gWS.perexod = Perexod::multiplayer;
    gWS.timeGlob = 100;
    player->scene("game");
    // The shared clock says 100 and the screen 90, so the race closes with 10 still on that clock.
    EXPECT_TRUE(player.sees("90"));

    // None of these is the exact moment of closing. The race must be found closed after a jump
    // past 10, near the end, and after the clock has wrapped round to a high number. At 173 the
    // next race has been loaded.
    for (const int seconds : {9, 2, 179}) {
        gWS.timeGlob = seconds;
        player->frames(2);
        EXPECT_EQ(player.ride().menu(), Menu::race_over);
    }
    gWS.timeGlob = 173;
    player->frames(2);
    EXPECT_EQ(player.ride().menu(), Menu::none);
}

TEST(Ride, AMissingOrGarbledLevelIsAnEmptyTrack) {
    RidingPlayer player;
    player.enter(flat_level());
    for (const bool missing : {false, true}) {
        // An enormous count, a negative one and bytes that are not text must all be survived by
        // the reader.
        write_file(player->gWS().pathLevel, "0\n99999999999\n-3\n\xff\xfe v99 m7 f 1");
        if (missing) remove_file(player->gWS().pathLevel);
        player->scene("game");
        player.hold("up", 60);
        // With no track there is nothing to land on. Y grows downwards, so a large value means the
        // rider has fallen.
        EXPECT_GT(player.position().y, 200);
    }
}

}  // namespace
}  // namespace kestrane::ride
