/*
 * Runs whole starts of the program, with empty scenes for the menu and the ride, against temporary
 * folders and a stubbed network. A test puts files in the documents folder or queues replies,
 * starts a Program, steps it by a number of frames and then reads GameState, the files and the
 * requests sent. The logo lasts 180 frames and the next scene opens on frame 181, which is why so
 * many tests run exactly 181. The documents folder belongs to the fixture and outlives each
 * Program, so a second Program in the same test is a later start.
 */
#include "shell/start_up.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files/files.h"
#include "platform/files/json.h"
#include "platform/runtime/platform.h"
#include "shell/online.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/store/rider_look.h"
#include "shell/store/setting_file.h"
#include "shell/store/vehicle_look.h"
#include "tests/support/http_stub.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folders.h"
#include "variants/older_start_up/older_start_up.h"

namespace kestrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The logo's files are made beside its first frame, and are there by its second.
constexpr int kFilesFrames = 2;

/// One run of the program, with empty scenes in place of the menu and the ride.
struct Program {
    // The members below are built before this body runs, in their order: the platform, the stub on
    // its network, then the game. The scenes are added here because they need the finished game.
    explicit Program(const Folders& folders) : platform(folders, 1, Audio::Output::silent) {
        add_scene<Scene>(game, "menu");
        add_scene<Scene>(game, "game");
    }

    // Settling makes the scene that the start asked for current before the first frame.
    void start(void (*start_up_as)(Game&) = start_up) {
        start_up_as(game);
        platform.scenes.settle();
    }

    // Waiting before each frame means that work begun beside one frame has ended by the next, so
    // frame counts come out the same on a slow machine.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.server.wait_until_idle();
            platform.run_frame();
        }
    }

    const std::string& scene() const { return platform.scenes.current_name(); }

    Platform platform;
    test::HttpStub& stub = test::HttpStub::install(platform.network);
    Game game{platform};
    GameState& gWS = game.gWS;
};

class StartUpTest : public testing::Test {
protected:
    // A failed ASSERT here returns from put alone; the test that called it goes on, marked as
    // failed.
    void put(const Path& name, std::string_view text) { ASSERT_TRUE(write_file(folders.documents / name, text)); }
    std::optional<std::string> get(const Path& name) { return read_file(folders.documents / name); }

    // Folders must not be among the names listed, as value() throws for an entry that cannot be
    // read as a file.
    std::map<std::string, std::string> documents() {
        std::map<std::string, std::string> files;
        for (const std::string& name : list_folder(folders.documents)) files[name] = get(name).value();
        return files;
    }

    test::TempFolders folders;
};

