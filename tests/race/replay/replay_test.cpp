/*
 * Rides short levels with scripted keys and checks that a recorded run comes back faithfully, as a
 * replay, as the player's own ghost or as a rival's ghost in a race. For races, the body meant for
 * upload is decoded and served back by the scripted server, closing the loop from recorder to
 * reader. Results are compared exactly, so a ride must repeat itself to the last bit. The state
 * behind gWS outlives a single ride, so the order of entering races matters.
 */
#include "race/replay/replay.h"

#include <gmock/gmock.h>

#include "platform/files/base64.h"
#include "race/replay/race_ghosts.h"
#include "tests/ride/scene/riding_player.h"

namespace kestrane::race {
namespace {

/// The ride and its recorders, without any menu.
struct RecordedRide : Scene {
    using Scene::Scene;
    // Declared first because both recorders are built from a reference to it; members are
    // constructed in this order and destroyed in reverse.
    ride::Ride ride{*this};
    Replay replay{ride};
    RaceGhosts ghosts{ride};
};

class Recorded : public testing::Test {
protected:
    // Registered under the name that the script in enter_race switches to.
    Recorded() { add_scene<RecordedRide>(player->game(), "game"); }

    // The cast is unchecked, so this may be called only while a RecordedRide is the current scene.
    RecordedRide& scene() { return static_cast<RecordedRide&>(*player->platform().scenes.current()); }

    static Level short_level() {
        Level level = ride::flat_level();
        level.finish->x = 1200;
        return level;
    }

    /// Gives the result.
    double watch_replay() {
        // Start this only after the player's own result has been read, because the replay's result
        // is read from the same simulation.
        player.ride().start_replay();
        player.run("wait 15000");
        // An ASSERT would not compile here, since it returns without a value and this method gives
        // a double.
        EXPECT_EQ(player.state().outcome, ride::Outcome::finished);
        return player.ride().simulation.result();
    }

    void enter_race() {
        // Enters the level as an ordinary ride first, then changes the shared state and enters the
        // scene again, so that perexod is already multiplayer when the race begins.
        player.enter(short_level());
        player->gWS().timeGlob = 100;
        player.run("set perexod multiplayer\nscene game\nframes 60");
    }

