// Every screen, and the ride's layouts while riding, paused and ended, on both devices, in both languages and on
// three shapes of screen: no text covers another and none leaves the screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "career/progress/challenge_run.h"
#include "platform/display/stage.h"
#include "shell/hud.h"
#include "shell/store/account_file.h"
#include "shell/store/medal_file.h"
#include "tests/layout/looks.h"
#include "tests/race/end/end_fixture.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

/// Boxes may touch: a line of text stands on the next one's top.
constexpr double kTouching = 1;

// One finding of faults_of(). `other` is filled for `covers` alone; a `leaves` fault carries an
// empty one, so check `kind` before using it.
struct Fault {
    enum class Kind { covers, leaves } kind;
    VisibleText text, other;
};

/// What a screen shows on purpose that the rule would otherwise take for a fault.
struct Allowance {
    // Compared for equality with player->where(), so an allowance holds at every moment spent in
    // that scene and nowhere else.
    std::string_view scene;
    std::string_view reason;
    // Returns true to let the fault pass. Both functions in use accept `leaves` faults alone, so
    // text that covers other text is reported in the allowed scenes too.
    bool (*covers)(const Fault&, const Box& view);
};

// A box between the top and the bottom of the view can only have crossed its left or right edge.
// Text that runs out at a corner fails this test and is still reported. There is no slack of
// kTouching here.
bool leaves_sideways(const Fault& fault, const Box& view) {
    const Box box = fault.text.box();
    return fault.kind == Fault::Kind::leaves && box.top >= view.top && box.bottom <= view.bottom;
}

// The counterpart for the other axis: the box must keep within the left and right edges, so
// rolling text that is too wide for the screen is still a fault.
bool leaves_vertically(const Fault& fault, const Box& view) {
    const Box box = fault.text.box();
    return fault.kind == Fault::Kind::leaves && box.left >= view.left && box.right <= view.right;
}

const Allowance kAllowances[] = {
    {"customize", "the garage's cards run on past the sides of the screen, to be scrolled in", leaves_sideways},
    {"GameEnd", "the credits roll up the screen, in at the bottom and out at the top", leaves_vertically},
};

// Compares each pair once, since `other` starts after `text`; the earlier text of the list is the
// one said to cover the later.
std::vector<Fault> faults_of(const std::vector<VisibleText>& texts, const Box& view) {
    std::vector<Fault> faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Box box = text->box();
        // Clipping changes the size only of a box that reaches past the grown view, so an unequal
        // size means that part of the text is outside.
        if (box.clipped(view.grown(kTouching)).size() != box.size()) faults.push_back({Fault::Kind::leaves, *text, {}});
        for (auto other = std::next(text); other != texts.end(); ++other) {
            const Box both = box.clipped(other->box());
            // Both measures have to exceed the slack. An overlap 40 wide and 1 high passes as two
            // lines touching; 40 wide and 2 high is a fault.
            if (both.width() > kTouching && both.height() > kTouching) {
                faults.push_back({Fault::Kind::covers, *text, *other});
            }
        }
    }
    return faults;
}

// The position is the centre of the text, not a corner, and all four numbers are rounded, so a
// very small overlap may not show in them.
std::string describe(const VisibleText& text) {
    return fmt::format("\"{}\" at {:.0f}, {:.0f} ({:.0f} x {:.0f})", text.text, text.centre.x, text.centre.y,
                       text.size.x, text.size.y);
}

// Runs each test once per Look. Faults are gathered over the whole walk and reported together at
// its end, so one bad screen does not hide the ones after it.
class Walk : public testing::TestWithParam<Look> {
protected:
    PlayerOptions options() const {
        const Look& look = GetParam();
        return {.device = look.device, .driver = {.locale = look.locale, .size = look.shape.size}};
    }

    /// Notes the faults on the screen as it stands, under `moment`.
    void look_at(Player& player, std::string_view moment) {
        const Box& view = player->platform().stage.view();
        for (const Fault& fault : faults_of(player->texts(), view)) {
            // Both conditions are needed: the scene alone would excuse every fault on it, and the
            // shape of the fault alone would excuse it on every screen.
            const auto allows = [&](const Allowance& allowance) {
                return allowance.scene == player->where() && allowance.covers(fault, view);
            };
            if (std::ranges::any_of(kAllowances, allows)) continue;
            found_ += fmt::format(
                "\n{}: {} {}", moment, describe(fault.text),
                fault.kind == Fault::Kind::leaves ? "leaves the screen" : "covers " + describe(fault.other));
        }
    }

