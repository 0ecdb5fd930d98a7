/*
 * Drives Network against an HTTP stub. Answers are set on the stub beforehand, send() and
 * download() queue requests, and handlers run from poll(), so a test sends, polls and then checks
 * the statuses heard, the requests the stub counted or the file written.
 */
#include "platform/net/network.h"

#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "tests/support/http_stub.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

class NetworkTest : public testing::Test {
protected:
    ReplyHandler note() {
        return [this](const HttpReply& reply) { heard.push_back(reply.status); };
    }

    // Declared first because the stub is installed on it. Destruction runs in reverse, so the
    // network outlives the owner.
    Network network{Settings()};
    test::HttpStub& stub = test::HttpStub::install(network);
    LifetimeOwner owner;
    std::vector<int> heard;
};

TEST_F(NetworkTest, RepliesComeInALaterPollAndOnlyToTheLiving) {
    stub.answer("a", "", 201);
    LifetimeOwner leaver;
    RequestHandle doomed;
    // Captures doomed before it is assigned, which works because no handler runs inside send().
    network.send(owner, {.url = "a"}, [&](const HttpReply& reply) {
        heard.push_back(reply.status);
        doomed.cancel();
        leaver.end();
        network.send(owner, {.url = "b"}, note());
    });
    doomed = network.send(owner, {.url = "a"}, note());
    network.send(leaver, {.url = "a"}, note());
    EXPECT_THAT(heard, testing::IsEmpty());

    network.poll();
    // The first handler cancelled the second request and ended the third one's owner. Its own
    // request for b waits for the next poll and gets 404, having no answer set.
    EXPECT_THAT(heard, testing::ElementsAre(201));
    network.poll();
    EXPECT_THAT(heard, testing::ElementsAre(201, 404));
}

TEST_F(NetworkTest, ALargeReplyReadAsideIsHeardOfOnlyUntilItIsCancelled) {
    stub.answer("big", std::string(1 << 20, 'x'));
    const auto reading = [this] { return ReplyReading{[](const HttpReply&) {}, [this] { heard.push_back(1); }}; };
    network.send(owner, {.url = "big"}, reading());
    const RequestHandle cancelled = network.send(owner, {.url = "big"}, reading());
    network.poll();
    EXPECT_TRUE(cancelled.pending());
    cancelled.cancel();
    network.wait_until_idle();
    network.poll();
    EXPECT_THAT(heard, testing::ElementsAre(1));
    EXPECT_FALSE(cancelled.pending());
}

TEST_F(NetworkTest, ResendsAreBounded) {
    stub.fail("a");
    stub.answer_in_turn("b", {{}, {.status = 500}});
    network.send(owner, {.url = "a", .resends = 2}, note());
    network.send(owner, {.url = "b", .resends = 2}, note());
    for (int frame = 0; frame < 10; ++frame) network.poll();

    // Two resends make three requests for a, which then reports 0. For b the empty first reply is
    // resent but the 500 is final, so b is heard first.
    EXPECT_THAT(heard, testing::ElementsAre(500, 0));
    EXPECT_EQ(stub.requests("a").size(), 3u);
    EXPECT_EQ(stub.requests("b").size(), 2u);
}

TEST_F(NetworkTest, OnlyAGoodDownloadReplacesTheFile) {
    const test::TempFolders folders;
    const Path file = folders.documents / "level";
    write_file(file, "old");
    stub.answer_in_turn("a", {{}, {500, "error page"}, {200, ""}, {200, "new"}});
    for (const char* expected : {"old", "old", "old", "new"}) {
        // The empty 200 passes this check, yet the old file must stay.
        network.download({}, {.url = "a"}, file, [](std::string_view bytes) { return bytes != "error page"; });
        network.poll();
        EXPECT_EQ(read_file(file), expected);
    }
}

TEST_F(NetworkTest, APasswordGoesOnlyOverHttpsOrToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/", true},
        {"http://127.0.0.1:81/", true},
        {"http://localhost/", true},
        {"http://[::1]/", true},
        {"http://example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
    };
    // 404 means the request reached the stub, 0 that it was held back. The last two addresses only
    // begin like this machine's: their host is example.org.
    for (const auto& [url, is_sent] : cases) {
        network.send(owner, {.url = url, .confidential = true}, note());
        network.poll();
        EXPECT_EQ(heard.back(), is_sent ? 404 : 0) << url;
    }
    EXPECT_EQ(stub.requests().size(), 4u);
}

}  // namespace
}  // namespace kestrane
