#include <fmt/format.h>
#include <gtest/gtest.h>

#include "level_file/level_file.h"
#include "platform/files/base64.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

struct Post {
    std::string path, body;
};

/// Each test ends by checking that none of its requests has written anything.
class ServerRefusals : public testing::Test {
protected:
    ServerRefusals() {
        ann.publish("Hills");
        written_before_ = written();
    }
    void TearDown() override { EXPECT_TRUE(written() == written_before_); }

    static void expect_status(int status, TestClient& client, const std::vector<Post>& posts) {
        for (const Post& post : posts) {
            const HttpReply reply = client.post(post.path, post.body);
            EXPECT_EQ(reply.status, status) << post.path << ' ' << post.body.substr(0, 40) << ": " << reply.body;
        }
    }

    TestServer server;
    TestClient ann = server.player("ann");
    TestClient eve = server.player("eve");
    TestClient visitor = server.visitor();
    const std::string level = base64_encode(format_level(flat_level()));
    const std::string pass = "&pass=" + load_settings(TempFolders()).removal_password;

private:
    std::string written() const { return server.stored(); }

    std::string written_before_;
};

TEST_F(ServerRefusals, NobodyActsInAnotherPlayersName) {
    const std::vector<Post> as_ann = {
        {"/scr/add_time.php?l=Loop&n=ann&t=1&b=game_rec"},
        {"/scr/add_score.php?l=Loop&n=ann&t=1&b=game_rec"},
        {"/add_time_online.php?n=ann&t=1&p=1", base64_encode("{}")},
        {"/scr/add_global_score.php?n=ann&s=10"},
        {"/scr/add_global_score.php?n=ann&s=20"},
        {"/add_global_score.php?n=ann&s=20"},
        {"new_lev.php?n=Lake=ann=_1", level},
        {"/scr/new_lev.php?l=Lake&n=ann&v=1&s=0"},
        {"pl.php?n=Hills&u=ann&a=Hills=ann=_1" + pass},
        {"pl.php?n=Hills&u=eve&a=Hills=eve=_1" + pass},
        {"gts/name.php?f=Hills&t=levels" + pass},
        {"/scr/del_lev_name.php?f=Hills&t=levels"},
        {"/del_lev.php?n=Hills&u=ann&a=Hills=ann=_1"},
        {"/del_lev.php?n=Hills&u=eve&a=Hills=ann=_1"},
    };
    expect_status(403, eve, as_ann);
    expect_status(403, visitor, as_ann);
    // A like checks its sign-in in its own statement; a name that is no text still hears of the sign-in first.
    expect_status(403, visitor,
                  {{"scr/add_likes.php?n=Hills"},
                   {"scr/add_likes.php?n=Hills%80"},
                   {"new_img.php?n=Lake", base64_encode(grey_picture())}});
    expect_status(403, ann, {{"pl.php?n=Hills&u=ann&a=Hills=ann=_1&pass=x"}, {"gts/name.php?f=Hills&t=levels&pass="}});

    for (const char* path : {"add_global_score.php?n=ann&s=1", "scr/add_likes.php?n=Hills"}) {
        const HttpRequest forged{.method = HttpMethod::post,
                                 .url = server.address() + path,
                                 .headers = {{"Cookie", "kestrane_player=" + std::string(64, '0')}}};
        EXPECT_EQ(visitor.send(forged).status, 403) << path;
    }
}