    void TearDown() override { EXPECT_TRUE(found_.empty()) << found_; }

private:
    // Googletest makes a new fixture object for each test, so this starts empty for every look.
    std::string found_;
};

/// A screen, what it needs handed over, and when to look at it, in milliseconds after it is asked for.
struct Visit {
    std::string_view scene;
    // Measured from the same starting point and not from each other, so they have to ascend.
    std::vector<double> moments = {2000};
};

// The editor gets a level of its own, so that it asks for no name.
TEST_P(Walk, EveryScreenReads) {
    // Declared outside the loop because the players of both rounds talk to it; it has to outlive
    // them.
    TestServer server;
    server.player("ann");
    const std::vector<Visit> visits = {{"menu"},
                                       {"setting"},
                                       {"setup_control"},
                                       {"selectAccount"},
                                       {"selectlevelWorld"},
                                       {"selectlevelGame"},
                                       {"GameEnd", {2000, 5000, 9000}},
                                       {"selectChallenge"},
                                       {"ChallengeEnd", {4000}},
                                       {"selectCommunity"},
                                       {"selectlevelInet"},
                                       {"selectlevelUser"},
                                       {"selectOnlineLevel"},
                                       {"Store"},
                                       {"customize"},
                                       {"selectlevelEdit"},
                                       {"selectobjectEdit"},
                                       {"editor"}};
    for (const bool signed_in : {false, true}) {
        PlayerOptions online = options();
        online.server = server.address();
        Player player(online);
        // Written before launch(), so that the game starts with the account already on disk.
        if (signed_in) AccountFile{"ann", kTestPassword}.save(player.folders());
        player.launch()->frames(60);
        look_at(player, "logo");
        player->frames(150);
        const Path own_level = player.folders().documents / "userlevels" / "Walk";
        write_file(own_level, format_level(race::short_level()));

        for (const Visit& visit : visits) {
            // Set anew before each visit, so that a scene which changes the chosen level does not
            // pass its choice on to the next.
            player->gWS().nLevel = "Walk";
            player->gWS().pathLevel = own_level;
            player->scene(visit.scene);
            double waited = 0;
            for (const double moment : visit.moments) {
                // std::exchange hands back the previous moment while storing this one, so only the
                // difference is waited: the moments 2000, 5000 and 9000 give waits of 2000, 3000
                // and 4000.
                player->wait(moment - std::exchange(waited, moment));
                look_at(player, fmt::format("{}{} after {} ms", visit.scene, signed_in ? ", signed in" : "", moment));
            }
        }
    }
}

enum class Ridden { career, career_reward, career_trick, community, challenge, own, own_published };

/// Its countdown runs out on the way to the finish.
Level trick_level() {
    Level level = race::short_level();
    level.mode = LevelMode::trick;
    level.countdown = 3;
    level.finish->x = 20000;
    // In points, where more is better, so gold is the highest; a timed level has them the other
    // way round.
    level.thresholds = Thresholds{.gold = 300, .silver = 200, .bronze = 100};
    level.stars = {{600, -400}};  // out of reach, since the last star taken finishes the run
    return level;
}

struct RideCase {
    std::string_view name;
    Ridden kind;
    bool signed_in;
};

/// A community level, and the server's answers for a first finish at the top of its table.
void enter(Player& player, const RideCase& ride) {
    GameState& gWS = player->gWS();
    // The answers are in place before any ride begins, since a finish may ask for them.
    auto* stub = &HttpStub::install(player->platform().network);
    stub->answer("add_time", "0");
    // The first row has its time as a string and the second as a number, so the table is shown
    // from both kinds. "ann" is also the nick of a signed-in rider below.
    stub->answer("get_table", R"([["ann", "3.287", 1, 2, "1"], ["bob", 3.4, 2, 2, "0"]])");
    gWS.login = ride.signed_in;
    gWS.nick = ride.signed_in ? "ann" : std::string(kNobody);
    gWS.user_nick = "bob";
    gWS.rate = 12;
    // Every case but the challenge returns from the function, so what follows the switch belongs
    // to the challenge alone. A new kind that breaks instead of returning would be ridden as a
    // challenge.
    switch (ride.kind) {
        case Ridden::career: return race::enter_career(player);
        case Ridden::career_reward:
            // Medal points held elsewhere, so that this level's first medals unlock cards.
            MedalFile{.OpenLev = 6, .medal1 = 3}.save(player.folders(), 2);
            // Stands between the save and the ride: the medals have to be on disk before it and
            // taken up before the level is entered.
            player->game().hud.get_med();
            return race::enter_career(player);
        case Ridden::career_trick: return race::enter_career(player, 1, trick_level());
        case Ridden::community: return race::enter_as(player, Perexod::online);
        case Ridden::own: return race::enter_as(player, Perexod::userlevels);
        case Ridden::own_published: return race::enter_as(player, Perexod::my);
        case Ridden::challenge: break;
    }
    // The challenge starts out as an online ride. Its run is then saved and the state switched
    // over, and the game scene is opened again so that it begins with both in place.
    race::enter_as(player, Perexod::online);
    // The lives saved here and gWS.life below are the same number; change them together.
    career::ChallengeRun{.lives = 3, .levels = std::vector<career::ChallengeLevel>(2, {"Hills", "Hills"})}.save(
        player.folders(), 1);
    gWS.Challenge = true;
    gWS.life = 3;
    gWS.pathLevel = player.folders().documents / "userlevels" / "Hills";
    player->scene(ride::kGameScene);
    player->frames(90);
}

