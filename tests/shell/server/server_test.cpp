/*
 * Drives the server client without a network and checks what it asks for, what it accepts and when
 * its callbacks run. Requests go through a Network whose answers come from an HttpStub, and poll
 * delivers them on the test's own thread. The Request tests look at the built address alone, and
 * the Replies tests call the decoders directly on reply texts. Between them they fix the rule that
 * a reply is used only when its status, form and ranges all fit.
 */
#include "shell/server/server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "level_file/level_file.h"
#include "platform/display/bitmap.h"

#include <map>
#include <mutex>
#include <thread>

#include "platform/files/files.h"
#include "platform/files/json.h"
#include "platform/files/settings.h"
#include "platform/files/system.h"
#include "tests/support/http_stub.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

using testing::FieldsAre;

// A request that refuses to be built gives "spoilt", so a test can tell a refusal from any
// address.
std::string address_of(const Request& request) {
    return request.build("/game/", {}).value_or(HttpRequest{.url = "spoilt"}).url;
}

// Quotes, commas, equals signs, slashes and question marks stay as they are in a parameter, while
// characters that would end or alter it are escaped: & becomes %26 and the two bytes of я become
// %D1%8F. In a path segment the slash and the question mark are escaped too, and a segment of ".."
// alone fails the build, since escaping would leave its dots unchanged.
TEST(Request, NoValueCanChangeTheAddress) {
    EXPECT_EQ(address_of(Request::post("/scr/a.php?").param("f", "'ann','b=c'/?").param("s", 30).final_ampersand()),
              "/game//scr/a.php?f='ann','b=c'/?&s=30&");
    EXPECT_EQ(address_of(Request::post("a.php?").param("n", "a&b#%+ \nя")), "/game/a.php?n=a%26b%23%25%2B%20%0A%D1%8F");
    EXPECT_EQ(address_of(Request::get("/lev/").segment("../a\\?=").param("f", 1766000000)),
              "/game//lev/..%2Fa%5C%3F=?f=1766000000");
    EXPECT_EQ(address_of(Request::get("/lev/").segment("..")), "spoilt");
}

// The order of the members matters, as each is built from those above it: settings from folders,
// network from settings, server from both. They are destroyed in reverse, so the owner goes before
// the server and the network. The fixed clock of 77 shows up in addresses that carry the time.
class ServerTest : public testing::Test {
protected:
    test::TempFolders folders;
    Settings settings = load_settings(folders);
    System system{.unix_time = [] { return 77; }};
    Network network{settings};
    test::HttpStub& stub = test::HttpStub::install(network);
    Server server{network, settings, system, settings.server};
    LifetimeOwner owner;
};

// The 404 and the 500 carry a body that is a valid number, so only the status can make them fail.
TEST_F(ServerTest, TellsTheKindsOfFailureApart) {
    const std::pair<HttpReply, ServerError> cases[] = {
        {{}, ServerError::transport},    {{404, "12"}, ServerError::not_found},  {{500, "12"}, ServerError::refused},
        {{200, ""}, ServerError::empty}, {{200, "<p>"}, ServerError::malformed}, {{200, "-1"}, ServerError::malformed},
    };
    for (const auto& [reply, expected] : cases) {
        stub.answer_in_turn("", {reply});
        // Only an error is noted, so a reply wrongly taken as a success leaves this empty and
        // fails the comparison.
        std::optional<ServerError> heard;
        server.experience_total(owner, "ann", Headers::shared, [&](Answer<double> total) {
            if (!total) heard = total.error();
        });
        network.poll();
        EXPECT_EQ(heard, expected) << reply.status << reply.body;
    }
}

/// The thread that decoded each length.
std::mutex decoded_mutex;
// Keyed by the length of the reply, so the two replies of the test must differ in length. The
// decoder may run on another thread than the test, hence the mutex.
std::map<std::size_t, std::thread::id> decoded_on;

std::optional<std::size_t> decode_length(const std::string& reply) {
    const std::lock_guard lock(decoded_mutex);
    decoded_on[reply.size()] = std::this_thread::get_id();
    return reply.size();
}

// A length that was never decoded gives the default thread id, which stands for no thread. The
// test rules that value out separately, as it too differs from the test's own thread.
std::thread::id decoder_of(std::size_t length) {
    const std::lock_guard lock(decoded_mutex);
    return decoded_on[length];
}

