/*
 * Takes one level at a time from a tap to the ride. open() turns away levels that cannot be
 * fetched, await_text() waits for the text, and take_text() sends it on to hand_over() or, if the
 * level is broken, to report(). While the text is on its way opening_ is filled, and the
 * destructor uses that to pass the download to a rebuilt screen.
 */
#include "community/browser/level_opener.h"

#include "community/levels/published_level.h"
#include "platform/runtime/platform.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr double kRemovalMs = 500;
constexpr Vec2 kLoadingPlace{400, 220};
constexpr double kLoadingSize = 36;
constexpr std::string_view kCarriedKey = "level opener";

}  // namespace

LevelOpener::~LevelOpener() {
    auto* carried = game_.platform.scenes.carried();
    // The copy shares the awaited answer, so the next opener waits for the same download instead
    // of starting another.
    if (carried && opening_) (*carried)[std::string(kCarriedKey)] = *opening_;
}

void LevelOpener::take_over_carried() {
    const auto* before = game_.platform.scenes.carried_as<Opening>(kCarriedKey);
    if (!before) return;
    opening_ = *before;
    show_notice("loading...", kLoadingPlace, kLoadingSize);
    await_text();
}

void LevelOpener::open(int number, const LevelRow& level) {
    if (is_busy()) return;
    game_.sounds.menu_yes_play();
    if (level.vehicle > kLastKnownVehicle) return game_.toast.say("Please update game.");
    // hand_over() and request_removal() take the key's value without testing it, so they depend on
    // this check.
    if (!level.key()) return game_.toast.say("Level not found");

    show_notice("loading...", kLoadingPlace, kLoadingSize);
    opening_ = Opening{number, level, await_level_text(game_, level)};
    await_text();
}

void LevelOpener::await_text() {
    opening_->text->on_answer(scene_.scope(), [this](const Answer<std::string>& text) {
        // Emptied before the text is handled, since that may change the scene, and the destructor
        // would otherwise carry a finished download along. The local copy keeps the level alive
        // for take_text().
        const Opening done = *std::exchange(opening_, std::nullopt);
        take_text(done.number, done.level, text);
    });
}

void LevelOpener::take_text(int number, const LevelRow& level, Answer<std::string> text) {
    notice_->remove();
    if (!text) return is_missing(text.error()) ? report(level, Defect::missing_on_server) : exits_.no_network();
    // Only a level with a vehicle number above 0 must have a 'v' in its text.
    if (level.vehicle > 0 && text->find('v') == std::string::npos) return report(level, Defect::lacks_vehicle);
    hand_over(number, level, std::move(*text));
}

void LevelOpener::hand_over(int number, const LevelRow& level, std::string text) {
    GameState& gWS = game_.gWS;
    const bool is_own = gWS.login && gWS.nick != kNobody && level.author == gWS.nick;
    gWS.perexod = is_own ? Perexod::my : Perexod::online;
    if (!is_own) gWS.user_nick = level.author;
    gWS.NomerLevel = number;
    gWS.NameLev[number] = level.name;
    gWS.nLevel = level.key().value();
    gWS.pathLevel.clear();
    gWS.lev_dat = std::move(text);
    // Comes last, because it changes the scene and the ride needs the state written above.
    exits_.ride();
}

void LevelOpener::report(const LevelRow& level, Defect defect) {
    game_.toast.say("Level not found");
    if (game_.gWS.sort_by != SortBy::own) return;
    // The level is captured by value, since the one passed in is gone by the time the player
    // answers.
    game_.dialog.confirm(scene_.scope(), "delete_level_my", [this, level, defect] { remove(level, defect); });
}

void LevelOpener::remove(const LevelRow& level, Defect defect) {
    show_notice("deleting, please wait...", {400, 150}, 30);
    request_removal(game_.server, level, defect, game_.gWS.nick, game_.platform.settings.removal_password);
    // No reply is awaited, so the list reloads after this delay whether or not the removal has
    // succeeded.
    scene_.scope().after(kRemovalMs, exits_.reload);
}

/// On a white plate, since it stands over the tiles.
void LevelOpener::show_notice(std::string_view key, Vec2 at, double size) {
    notice_->remove();
    notice_ = scene_.view()->add_group(at);
    const Text text = add_text(notice_, game_.language.get_text(key), {}, size, kBlack);
    notice_->add_rect({}, {text->width() + size, size * 1.5})->to_back();
}

}  // namespace kestrane::community
