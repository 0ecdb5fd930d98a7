/*
 * Drives a level's upload through the editor screen and checks which requests go out, which toast
 * appears and whether the fee is taken. The fixture signs an account in, gives it 120 coins, opens
 * a level and puts a stub into the network, so that each test changes just the reply or the
 * account value it is about. One test uses a real local server instead, with the coins loaded from
 * a file, to show that the saved amount survives a failed upload too.
 */
#include <gmock/gmock.h>

#include "shell/store/counter_files.h"
#include "tests/editor/screen/author.h"
#include "tests/support/hostile_server.h"
#include "tests/support/http_stub.h"

namespace kestrane::test {
namespace {

class Publishing : public testing::Test {
protected:
    Publishing() {
        author.start();
        stub = &HttpStub::install(author->platform().network);
        answer_well();
        author->gWS().login = true;
        author->gWS().nick = "ann";
        author->gWS().money = 120;
        author.open_level("hill");
    }

    // Sets the replies of a successful upload: "false" says that the name is not taken, "ok"
    // accepts each request whose path holds "/new_".
    void answer_well() {
        stub->answer("find_lev_name", "false");
        stub->answer("/new_", "ok");
    }

    void publish() {
        author.press("upload.png");
        author.answer("upload level_b2");
    }

    Author author;
    HttpStub* stub;
};

TEST_F(Publishing, SendsItsRequestsInOrderAndChargesOnceEvenAfterLeaving) {
    publish();
    author.press("upload.png");
    // The upload is still under way here, so the second press must not bring its question up
    // again.
    author->wait(100);
    EXPECT_FALSE(author.sees(author.text_of("upload level")));
    author->scene("selectobjectEdit");
    author->wait(2000);
    // The list covers the requests sent after the screen was left as well, so leaving neither
    // stops the upload nor repeats a step.
    EXPECT_THAT(stub->paths(), testing::ElementsAre("scr/find_lev_name.php?t=levels&f=hill", "new_img.php?n=hill",
                                                    "new_lev.php?n=hill=ann=_1", "/lev/hill",
                                                    "/scr/new_lev.php?l=hill&n=ann&v=1&s=0"));
    // The fee is 50: 120 - 50 = 70, where a second charge would leave 20.
    EXPECT_EQ(author->gWS().money, 70);
}

TEST_F(Publishing, AFailureAtAnyStepIsSaidAndCostsNothingAndTheLevelCanBePublishedAgain) {
    constexpr char kPortal[] = "<html><form action=/portal>Sign in to the Wi-Fi</form></html>";
    // The cases follow the order of the requests. Two of these share the name new_lev, so their
    // fragments include the folder to tell them apart.
    const struct {
        const char* request;
        HttpReply reply;
        const char* toast;
    } cases[] = {
        {"find_lev_name", {200, "true"}, "different_name"},
        {"find_lev_name", {}, "error_network"},
        {"find_lev_name", {200, kPortal}, "error_network"},
        {"find_lev_name", {500, "false"}, "error_network"},
        {"new_img", {500}, "error_network"},
        {"new_img", {200, kPortal}, "error_network"},
        {"game/new_lev", {}, "error_network"},
        {"game/new_lev", {200, ""}, "error_network"},
        {"game/new_lev", {201, "ok, or so"}, "error_network"},
        {"scr/new_lev", {403}, "error_network"},
        {"scr/new_lev", {200, kPortal}, "error_network"},
        {"scr/new_lev", {200, "false"}, "error_network"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(testing::Message() << failure.request << " " << failure.reply.status << " " << failure.reply.body);
        // Restores the good replies first, so that the request named by the case is the one that
        // fails.
        answer_well();
        stub->answer_in_turn(failure.request, {failure.reply});
        publish();
        author->wait(1200);
        EXPECT_TRUE(author.sees("upload was not successful!"));
        EXPECT_TRUE(author.sees(author.text_of(failure.toast)));
        EXPECT_EQ(author->gWS().money, 120);
    }

    answer_well();
    author->wait(2000);
    publish();
    author->wait(1200);
    EXPECT_TRUE(author.sees("upload successful!"));
    EXPECT_EQ(author->gWS().money, 70);
}

TEST(PublishingThroughAPortal, KeepsTheCoinsAndTheLevelUnpublished) {
    using Reply = HostileServer::Reply;
    for (const char* page :
         {"<html><form action=/portal>Sign in to the Wi-Fi</form></html>", "", "\x01\xfe?", "false"}) {
        SCOPED_TRACE(page);
        // The name check gets a good reply, so the bad page first meets the upload at new_img; the
        // "new_" fragment would match the later new_lev requests too.
        const HostileServer server({{.fragment = "get_ver", .reply = Reply::page, .body = "[1800000000, 1]"},
                                    {.fragment = "find_lev_name", .reply = Reply::page, .body = "false"},
                                    {.fragment = "new_", .reply = Reply::page, .body = page}});
        Author author({.server = server.address()});
        // Saved before the start, because the start reads the coins from this file.
        ASSERT_TRUE((DiedFile{0, 200}.save(author.folders())));
        author.start();
        ASSERT_EQ(author->gWS().money, 200);
        author->gWS().login = true;
        author->gWS().nick = "ann";
        author.open_level("hill");
        author.press("upload.png");
        author.answer("upload level_b2");
        author->wait(1500);
        EXPECT_TRUE(author.sees("upload was not successful!"));
        EXPECT_EQ(author->gWS().money, 200);
        EXPECT_EQ(DiedFile::load(author.folders()).money, 200);
        // A bad page ends the upload at once: the picture is sent one time and not again.
        EXPECT_EQ(server.paths("new_img").size(), 1U);
    }
}

TEST_F(Publishing, NeedsAnAccountAndTheFee) {
    // One coin short of the fee of 50.
    author->gWS().money = 49;
    publish();
    author->wait(500);
    EXPECT_TRUE(author.sees(author.text_of("not_enough_money")));
    // The coins are still at 49, so the missing account is reported even when the fee is missing
    // too, and the press alone is enough to get the message.
    author->gWS().login = false;
    author.press("upload.png");
    author->wait(500);
    EXPECT_TRUE(author.sees(author.text_of("no_sign")));
    EXPECT_TRUE(stub->requests().empty());
}

}  // namespace
}  // namespace kestrane::test
