#include <gmock/gmock.h>

#include "tests/editor/screen/author.h"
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

    void answer_well() {
        stub->answer("find_lev_name", "false");
        stub->answer("/new_", "true");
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
    author->wait(100);
    EXPECT_FALSE(author.sees(author.text_of("upload level")));
    author->scene("selectobjectEdit");
    author->wait(2000);
    EXPECT_THAT(stub->paths(), testing::ElementsAre("scr/find_lev_name.php?t=levels&f=hill", "new_img.php?n=hill",
                                                    "new_lev.php?n=hill=ann=_1", "/lev/hill",
                                                    "/scr/new_lev.php?l=hill&n=ann&v=1&s=0"));
    EXPECT_EQ(author->gWS().money, 70);
}

TEST_F(Publishing, AFailureAtAnyStepIsSaidAndCostsNothing) {
    const struct {
        const char* request;
        HttpReply reply;
        const char* toast;
    } cases[] = {
        {"find_lev_name", {200, "true"}, "different_name"},
        {"find_lev_name", {}, "error_network"},
        {"new_img", {500}, "error_network"},
        {"game/new_lev", {}, "error_network"},
        {"scr/new_lev", {403}, "error_network"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.request);
        answer_well();
        stub->answer_in_turn(failure.request, {failure.reply});
        publish();
        author->wait(1200);
        EXPECT_TRUE(author.sees("upload was not successful!"));
        EXPECT_TRUE(author.sees(author.text_of(failure.toast)));
    }
    EXPECT_EQ(stub->requests("scr/new_lev").size(), 1u);
    EXPECT_EQ(author->gWS().money, 120);
}

TEST_F(Publishing, NeedsAnAccountAndTheFee) {
    author->gWS().money = 49;
    publish();
    author->wait(500);
    EXPECT_TRUE(author.sees(author.text_of("not_enough_money")));
    author->gWS().login = false;
    author.press("upload.png");
    author->wait(500);
    EXPECT_TRUE(author.sees(author.text_of("no_sign")));
    EXPECT_TRUE(stub->requests().empty());
}

}  // namespace
}  // namespace kestrane::test