/// Whether everything in `lower` is drawn before anything in `upper`.
bool drawn_below(const Group& lower, const Group& upper) {
    // Lists the tree with each parent before its children and the children in their order, which
    // is the order of drawing, so an earlier place means further behind.
    std::vector<const DisplayNode*> order;
    // A std::function rather than `auto`, since the lambda calls itself by name.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        order.push_back(&*node);
        if (const Group group = node.as<GroupNode>()) {
            for (const Node& child : group->children()) walk(child);
        }
    };
    // Climbs from `upper` to the top of its tree. If `lower` hangs in another tree it is not
    // found, its place is the end of the list, and the answer is false.
    Group root = upper;
    while (root->parent()) root = root->parent();
    walk(root);
    return std::ranges::find(order, &*lower) < std::ranges::find(order, &*upper);
}

TEST_P(Walk, EveryRideLayoutReads) {
    constexpr RideCase kRides[] = {{"career", Ridden::career, false},
                                   {"career, signed in", Ridden::career, true},
                                   {"career, with a reward", Ridden::career_reward, true},
                                   {"career, trick level", Ridden::career_trick, false},
                                   {"community", Ridden::community, false},
                                   {"community, signed in", Ridden::community, true},
                                   {"challenge", Ridden::challenge, false},
                                   {"challenge, signed in", Ridden::challenge, true},
                                   {"own", Ridden::own, false},
                                   {"own, signed in", Ridden::own, true},
                                   {"own published", Ridden::own_published, true}};
    for (const RideCase& ride : kRides) {
        Player player(options());
        player.start();
        enter(player, ride);
        look_at(player, fmt::format("{}, riding", ride.name));
        // The first escape pauses the ride and the second, below, takes it up again; without that
        // one the ride could not go on to its finish.
        player.run("key escape\nwait 1500");
        look_at(player, fmt::format("{}, paused", ride.name));
        player.run("key escape\nwait 500");
        race::ride_to_finish(player);
        player->wait(9000);
        look_at(player, fmt::format("{}, ended", ride.name));
        // A reward box asks for a tap to open it, and another to go on.
        for (int tap = 0; tap < 2 && !player.sees_picture("replay_b.png"); ++tap) {
            // Rides that show replay_b.png at once skip this, and two taps are the limit, so a
            // result that never shows it cannot keep the test here.
            player->tap(kScreenCentre);
            player->wait(1500);
            look_at(player, fmt::format("{}, reward", ride.name));
        }
        const ride::Layers& layers = race::ride_of(player).layers;
        EXPECT_TRUE(drawn_below(layers.riderGroup, layers.resultGroup)) << "The rider stays behind the result.";
        // Rides without a like button are done at this point; the rest of the loop is about that
        // button.
        if (!player.sees_picture("i_like.png")) continue;
        // The author's reward rises from the like button, and fades.
        player.tap_picture("i_like.png");
        // These are waits, not moments: the looks fall 300, 1000, 2000 and 3000 ms after the tap.
        for (const double ms : {300, 700, 1000, 1000}) {
            player->wait(ms);
            look_at(player, fmt::format("{}, liked", ride.name));
        }
    }
}

// Googletest requires each name to be unique and made of letters, digits and underscores, so
// look_name() has to keep to that for every look.
INSTANTIATE_TEST_SUITE_P(Looks, Walk, testing::ValuesIn(all_looks()),
                         [](const auto& info) { return look_name(info.param); });

}  // namespace
}  // namespace kestrane::test
