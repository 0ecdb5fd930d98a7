/*
 * Drives a running test server through the game's own requests and checks what it answers about
 * levels: uploading, quotas and daily limits, removal, sorted and searched lists, and the random
 * draw of a challenge. A level comes into being from a picture, a text and a confirmation sent as
 * separate requests, which `publish` of the test client bundles where a test is not about them.
 * Time is moved by `set_time`, so limits and recent lists can be aged without waiting. Two tests
 * also stop the server and open its database themselves, to count rows that no answer shows.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "level_file/level_file.h"
#include "platform/files/base64.h"
#include "platform/files/settings.h"
#include "server/store/store.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

constexpr std::int64_t kNow = TestServer::kStartTime;
constexpr std::int64_t kDay = 24 * 3600;

/// A page as its total and the names of its rows: "2: Hills Lake".
std::string list(TestClient& client, const std::string& script, const std::string& query) {
    // The body has the form `[6,["CPT","ann",3,0],"5"]`. The text between the first bracket and
    // the first comma is the total, and each `["` opens a row whose first string is the name, so
    // this one becomes "6: CPT". The closing "5" has no bracket right before its quote and is not
    // taken for a row.
    const std::string page = client.post(fmt::format("scr/get_lev_data{}.php?t=levels&{}", script, query)).body;
    std::string summary = page.substr(1, page.find(',') - 1) + ':';
    for (size_t row = page.find("[\""); row != std::string::npos; row = page.find("[\"", row + 1)) {
        summary += ' ' + page.substr(row + 2, page.find('"', row + 2) - row - 2);
    }
    return summary;
}

// In these queries c is the sort key, n the direction, s the number of rows to skip and l the most
// rows to return. The total in the answer counts all matches, whatever s and l are.
const std::string kNewest = "c=date&n=DESC&s=0&l=30";
const std::string kMostLiked = "c=likes&n=DESC&s=0&l=30";

TEST(ServerPublishing, TheThreeRequestsMayArriveInAnyOrder) {
    TestServer server({.starter_levels = 0});
    TestClient ann = server.player("ann");
    Level trick_level = flat_level(3);
    trick_level.mode = LevelMode::trick;
    const std::string text = format_level(trick_level);

    // The letters start in sorted order, so `next_permutation` goes through all six orders before
    // it returns false. The order also serves as the level's name, which gives each round a level
    // of its own.
    std::string order = "CPT";
    do {
        SCOPED_TRACE(order);
        EXPECT_EQ(ann.post("scr/find_lev_name.php?t=levels&f=" + order).body, "false");
        // P sends the picture, T the text and C the confirmation. The name must be free before the
        // first of them and taken after the last, whichever that is.
        for (const char step : order) {
            if (step == 'P') ann.post("new_img.php?n=" + order, base64_encode(grey_picture()));
            if (step == 'T') ann.post("new_lev.php?n=" + order + "=ann=_3", base64_encode(text));
            if (step == 'C') ann.post("/scr/new_lev.php?l=" + order + "&n=ann&v=3&s=0");
        }
        EXPECT_EQ(ann.post("scr/find_lev_name.php?t=levels&f=" + order).body, "true");
        EXPECT_EQ(ann.get("/lev/" + order + "=ann=_3?f=1").body, text);
        EXPECT_EQ(ann.get("/lev_im/" + order + ".jpg?f=1").body, grey_picture());
    } while (std::next_permutation(order.begin(), order.end()));

    // A confirmation without a text lists nothing: the total below stays at 6. Skipping five of
    // the six, newest first, leaves the oldest, which is the first permutation, "CPT".
    ann.post("/scr/new_lev.php?l=NoText&n=ann&v=3&s=0");
    EXPECT_EQ(ann.post("scr/get_lev_data.php?t=levels&c=date&n=DESC&s=5&l=30").body, R"([6,["CPT","ann",3,0],"5"])");
    // A level's file answers to its full key alone: the name without an author, another version
    // and another author all miss. A picture needs its .jpg ending, and a level that never got one
    // has none to give.
    for (const char* path : {"/lev/CPT", "/lev/CPT=ann=_2", "/lev/CPT=bob=_3", "/lev_im/CPT", "/lev_im/NoText.jpg"}) {
        EXPECT_EQ(ann.get(path).status, 404) << path;
    }
    // Read from the text whichever request brought the level's last part.
    server.stop();
    // The confirmation carries no mode, so the `trick` column can only be filled from the text.
    // Six rows, one for each order, show that this also happens when the text came before the
    // confirmation.
    backend::StorePool pool({.folder = server.data_folder(), .database = server.database()});
    EXPECT_EQ(pool.take()->database.integer("SELECT count(*) FROM levels WHERE trick = 1"), 6);
}

TEST(ServerPublishing, AListedLevelIsNeverOverwritten) {
    TestServer server({.starter_levels = 0});
    TestClient ann = server.player("ann");
    TestClient bob = server.player("bob");
    const std::string other_text = base64_encode(format_level(flat_level(5)));
    // One byte more than the usual picture, so that the last check of the test can tell which of
    // the two is served.
    const std::string other_picture = base64_encode(grey_picture().insert(200, 1, '\0'));

    // What another player has uploaded neither blocks the name nor gets into the level.
    EXPECT_TRUE(bob.post("new_img.php?n=Hills", other_picture).ok());
    EXPECT_TRUE(bob.post("new_lev.php?n=Hills=bob=", other_text).ok());
    // Bob's draft of the same name is already there. The last two checks compare whole bodies, so
    // they would notice if his text or picture had ended up in Ann's level.
    ann.publish("Hills", flat_level(0));

    // A listed name is closed to a second author, and "HILLS" counts as the same name as "Hills".
    // A picture for someone else's level is refused as forbidden (403), while the author's own
    // attempt to replace a part is a conflict (409).
    EXPECT_EQ(bob.post("/scr/new_lev.php?l=Hills&n=bob&v=0&s=0").status, 409);
    EXPECT_EQ(bob.post("new_lev.php?n=HILLS=bob=", other_text).status, 409);
    EXPECT_EQ(bob.post("new_img.php?n=Hills", other_picture).status, 403);
    EXPECT_EQ(ann.post("new_lev.php?n=Hills=ann=", other_text).status, 409);
    EXPECT_EQ(ann.post("new_img.php?n=Hills", other_picture).status, 409);
    EXPECT_EQ(ann.get("/lev/Hills=ann=").body, format_level(flat_level(0)));
    EXPECT_EQ(ann.get("/lev_im/Hills.jpg").body, grey_picture());
}

TEST(ServerPublishing, AnAccountsLevelsAreRefusedPastItsQuotaUntilItRemovesOne) {
    const std::string text = format_level(flat_level());
    const std::int64_t level_bytes = static_cast<std::int64_t>(text.size() + grey_picture().size());
    // Room for two whole levels and one more text, but not for a third picture. Sizes are those of
    // the decoded data, not of the Base64 that carries it.
    TestServer server({.starter_levels = 0, .storage_per_account = 2 * level_bytes + std::ssize(text)});
    TestClient ann = server.player("ann"), bob = server.player("bob");
    ann.publish("Hills1");
    ann.publish("Hills2");
    // Uploads a draft and returns the status of its confirmation. The uploads themselves must
    // succeed even for a level that will be refused, because the quota is applied when the level
    // would be listed.
    const auto send = [&](const std::string& name, bool picture) {
        if (picture) {
            EXPECT_TRUE(ann.post("new_img.php?n=" + name, base64_encode(grey_picture())).ok());
        }
        EXPECT_TRUE(ann.post("new_lev.php?n=" + LevelKey{name, "ann", 0}.text(), base64_encode(text)).ok());
        return ann.post(fmt::format("/scr/new_lev.php?l={}&n=ann&v=0&s=0", name)).status;
    };
    // A third level with its picture exceeds the quota by that picture. The refusal leaves the
    // name free, and the draft left behind takes no room from Hills4, which then fits exactly.
    EXPECT_EQ(send("Hills3", true), 429);
    EXPECT_EQ(bob.post("scr/find_lev_name.php?t=levels&f=Hills3").body, "false");
    EXPECT_EQ(send("Hills4", false), 200);  // fills it to the byte
    // Hills4 is listed already, so its late picture is measured against the quota at once.
    EXPECT_EQ(ann.post("new_img.php?n=Hills4", base64_encode(grey_picture())).status, 429);
    bob.publish("Hills5");

    // Removing Hills1 gives back a whole level. Hills2 and Hills4 with its picture then use two
    // levels' worth, which leaves room for a text but not for Hills6 with a picture.
    EXPECT_TRUE(ann.post("/scr/del_lev_name.php?t=levels&f=Hills1").ok());
    EXPECT_EQ(ann.post("new_img.php?n=Hills4", base64_encode(grey_picture())).status, 200);
    EXPECT_EQ(send("Hills6", true), 429);
}

TEST(ServerPublishing, NewLevelsOfAnAccountAndOfAnAddressAreLimitedForADayRemovedOnesToo) {
    TestServer server({.starter_levels = 0, .levels_per_day = 2, .levels_per_address_per_day = 3});
    TestClient ann = server.player("ann"), bob = server.player("bob");
    const auto send = [&](TestClient& author, const std::string& nick, const std::string& name) {
        EXPECT_TRUE(
            author.post("new_lev.php?n=" + LevelKey{name, nick, 0}.text(), base64_encode(format_level(flat_level())))
                .ok());
        return author.post(fmt::format("/scr/new_lev.php?l={}&n={}&v=0&s=0", name, nick)).status;
    };
    // Hills1 still counts after its removal, so Hills2 is Ann's second level of the day and Hills3
    // one too many. The refused Hills3 does not count for the address: Lake1 is accepted as its
    // third, after Hills1 and Hills2.
    ann.publish("Hills1");
    EXPECT_TRUE(ann.post("/scr/del_lev_name.php?t=levels&f=Hills1").ok());
    EXPECT_EQ(send(ann, "ann", "Hills2"), 200);
    EXPECT_EQ(send(ann, "ann", "Hills3"), 429);
    EXPECT_EQ(ann.post("scr/find_lev_name.php?t=levels&f=Hills3").body, "false");
    EXPECT_EQ(send(bob, "bob", "Lake1"), 200);
    EXPECT_EQ(send(bob, "bob", "Lake2"), 429);  // the address's third of the day

    server.set_time(kNow + kDay);
    EXPECT_EQ(send(ann, "ann", "Hills3"), 200);  // the confirmation of the day before was undone with its refusal
}

/// New accounts of one address, each with its few drafts, would otherwise hold as much as that address sends.
TEST(ServerPublishing, WhatAnAddressSendsIsLimitedForAsLongAsADraftIsKept) {
    const std::string text = format_level(flat_level());
    // The bound is two texts and one picture in decoded bytes, shared by both players because they
    // send from the same address.
    TestServer server({.starter_levels = 0, .upload_per_address = std::ssize(text) * 2 + std::ssize(grey_picture())});
    TestClient ann = server.player("ann"), bob = server.player("bob");
    const auto send_text = [&](TestClient& author, const std::string& nick, const std::string& name) {
        return author.post("new_lev.php?n=" + LevelKey{name, nick, 0}.text(), base64_encode(text)).status;
    };
    const auto send_picture = [&](TestClient& author, const std::string& name) {
        return author.post("new_img.php?n=" + name, base64_encode(grey_picture())).status;
    };
    EXPECT_EQ(send_text(ann, "ann", "Hills"), 200);
    EXPECT_EQ(send_picture(bob, "Lake"), 200);
    EXPECT_EQ(send_text(bob, "bob", "Lake"), 200);  // fills it to the byte
    EXPECT_EQ(send_picture(ann, "Hills"), 429);
    // Sending a text again for the same draft counts as well, although it would only replace what
    // is there.
    EXPECT_EQ(send_text(ann, "ann", "Hills"), 429);

    // Ten minutes later the earlier uploads no longer weigh on the address.
    server.set_time(kNow + 10 * 60);
    EXPECT_EQ(send_picture(ann, "Hills"), 200);
}

TEST(ServerRemoval, EachRequestRemovesEverythingAndItsTwinIsHarmless) {
    TestServer server({.starter_levels = 1});
    TestClient ann = server.player("ann");
    const std::string pass = "&pass=" + load_settings(TempFolders()).removal_password;
    // The four ways to ask for a removal. The first two carry the removal password from the
    // settings, the last two do not.
    const std::string removals[] = {"pl.php?n=Hills&u=ann&a=Hills=ann=_1" + pass,
                                    "gts/name.php?f=Hills&t=levels" + pass, "/scr/del_lev_name.php?f=Hills&t=levels",
                                    "/del_lev.php?n=Hills&u=ann&a=Hills=ann=_1"};
    for (const std::string& removal : removals) {
        SCOPED_TRACE(removal);
        // Each round publishes the same name again, which also shows that the removal before it
        // freed the name. The like puts Hills ahead of Start01, and the time gives it a
        // leaderboard that has to vanish too.
        ann.publish("Hills");
        ann.post("scr/add_likes.php?n=Hills");
        ann.post("/scr/add_time.php?l=Hills&n=ann&t=5&b=game_rec_online");
        EXPECT_EQ(list(ann, "_anytime", kMostLiked), "2: Hills Start01");

        EXPECT_TRUE(ann.post(removal).ok());
        // The same request is sent twice on purpose: removing a level that is gone must succeed
        // and must leave Start01 alone.
        EXPECT_TRUE(ann.post(removal).ok());
        EXPECT_EQ(list(ann, "_anytime", kMostLiked), "1: Start01");
        EXPECT_EQ(ann.get("/lev/Hills=ann=_1").status, 404);
        EXPECT_EQ(ann.get("/lev_im/Hills.jpg").status, 404);
        EXPECT_EQ(ann.post("/scr/get_highscores.php?l=Hills&b=game_rec_online&s=ASC").body, "[]");
    }
    // The likes of the removed levels went with them.
    server.stop();
    backend::StorePool pool({.folder = server.data_folder(), .database = server.database()});
    EXPECT_EQ(pool.take()->database.integer("SELECT count(*) FROM likes"), 0);
}

TEST(ServerRemoval, ALikeRacingTheRemovalFindsTheLevelOrNothing) {
    TestServer server({.starter_levels = 0});
    TestClient ann = server.player("ann");
    constexpr int kLikers = 8, kRounds = 20;
    std::vector<TestClient> likers;
    for (int i = 0; i < kLikers; ++i) likers.push_back(server.player(fmt::format("liker{}", i)));
    std::map<int, int> statuses;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = fmt::format("Hills{}", round);
        ann.publish(name);
        // Declared outside the inner block because the threads write into it. Each writes its own
        // element, and the `jthread`s join at the end of the block, before the answers are
        // counted.
        std::vector<int> answers(kLikers);
        {
            std::vector<std::jthread> liking;
            for (int i = 0; i < kLikers; ++i) {
                // `i` is captured by value, since the loop changes it while the threads run.
                liking.emplace_back([&, i] { answers[i] = likers[i].post("scr/add_likes.php?n=" + name).status; });
            }
            EXPECT_TRUE(ann.post("/scr/del_lev_name.php?t=levels&f=" + name).ok());
        }
        for (const int status : answers) ++statuses[status];
    }
    // Which likes win the race varies from run to run, so either answer is accepted. A server
    // error or any other status would mean that a like met a half-removed level.
    for (const auto& [status, count] : statuses) EXPECT_TRUE(status == 200 || status == 404) << status << ": " << count;
}

TEST(ServerLists, FilterSortAndPage) {
    TestServer server({.starter_levels = 2, .sign_ups_per_hour = 100});
    server.set_time(kNow + 100 * kDay);
    TestClient ann = server.player("ann");
    TestClient bob = server.player("bob");
    // Sets the clock to the day of publication. The last call uses 0 days, which brings the clock
    // back to day 100, the day on which the lists are read; the starter levels are then too old
    // for the month's list.
    const auto publish = [&](TestClient& author, const std::string& name, int days_ago) {
        server.set_time(kNow + (100 - days_ago) * kDay);
        author.publish(name);
    };
    publish(ann, "Gone", 21);
    publish(ann, "Big_Hill", 20);
    publish(bob, "Lake", 3);
    publish(ann, "BigxHILL10", 0);
    // Ten likes bring Big_Hill into the featured list, while Lake with its single like stays out.
    // The starter levels are featured without likes.
    for (int i = 0; i < 10; ++i) server.player(fmt::format("fan{}", i)).post("scr/add_likes.php?n=Big_Hill");
    ann.post("scr/add_likes.php?n=Lake");
    ann.post("/scr/del_lev_name.php?f=Gone&t=levels");
    // A hundred authors before "bob", who is then left out of the list.
    std::string crowd = "'Brenvik'";
    for (int i = 1; i < 100; ++i) crowd += fmt::format(",'nobody{}'", i);

    // Each case is a script suffix, a query and the expected summary. Equal likes are ordered
    // newest first, a start past the end keeps the total but gives no rows, and a repeated author
    // does not repeat levels. "g_h" finds Big_Hill but not BigxHILL10, so the underscore is
    // matched literally and not as SQL's wildcard.
    const std::array<std::string, 3> cases[] = {
        {"", kNewest, "5: BigxHILL10 Lake Big_Hill Start01 Start02"},
        {"", "c=date&n=DESC&s=1&l=2", "5: Lake Big_Hill"},
        {"", "c=date&n=ASC&s=0&l=1", "5: Start02"},
        {"", "c=date&n=DESC&s=30&l=30", "5:"},
        {"_featured", kNewest, "3: Big_Hill Start01 Start02"},
        {"_today", kMostLiked, "1: BigxHILL10"},
        {"_week", kMostLiked, "2: Lake BigxHILL10"},
        {"_month", kMostLiked, "3: Big_Hill Lake BigxHILL10"},
        {"_anytime", "c=likes&n=DESC&s=1&l=30", "5: Lake BigxHILL10 Start01 Start02"},
        {"_find_user", "f=ann&" + kNewest, "2: BigxHILL10 Big_Hill"},
        {"_find_user", "f=ann&" + kMostLiked, "2: Big_Hill BigxHILL10"},
        {"_find_user", "f=empty&" + kNewest, "0:"},
        {"_find", "f=hiLL&" + kNewest, "2: BigxHILL10 Big_Hill"},
        {"_find", "f=bigx&" + kNewest, "1: BigxHILL10"},
        {"_find", "f=g_h&" + kNewest, "1: Big_Hill"},
        {"_find", "f=aLake&" + kNewest, "0:"},
        {"_find", "f=gon&" + kNewest, "0:"},
        {"_find_follower", "f='bob','nobody','Brenvik'&" + kNewest, "3: Lake Start01 Start02"},
        {"_find_follower", "f='bob','Brenvik','bob','Brenvik'&" + kNewest, "3: Lake Start01 Start02"},
        {"_find_follower", "f=" + crowd + ",'bob'&" + kNewest, "2: Start01 Start02"},
        {"_find_follower", "f='ann','bob'&c=likes&n=DESC&s=1000000000&l=30", "3:"},
    };
    // The first pass reads lists kept up to date request by request, the second those the server
    // builds from its store after the restart. Both must give the same answers.
    for (const char* when : {"as built up", "as loaded"}) {
        for (const auto& [script, query, expected] : cases) {
            EXPECT_EQ(list(ann, script, query), expected) << script << ' ' << query << ' ' << when;
        }
        server.restart();
    }
}

TEST(ServerLists, TheRecentListsLetLevelsGoAsTheyAge) {
    TestServer server({.starter_levels = 0, .sign_ups_per_hour = 100});
    TestClient ann = server.player("ann");
    // Runs on across calls, so that each like comes from a new account.
    int fans = 0;
    const auto like = [&](const std::string& name, int times) {
        for (int i = 0; i < times; ++i) server.player(fmt::format("fan{}", ++fans)).post("scr/add_likes.php?n=" + name);
    };
    ann.publish("Older");
    server.set_time(kNow + 5 * kDay);
    ann.publish("Newer");
    like("Older", 2);
    like("Newer", 1);
    EXPECT_EQ(list(ann, "_week", kMostLiked), "2: Older Newer");

    // Older is now 8 days old and Newer 3. The later likes bring Newer to 6 and Older to 5, which
    // reverses their order in the month but must not bring Older back into the week.
    server.set_time(kNow + 8 * kDay);
    EXPECT_EQ(list(ann, "_week", kMostLiked), "1: Newer");
    like("Older", 3);  // liked after it has left the week
    like("Newer", 5);
    EXPECT_EQ(list(ann, "_week", kMostLiked), "1: Newer");
    EXPECT_EQ(list(ann, "_week", kNewest), "1: Newer");
    EXPECT_EQ(list(ann, "_month", kMostLiked), "2: Newer Older");
    ann.post("/scr/del_lev_name.php?f=Newer&t=levels");
    EXPECT_EQ(list(ann, "_week", kMostLiked), "0:");
    EXPECT_EQ(list(ann, "_month", kMostLiked), "1: Older");
    EXPECT_EQ(list(ann, "_anytime", kMostLiked), "1: Older");
}

TEST(ServerLists, ASearchFindsEveryMatchNewestFirst) {
    TestServer server({.starter_levels = 0, .levels_per_day = 400, .levels_per_address_per_day = 400});
    TestClient ann = server.player("ann");
    // More matches than a search sorted by likes ranks, and "lol" twice in every name.
    for (int i = 0; i < 310; ++i) ann.publish(fmt::format("Lolol{}", i));
    ann.publish("Other");
    ann.post("scr/add_likes.php?n=Lolol0");
    ann.post("scr/add_likes.php?n=Lolol300");
    ann.post("/scr/del_lev_name.php?f=Lolol309&t=levels");

    // Of 310 names one is removed, which leaves 309 matches. "ol30" finds Lolol30 and Lolol300 to
    // Lolol308, ten in all. The 300 newest matches reach back to Lolol9, so the liked Lolol0 is
    // missing when sorting by likes.
    const std::array<std::string, 2> cases[] = {
        {"f=LOL&c=date&n=DESC&s=0&l=3", "309: Lolol308 Lolol307 Lolol306"},
        {"f=olo&c=date&n=DESC&s=306&l=30", "309: Lolol2 Lolol1 Lolol0"},
        {"f=lol&c=date&n=ASC&s=1&l=2", "309: Lolol1 Lolol2"},
        {"f=ol30&c=date&n=DESC&s=0&l=2", "10: Lolol308 Lolol307"},
        {"f=Lolol309&c=date&n=DESC&s=0&l=30", "0:"},
        // Among the 300 newest matches only: the oldest, though liked, is not among them.
        {"f=lol&c=likes&n=DESC&s=0&l=2", "300: Lolol300 Lolol308"},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(list(ann, "_find", query), expected) << query;
}

TEST(ServerLists, TheOlderListsGetAnAuthorsLevelsAndALevelsLikes) {
    TestServer server;
    TestClient ann = server.player("ann"), bob = server.player("bob");
    const LevelKey hills = ann.publish("Hills"), lake = ann.publish("Lake");
    bob.publish("Other");
    bob.post("scr/add_likes.php?n=Hills");
    server.player("cat").post("scr/add_likes.php?n=Hills");

    // The answer is the number of levels, then a line for each with a slash and its key. The keys
    // are looked for one by one, so their order is left open.
    const std::string own = ann.post("g_my.php?n=ann").body;
    EXPECT_THAT(own, testing::StartsWith("2\n"));
    EXPECT_THAT(own, testing::HasSubstr("\n/" + hills.text()));
    EXPECT_THAT(own, testing::HasSubstr("\n/" + lake.text()));
    EXPECT_EQ(ann.post("g_my.php?n=nobody").body, "0");

    EXPECT_EQ(ann.get("rate/" + hills.text()).body, "2");
    EXPECT_EQ(ann.get("rate/" + lake.text()).body, "0");
    // Another author, a bare name, an escape that decodes to invalid UTF-8 and another version:
    // none may be answered with the likes of Hills.
    for (const char* unknown : {"Hills=bob=", "Hills", "%80", "Hills=ann=_7"}) {
        EXPECT_EQ(ann.get(std::string("rate/") + unknown).status, 404) << unknown;
    }
}

TEST(ServerChallenge, DrawsFifteenDifferentProvenLevels) {
    TestServer server({.starter_levels = 17});
    TestClient ann = server.player("ann");
    ann.publish("Unproven");
    // The draw is random, so ten challenges give a repeated or an unproven level more chances to
    // show up.
    for (int challenge = 0; challenge < 10; ++challenge) {
        std::set<std::string> drawn;
        for (int step = 1; step <= 15; ++step) {
            // n runs from 149 at the first step down to 9 at the fifteenth. Each answer holds a
            // single row, so 15 different bodies in the set mean 15 different levels.
            const std::string query = fmt::format("t=levels&c=date&n=DESC&n={}", 159 - 10 * step);
            drawn.insert(ann.post("scr/get_lev_data_random.php?" + query).body);
        }
        EXPECT_EQ(drawn.size(), 15);
        // The pattern admits starter levels alone; Ann's new level would fail it by its name and
        // its author.
        EXPECT_THAT(drawn, testing::Each(testing::MatchesRegex(R"(\[\["Start..","Brenvik",.,0\]\])")));
    }
}

}  // namespace
}  // namespace kestrane::test