    ride::RidingPlayer player;
};

TEST_F(Recorded, AReplayEndsAsItsRunDidAndTheGhostStaysForTheVisit) {
    player.enter(short_level());
    EXPECT_TRUE(player.ride().layers.ghostGroup->children().empty());
    // Keys change in mid-run and overlap, so a replay that shifted a press by some frames would be
    // likely to end with another time.
    player.run("keydown up\nframes 50\nkey left\nkeyup up\nframes 20\nkeydown up\nwait 5000\nkeyup up");
    const double time = player.ride().simulation.result();

    EXPECT_EQ(watch_replay(), time);
    // The ghost is absent while the replay runs and appears only after the restart that follows.
    EXPECT_TRUE(player.ride().layers.ghostGroup->children().empty());
    player.ride().restart();
    player->frames(2);
    EXPECT_FALSE(player.ride().layers.ghostGroup->children().empty());
    // Leaving drops the ghost even though the scene led to is game again, so it belongs to one
    // visit and not to the scene's name.
    player.ride().leave_level("game");
    player->frames(2);
    EXPECT_TRUE(player.ride().layers.ghostGroup->children().empty());
}

TEST_F(Recorded, AReplayFollowsARestartAtACheckpointPastADeath) {
    Level level = ride::deadly_level();
    level.checkpoints = {{{150, 55}}};
    level.finish = Vec2{300, -3000};
    level.stars = {{150, 55}, {100, 55}, {-150, 55}};
    level.vehicle = ride::number_of(ride::Vehicle::atv);
    player.enter(level);
    player.hold("up", 200);
    // Without a death here the checkpoint restart would not be tested past one, so the test stops.
    ASSERT_TRUE(player.state().isDead);
    player.ride().checkpoint_restart();
    player->frames(60);
    player.hold("down", 300);
    ASSERT_EQ(player.state().outcome, ride::Outcome::finished);

    // The replay has to reproduce the death, the restart and the 60 idle frames as well, or the
    // times would differ.
    const double time = player.ride().simulation.result();
    EXPECT_EQ(watch_replay(), time);
}

TEST_F(Recorded, AnUploadedRunRidesAlongAsAGhostWithoutChangingThePlayersOwn) {
    player->gWS().nick = "ann";
    enter_race();
    player.hold("up", 300);
    const double time = player.ride().simulation.result();
    const std::string record = base64_decode(scene().ghosts.upload_body()).value();
    EXPECT_THAT(record, testing::EndsWith("}      "));

    // Only ann's ghost is given an answer below; the entry named gone adds no rider, which is why
    // a single child is expected later.
    player.server->answer("get_highscores", R"([["ann", 3.5, "0"], ["gone", 4, "0"]])");
    // A portal's page in place of the record is kept nowhere, and the next ride asks again.
    player.server->answer_in_turn("/sh/ann", {{200, "<html>Sign in</html>"}, {200, record}});
    enter_race();
    player.run("keydown up\nframes 150\nkeyup up");
    ASSERT_EQ(player.server->paths("/sh/ann").size(), 1U);
    EXPECT_TRUE(player.ride().layers.main_top->children().empty());
    EXPECT_EQ(player->gWS().sh_dat[0], "");
    // The first pass fetches the record, making two requests with the refused page, and the second
    // reuses what was kept, so the count stays at 2.
    for (int run = 0; run < 2; ++run) {
        enter_race();
        player.run("keydown up\nframes 150");
        ASSERT_EQ(player.ride().layers.main_top->children().size(), 1U);
        // Both riders hold up from the start, so the ghost should be near the player, though not
        // exactly level.
        EXPECT_NEAR(player.ride().layers.main_top->children()[0]->position.x, player.position().x, 80);
        player.run("frames 150\nkeyup up");
        // 150 and 150 frames repeat the 300 of the uploaded run, so any push from the ghost would
        // show as a different result.
        EXPECT_EQ(player.ride().simulation.result(), time);
    }
    EXPECT_EQ(player.server->paths("/sh/ann").size(), 2U);
}

// The file's second and third lines become r and w, kept as strings because values such as s1
// occur, and the fourth becomes the number v_s. Decoding must then give the same look as loading
// the file.
TEST_F(Recorded, TheGhostRecordCarriesTheFrameAndWheelsAsTheVehicleFileStoresThem) {
    struct Case {
        std::string file;  ///< The bicycle's.
        std::string_view look;
    };
    const Case cases[] = {
        {"1\n3\n2\n0\n", R"("v":1,"r":"3","w":"2","v_s":0)"},
        {"1\n3\n2\n4\n", R"("v":1,"r":"3","w":"2","v_s":4)"},  // a skin's pictures are the reader's to choose
        {"1\ns1\ns1\n1\n", R"("v":1,"r":"s1","w":"s1","v_s":1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write_file(player.folders().documents / "veh1", c.file);
        enter_race();
        player.hold("up", 30);
        const std::string record = base64_decode(scene().ghosts.upload_body()).value();
        EXPECT_THAT(record, testing::HasSubstr(c.look));
        const VehicleLook read = decode_ghost(record).value().vehicle;
        EXPECT_EQ(read, VehicleLook::load(player.folders(), 1));
    }
}

TEST_F(Recorded, AHostileGhostRecordNamesNoOtherFileAndStopsAtItsFirstBadSample) {
    const std::string head = R"({"c_c_h": [9, "x"], "c_s": -1, "c_h": "../../x", "c_t": "s999", "r": "77", "v_s": 0,)";
    const std::string samples = R"("1": ["5", 6], "2": [1e300, 0], "3": [1, 2]})";
    // Odd members in the head do not refuse the record, since value() would throw if they did.
    EXPECT_EQ(decode_ghost(head + R"("v": 1,)" + samples).value().samples.size(), 2U);
    // Far more than any record holds, before the samples, which would else be looked for among all of it.
    std::string padding;
    for (int member = 0; padding.size() < (1 << 20); ++member) padding += fmt::format(R"("x{}": 0, )", member);
    // Each entry fails for its own reason: a vehicle of 10 instead of 1, over a mebibyte of extra
    // members, an array instead of an object, and no text.
    const std::vector<std::string> bad_records = {head + R"("v": 10,)" + samples,
                                                  head + padding + R"("v": 1,)" + samples, "[]", ""};
    for (const std::string& bad : bad_records) {
        EXPECT_FALSE(decode_ghost(bad)) << bad;
    }

    player.server->answer("get_highscores", R"([["eve", 1, "0"]])");
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle) {
        // The head and samples are passed as arguments because their own braces would be read as
        // fields in a format string.
        player.server->answer("/sh/", fmt::format(R"({} "v": {}, {})", head, vehicle, samples));
        // Cleared before each race, since a record once kept is not requested again and the next
        // vehicle's answer would go unread.
        player->gWS().sh_tim = {};
        enter_race();
        player.hold("up", 60);
        EXPECT_EQ(player.ride().layers.main_top->children().size(), 1U);
    }
}

}  // namespace
}  // namespace kestrane::race
