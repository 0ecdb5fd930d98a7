/*
 * Shows two tiles and opens the scene behind one only after a probe has found the server
 * reachable. The player count comes straight from the game state, while the level count is either
 * the text that an earlier hub left in the carried data or an answer from the server, appended to
 * its caption on arrival. The key cursor lives in the game rather than in the scene, and its
 * colours go onto the same plates that a press paints.
 */
#include "community/hub.h"

#include "community/scenes.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/state/counts.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr std::string_view kChallengeScene = "selectChallenge";
constexpr double kTileY = 236;
/// The cursor has a third place, kept for the time-attack race, which has no tile.
constexpr int kCursorPlaces = 3;
constexpr int kCountRetries = 3;
constexpr double kRetryMs = 300;
constexpr std::string_view kCarriedKey = "level count";

// The count is the second field of the reply's first row. If no number can be read there, the
// result is empty and no count text is made.
std::optional<std::string> decode_level_count(const std::string& reply) {
    const std::optional<double> count = count_from(parse_reply(reply)[0][1]);
    if (!count) return std::nullopt;
    return count_text(*count);
}

}  // namespace

Hub::Hub(Game& game) : Scene(game), frame_(*this, game.language.get_text("ONLINE")) {
    // The online figure is rounded down, and counts as 0 if unreadable, before `random_online` is
    // added: 12.7 and 5 give 17.
    const double players = std::floor(parse_number(gWS.online).value_or(0)) + gWS.random_online;
    add_tile({"Challenge", "button/challenge_ic.png", kChallengeScene, 270}, "online:")->text += count_text(players);
    level_count_ = add_tile({"Community", "button/comm_ic.png", kBrowserScene, 520}, "levels:");
    if (const auto* count = game.platform.scenes.carried_as<std::string>(kCarriedKey)) {
        show_level_count(*count);
    } else {
        ask_level_count(kCountRetries);
    }

    frame_.add_back([this] { change_scene("menu"); });
    frame_.add_shortcuts(Perexod::selectCommunity, [this](std::string_view) { gWS.selectSlideX = 0; });
    frame_.add_list_hints();
    frame_.start_keys({.key_down = [this](auto key) { on_key(key); }, .paint_focus = [this] { paint_focus(); }});
    tutorial::introduce(game, "online");
}

Hub::~Hub() {
    auto* carried = game_.platform.scenes.carried();
    // `levels_` stays empty until a count has come, so a hub that got no answer carries nothing
    // over.
    if (carried && levels_) (*carried)[std::string(kCarriedKey)] = *levels_;
}

Text Hub::add_tile(const Mode& mode, std::string_view caption) {
    const Group tile = frame_.content()->add_group({mode.x, kTileY});
    const Shape plate = tile->add_rect({}, {200, 200}, kTileGrey);
    add_text(tile, game_.language.get_text(mode.title), {-98, -122}, 28, kBlack, Align::left);
    tile->add_image(mode.picture, {0, -16}, Vec2{194, 161});
    tiles_.emplace_back(
        plate, [this, scene = mode.scene] { open(scene); },
        [plate](bool pressed) { plate->color = pressed ? kPink : kTileGrey; });

    Text label = add_text(tile, game_.language.get_text(caption), {-90, 81}, 20, kWhite, Align::left);
    label->fit_width = 180;
    return label;
}

void Hub::open(std::string_view scene) {
    game_.sounds.menu_yes_play();
    // While a probe is still out, another press only plays the sound, so two quick presses cannot
    // queue two scene changes.
    if (probe_.pending()) return;
    probe_ = game_.server.isRechable(scope(), [this, scene = std::string(scene)](bool reachable) {
        if (!reachable) return game_.toast.say("check_network");
        if (scene == kChallengeScene) gWS.NomerLevel = 1;
        change_scene(scene);
    });
}

void Hub::ask_level_count(int retries_left) {
    const Request request = Request::post("scr/get_mode_select.php").without_headers();
    game_.server.ask(scope(), request, decode_level_count, [this, retries_left](Answer<std::string> count) {
        if (count) {
            show_level_count(*count);
        } else if (count.error() == ServerError::transport && retries_left > 0) {
            // Only transport errors are tried again. Starting from 3 retries this makes four
            // requests at most, after which the caption stays without a number.
            scope().after(kRetryMs, [this, retries_left] { ask_level_count(retries_left - 1); });
        }
    });
}

// Appends to the caption instead of replacing it, so it may run only once for each hub. The text
// must be used before it is moved away.
void Hub::show_level_count(std::string count) {
    level_count_->text += count;
    levels_ = std::move(count);
}

void Hub::on_key(std::string_view key) {
    int& cursor = game_.Kn.select_m_online;
    // Places count from 1 and tiles from 0. On the third place the test fails, and the key then
    // falls through to the return below.
    if (key == keys::yes && cursor <= std::ssize(tiles_)) return tiles_[cursor - 1].press();
    if (key != keys::left && key != keys::right) return;
    cursor = std::clamp(cursor + (key == keys::left ? -1 : 1), 1, kCursorPlaces);
    paint_focus();
}

void Hub::paint_focus() {
    // `place++` compares first and counts afterwards, so the first tile is place 1. With the
    // cursor on place 3 both tiles turn grey.
    for (int place = 1; const Button& tile : tiles_) {
        tile.node()->color = place++ == game_.Kn.select_m_online ? kPink : kTileGrey;
    }
}

}  // namespace kestrane::community
