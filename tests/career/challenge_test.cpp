/*
 * Plays the challenge screen through a simulated player and checks the stored run, the requests
 * sent and the texts on screen. The fixture's stub answers both halves of a draw, the row
 * ("random") and the level's text ("/lev/"); tests replace these answers with failures or hold
 * them back. store_run() puts a run on disk to start from. Tests that loop over cases share one
 * player and one stub among them, so they compare request counts with those before the case and
 * clear what a case leaves behind.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>

#include "career/progress/challenge_run.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "tests/ride/tracks.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::career {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Long enough for the rider to walk on and the level to arrive.
constexpr double kDrawMs = 2600;
/// Between a row or a level that did not come and the next ask.
constexpr double kPauseMs = 1000;
// One drawn row. It is read as the level "big_jump" by "ann" with the number 12, although that
// number is a string here; the level's file name, "big_jump=ann=", is made of the name and the
// author.
constexpr std::string_view kRow = R"([["big_jump","ann",0,"12"]])";

ChallengeRun stored_run(const test::Player& player) {
    return ChallengeRun::load(player.folders(), 1);
}

class ChallengeTest : public testing::Test {
protected:
    ChallengeTest() : server(test::HttpStub::install(player.start()->platform().network)) {
        server.answer("random", std::string(kRow));
        server.answer("/lev/", std::string(kNewLevelTemplate));
    }

    void store_run(int level, int lives) {
        // The levels are all alike, and only the run is written, not the level's file. A test that
        // rides "old=bob=" has to write that file itself.
        ChallengeRun{lives, std::vector<ChallengeLevel>(level, {"old", "old=bob=", "bob"})}.save(player.folders(), 1);
    }
    Path folder() const { return ChallengeRun::folder(player.folders(), 1); }

    // Must stay declared before `server`, whose initialiser starts the player and installs the
    // stub in its network.
    test::Player player;
    test::HttpStub& server;
};

TEST_F(ChallengeTest, AFinishedLevelDrawsTheNextAndKeepsTheLives) {
    store_run(3, 4);
    // The first ask fails on the way and the second brings the row, which is why the same request
    // is expected twice.
    server.answer_in_turn("random", {HttpReply{}, {.status = 200, .body = std::string(kRow)}});
    // With 2 here the scene takes the last stored level as finished. Three levels are stored, so
    // it shows 3/5 and the drawn level becomes the fourth, at index 3.
    player->gWS().NomerLevel = 2;
    player->scene("selectChallenge");
    EXPECT_TRUE(player.sees("3/5"));
    // Covers the pause after the failed ask as well as the draw itself.
    player->wait(kDrawMs + kPauseMs);

    const std::string request = "scr/get_lev_data_random.php?t=levels&c=date&n=DESC&n=119";
    EXPECT_THAT(server.paths("random"), ElementsAre(request, request));
    EXPECT_EQ(stored_run(player).lives, 4);
    EXPECT_EQ(stored_run(player).levels.at(3), (ChallengeLevel{"big_jump", "big_jump=ann=", "ann", 12}));
    // A draw also starts a record file for the new level, with two zeros.
    EXPECT_EQ(read_file(player.folders().documents / "records/big_jump=ann="), "0\n0\n");
    EXPECT_TRUE(player.sees("big jump"));
}

TEST_F(ChallengeTest, ABadDrawStoresNothingAndIsRepeatedThreeTimesAtMost) {
    // Four draws are the first and three repeats, made when a complete row is refused or its
    // level's text does not come. A row with too few fields, or a reply that is no row at all, is
    // not asked for again.
    const struct {
        std::string_view row;
        int text_status;
        std::size_t draws;
    } cases[] = {{kRow, 404, 4},
                 {kRow, 503, 4},
                 {R"([["../died","ann",0,1]])", 200, 4},
                 {R"([["hill","ann",-1,1]])", 200, 4},
                 {R"([["hill","ann"]])", 200, 1},
                 {"<html>", 200, 1}};
    for (const auto& [row, text_status, draws] : cases) {
        SCOPED_TRACE(row);
        // The stub keeps the requests of earlier cases, so each case counts from here.
        const std::size_t draws_before = server.requests("random").size();
        server.answer("random", std::string(row));
        server.answer("/lev/", "some text", text_status);
        // Leaves room for three pauses of 1000 ms and the four draws around them.
        player.run("scene selectChallenge\nkey space\nwait 8000");
        EXPECT_THAT(server.requests("random"), SizeIs(draws_before + draws));
        EXPECT_FALSE(stored_run(player).exists());
        EXPECT_THAT(list_folder(folder()), IsEmpty());
    }
}

TEST_F(ChallengeTest, ADrawAsksAgainAfterAPauseAFewTimesAndThenSaysSoAndGoesBackToTheTrack) {
    // Each case makes one half of the draw fail; an empty optional leaves the other half's answer
    // as it was.
    const struct {
        std::string_view fails;
        std::optional<HttpReply> row, text;
    } cases[] = {{"the row on the way", HttpReply{}, std::nullopt},
                 {"the level on the server", std::nullopt, HttpReply{.status = 404}}};
    const std::string network_failure = player->game().language.get_text("error_network");
    for (const auto& [fails, row, text] : cases) {
        SCOPED_TRACE(fails);
        const std::size_t before = server.requests("random").size();
        if (row) server.answer_in_turn("random", {*row});
        if (text) server.answer_in_turn("/lev/", {*text});
        player.run("scene selectChallenge\nkey space");
        std::vector<int> asked_at;  ///< In frames.
        bool told = false;
        for (int frame = 0; frame < 900; ++frame) {
            // Notes the frame in which each new request is first seen. The comparison counts from
            // `before`, plus the requests already noted.
            if (server.requests("random").size() > before + asked_at.size()) asked_at.push_back(frame);
            // Stays true once the text was seen, because the notice may be gone again before the
            // loop ends.
            told = told || std::ranges::count(player->texts(), network_failure, &VisibleText::text) > 0;
            player->frames(1);
        }
        ASSERT_THAT(asked_at, SizeIs(4)) << "the first ask and three more";
        // The pause of 1000 ms is 60 frames; asking for 55 leaves a little slack.
        for (std::size_t i = 1; i < asked_at.size(); ++i) EXPECT_GE(asked_at[i] - asked_at[i - 1], 55);
        EXPECT_TRUE(told) << "as a request that fails elsewhere does";

        player->wait(10000);
        EXPECT_THAT(server.requests("random"), SizeIs(before + 4)) << "and no more";
        EXPECT_TRUE(player.sees("normal")) << "the tabs are back";
        EXPECT_TRUE(player.sees("0/5"));
        EXPECT_FALSE(stored_run(player).exists());

        // The answers are good again from here, which shows that giving up does not keep a later
        // game from drawing.
        server.answer("random", std::string(kRow));
        server.answer("/lev/", std::string(kNewLevelTemplate));
        player.run("key space");
        player->wait(kDrawMs);
        EXPECT_TRUE(player.sees("big jump")) << "a new game draws again from the first level";
        EXPECT_THAT(stored_run(player).levels, SizeIs(1));
        // The next case has to start without a run, or its key would not begin a new game.
        ChallengeRun::clear(player.folders(), 1);
    }
}

TEST_F(ChallengeTest, ADrawWhoseLevelCannotBeStoredSaysSoAndGoesBackToTheTrack) {
    const Path documents = player.folders().documents;
    // A draw writes the level's file, its record and the run. Each is blocked in turn, and
    // whichever write fails, the run must keep the levels it had before.
    const struct {
        std::string_view after;
        Path blocked;  ///< The file that cannot be written.
        int levels_stored;
        std::string_view progress;  ///< Once given up.
    } cases[] = {{"a new game", folder() / "big_jump=ann=", 0, "0/5"},
                 {"a finished level", folder() / "big_jump=ann=", 3, "2/5"},
                 {"a new game", documents / "records/big_jump=ann=", 0, "0/5"},
                 {"a new game", ChallengeRun::path(player.folders(), 1), 0, "0/5"},
                 {"a finished level", ChallengeRun::path(player.folders(), 1), 3, "2/5"}};
    const std::string notice = player->game().language.get_text("progress_not_saved");
    for (const auto& [after, blocked, levels_stored, progress] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", after, blocked.filename().string()));
        ChallengeRun::clear(player.folders(), 1);
        if (levels_stored) store_run(levels_stored, 4);
        // The level that the replay at the end of the case opens.
        write_file(folder() / "old=bob=", std::string(kNewLevelTemplate));
        // A folder where the file's new content is first written keeps it from being replaced.
        const Path in_the_way = Path(blocked).concat(".unfinished");
        // The folder inside keeps the blocking one from being empty, so that a plain remove can't
        // clear it away.
        make_folder(in_the_way / "in the way");
        const std::size_t draws_before = server.requests("random").size();
        player->gWS().NomerLevel = levels_stored ? 2 : 1;
        player.run(levels_stored ? "scene selectChallenge" : "scene selectChallenge\nkey space");
        bool told = false;
        // Stops at the first frame that shows the notice, or after five seconds without it.
        for (int frame = 0; frame < 300 && !told; ++frame) {
            player->frames(1);
            told = player.sees(notice);
        }
        EXPECT_TRUE(told) << "as a save that fails elsewhere does";
        player->wait(3000);
        EXPECT_THAT(server.requests("random"), SizeIs(draws_before + 1)) << "the same level would not fit either";
        EXPECT_TRUE(player.sees("normal")) << "the tabs are back";
        // After a finished level this is 2/5 although three levels are stored: without a fourth
        // the third counts as still to be ridden.
        EXPECT_TRUE(player.sees(progress));
        EXPECT_FALSE(player.sees("big jump")) << "no card for a level that is not kept";
        EXPECT_THAT(stored_run(player).levels, SizeIs(levels_stored));
        // Frees the file for the next case, which blocks another one or starts from another state.
        std::filesystem::remove_all(in_the_way);
        std::filesystem::remove(documents / "records/big_jump=ann=");
        // Only a run that was stored before the draw has a level to go back to.
        if (!levels_stored) continue;

        player.run("key space\nkey space\nwait 300");
        EXPECT_EQ(player->where(), "game") << "continue replays the level just finished";
        EXPECT_EQ(player->gWS().nLevel, "old=bob=");
    }
}

TEST_F(ChallengeTest, AResizeDuringADrawShowsItsLevelAsIfNoneHadHappenedAndAsksNothingTwice) {
    // The resizes come at three moments: with all replies held from the start, with the row's
    // reply held, and with the level's.
    const struct {
        std::string_view when;
        std::string_view held;  ///< The request whose reply waits until after the resizes; all, on the way.
    } cases[] = {{"on the way", ""}, {"drawing", "random"}, {"fetching", "/lev/"}};
    for (const auto& [when, held] : cases) {
        SCOPED_TRACE(when);
        ChallengeRun::clear(player.folders(), 1);
        const std::size_t draws_before = server.requests("random").size();
        const std::size_t fetches_before = server.requests("/lev/").size();
        player.run("scene selectChallenge\nkey space");
        server.holding = held.empty();
        if (held.empty()) player->wait(1000);
        // Lets the draw run until the wanted request appears and starts holding before the next
        // frame, so that its reply can't slip through first.
        for (int frame = 0; frame < 600 && !held.empty() && !server.holding; ++frame) {
            server.holding = server.requests(held).size() > (held == "random" ? draws_before : fetches_before);
            player->frames(1);
        }
        for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
            player->resize(window);
            player->wait(300);
            // No run may be stored while the reply is held, whatever the resizes rebuild.
            ASSERT_FALSE(stored_run(player).exists());
        }
        server.holding = false;
        player->wait(kDrawMs);
        EXPECT_THAT(stored_run(player).levels, SizeIs(1));
        EXPECT_TRUE(player.sees("big jump"));
        EXPECT_TRUE(player.sees("0/5"));
        // One more of each request than before: a resize must neither repeat the ask nor drop the
        // reply that is due.
        EXPECT_THAT(server.requests("random"), SizeIs(draws_before + 1));
        EXPECT_THAT(server.requests("/lev/"), SizeIs(fetches_before + 1));
        player.run("key space\nwait 300");
        EXPECT_EQ(player->where(), "game") << "the level is ready to play";
    }
}

TEST_F(ChallengeTest, StartingOverAsksFirstAndOnlyAFreshStartEmptiesTheFolder) {
    store_run(2, 3);
    write_file(folder() / "stale", "");
    // The first key asks and escape declines, so the stored run keeps its two levels.
    player.run("scene selectChallenge\nkey c\nwait 400\nkey escape\nwait 300");
    EXPECT_EQ(stored_run(player).level_number(), 2);

    // The same question, this time accepted: the run starts again with one level and ten lives.
    player.run("key c\nwait 400\nkey right\nkey space\nwait 300");
    player->wait(kDrawMs);
    EXPECT_EQ(stored_run(player).level_number(), 1);
    EXPECT_EQ(stored_run(player).lives, 10);
    // Starting over from a stored run leaves other files in the folder alone.
    EXPECT_TRUE(file_exists(folder() / "stale"));

    // With no run stored the same screen makes a fresh start, and that one does empty the folder.
    ChallengeRun::clear(player.folders(), 1);
    player.run("scene selectChallenge\nkey space");
    EXPECT_FALSE(file_exists(folder() / "stale"));
}

TEST_F(ChallengeTest, AWinPaysAtOnceAndClosesTheRunAfterTheCredits) {
    store_run(5, 1);
    // The scene is entered directly, so the test first fills in the life and the run in the shared
    // state.
    player->gWS().life = 1;
    player->gWS().data_lev = stored_run(player).to_json();
    player->scene("ChallengeEnd");
    // Checked before any time passes: the payment must not wait for the credits.
    EXPECT_EQ(read_file(player.folders().documents / "died"), "0\n45\n");

    player->wait(6000);
    EXPECT_TRUE(player.sees("bob"));
    // 16.5 seconds in the run is still stored, and 300 ms later it is gone. This pins the moment
    // at which the credits end and the run is closed.
    player->wait(10'500);
    EXPECT_TRUE(stored_run(player).exists());
    player->wait(300);
    EXPECT_EQ(player->where(), "selectChallenge");
    EXPECT_FALSE(stored_run(player).exists());
}

TEST_F(ChallengeTest, TheLastLifeLostInTheRideEndsTheRunAndPaysForTheLevelsPassed) {
    Level deadly = ride::flat_level();
    // A saw on the flat track, which the rider meets while the gas key is held.
    deadly.saws = {{{400, -25}}};
    store_run(3, 1);
    write_file(folder() / "old=bob=", format_level(deadly));
    player.run("scene selectChallenge\nkey space\nkey space\nwait 1500\nkeydown up\nwait 4000\nkeyup up\nwait 5000");
    EXPECT_TRUE(player.sees("You Lose"));
    // Three levels are stored, but the ride ended on the third, so only two count as passed and
    // are paid for.
    EXPECT_TRUE(player.sees("levels: 2/5"));
    EXPECT_EQ(player->gWS().money, 6);
    EXPECT_FALSE(stored_run(player).exists());
}

TEST_F(ChallengeTest, TheLastLifeIsStoredAsNoneLeftUntilTheLivesShowIt) {
    Level deadly = ride::flat_level();
    deadly.saws = {{{400, -25}}};
    store_run(3, 1);
    write_file(folder() / "old=bob=", format_level(deadly));
    player.run("scene selectChallenge\nkey space\nkey space\nwait 1500\nkeydown up");
    const Path file = ChallengeRun::path(player.folders(), 1);
    // Reads the file anew on each call. The lives are the second entry, after the level number.
    const auto stored_lives = [&] { return Json::parse(read_file(file).value_or(""))[1].number(); };
    // Stops in the very frame in which the loss is stored, so that the count below starts at the
    // death.
    for (int frame = 0; frame < 600 && stored_lives() != 0; ++frame) player->frames(1);
    ASSERT_EQ(stored_lives(), 0) << "the death frame keeps the run, with no life left";
    EXPECT_EQ(player->gWS().data_lev[1].number(), 0);
    EXPECT_THAT(player->gWS().data_lev.items(), SizeIs(5)) << "the level number, the lives and three levels";

    int frames_until_cleared = 0;
    // A cleared run is stored as an empty list. Each pass looks before it lets a frame go by, so
    // the lives must not show zero in any frame before the clearing.
    for (; frames_until_cleared < 60 && read_file(file) != "[]"; ++frames_until_cleared) {
        EXPECT_FALSE(player.sees("x 0")) << "at frame " << frames_until_cleared;
        player->frames(1);
    }
    EXPECT_EQ(frames_until_cleared, 36) << "600 ms after the death";
    EXPECT_TRUE(player.sees("x 0"));
}

TEST(Challenge, ALevelDrawnFromTheRealServerCanBeRiddenAfterARestart) {
    // Declared before the player so that it outlives it.
    const test::TestServer server;
    test::Player player({.device = "phone", .server = server.address()});
    const Vec2 lower_button{640, 433}, upper_button{640, 371};
    player.start()->scene("selectChallenge");
    player->tap(lower_button);
    player->wait(kDrawMs);
    ASSERT_TRUE(stored_run(player).exists());
    // A copy, because the run it comes from is a temporary that ends with this line.
    const ChallengeLevel level = stored_run(player).levels.front();
    // The draw stores a picture beside the level.
    EXPECT_TRUE(file_exists(ChallengeRun::folder(player.folders(), 1) / (level.name + ".jpg")));

    // The second start has only the files on disk to go by, so the run and its level must come
    // from there.
    player.start()->scene("selectChallenge");
    player->tap(upper_button);
    player->tap(lower_button);
    player->wait(200);
    EXPECT_EQ(player->where(), "game");
    EXPECT_TRUE(player->gWS().Challenge);
    EXPECT_EQ(player->gWS().nLevel, level.name_f);
}

}  // namespace
}  // namespace kestrane::career