// R.dat is absent because the logo writes it only at frame 120, well after the others. The control
// layout is the one for a window of 800 by 480.
std::map<std::string, std::string> default_documents() {
    std::map<std::string, std::string> files = {
        {"add", "0\n1\n0\n0\n100\n400\n100\n350\n50\n200\n194\n1\n1\n0\n0\n0\n"},
        {"add_obj", "0\n0\n50\n50\n346\n181\n1\n1\n"},
        {"customize_new", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n1\n1\n1\n1\n-1\n"},
        {"myname", "empty\nempty\n"},
        {"died", "0\n0\n"},
        {"setting", "1\n0\n0\n0\n0.7\n1\n1\n1\n1\n"},
        {"veh", "1\ns1\ns1\n1\n"},
        {"C2.dat", "0"},
        {"control", "710\n380\n600\n380\n90\n380\n200\n380\n0.5\n0.5\n0.5\n0.5\n0"},
        {"config_h.json",
         R"({"h_main":0,"h_game":0,"h_career":0,"h_sel_levels":0,"h_customize":0,"h_customize_1":0,"h_editor":0,)"
         R"("h_editor_2":0,"h_editor_9":0,"h_online":0,"h_online_1":0,"h_online_2":0,"h_online_3":0,"h_score":0,)"
         R"("h_b1":0,"h_b2":0,"h_b3":0,"h_b4":0,"h_control_4":0,"h_control_5":0,"h_control_6":0})"},
    };
    for (int world = 1; world <= 24; ++world) files[fmt::format("complete{}", world)] = "0\n0\n0\n0\n";
    // Each vehicle's file starts with its own number: veh3 holds 3, s1, s1 and 1.
    for (int number = 1; number <= 9; ++number)
        files[fmt::format("veh{}", number)] = fmt::format("{}\ns1\ns1\n1\n", number);
    return files;
}

TEST_F(StartUpTest, TheFirstStartWritesTheDefaultsAndRidesTheFirstLesson) {
    Program program(folders);
    program.start();
    program.frames(kFilesFrames);
    EXPECT_EQ(documents(), default_documents());
    for (const char* name : {"Game_new", "favorites", "records", "myfavorites", "myobjects", "challenge1", "challenge2",
                             "challenge3", "userlevels"}) {
        EXPECT_TRUE(is_directory(folders.documents / name)) << name;
    }

    // Brings the count to 119, the last frame without R.dat. One more writes it, 60 more reach
    // frame 180, still on the logo, and the next opens the ride.
    program.frames(119 - kFilesFrames);
    EXPECT_EQ(get("R.dat"), std::nullopt);
    program.frames(1);
    EXPECT_EQ(get("R.dat"), "0");
    program.frames(60);
    EXPECT_EQ(program.scene(), "logo");
    program.frames(1);
    EXPECT_EQ(program.scene(), "game");

    const GameState& gWS = program.gWS;
    EXPECT_EQ(gWS.perexod, Perexod::playlevels);
    EXPECT_EQ(gWS.pathLevel, folders.resources / "Game/Tutorial 1");
    EXPECT_EQ(std::tie(gWS.NameWorld, gWS.nLevel, gWS.NomerLevel, gWS.kolvoLevel),
              std::tuple("Tutorial", "Tutorial 1", 1, 6));
    EXPECT_EQ(gWS.NameLev.at(258), "Kestrane");
    EXPECT_TRUE(program.platform.audio.is_playing(channel::kMenuMusic));
    EXPECT_EQ(program.platform.audio.volume(channel::kMenuMusic), 0);
    // The saved name is the default "empty", so no sign-in follows the version request.
    EXPECT_THAT(program.stub.paths(), ElementsAre("scr/get_ver.php?"));
    EXPECT_EQ(Json::parse(get("config_h.json").value())["h_main"].number(), 1);
}

// Both starts run both ways, frame by frame and in a window, and in all four cases the watch must
// count no syncs while frames run. The older start keeps 18 help flags in config_h.json and the
// current one 21.
TEST_F(StartUpTest, TheLogoMakesTheFirstStartsFilesOffTheMainThread) {
    // Each write syncs to the disk, which a busy disk can take a second over: a frame would stand still meanwhile.
    const struct {
        std::string_view start_up;
        void (*start)(Game&);
        std::size_t help_flags;  ///< That the start keeps.
    } cases[] = {{"main", start_up, 21}, {"main2", variants::start_up_older, 18}};
    for (const auto& [name, start, help_flags] : cases) {
        for (const bool frames_keep_time : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (frames_keep_time ? " in a window" : " frame by frame"));
            // Empties the folder so that every round is a first start; files left by the round
            // before would be taken up instead of made.
            for (const auto& entry : std::filesystem::directory_iterator(folders.documents)) {
                std::filesystem::remove_all(entry.path());
            }
            {
                Program program(folders);
                program.platform.system.frames_keep_time = frames_keep_time;
                const test::SyncWatch watch;
                program.start(start);
                program.frames(180);
                EXPECT_EQ(watch.syncs(), 0);
                EXPECT_EQ(program.scene(), "logo");
                // In a window the frames go on while the files are made.
                if (!frames_keep_time) {
                    std::map<std::string, std::string> expected = default_documents();
                    expected["R.dat"] = "0";
                    expected.erase("config_h.json");
                    std::map<std::string, std::string> made = documents();
                    // The flags are only counted, since the two starts keep different sets, and
                    // the file is then left out of the comparison.
                    EXPECT_EQ(Json::parse(made["config_h.json"]).members().size(), help_flags);
                    made.erase("config_h.json");
                    EXPECT_EQ(made, expected);
                }

                program.frames(2);
                ASSERT_EQ(program.scene(), "game");
                EXPECT_EQ(watch.syncs(), 0) << "nor as it hands over to the first lesson";
            }
            // Saved by the end of the game, in a window too.
            const Json saved = Json::parse(get("config_h.json").value());
            EXPECT_EQ(saved.members().size(), help_flags);
            EXPECT_EQ(saved["h_main"].number(), 1);
        }
    }
}

