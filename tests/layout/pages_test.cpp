// A list in pages shows the page that it is on, and nothing of the pages beside it, on every shape of screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

struct PagedList {
    std::string_view scene;
    /// How the caption of each of its tiles reads, from the number of the tile's level.
    std::string_view caption;
    int first_level;
};

/// "Hardcore", a world of four pages, whose first level is the career's 223rd.
constexpr int kWorld = 22;

constexpr PagedList kLists[] = {
    {"selectlevelGame", "#{}", 223},
    {"selectlevelInet", "Start{:02}", 1},
};

/// The visible texts that read as a caption of the list.
std::vector<std::string> captions(Player& player, const PagedList& list) {
    const std::string prefix(list.caption.substr(0, list.caption.find('{')));
    std::vector<std::string> shown;
    for (const VisibleText& text : player->texts()) {
        if (text.text.starts_with(prefix)) shown.push_back(text.text);
    }
    std::ranges::sort(shown);
    return shown;
}

std::vector<std::string> page_of(const PagedList& list, int page) {
    std::vector<std::string> captions;
    const int first = list.first_level + 6 * (page - 1);
    for (int level = first; level < first + 6; ++level) {
        captions.push_back(fmt::format(fmt::runtime(list.caption), level));
    }
    return captions;
}

using Pages = testing::TestWithParam<PixelSize>;

TEST_P(Pages, OnlyThePageShowingIsInView) {
    TestServer server({.starter_levels = 20});
    Player player({.server = server.address(), .driver = {.size = GetParam()}});
    player.start();
    player->gWS().NomerWorld = kWorld;
    for (const PagedList& list : kLists) {
        player->scene(list.scene);
        player->wait(1500);
        EXPECT_EQ(captions(player, list), page_of(list, 1)) << list.scene;
        player.run("drag 500 230 300 230\nwait 1500");
        EXPECT_EQ(captions(player, list), page_of(list, 2)) << list.scene << ", turned to the second page";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Pages,
                         testing::Values(PixelSize{800, 480}, PixelSize{1024, 768}, PixelSize{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace kestrane::test
