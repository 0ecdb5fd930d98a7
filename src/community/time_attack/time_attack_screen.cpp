/*
 * Shows the level and clock of the current time-attack round and lets the player in while the
 * round is open. Control runs from the level request to the tile, then through join() to the
 * download and the "game" scene; each pending request sits in a member that is emptied when its
 * answer comes. follow_clock() reads gWS.timeGlob every frame and starts the path over when a
 * round begins. On a rebuild the destructor packs this state into Carried and the next constructor
 * resumes from it. gWS.timRacingStart tells whether the race clock has been set from the server,
 * so both ways out of the screen clear it.
 */
#include "community/time_attack/time_attack_screen.h"

#include "community/scenes.h"
#include "platform/runtime/platform.h"
#include "shell/race_clock.h"
#include "shell/sounds.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr Vec2 kTilePlace{180, 190};
constexpr double kTutorialDelayMs = 100;
/// The tile's picture while the player waits for the next round.
constexpr double kReadyAlpha = 0.1;

constexpr std::string_view kCarriedKey = "time attack";

}  // namespace

/// What the screen had when it was built anew for another shape of the window. The clock runs on by itself.
struct TimeAttackScreen::Carried {
    /// Empty while a round's level is awaited.
    std::optional<LevelRow> level;
    std::optional<ShownPicture> picture;
    // Still set if the rebuild fell between the request and its answer; the new screen then waits
    // on the same request and sends no second one.
    std::shared_ptr<AwaitedAnswer<RaceLevel>> asked_level;
    // Null when the panel was closed, which is how the new screen knows whether to open it.
    std::shared_ptr<TopPlayers::Players> top_players;
    std::optional<Download> download;
    bool has_shown_level, asked_this_round, joins_next_round, has_joined;
};

TimeAttackScreen::TimeAttackScreen(Game& game)
    : Scene(game),
      frame_(*this, game.language.get_text("TIME ATTACK")),
      loading_(add_text(frame_.content(), game.language.get_text("loading..."), {400, 220}, 38, kBlack)),
      clock_label_(add_text(frame_.content(), "", {105, 290}, 18, kBlack, Align::left)) {
    forget_round(gWS);
    add_controls();
    // A request is sent only when nothing was carried over, since what was carried may include one
    // that is still under way.
    if (!take_over_carried()) ask_for_level();
    scope().each_frame([this] { follow_clock(); });
    // The clock stood still meanwhile.
    game.platform.resumed.connect(scope(), [this] { stop_clock_and_leave(kTimeAttackScene); });
    scope().after(kTutorialDelayMs, [this] { tutorial::introduce(game_, "online 3"); });
}

TimeAttackScreen::~TimeAttackScreen() {
    // Null when the screen is left for good; then nothing is packed and the pending requests are
    // dropped with the members.
    auto* carried = game_.platform.scenes.carried();
    if (!carried) return;
    (*carried)[std::string(kCarriedKey)] = std::make_shared<Carried>(
        Carried{level_, std::move(picture_), std::move(asked_level_), top_players_ ? top_players_->hand_on() : nullptr,
                std::move(download_), has_shown_level_, asked_this_round_, joins_next_round_, has_joined_});
}

void TimeAttackScreen::add_controls() {
    frame_.add_back([this] { stop_clock_and_leave(kHubScene); });
    frame_.add_shortcuts(Perexod::selectOnline);
    const Button leaderboards =
        frame_.add_button("leaderboards_l.png", frame_.layout().right_button(1), [this] { toggle_top_players(); });
    leaderboards.node()->visible = !gWS.gamepad;
    frame_.add_hints(
        hint_row::kOnline,
        {{keys::yes, "select"}, {keys::pause, "back"}, {keys::camera, "customize"}, {keys::l, "leaderboards"}});

    const auto on_key = [this](std::string_view key) {
        if (key == keys::yes) join();
        if (key == keys::l) toggle_top_players();
        if (key != keys::camera) return;
        frame_.shortcuts().garage.press();
        stop_clock_and_leave(ShortcutBar::kGarageScene);
    };
    frame_.start_keys({.key_down = on_key}, {keys::camera, keys::f});
}

bool TimeAttackScreen::take_over_carried() {
    // The pointer is to const, but the Carried behind the shared pointer is not, so the moves
    // below may empty it.
    const auto* before = game_.platform.scenes.carried_as<std::shared_ptr<Carried>>(kCarriedKey);
    if (!before || !*before) return false;
    Carried& carried = **before;
    // The flags come first because the steps below read joins_next_round_, and a late answer may
    // call join(), which needs has_joined_.
    asked_this_round_ = carried.asked_this_round;
    joins_next_round_ = carried.joins_next_round;
    has_joined_ = carried.has_joined;
    if (carried.level) {
        show_level(*carried.level, carried.picture ? &*carried.picture : nullptr);
        // show_level() makes a fresh, unfaded tile, so the waiting look has to be put on again.
        if (joins_next_round_) show_ready();
    } else if (carried.has_shown_level) {
        // Between rounds: the clock shows, the next round's tile is on its way.
        loading_->visible = false;
        has_shown_level_ = true;
        clock_label_->text = game_.race_clock.label();
    }
    if (carried.top_players)
        top_players_.emplace(
            *this, [this] { top_players_.reset(); }, carried.top_players);
    // The request must be back in its member before await_level(), which subscribes through
    // asked_level_; the same goes for download_ below.
    asked_level_ = std::move(carried.asked_level);
    if (asked_level_) await_level();
    download_ = std::move(carried.download);
    if (download_) await_download();
    return true;
}