// R.dat holding 1 is what leads to the menu and not to the first lesson. Each value differs from
// its default, so a file that was ignored would show: theme is 4 instead of 0, and sounds are off
// instead of on.
TEST_F(StartUpTest, ALaterStartTakesUpThePlayersFilesAndOpensTheMenu) {
    put("config_h.json", R"({"h_main": 1})");
    put("control.json", R"({"full": 1})");
    put("setting", "1\n0\n0\n4\n0.7\n0\n1\n1\n1\n0\n");
    put("died", "12\n340\n");
    put("veh", "3\ns1\ns1\n1\n");
    put("R.dat", "1");
    // In a window the files are read at the first frame after they are made, whenever that is.
    for (const bool frames_keep_time : {false, true}) {
        SCOPED_TRACE(frames_keep_time ? "in a window" : "frame by frame");
        Program program(folders);
        program.platform.system.frames_keep_time = frames_keep_time;
        // Set to Russian beforehand, so that the English expected below can only come from the
        // start itself.
        program.gWS.language = Language::russian;
        program.start();
        program.frames(181);

        EXPECT_EQ(program.scene(), "menu");
        const GameState& gWS = program.gWS;
        EXPECT_EQ(std::tie(gWS.died, gWS.money, gWS.veh, gWS.theme), std::tuple(12, 340, 3, 4));
        EXPECT_EQ(std::tie(gWS.sounds, gWS.music, gWS.language), std::tuple(false, true, Language::english));
        EXPECT_TRUE(program.platform.system.full_screen);
        EXPECT_EQ(get("R.dat"), "1");
    }
}

// Every file is damaged in the same way, from empty to numbers that are not finite. The start must
// treat them as absent: the damaged R.dat leads to the first lesson, as on a first start.
TEST_F(StartUpTest, DamagedFilesGiveTheirDefaults) {
    // The length of 12 is given because the text begins with a zero byte, at which a plain literal
    // would end.
    const std::string damages[] = {"", "x", std::string("\0\xff\n\n../..\n{[", 12), "nan\n1e999\n"};
    for (const std::string& damage : damages) {
        for (const auto& [name, content] : default_documents()) put(name, damage);
        for (const char* name : {"control.json", "st", "R.dat"}) put(name, damage);
        Program program(folders);
        program.start();
        program.frames(181);

        const GameState& gWS = program.gWS;
        EXPECT_EQ(program.scene(), "game");
        EXPECT_EQ(std::tie(gWS.died, gWS.money, gWS.veh, gWS.sounds, gWS.music), std::tuple(0, 0, 1, true, true));
        EXPECT_EQ(program.game.control_dat.ac, "up");
        EXPECT_EQ(RiderLook::load(folders).parts_in_effect(), RiderParts());
        EXPECT_EQ(VehicleLook::load(folders, 2), VehicleLook{2});
    }
    // Damage in a player's file is expected input, so it must not be reported as a fault of the
    // program.
    EXPECT_EQ(console::fault_count(), 0);
}

// Cuts fall inside numbers and between lines alike. A file shorter than the length stays whole:
// veh has 10 characters, so it is cut only for lengths 1 to 9.
TEST_F(StartUpTest, FilesCutShortAnywhereStillStart) {
    for (std::size_t length = 1; length < 60; ++length) {
        for (const auto& [name, content] : default_documents()) put(name, content.substr(0, length));
        Program program(folders);
        program.start();
        program.frames(kFilesFrames);
        EXPECT_EQ(program.gWS.veh, 1) << length;
        EXPECT_GT(SettingFile::load(folders).zoom, 0) << length;
    }
    EXPECT_EQ(console::fault_count(), 0);
}

