// The line under an open chest that asks for a tap, or names the key, lies over no text of the screen beneath it, on
// both devices, in both languages and on three shapes of screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "tests/layout/looks.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

constexpr Vec2 kFreeChest{105, 235};
constexpr std::string_view kCheapestChest = "200";
/// Long enough for the probes to answer and the key to open the lid.
constexpr double kOpeningMs = 2500;

class ChestHint : public testing::TestWithParam<Look> {
protected:
    /// The texts of the open chest's line that stand over another visible text.
    std::vector<std::string> covered() {
        const Texts& language = player->game().language;
        const std::vector<std::string> hints = {language.get_text("tap to continue"), language.get_text("continue")};
        const std::vector<VisibleText> texts = player->texts();
        std::vector<std::string> found;
        for (const VisibleText& hint : texts) {
            if (std::ranges::find(hints, hint.text) == hints.end()) continue;
            for (const VisibleText& other : texts) {
                const Box both = hint.box().clipped(other.box());
                if (&other != &hint && both.width() > 1 && both.height() > 1) {
                    found.push_back(fmt::format("\"{}\" covers \"{}\"", hint.text, other.text));
                }
            }
        }
        return found;
    }

    TestServer server;
    Player player{{.device = GetParam().device,
                   .server = server.address(),
                   .driver = {.locale = GetParam().locale, .size = GetParam().shape.size}}};
};

TEST_P(ChestHint, StandsClearOfTheScreenBeneath) {
    write_file(player.folders().documents / "died", "0\n5000\n");  // enough coins for the shop's chest
    player.start();
    player->tap(kFreeChest);
    player->wait(kOpeningMs);
    ASSERT_TRUE(player.sees(player->game().language.get_text(player->gWS().gamepad ? "continue" : "tap to continue")));
    EXPECT_TRUE(covered().empty()) << "the main menu's free chest: " << fmt::format("{}", fmt::join(covered(), ", "));

    player->scene("Store");
    player->wait(1000);
    player.tap_text(std::string(kCheapestChest));
    player->wait(1000);
    player.tap_text(std::string(kCheapestChest));  // the offer's own price, on top
    player->wait(kOpeningMs);
    EXPECT_TRUE(covered().empty()) << "the shop's chest: " << fmt::format("{}", fmt::join(covered(), ", "));
}

INSTANTIATE_TEST_SUITE_P(Looks, ChestHint, testing::ValuesIn(all_looks()),
                         [](const auto& info) { return look_name(info.param); });

}  // namespace
}  // namespace kestrane::test