// The small reply is decoded and heard of within the first poll. The large one is decoded on
// another thread, and its callback waits for a later poll, so callbacks stay on the thread that
// polls.
TEST_F(ServerTest, ALargeReplyIsDecodedBesideTheFramesAndHeardOfAtALaterOne) {
    const std::string small(1000, '1'), large(3'800'000, '1');
    stub.answer("small", small);
    stub.answer("large", large);
    std::vector<std::size_t> heard;
    const auto note = [&](const Answer<std::size_t>& length) { heard.push_back(length.value_or(0)); };
    server.ask<std::size_t>(owner, Request::get("large"), decode_length, note);
    server.ask<std::size_t>(owner, Request::get("small"), decode_length, note);
    network.poll();
    EXPECT_EQ(decoder_of(small.size()), std::this_thread::get_id());
    EXPECT_THAT(heard, testing::ElementsAre(small.size())) << "The large one is still being read.";

    // Waiting ends the decoding but calls nobody back; the poll further down does that.
    network.wait_until_idle();
    EXPECT_NE(decoder_of(large.size()), std::this_thread::get_id());
    EXPECT_NE(decoder_of(large.size()), std::thread::id());
    network.poll();
    EXPECT_THAT(heard, testing::ElementsAre(small.size(), large.size()));

    // Nor is a large reply heard of once its owner has gone.
    LifetimeOwner gone;
    server.ask<std::size_t>(gone, Request::get("large"), decode_length, note);
    network.poll();
    // The owner ends after the request was taken up and before its callback could run, the moment
    // at which a late callback would reach something already gone.
    gone.end();
    network.wait_until_idle();
    network.poll();
    EXPECT_EQ(heard.size(), 2U);
}

// Freshness::fresh adds the clock's 77 to the address, and Freshness::any adds nothing. The key
// ".." fails without a request, so the stub sees two paths for three calls, yet its caller still
// hears of the failure.
TEST_F(ServerTest, FetchesLevelsByKeyAndPicturesByName) {
    // A picture of 2 by 2 pixels at four bytes each needs the 16 bytes given here.
    const std::string level(kNewLevelTemplate), picture_bytes = encode_png({2, 2, std::vector<std::uint8_t>(16)});
    stub.answer("/lev/", level);
    stub.answer("/lev_im/", picture_bytes);
    const Path picture = folders.temporary / "picture";
    std::vector<std::string> heard;
    const auto note = [&](const Answer<std::string>& text) { heard.push_back(text.value_or("failed")); };
    server.level_text(owner, "Hill=ann=_2", Freshness::fresh, note);
    server.level_text(owner, "..", Freshness::any, note);
    server.download_level_picture(owner, "Hill", Freshness::any, picture);
    network.poll();

    EXPECT_THAT(stub.paths(), testing::ElementsAre("/lev/Hill=ann=_2?f=77", "/lev_im/Hill.jpg"));
    EXPECT_THAT(stub.requests().front().headers, testing::IsEmpty());
    EXPECT_THAT(heard, testing::ElementsAre(level, "failed"));
    EXPECT_EQ(read_file(picture), picture_bytes);
}