// The device is read from kestrane.json and the shape from the window. At 800 by 600 the first pad
// sits at height 440, against 380 at 800 by 480.
TEST_F(StartUpTest, TheDeviceAndTheScreenChooseTheLayout) {
    struct Case {
        const char* device;
        PixelSize window;
        bool ipad, aspectRatio, gamepad;
        const char* first_pad;
    };
    const Case cases[] = {
        {"desktop", {800, 480}, true, false, true, "710\n380\n"},
        {"phone", {960, 480}, false, false, false, "790\n370\n"},
        {"tablet", {800, 480}, true, false, false, "710\n380\n"},
        {"ios", {800, 600}, true, true, false, "710\n440\n"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.device);
        put("kestrane.json", fmt::format(R"({{"device": "{}"}})", expected.device));
        // A layout kept from the case before would be used again, and the start would write none
        // for this device.
        remove_file(folders.documents / "control");
        Program program(folders);
        program.platform.stage.resize(expected.window);
        program.start();
        program.frames(kFilesFrames);

        const GameState& gWS = program.gWS;
        EXPECT_EQ(std::tie(gWS.ipad, gWS.aspectRatio, gWS.gamepad),
                  std::tie(expected.ipad, expected.aspectRatio, expected.gamepad));
        EXPECT_THAT(get("control").value(), testing::StartsWith(expected.first_pad));
    }
}

// The same file is put back before the second start and must then survive, so the first start has
// to leave a mark in the documents folder. The order of the loop matters: replaced first, kept
// second.
TEST_F(StartUpTest, AnOlderBuildsTouchLayoutIsReplacedOnce) {
    const std::string own = "1\n2\n3\n4\n5\n6\n7\n8\n1\n1\n1\n1\n1";
    put("kestrane.json", R"({"device": "phone"})");
    for (const bool is_replaced : {true, false}) {
        put("control", own);
        Program program(folders);
        program.start();
        program.frames(kFilesFrames);
        EXPECT_TRUE(program.gWS.gamepad);
        EXPECT_EQ(get("control") != own, is_replaced);
    }
}

// A player is saved, so a start with a network would also try to sign in. Being offline must not
// count as a failed version check, which would lock the player out.
TEST_F(StartUpTest, WithoutANetworkNothingIsSentAndNothingIsLocked) {
    put("myname", "ann\nsecret\n");
    Program program(folders);
    program.stub.online = false;
    program.start();
    program.frames(181);

    EXPECT_TRUE(program.gWS.off);
    EXPECT_EQ(program.gWS.version_ok, VersionCheck::accepted);
    EXPECT_THAT(program.stub.paths(), IsEmpty());
    EXPECT_EQ(program.stub.probes, 1) << "A host that drops probes would hold the first frame twice.";
}

// The replies are held for 200 frames, past the logo's end at 181, so they arrive in another
// scene. The name loses its underscore and is cut to nine characters, user_name12 to username1,
// and the password loses its space.
TEST_F(StartUpTest, TheSavedPlayerIsSignedInEvenAfterTheLogoHasGone) {
    put("myname", "user_name12\npass word\n");
    Program program(folders);
    test::HttpStub& stub = program.stub;
    stub.answer("find_nick_pass", "true");
    // The first request for the score fails and the second gives 150, which is why its path
    // appears twice below.
    stub.answer_in_turn("get_global_score", {{}, {200, "150"}});
    stub.answer_in_turn("add_online", {{200, "7"}, {502, "Bad gateway"}});
    stub.answer_in_turn("get_died", {{200, "900"}, {200, "901"}});
    stub.holding = true;
    program.start();
    program.frames(200);
    stub.holding = false;
    program.frames(3);

    const GameState& gWS = program.gWS;
    EXPECT_EQ(std::tie(gWS.nick, gWS.loginOK, gWS.login, gWS.score), std::tuple("username1", true, false, 150));
    EXPECT_THAT(stub.paths(), ElementsAre("scr/get_ver.php?", "scr/find_nick_pass.php?n=username1&p=password",
                                          "scr/get_global_score.php?n=username1&", "scr/add_online.php?n=username1",
                                          "scr/get_died.php?", "scr/get_global_score.php?n=username1&"));
    std::vector<std::size_t> header_counts;
    for (const HttpRequest& request : stub.requests()) header_counts.push_back(request.headers.size());
    EXPECT_THAT(header_counts, ElementsAre(3, 0, 0, 3, 3, 3));

    // After 180 more seconds both counts have been asked for again. The 502 leaves online at 7,
    // while onlineDead moves on to 901.
    program.frames(180 * kFramesPerSecond);
    EXPECT_EQ(std::tie(gWS.online, gWS.onlineDead), std::tuple("7", "901"));
}

