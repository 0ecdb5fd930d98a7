// A game server that trickles its replies or sends more than any reply can hold: each request ends as a failure,
// the screen that asked shows its network message, and the game runs on.
#include <gtest/gtest.h>

#include "community/scenes.h"
#include "platform/net/transport.h"
#include "platform/runtime/platform.h"
#include "tests/support/hostile_server.h"
#include "tests/support/player/player.h"

namespace kestrane::test {
namespace {

/// Short, so that the screen's own retries all fail within the test.
constexpr HttpLimits kLimits{.deadline = 0.3};

class HostileServerTest : public testing::TestWithParam<HostileServer::Reply> {};

TEST_P(HostileServerTest, TheBrowserGivesUpWithTheNetworkMessageAndTheGameRunsOn) {
    const HostileServer server(GetParam());
    Player player({.server = server.address(), .driver = {.prepare = [](Platform& platform) {
                                                   platform.network.use_transport(make_http_transport("", kLimits));
                                               }}});
    player.start()->scene(community::kHubScene);
    player->frames(10);
    const int before = server.requests();

    player->scene(community::kBrowserScene);
    player->wait(1500);
    EXPECT_GT(server.requests(), before);
    EXPECT_EQ(player->where(), community::kHubScene);
    EXPECT_TRUE(player.sees("network"));

    player->key("escape");
    player->frames(30);
    EXPECT_NE(player->where(), community::kHubScene) << "The hub still answers its keys.";
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileServerTest,
                         testing::Values(HostileServer::Reply::trickle, HostileServer::Reply::endless,
                                         HostileServer::Reply::declared));

}  // namespace
}  // namespace kestrane::test