// Each reply is tried both as a download to a file and as a text handed to the caller, and both
// must agree. A status of 200 is not enough: a sign-in page, a picture sent as a level and a
// picture cut to 20 bytes are all malformed.
TEST_F(ServerTest, AFileFromTheServerIsStoredOrGivenOnlyWhenItIsWhatItMustBe) {
    const std::string portal = "<html><body>Sign in to the hotel's network</body></html>";
    const std::string level(kNewLevelTemplate), picture = encode_png({2, 2, std::vector<std::uint8_t>(16)});
    // Wider than the game decodes, and a few bytes all the same.
    const std::string too_large = encode_png({4097, 1, std::vector<std::uint8_t>(4097 * 4)});
    const struct {
        std::string_view path;
        HttpReply reply;
        std::optional<ServerError> error;
    } cases[] = {
        {"/lev/", {200, level}, std::nullopt},
        {"/lev_im/", {200, picture}, std::nullopt},
        {"/lev/", {200, portal}, ServerError::malformed},
        {"/lev/", {200, picture}, ServerError::malformed},
        {"/lev/", {200, "0\n0\n"}, ServerError::malformed},
        {"/lev_im/", {200, portal}, ServerError::malformed},
        {"/lev_im/", {200, level}, ServerError::malformed},
        {"/lev_im/", {200, picture.substr(0, 20)}, ServerError::malformed},
        {"/lev_im/", {200, too_large}, ServerError::malformed},
        {"/lev_im/", {200, ""}, ServerError::empty},
        {"/lev_im/", {500, picture}, ServerError::refused},
        {"/lev_im/", {}, ServerError::transport},
    };
    const Path file = folders.documents / "stored";
    for (const auto& [path, reply, error] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", path, reply.status, reply.body.substr(0, 12)));
        // Written anew for each case, so that a refused download can be seen to leave the earlier
        // file as it was.
        ASSERT_TRUE(write_file(file, "stored before"));
        // The reply is queued twice because the case makes two requests to the same path.
        stub.answer_in_turn(std::string(path), {reply, reply});
        std::optional<Answer<Path>> downloaded;
        std::optional<Answer<std::string>> given;
        if (path == "/lev/") {
            server.download_level(owner, "Hill=ann=_2", Freshness::any, file, [&](Answer<Path> a) { downloaded = a; });
            server.level_text(owner, "Hill=ann=_2", Freshness::any, [&](Answer<std::string> a) { given = a; });
        } else {
            server.download_level_picture(owner, "Hill", Freshness::any, file, [&](Answer<Path> a) { downloaded = a; });
            server.level_picture(owner, "Hill", Freshness::any, [&](Answer<std::string> a) { given = a; });
        }
        network.poll();
        // The outer optional tells whether the callback ran at all, and the Answer inside it
        // whether it succeeded.
        ASSERT_TRUE(downloaded && given);
        // A success becomes an empty optional, which lets one comparison cover both the accepted
        // and the refused cases.
        EXPECT_EQ(*downloaded ? std::nullopt : std::optional(downloaded->error()), error);
        EXPECT_EQ(*given ? std::nullopt : std::optional(given->error()), error);
        EXPECT_EQ(read_file(file), error ? "stored before" : reply.body);
        if (!error) {
            EXPECT_EQ(**given, reply.body);
        }
    }
}

// The key is name=author=_vehicle, so Hill by ann with vehicle 2 gives Hill=ann=_2. A row whose
// parts make no safe key is still read, with its likes; it merely has no key to fetch a level by.
TEST(Replies, ALevelRowHasAKeyOnlyWhenItIsSafe) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"(["Hill", "ann", "2", "7"])", "Hill=ann=_2"}, {R"([123, "a b", 0, 7])", "123=a b="},
        {R"(["Hill", "ann", 12, 7])", "Hill=ann=_12"},   {R"(["../x", "ann", 1, 7])", std::nullopt},
        {R"(["Hill", "", 1, 7])", std::nullopt},         {R"(["Hill", "ann", -1, 7])", std::nullopt},
    };
    for (const auto& [text, key] : cases) {
        const Result<LevelRow, RowFault> row = level_row_from(Json::parse(text));
        ASSERT_TRUE(row) << text;
        EXPECT_EQ(row->key(), key) << text;
        EXPECT_EQ(row->likes, 7);
    }
    EXPECT_EQ(level_row_from(Json("30")).error(), RowFault::not_a_row);
    // A like given on the ride is added to the count.
    for (const char* likes : {"-7", "2147483647", "1e308"}) {
        // The limit leaves room for one more like: 2147483647 is the largest signed 32-bit number,
        // and adding 1 would overflow it.
        const std::string row = fmt::format(R"(["Hill", "ann", 1, {}])", likes);
        EXPECT_EQ(level_row_from(Json::parse(row)).error(), RowFault::out_of_range) << likes;
        EXPECT_FALSE(decode_likes(likes)) << likes;
    }
    EXPECT_EQ(decode_likes("\"1000000000\""), 1'000'000'000);
}

// The limit counts characters and not bytes. The wide name is x and 1000 letters of two bytes,
// 2001 bytes in all, and its cut keeps x and kLongestServerText - 1 whole letters. A cut name no
// longer names its level, so a key made from it would ask for another one.
TEST(Replies, EveryTextIsCutToWhatAPlaceShowsOnACharactersBoundaryAndACutNameHasNoKey) {
    const std::string long_name(4 << 20, 'a');
    // Two bytes each, and one more before them: a cut by bytes would split one.
    const std::string wide_name = "x" + [] {
        std::string text;
        for (int i = 0; i < 1000; ++i) text += "\u00e9";
        return text;
    }();
    const std::string reply = "[\"" + long_name + "\", \"" + wide_name + "\", 1, 7]";
    const LevelRow row = *level_row_from(parse_reply(reply));
    EXPECT_EQ(row.name, std::string(kLongestServerText, 'a'));
    std::string cut_wide = "x";
    // Starts at 1 because the x already counts as the first character.
    for (int i = 1; i < kLongestServerText; ++i) cut_wide += "\u00e9";
    EXPECT_EQ(row.author, cut_wide);
    EXPECT_EQ(row.key(), std::nullopt);

    const auto rows = decode_score_rows("[[\"" + long_name + "\", 1, \"0\"]]");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->front().nick.size(), std::size_t(kLongestServerText));
    EXPECT_EQ(server_text(wide_name), cut_wide);
}