// A nick of two letters is refused before anything is sent, while one of three is sent once and
// refused by the server. Only sign-in requests carry n=, so the version request is not counted.
TEST_F(StartUpTest, ARefusedOrTooShortAccountStaysSignedOut) {
    for (const auto& [nick, requests] : {std::pair("ann", 1u), std::pair("al", 0u)}) {
        put("myname", fmt::format("{}\nsecret\n", nick));
        Program program(folders);
        program.stub.answer("find_nick_pass", "false");
        program.start();
        program.frames(3);

        EXPECT_EQ(program.gWS.nick, nick);
        EXPECT_FALSE(program.gWS.loginOK);
        EXPECT_EQ(program.stub.paths("n=").size(), requests);
    }
}

// The request is made once and repeated three times, 4 in all; 20 frames leave room for more if it
// did not stop. The start is skipped so that no other request is counted.
TEST_F(StartUpTest, TheExperienceRequestGivesUp) {
    Program program(folders);
    program.stub.fail("get_global_score");
    player_get_score(program.game);
    program.frames(20);
    EXPECT_EQ(program.stub.requests().size(), 4u);
}

// The second number of the reply is the oldest build still accepted: 25 passes and 26 does not,
// even as a text. A reply that cannot be read counts as accepted, so a page in its place locks
// nobody out, whereas a 404 or no reply is no_answer.
TEST_F(StartUpTest, TheServersReplyDecidesTheVersionCheck) {
    const std::pair<HttpReply, VersionCheck> cases[] = {
        {{200, "[9, 0]"}, VersionCheck::accepted},      {{200, "[9, 25]"}, VersionCheck::accepted},
        {{200, R"([9, "26"])"}, VersionCheck::too_old}, {{200, "<html>"}, VersionCheck::accepted},
        {{404, ""}, VersionCheck::no_answer},           {{}, VersionCheck::no_answer},
    };
    for (const auto& [reply, expected] : cases) {
        Program program(folders);
        program.stub.answer_in_turn("get_ver", {reply});
        check_clock_and_build(program.game);
        program.frames(1);
        EXPECT_EQ(program.gWS.version_ok, expected) << reply.status << reply.body;
    }
}

// At the first reply 1000 seconds have passed since the opening, and two seconds of frames make it
// 1002, shown as -1002.
TEST_F(StartUpTest, TheFreeChestsClockRunsFromItsLastOpening) {
    put("st", "1766000000\n");
    Program program(folders);
    program.stub.answer_in_turn("get_ver", {{200, "[1766001000, 0]"}, {200, "[1766004000, 99]"}});
    program.start();
    program.frames(2 * kFramesPerSecond);
    EXPECT_EQ(program.gWS.secondsLeft, -1002);

    // Asks the server for the time again instead of counting on: 1766004000 is saved as the new
    // opening and the clock returns to 0. The 99 in that reply changes nothing, as the version is
    // not judged here.
    save_time_open(program.game);
    program.frames(1);
    EXPECT_EQ(program.gWS.secondsLeft, 0);
    EXPECT_EQ(get("st"), "1766004000\n");
    EXPECT_EQ(program.gWS.version_ok, VersionCheck::accepted);
}

}  // namespace
}  // namespace kestrane