TEST_F(ServerRefusals, BadValues) {
    const std::string page = "&c=date&n=DESC&s=0&l=30";
    expect_status(400, ann,
                  {
                      {"scr/find_nick.php?"},
                      {"/scr/nick_r.php?n=ab&p=secret"},
                      {"/scr/nick_r.php?n=elevenchars&p=secret"},
                      {"/scr/nick_r.php?n=a%22b&p=secret"},
                      {"/scr/nick_r.php?n=abc%00d&p=secret"},
                      {"/scr/nick_r.php?n=%ff%fe%80&p=secret"},
                      {"scr/find_nick.php?n=ann%80"},
                      {"/scr/get_highscores.php?l=Loop%c3&b=game_rec&s=ASC"},
                      {"scr/get_lev_data_find_follower.php?t=levels&f='%ffann'" + page},
                      {"/scr/nick_r.php?n=bob&p="},
                      {"/add_global_score.php?n=ann&s=-5"},
                      {"/add_global_score.php?n=ann&s=99999999999"},
                      {"/scr/add_time.php?l=Loop&n=ann&t=nan&b=game_rec"},
                      {"/scr/add_time.php?l=Loop&n=ann&t=0&b=game_rec"},
                      {"/scr/add_time.php?l=Loop&n=ann&t=1x&b=game_rec"},
                      {"/scr/add_time.php?l=../Loop&n=ann&t=1&b=game_rec"},
                      {"/scr/add_time.php?l=onlinebest=&n=ann&t=1&b=game_levels"},
                      {"/scr/get_highscores.php?l=Loop&b=players&s=ASC"},
                      {"/scr/get_highscores.php?l=Loop&b=game_rec&s=ASC;--"},
                      {"scr/get_lev_data.php?t=players" + page},
                      {"scr/get_lev_data.php?t=levels&c=password_hash&n=DESC&s=0&l=30"},
                      {"scr/get_lev_data.php?t=levels&c=date&n=DESC&s=-1&l=30"},
                      {"scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=31"},
                      {"scr/get_lev_data_find.php?t=levels&f=%25%25%25" + page},
                      {"scr/get_lev_data_find_follower.php?t=levels&f='ann')OR('1'='1'" + page},
                      {"scr/get_lev_data_find_follower.php?t=levels&f='ann',''" + page},
                      {"/scr/new_lev.php?l=Lake&n=ann&v=10&s=0"},
                      {"new_lev.php?n=../Lake=ann=_1", level},
                      {"/del_lev.php?n=Hills&u=ann&a=Lake=ann=_1"},
                      {"scr/add_likes.php?n=Hills%80"},
                  });
}

TEST_F(ServerRefusals, BadBodies) {
    const std::string picture = grey_picture();
    const std::string vast_picture = std::string(picture).replace(picture.find("\xFF\xC0") + 5, 4, 4, '\x7F');
    expect_status(400, ann,
                  {
                      {"new_lev.php?n=Lake=ann=_1", ""},
                      {"new_lev.php?n=Lake=ann=_1", level + "!"},
                      {"new_lev.php?n=Lake=ann=_1", base64_encode("<html>")},
                      {"new_img.php?n=Lake", level},
                      {"new_img.php?n=Lake", base64_encode(picture.substr(0, 300))},
                      {"new_img.php?n=Lake", base64_encode("\xFF\xD8\xFF\xD9")},
                      {"new_img.php?n=Lake", base64_encode(vast_picture)},
                      {"new_img.php?n=Lake", base64_encode(jpeg_with_hidden_frame(picture, 10000))},
                      {"/add_time_online.php?n=ann&t=1&p=1", base64_encode("{")},
                      {"/add_time_online.php?n=ann&t=1&p=1", base64_encode(R"({"n":"eve"})")},
                      {"/add_time_online.php?n=ann&t=1&p=1", base64_encode(R"({"0":[[[1]]]})")},
                  });
    const HttpRequest too_large{.method = HttpMethod::post,
                                .url = server.address() + "new_lev.php?n=Lake=ann=_1",
                                .headers = {{"Transfer-Encoding", "chunked"}},
                                .body = std::string(4 << 20, 'A')};
    EXPECT_EQ(ann.send(too_large).status, 413);
}

TEST_F(ServerRefusals, UnknownPathsAndWrongMethods) {
    expect_status(404, ann, {{""}, {"rate_delete.php?"}, {"scr/add_likes.php?n=Missing"}});
    EXPECT_EQ(ann.get("lev/%2E%2E/kestrane.sqlite").status, 404);
    // Names that are no text are refused before the database, which would take some of them for an error of its own.
    for (const char* path :
         {"sh/%80", "sh/ann%ff", "lev_im/%ff%fe.jpg", "lev_im/Hills%c3.jpg", "lev/Hills%80=ann=_1"}) {
        EXPECT_EQ(ann.get(path).status, 404) << path;
    }
    EXPECT_EQ(ann.get("scr/add_died.php?").status, 405);
}

}  // namespace
}  // namespace kestrane::test