// Nick 7 becomes the text "7" and place "4" the number 4, while the bare 5 among the rows is
// skipped. The text 12.300 keeps its zeros for display, but 2e1 is shown as 20. The last cell
// counts as true as the text "1", not as the number 1. Score rows carry no place, so bob gets 2 of
// 2 from his position.
TEST(Replies, TableCellsMayBeNumbersOrTexts) {
    EXPECT_THAT(
        decode_rank_rows(R"([["ann", "12.300", "4", 90, "1"], 5, [7, 13.5, 2, "3", 1]])").value(),
        testing::ElementsAre(FieldsAre("ann", 12.3, "12.300", 4, 90, true), FieldsAre("7", 13.5, "13.5", 2, 3, false)));
    EXPECT_THAT(decode_score_rows(R"([["ann", 1, "0"], ["bob", "2e1", "1"]])").value().back(),
                FieldsAre("bob", 20, "20", 2, 2, true));
    EXPECT_FALSE(decode_score_rows("false"));
}

// One row out of range fails the whole reply, unlike an entry that is no row at all. A place must
// be whole and lie between 1 and the total: 0 of 3, 4 of 3 and 1.5 of 3 all fail.
TEST(Replies, ANumberOutOfTheRangeOfItsUseFailsTheReply) {
    for (const char* rows : {R"([["a", 1e308, 1, 1, "0"]])", R"([["a", -1, 1, 1, "0"]])",
                             R"([["a", 1e-320, 1, 1, "0"]])", R"([["a", 2, 0, 3, "0"]])", R"([["a", 2, 4, 3, "0"]])",
                             R"([["a", 2, 1.5, 3, "0"]])", R"([["a", 2, 1, 99999999999999999999, "0"]])",
                             R"([["a", 2]])", R"([["a", 2, 1, 100, "0"], ["b", 3, 101, 101, "0"]])"}) {
        EXPECT_FALSE(decode_rank_rows(rows)) << rows;
    }
    EXPECT_FALSE(decode_score_rows(R"([["a", 2, "0"], ["b", "1e308", "0"]])"));
    // A score of 0 is one that a server takes.
    EXPECT_EQ(decode_score_rows(R"([["a", -0]])")->front().value_text, "0");
    EXPECT_EQ(decode_experience_rows(R"([["a", 0]])")->front().value_text, "0");
    EXPECT_FALSE(decode_experience_rows(R"([["a", 0], ["b", -1]])"));

    for (const char* clock : {"[1e308, 0]", "[99999999999999999999, 0]", "[-1, 0]", "[9, 1e20]"}) {
        EXPECT_FALSE(decode_server_clock(clock)) << clock;
    }
    // The fraction is cut off and not rounded: .7 does not reach the next second.
    EXPECT_EQ(decode_server_clock("[1800000000.7, 0]")->time, 1800000000);

    for (const char* count : {"1e308", "-1", "1.5", "99999999999999999999", "\"\"", "<html>"}) {
        EXPECT_FALSE(decode_count(count)) << count;
        EXPECT_FALSE(decode_places(count)) << count;
    }
    for (const char* total : {"1e308", "-1", "99999999999999999999", "<html>"}) EXPECT_FALSE(decode_experience(total));
    EXPECT_EQ(decode_count(R"("12")"), "12");
    EXPECT_EQ(decode_count("-0"), "0");
    // An exponent is written out in plain digits, so the text can be shown as it is.
    EXPECT_EQ(decode_count("1e13"), "10000000000000");
    EXPECT_EQ(decode_experience("170"), 170);
    EXPECT_EQ(decode_places("5"), 5);
}

// The comparison is exact, down to a trailing newline or a capital. A network's sign-in page can
// arrive in place of the reply, and taking it as success would lose the player's write unnoticed.
TEST(Replies, AWriteIsTakenOnlyOnTheServersOwnWord) {
    EXPECT_EQ(decode_write_taken("ok"), true);
    for (const char* reply : {"", "ok\n", "OK", "true", "false", "<html><body>Sign in to the Wi-Fi</body></html>"}) {
        EXPECT_FALSE(decode_write_taken(reply)) << reply;
    }
}

}  // namespace
}  // namespace kestrane