void TimeAttackScreen::ask_for_level() {
    const Request request = Request::post("scr/get_online_level.php?").resends(kRaceResends);
    asked_level_ = AwaitedAnswer<RaceLevel>::ask(game_.server, request, decode_race_level);
    await_level();
}

void TimeAttackScreen::await_level() {
    asked_level_->on_answer(scope(), [this](const Answer<RaceLevel>& round) {
        // Taking the request out of the member keeps it alive until this callback ends, and a
        // rebuild after that finds nothing left to wait for.
        const auto answered = std::move(asked_level_);
        if (!round) return log_failure(round.error());
        // Only the first answer of a visit sets the clock. Later rounds find the flag true and
        // leave the clock running.
        if (!std::exchange(gWS.timRacingStart, true)) game_.race_clock.start_race_timer(round->seconds_left);
        show_level(round->level);
        // join() checks the clock again, so if the answer came too late for this round the player
        // simply goes on waiting.
        if (joins_next_round_) join();
    });
}

// `known_picture` must not point into picture_, which is reset here before the known picture is
// used. The tile of the previous round is taken off the screen first, as emplace() only replaces
// the handle.
void TimeAttackScreen::show_level(const LevelRow& level, const ShownPicture* known_picture) {
    if (tile_) tile_->group->remove();
    level_ = level;
    picture_.reset();
    const LevelTile& tile = tile_.emplace(frame_.content(), kTilePlace, level.name);
    const auto keep = [this](ShownPicture shown) { picture_ = std::move(shown); };
    show_published_level(game_, scope(), tile, level, {.known = known_picture, .on_shown = keep});
    // Until it is decoded anew, so that a further rebuild finds it too.
    if (known_picture) picture_ = *known_picture;
    tile.make_pressable([this] { join(); });
    // Belongs to the tile's group and so goes away with it; empty until show_ready() fills it.
    ready_ = add_text(tile.group, "", {}, 32);
    loading_->visible = false;
    has_shown_level_ = true;
    clock_label_->text = game_.race_clock.label();
}

void TimeAttackScreen::follow_clock() {
    if (!has_shown_level_) return;
    clock_label_->text = game_.race_clock.label();
    const bool round_starts = gWS.timeGlob == RaceClock::kStartsAt;
    // The clock can stand at kStartsAt for many frames. On the first, the old flag is false and
    // the code goes on to ask; on the second it is true and the function returns; once the clock
    // moves on, the flag falls back to false, ready for the next round.
    if (std::exchange(asked_this_round_, round_starts) || !round_starts) return;
    if (tile_) tile_->group->remove();
    // With no level, a press on join() before the answer comes counts for the coming round.
    level_.reset();
    ask_for_level();
}

void TimeAttackScreen::join() {
    if (!has_shown_level_) return;
    game_.sounds.menu_yes_play();
    // Both ends of the open span are included: at exactly kEndsAt or kStartsAt the player still
    // gets in.
    if (!level_ || gWS.timeGlob < RaceClock::kEndsAt || gWS.timeGlob > RaceClock::kStartsAt) {
        joins_next_round_ = true;
        show_ready();
    } else if (!level_->key()) {
        // Without a key no download is started, and has_joined_ stays false.
        game_.toast.say("Level not found");
    } else if (!std::exchange(has_joined_, true)) {
        download_ = Download{*level_, await_level_text(game_, *level_)};
        await_download();
    }
}

void TimeAttackScreen::await_download() {
    download_->text->on_answer(scope(), [this](const Answer<std::string>& text) {
        // Emptied before the hand-over, so that if that fails and the screen stays, a rebuild does
        // not carry an answered download along.
        const Download done = *std::exchange(download_, std::nullopt);
        if (!hand_over_race_level(game_, done.level, text)) return;
        // The clock runs on into the ride, but the next visit here sets it by the server again.
        gWS.timRacingStart = false;
        change_scene("game");
    });
}

void TimeAttackScreen::show_ready() {
    // A screen built anew between rounds has no tile yet.
    if (!tile_) return;
    tile_->picture->alpha = kReadyAlpha;
    ready_->text = game_.language.get_text("ready");
}

void TimeAttackScreen::toggle_top_players() {
    if (top_players_) return top_players_.reset();
    game_.sounds.menu_yes_play();
    top_players_.emplace(*this, [this] { top_players_.reset(); });
}

// The flag is cleared along with the timer so that the next visit's first answer sets the clock
// afresh. After a resume this leads back to the same scene, which replaces the clock that stood
// still.
void TimeAttackScreen::stop_clock_and_leave(std::string_view scene) {
    game_.race_clock.stop_race_timer();
    gWS.timRacingStart = false;
    change_scene(scene);
}

}  // namespace kestrane::community
