/*
 * Runs the game under the startup named "main2", often beside the plain "main", and checks where
 * the two part ways and where they agree. Plain functions such as version_check_after and
 * back_route are called directly. The rest goes through a test player: a test sets the options,
 * starts or launches it, changes game state, sends keys or scene commands, lets frames pass and
 * then reads texts, scene names, nodes or files. The OlderStart fixture shares one started player
 * and an HTTP stub; tests that compare startups or cases build a fresh player per case, so no
 * state carries over.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "garage/tabs.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/race_clock.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/store/help_flags.h"
#include "shell/ui/key_navigation.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "variants/older_start_up/older_start_up.h"

namespace kestrane::variants {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

// The check reads the number at the start of a 200 reply and compares it with kOlderBuild: "21" is
// accepted, while "22" with a line break after it is still read as a number and means too old.
// Zero, negative numbers and words count as no answer, and so does a good number under a 404.
TEST(OlderStartUp, OnlyAPositiveNumberOrARefusalDecidesTheVersionCheck) {
    const struct {
        HttpReply reply;
        VersionCheck after;
    } cases[] = {
        {{200, "21"}, VersionCheck::accepted},  {{200, "22\n"}, VersionCheck::too_old},
        {{200, "0"}, VersionCheck::no_answer},  {{200, "-3"}, VersionCheck::no_answer},
        {{200, ""}, VersionCheck::no_answer},   {{200, "soon"}, VersionCheck::no_answer},
        {{404, "21"}, VersionCheck::no_answer}, {{}, VersionCheck::no_answer},
    };
    for (const auto& c : cases) {
        // These cases start from no_answer, so they cannot tell a verdict that was kept from one
        // that was reset. The two expectations after the loop start from accepted to separate
        // them.
        EXPECT_EQ(version_check_after(c.reply, kOlderBuild, VersionCheck::no_answer), c.after) << c.reply.body;
    }
    // A 200 reply without a usable number leaves the earlier verdict standing.
    EXPECT_EQ(version_check_after({200, "x"}, kOlderBuild, VersionCheck::accepted), VersionCheck::accepted);
    // A refusal does overwrite the earlier verdict, so accepted falls back to no_answer.
    EXPECT_EQ(version_check_after({404}, kOlderBuild, VersionCheck::accepted), VersionCheck::no_answer);
}

// The second argument picks the target when leaving the garage: favorites leads to
// "selectlevelFavorites". An empty result means that the back key has no route there, as with my
// in the garage or from "settings".
TEST(OlderStartUp, TheBackKeyLeadsFromTheSavedLevelsAndTheOlderGarageOnly) {
    EXPECT_EQ(back_route("selectlevelUser", Perexod::none)->scene, "menu");
    EXPECT_EQ(back_route("selectlevelUser", Perexod::none)->effect, SceneEffect::fade);
    EXPECT_EQ(back_route("customize - копия", Perexod::favorites)->scene, "selectlevelFavorites");
    EXPECT_EQ(back_route("customize - копия", Perexod::editor)->effect, SceneEffect::crossfade);
    EXPECT_FALSE(back_route("customize - копия", Perexod::my));
    EXPECT_FALSE(back_route("settings", Perexod::playlevels));
}

// Starts the game as "main2" with a stubbed network that answers the version request with 21,
// which the check accepts. Derived fixtures change the locale through the constructor.
class OlderStart : public testing::Test {
protected:
    explicit OlderStart(std::string locale = "en-US") {
        test::PlayerOptions options;
        options.driver.startup = "main2";
        options.driver.locale = std::move(locale);
        // The stub goes in through this hook so that it already stands in for the network when the
        // start-up asks for ver.txt. The lambda writes to the fixture's own stub pointer, hence
        // the captured this.
        options.driver.prepare = [this](Platform& platform) {
            stub = &test::HttpStub::install(platform.network);
            stub->answer("ver.txt", "21");
        };
        // Built in the constructor body, after both members have their initial values. From the
        // initialiser list, the nullptr of stub, which is declared later, could overwrite the
        // pointer that the hook had stored.
        player.emplace(options);
        player->start();
    }

    std::optional<test::Player> player;
    test::HttpStub* stub = nullptr;
};

// Two servers are told apart by the start of the URL: the version file comes from news_server, the
// sign-in goes to server. Neither request carries headers, although the sign-in is called with
// Headers::shared.
TEST_F(OlderStart, AsksTheNewsServerBareButSendsPasswordsToTheGameServer) {
    Game& game = (*player)->game();
    const Settings& settings = game.platform.settings;
    EXPECT_EQ(game.gWS.ver, kOlderBuild);
    EXPECT_EQ(game.gWS.version_ok, VersionCheck::accepted);
    const std::vector<HttpRequest> version = stub->requests("ver.txt");
    ASSERT_EQ(version.size(), 1U);
    EXPECT_EQ(version[0].url, settings.news_server + "ver.txt");
    EXPECT_THAT(version[0].headers, IsEmpty());

    game.server.check_sign_in({}, "ann", "secret", Headers::shared, {});
    (*player)->frames(1);
    const std::vector<HttpRequest> sign_in = stub->requests("find_nick_pass");
    ASSERT_EQ(sign_in.size(), 1U);
    EXPECT_THAT(sign_in[0].url, StartsWith(settings.server));
    EXPECT_THAT(sign_in[0].headers, IsEmpty());
}

// Two flags are sampled, not eighteen counted: h_b4 is kept and reads as seen, while h_control_4
// stays unknown.
TEST_F(OlderStart, KeepsEighteenHelpFlags) {
    EXPECT_EQ((*player)->game().setting.h_b4, Help::seen);
    EXPECT_EQ((*player)->game().setting.h_control_4, Help::unknown);
}

TEST_F(OlderStart, TheExperienceStripShowsSampleCountsUntilTheFirstScore) {
    Game& game = (*player)->game();
    game.gWS.login = true;
    game.gWS.off = false;
    game.gWS.nick = "ann";
    player->run("scene selectlevelCup\nframes 30");
    EXPECT_TRUE(player->sees("Lv0"));
    EXPECT_TRUE(player->sees("200/1000"));
    // The first score replaces both samples: 400 points turn "200/1000" into "400/900", and "Lv0"
    // gives way to a bare "2".
    game.hud.player_get_score_offline(400);
    (*player)->frames(1);
    EXPECT_FALSE(player->sees("Lv0"));
    EXPECT_TRUE(player->sees("400/900"));
    // The level is compared with whole texts, so a 2 inside a longer string such as a score does
    // not count.
    const std::vector<VisibleText> texts = (*player)->texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const VisibleText& t) { return t.text == "2"; }));
}

// Returns the centre of the first text that matches exactly. A missing text fails the test without
// stopping it, since gtest's fatal assertions need a function that returns void; the 0 merely lets
// the caller go on.
double text_x(test::Player& player, std::string_view text) {
    for (const VisibleText& shown : player->texts()) {
        if (shown.text == text) return shown.centre.x;
    }
    ADD_FAILURE() << "no " << text;
    return 0;
}

TEST(OlderStartOnAPhone, TheMainMenuShowsItsFocusAtOnce) {
    // No key is pressed in either case, so a shifted entry can only come from focus that the menu
    // shows by itself.
    const struct {
        std::string_view startup;
        bool focus_shown;
    } cases[] = {{"main2", true}, {"main", false}};
    for (const auto& c : cases) {
        test::PlayerOptions options;
        options.device = "phone";
        options.driver.startup = c.startup;
        test::Player player(options);
        player.start();
        player->frames(120);
        // The positions below mean nothing in another scene, so a wrong one ends the whole test,
        // later cases included.
        ASSERT_EQ(player->platform().scenes.current_name(), "menu");
        // The focused entry stands out to the left of the others; "career" and "online" are as long.
        EXPECT_EQ(text_x(player, "career") < text_x(player, "online") - 4, c.focus_shown) << c.startup;
    }
}

TEST(OlderStartKeys, TheGridsTheHubAndTheStatisticsHearFewerKeys) {
    const struct {
        // The device falls back to "desktop"; the last case names "android" for its back key.
        std::string_view scene, key, device = "desktop";
    } cases[] = {{"selectlevelWorld", "f"},
                 {"selectlevelGame", "f"},
                 {"selectCommunity", "f"},
                 {"selectAccount", "escape"},
                 {"setting", "back", "android"}};
    // Running the same keys under "main" shows that they do leave these scenes there, so staying
    // put under "main2" is not just a key that nothing hears.
    for (const std::string_view startup : {"main2", "main"}) {
        for (const auto& c : cases) {
            test::PlayerOptions options;
            options.driver.startup = startup;
            options.device = c.device;
            test::Player player(options);
            player.start();
            player->gWS().gamepad = true;
            player->gWS().login = true;
            player.run("scene " + std::string(c.scene) + "\nframes 60");
            player->key(c.key);
            player->frames(60);
            const bool stays = player->platform().scenes.current_name() == c.scene;
            EXPECT_EQ(stays, startup == "main2") << startup << " " << c.scene << " " << c.key;
        }
    }
}

// Finds the mode whose tabs include this one, trying the rider first. A tab listed in neither mode
// counts as the rider's.
GarageMode mode_of(GarageTab id) {
    for (const GarageMode mode : {GarageMode::rider, GarageMode::vehicle}) {
        if (std::ranges::any_of(garage::tabs_of(mode), [id](const garage::Tab& tab) { return tab.id == id; }))
            return mode;
    }
    return GarageMode::rider;
}

/// What a garage case reads once its keys are pressed.
enum class GarageReading { cursor, tab, notice };

/// The rider's skins list the custom look as -1 and the stick figure as 0, then skins from 17; the heads list 1, then
/// heads from 41; the vehicle's frames list the skin's own, then frames from 11. A "=N" puts the cursor on N.
TEST(OlderStartKeys, TheGarageCountsItsCardsByTheItemsNumbers) {
    // The last two numbers are the expected reading under each startup. Take the head tab and one
    // press of right from 1: there is no head 2, so "main2" stays on 1, while "main" counts cards
    // and moves to 2. From 40, "main2" reaches head 41 and "main" stays on 40.
    const struct {
        GarageTab tab;
        std::vector<std::string_view> keys;
        GarageReading reading;
        int main2, main;
    } cases[] = {
        {GarageTab::skin, {"left", "left", "left"}, GarageReading::cursor, -1, 1},
        {GarageTab::frame, {"left", "left"}, GarageReading::cursor, 0, 1},
        {GarageTab::head, {"left"}, GarageReading::cursor, 1, 1},
        {GarageTab::skin, {"left", "left", "right"}, GarageReading::cursor, 0, 2},
        {GarageTab::head, {"right"}, GarageReading::cursor, 1, 2},
        {GarageTab::head, {"=40", "right"}, GarageReading::cursor, 41, 40},
        // Wearing the stick figure hides the row of further tabs.
        {GarageTab::skin, {"=2", "space", "e"}, GarageReading::tab, 2, 1},
        // Head 41 waits for the first cup, so choosing it only says what unlocks it.
        {GarageTab::head, {"=41", "space"}, GarageReading::notice, 1, 0},
        {GarageTab::head, {"=2", "space"}, GarageReading::notice, 0, 1},
    };
    for (const std::string_view startup : {"main2", "main"}) {
        for (const auto& c : cases) {
            test::PlayerOptions options;
            options.driver.startup = startup;
            test::Player player(options);
            player.start();
            GameState& gWS = player->gWS();
            gWS.gamepad = true;
            player->game().setting.h_customize_1 = Help::seen;
            // Mode and tab have to agree, and both are set before the scene opens, so that the
            // garage comes up on the tab under test.
            gWS.customize = mode_of(c.tab);
            gWS.sel_vk = c.tab;
            player.run("scene customize\nframes 60");
            for (const std::string_view key : c.keys) {
                // "=40" is no key press: the digits after the sign are written straight into the
                // cursor, which spares a long row of presses.
                if (key.starts_with('=')) {
                    gWS.sel_customize_card = std::stoi(std::string(key.substr(1)));
                } else {
                    player->key(key);
                }
            }
            player->frames(60);
            // The three readings share one integer so that a single table can hold them; for a
            // notice, 1 means shown and 0 not shown.
            const int read = c.reading == GarageReading::cursor ? gWS.sel_customize_card
                             : c.reading == GarageReading::tab
                                 ? gWS.sel_customize
                                 : static_cast<int>(player.sees("Win every gold in Tutorial!"));
            EXPECT_EQ(read, startup == "main2" ? c.main2 : c.main) << startup << " " << testing::PrintToString(c.keys);
        }
    }
}

/// The garage's vehicle arrows anywhere on the stage, shown or hidden.
int garage_arrows(const Node& node, const Picture& arrow) {
    // A group adds up its children and counts nothing for itself, so nesting depth does not
    // matter.
    if (const Group group = node.as<GroupNode>()) {
        int count = 0;
        for (const Node& child : group->children()) count += garage_arrows(child, arrow);
        return count;
    }
    // A node that is not an image gives an empty handle here, and the test for it must come before
    // its picture is read.
    const Image image = node.as<ImageNode>();
    return image && image->picture == arrow ? 1 : 0;
}

int garage_arrows(Driver& driver) {
    Stage& stage = driver.platform().stage;
    return garage_arrows(stage.root(), stage.pictures().find("cn.png"));
}

/// Every file of the documents folder but the settings that the test wrote, with its contents.
std::map<std::string, std::string> documents(const Folders& folders) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.documents)) {
        // Names are relative to the documents folder, so the maps of two players with different
        // folders can be compared.
        const std::string name = std::filesystem::relative(entry.path(), folders.documents).string();
        // A folder is entered with empty contents, so one that exists on one side alone still
        // shows as a difference. An unreadable file also reads as empty.
        if (name != "kestrane.json") files[name] = entry.is_regular_file() ? read_file(entry.path()).value_or("") : "";
    }
    return files;
}

// Both counts start at the launch: the logo test runs 60 frames, looks, and then runs the
// remaining 200 - 60 = 140.
constexpr int kMidLogoFrames = 60;
constexpr int kPastHandOverFrames = 200;

/// From an empty folder the logo hands over to the first lesson's ride; once the lessons are seen, to the main menu.
TEST(OlderStartGarage, WorksUnseenBehindTheLogoAndGoesWithIt) {
    const struct {
        bool experienced;
        std::string_view next_scene;
    } cases[] = {{false, "game"}, {true, "menu"}};
    for (const auto& c : cases) {
        test::PlayerOptions options;
        options.experienced = c.experienced;
        options.driver.startup = "main2";
        test::Player player(options);
        player.launch();
        Driver& driver = *player;
        driver.frames(kMidLogoFrames);
        ASSERT_EQ(driver.where(), "logo");
        // The count ignores visibility, so it finds the garage built behind the logo even though
        // nothing of it shows.
        EXPECT_GT(garage_arrows(driver), 0);
        EXPECT_THAT(driver.texts(), IsEmpty()) << "no garage and no head-up display over the logo";
        EXPECT_FALSE(driver.platform().audio.is_playing(channel::kGarageMusic));

        // On the rider's skins the older rules go left past the first card, down to the custom look at -1.
        GameState& gWS = driver.gWS();
        driver.key("left");
        driver.key("left");
        driver.key("left");
        EXPECT_EQ(gWS.sel_customize_card, -1);

        driver.frames(kPastHandOverFrames - kMidLogoFrames);
        ASSERT_EQ(driver.where(), c.next_scene);
        EXPECT_EQ(garage_arrows(driver), 0);
        EXPECT_FALSE(driver.platform().audio.is_playing(channel::kGarageMusic));
        // A garage that still listened would move the cursor from -1 to 0 here.
        driver.key("right");
        EXPECT_EQ(gWS.sel_customize_card, -1) << "the garage's keys went with it";
        if (c.next_scene == "menu") {
            driver.key("down");
            EXPECT_EQ(driver.game().Kn.select_menu, 2) << "the menu's keys are in force";
        }
    }
}

TEST(OlderStartGarage, LeavesTheDocumentsAsTheUsualStartMakesThem) {
    // Index 0 holds the files of "main2" and index 1 those of "main", in the order of startups.
    std::map<std::string, std::string> made[2];
    const std::string_view startups[] = {"main2", "main"};
    for (int i = 0; i < 2; ++i) {
        test::PlayerOptions options;
        options.experienced = false;
        options.driver.startup = startups[i];
        test::Player player(options);
        player.launch();
        player->frames(kPastHandOverFrames);
        made[i] = documents(player.folders());
    }
    // The older start keeps fewer help flags.
    EXPECT_NE(made[0]["config_h.json"], made[1]["config_h.json"]);
    // The difference in this file has just been asserted, so dropping it from both maps leaves the
    // final comparison to cover the other files and folders in full.
    made[0].erase("config_h.json");
    made[1].erase("config_h.json");
    EXPECT_EQ(made[0], made[1]);
}

class OlderStartInRussian : public OlderStart {
protected:
    OlderStartInRussian() : OlderStart("ru-RU") {}
};

// Even under a Russian locale the labels stay English. The timer's value selects the phase and is
// not shown as it stands: 178 reads as a start in 3, and 100 as 90 to the end.
TEST_F(OlderStartInRussian, TheRaceClockSpeaksFixedEnglish) {
    RaceClock& clock = (*player)->game().race_clock;
    EXPECT_EQ(clock.label(), "time to start: ");
    clock.start_race_timer(178);
    (*player)->frames(1);
    EXPECT_EQ(clock.label(), "starting:3");
    clock.start_race_timer(100);
    (*player)->frames(1);
    EXPECT_EQ(clock.label(), "time to end:90");
    clock.stop_race_timer();
}

}  // namespace
}  // namespace kestrane::variants
