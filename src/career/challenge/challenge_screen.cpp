/*
 * Shows a challenge run of the chosen difficulty and moves between three steps: the overview, the
 * drawing of a next level, and a level ready to play. Drawing advances the track, asks for a
 * level, and ends either in add_lev, which saves it and makes it ready, or in on_draw_given_up,
 * which returns to the overview. The step decides which buttons show and what the keys do.
 * Choosing a difficulty or starting over builds the scene anew, with gWS carrying the choice
 * across.
 */
#include "career/challenge/challenge_screen.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/sounds.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/dialog.h"
#include "shell/ui/toast.h"

namespace kestrane::career {
namespace {

constexpr std::string_view kSceneName = "selectChallenge";
// Passed through gWS.NomerLevel to the next build of this scene. Being negative, it cannot be
// mistaken for a level's number.
constexpr int kNewRunConfirmed = -1;
constexpr double kPlayDelayMs = 100;
constexpr double kTutorialDelayMs = 100;
constexpr double kTabsLeft = 255, kRussianTabsLeft = 195;
constexpr std::string_view kCarriedKey = "challenge step";

std::vector<std::string> difficulty_labels(const Texts& language) {
    std::vector<std::string> labels;
    for (const Difficulty& difficulty : challenge_difficulties()) labels.push_back(language.get_text(difficulty.name));
    return labels;
}

}  // namespace

// The track and the tabs are built on the frame's content, and the track on the difficulty's level
// count, so those members must be initialised before them. Tabs count from 0 and difficulties from
// 1, hence the shifts by one.
ChallengeScreen::ChallengeScreen(Game& game)
    : Scene(game),
      difficulty_(challenge_difficulty(gWS.Challenge_dif)),
      run_(ChallengeRun::load(game.folders, gWS.Challenge_dif)),
      frame_(*this, game.language.get_text("CHALLENGE")),
      track_(*this, frame_.content(), difficulty_.levels),
      tabs_(frame_.content(), game.language.russian() ? kRussianTabsLeft : kTabsLeft, difficulty_labels(game.language),
            [this](int tab) { choose_difficulty(tab + 1); }),
      draw_(
          *this, [this](const ChallengeLevel& level) { return add_lev(level); },
          [this](DrawFailure failure) { on_draw_given_up(failure); }) {
    // Without a stored run the counter starts at the difficulty's full lives.
    if (!run_.exists()) run_.lives = difficulty_.lives;
    gWS.life = run_.lives;
    gWS.Challenge = false;

    tabs_.select(gWS.Challenge_dif - 1);
    track_.restore(run_);
    add_counters();
    add_controls();
    show_step(Step::overview);
    scope().after(kTutorialDelayMs, [this] { tutorial::introduce(game_, "online 1"); });

    // A step taken over from the screen before already settles what to show, so no second draw may
    // begin below.
    if (take_over_carried()) return;
    // pocaz hands the ride level number 1, so a higher number asks for the next level here, as a
    // confirmed new run does. It is zeroed first so that building the screen again does not draw
    // once more.
    if (gWS.NomerLevel > 1 || gWS.NomerLevel == kNewRunConfirmed) {
        gWS.NomerLevel = 0;
        if (!run_.on_last_level(gWS.Challenge_dif)) draw_next_level();
    }
}

// Leaves the step for a screen that takes over from this one; there is nowhere to put it when
// nothing is being carried.
ChallengeScreen::~ChallengeScreen() {
    auto* carried = game_.platform.scenes.carried();
    if (carried) (*carried)[std::string(kCarriedKey)] = step_;
}

/// The rider stands at once where the screen before left it, or was taking it, and a draw under way goes on.
bool ChallengeScreen::take_over_carried() {
    const auto* before = game_.platform.scenes.carried_as<Step>(kCarriedKey);
    if (!before || *before == Step::overview) return false;
    if (*before == Step::drawing) {
        show_progress(run_.level_number());
        track_.stand_on_next();
        // The rider was still on the way.
        if (!draw_.take_over_carried()) draw_.start(run_.level_number() + 1);
    } else {
        track_.zoom_in_at_once();
    }
    show_step(*before);
    return true;
}

// The newest level is not passed yet, so a run on its third level shows 2; an empty run would give
// -1 and is held at 0.
void ChallengeScreen::add_counters() {
    const Group counters = frame_.content()->add_group({700 - frame_.layout().origin.x, 70});
    counters->add_image("favorites.png", {}, Vec2{28, 28})->color = kRed;
    add_text(counters, fmt::format("x {}", run_.lives), {22, 0}, 24, kBlack, Align::left);
    counters->add_image("fin.png", {0, 36}, Vec2{28, 28});
    progress_ = add_text(counters, "", {22, 36}, 24, kBlack, Align::left);
    show_progress(std::max(0, run_.level_number() - 1));
}

void ChallengeScreen::add_controls() {
    const Layout& layout = frame_.layout();
    // New game and play share one place; show_step never shows both, as one needs the overview and
    // the other the ready step.
    newgameb_ = frame_.add_button("newgame_b.png", layout.right_button(), [this] { new_game(); });
    playb_ = frame_.add_button("play_b.png", layout.right_button(), [this] { play(); });
    continueb_ = frame_.add_button("continue_b.png", layout.right_button(1), [this] { continue_run(); });
    frame_.add_back([this] { go_back(); });

    frame_.add_hints(hint_row::kPlain, {{keys::yes, "select"}, {keys::pause, "back"}, {keys::camera, "new game"}});
    tab_keys_ = frame_.add_tab_keys(tab_keys::kChallenge);
    frame_.start_keys({.key_down = [this](auto key) { on_key(key); }});
}

// With a gamepad the buttons stay hidden in every step and the keys do their work.
void ChallengeScreen::show_step(Step step) {
    step_ = step;
    const bool overview = step == Step::overview;
    tabs_.group()->visible = tab_keys_->visible = overview;
    newgameb_.node()->visible = !gWS.gamepad && overview;
    continueb_.node()->visible = !gWS.gamepad && overview && run_.exists();
    playb_.node()->visible = !gWS.gamepad && step == Step::ready;
}

void ChallengeScreen::show_progress(int levels_passed) {
    progress_->text = fmt::format("{}/{}", levels_passed, difficulty_.levels);
}

// The yes key plays a ready level, continues a stored run from the overview, and otherwise asks
// for a new game, which during a draw leads to the question in start_over.
void ChallengeScreen::on_key(std::string_view key) {
    if (key == keys::tab_left) choose_difficulty(gWS.Challenge_dif - 1);
    if (key == keys::tab_right) choose_difficulty(gWS.Challenge_dif + 1);
    if (key == keys::camera) new_game();
    if (key != keys::yes) return;
    if (step_ == Step::ready) return play();
    if (step_ == Step::overview && run_.exists()) return continue_run();
    new_game();
}

// The tab keys may step past either end, which is ignored. A valid number rebuilds the scene,
// since the run, track and lives are all read in the constructor.
void ChallengeScreen::choose_difficulty(int number) {
    if (number < 1 || number > tabs_.size()) return;
    gWS.Challenge_dif = number;
    change_scene(kSceneName);
}

void ChallengeScreen::new_game() {
    game_.sounds.menu_yes_play();
    if (run_.exists() || step_ == Step::drawing) return start_over();

    const Path folder = ChallengeRun::folder(game_.folders, gWS.Challenge_dif);
    // No run is stored at this point, so whatever files are left in its folder are removed before
    // new levels are saved there.
    for (const std::string& name : list_folder(folder)) remove_file(folder / name);
    draw_next_level();
}

void ChallengeScreen::start_over() {
    const Texts& language = game_.language;
    const auto on_answer = [this](int index) {
        // Only answer 2 gives up the run. It is cleared before the scene changes, so the next
        // build finds none and draws a first level.
        if (index != 2) return;
        ChallengeRun::clear(game_.folders, gWS.Challenge_dif);
        gWS.NomerLevel = kNewRunConfirmed;
        change_scene(kSceneName);
    };
    game_.dialog.show_alert(
        scope(), language.get_text("Are you sure you want to start over? All current progress will be lost."),
        {language.get_text("start_over_b1"), language.get_text("start_over_b2")}, on_answer);
}

// The level just finished counts as passed now: with three levels in the run it shows 3 and asks
// for level 4. The request starts only when the track reports that its advance is done.
void ChallengeScreen::draw_next_level() {
    show_step(Step::drawing);
    show_progress(run_.level_number());
    track_.advance([this] { draw_.start(run_.level_number() + 1); });
}

/// The run in memory stays as it was stored unless the level is saved with it.
bool ChallengeScreen::add_lev(const ChallengeLevel& level) {
    ChallengeRun drawn = run_;
    drawn.levels.push_back(level);
    if (!drawn.save(game_.folders, gWS.Challenge_dif)) return false;
    run_ = std::move(drawn);
    // Comes after run_ has taken the new level, so that the card gets its number: the third level
    // drawn is card 3.
    track_.add_card(run_.level_number(), level);
    show_step(Step::ready);
    return true;
}

/// The player hears of it as of any request or save that fails, and finds the screen as it stood before the draw.
void ChallengeScreen::on_draw_given_up(DrawFailure failure) {
    game_.toast.say(failure == DrawFailure::storage ? "progress_not_saved" : "error_network");
    track_.step_back();
    // Takes back what draw_next_level showed, from 3 to 2 in a run of three levels.
    show_progress(std::max(0, run_.level_number() - 1));
    show_step(Step::overview);
}

void ChallengeScreen::continue_run() {
    game_.sounds.menu_yes_play();
    track_.zoom_in();
    show_step(Step::ready);
}

void ChallengeScreen::play() {
    game_.sounds.menu_yes_play();
    scope().after(kPlayDelayMs, [this] { pocaz(); });
}

/// Hands the current level to the ride.
void ChallengeScreen::pocaz() {
    // Needs at least one level in the run, as back() of an empty list is undefined.
    const ChallengeLevel& level = run_.levels.back();
    const Path file = ChallengeRun::folder(game_.folders, gWS.Challenge_dif) / level.name_f;
    // Checked before gWS is touched, so a missing file leaves the player here with the shared
    // state unchanged.
    if (!file_exists(file)) return;

    gWS.Challenge = true;
    gWS.perexod = Perexod::online;
    gWS.NomerLevel = 1;
    // The name goes to index 1 to match the level number set above.
    gWS.NameLev[1] = level.name;
    gWS.nLevel = level.name_f;
    gWS.pathLevel = file;
    gWS.user_nick = level.user;
    gWS.rate = level.like;
    change_scene("game");
}

// From a ready level this only returns to the overview; from the overview or during a draw it
// leaves the screen.
void ChallengeScreen::go_back() {
    if (step_ != Step::ready) return change_scene("selectCommunity");
    track_.zoom_out();
    show_step(Step::overview);
}

}  // namespace kestrane::career
