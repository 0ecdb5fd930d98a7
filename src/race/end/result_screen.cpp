#include "race/end/result_screen.h"

#include <fmt/format.h>

#include "collection/catalogue/catalogue.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "race/end/result_card.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/state/counts.h"
#include "shell/store/medal_file.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

using ride::Menu;

// The result block: a card left of the menu column, in screen points.
constexpr double kBlockX = 236;
constexpr Vec2 kCardPlace{kBlockX, 162}, kCardSize{420, 276};
constexpr Vec2 kHeadlinePlace{kBlockX, 56};
constexpr double kHeadlineSize = 40;
constexpr double kHeadlineWidth = 400;
constexpr double kMedalRowY = 112;
constexpr double kMedalStep = 86;
constexpr double kMedalSize = 52;
constexpr double kResultY = 228;
constexpr double kResultSize = 60;
constexpr double kDeltaSize = 22;
constexpr double kDeltaGap = 12;
constexpr double kBestSize = 25;
constexpr double kBestBelow = 44;
/// Signed out, without a rank panel below it, the card sits lower.
constexpr double kUnrankedOffset = 80;
/// From the card's lower edge to the rank panel's first row, which leaves room for its summary.
constexpr double kRankPanelBelowCard = 52;
/// Without medals, the result moves up under the headline and the card shrinks to fit.
constexpr double kWithoutMedals = 80;
/// A race keeps its ranking along the top.
constexpr double kBelowRaceRanking = 36;

/// A medal not yet reached.
constexpr double kUnlitFill = 0.3;
constexpr double kUnlitAlpha = 0.5;
constexpr double kPoppedScale = 1.25;

// Milliseconds.
constexpr double kTextsSlide = 1400, kBestSlide = 1500, kHeadlineDrop = 1200;
constexpr std::array<double, kMedalCount> kMedalDelays{1000, 2000, 3000};
constexpr double kMedalPop = 500, kMedalWhiten = 1000, kCoinsAfterPop = 500, kCoinsGrow = 400;
/// After the last medal, before the cards or the menu; the longest wait follows gold.
constexpr std::array<double, kMedalCount> kWaitAfterTitle{2200, 3900, 5600};
constexpr double kWaitWithoutTitle = 2000;
constexpr double kSlideAway = 2000, kBoxAfterSlide = 500;
constexpr double kIconsRise = 1300, kIconsBelow = 140;
constexpr double kMusicDim = 0.12, kMusicDimTime = 500;

constexpr std::array<std::string_view, kMedalCount> kMedalPictures{"3st.png", "2st.png", "1st.png"};

constexpr Vec2 kCoinSize{16, 18};
constexpr double kCoinTextSize = 25;

}  // namespace

ResultScreen::ResultScreen(ride::Ride& ride, EndMenus& menus, RankPanel& ranks)
    : ride_(ride),
      menus_(menus),
      ranks_(ranks),
      kind_(RideKind::of(ride.game.gWS)),
      block_(ride.layers.resultGroup->add_group()),
      box_(ride.game) {
    ride.on<ride::event::Finished>([this](const auto&) { finish_line(); });
}

void ResultScreen::finish_line() {
    if (std::exchange(accepted_, true)) return;
    Game& game = ride_.game;
    GameState& gWS = game.gWS;
    // The ride has saved the best by now; the visit's best is what this run is measured against.
    sav_best_ = ride_.best.sav_best();
    visit_best_ = gWS.best;
    // The medal counts stay as they are: the world's level grid recounts them from the bests.
    if (kind_.career() && !gWS.replay) raise_open_level(game.folders, gWS.NomerWorld, gWS.NomerLevel, gWS.kolvoLevel);
    game.platform.audio.fade(channel::kRideMusic, kMusicDim, kMusicDimTime);
    game.sounds.play_event(game.sounds.fin_sound);
    // Next frame, when the finish's own events have all been heard.
    ride_.scene.scope().after(0, [this] { finish_menu(); });
}

void ResultScreen::finish_menu() {
    GameState& gWS = ride_.game.gWS;
    const double result = ride_.simulation.result();
    const bool trick = ride_.simulation.is_trick_level();
    add_result_block();
    if (improves_on(result, gWS.best, trick)) gWS.best = result;

    if (kind_.career() && ride_.setup.level.thresholds) {
        add_medal_row();
        judge();
        upload();
        // A result that misses bronze goes straight to the end menu: the medals stay unlit, and the rank panel that
        // its upload built stays hidden, with the experience on it.
        if (medals_.misses_bronze) return open_end_menu();
        return after_medals();
    }
    for (const Text& text : {resultText_, deltaText_, bestText_}) text->position.y -= kWithoutMedals;
    card_->size.y -= kWithoutMedals;
    card_->position.y -= kWithoutMedals / 2;
    if (kind_.race()) block_->position.y += kBelowRaceRanking;
    upload();
    medal_menu_end_show();
}

/// The rank panel follows the card's lower edge, which leaves the icon row below it room for the like count and the
/// author's reward. Signed out, no rank panel can follow on any kind of level, and the block moves down into the room.
void ResultScreen::upload() {
    const double card_bottom = block_->position.y + card_->position.y + card_->size.y / 2;
    ranks_.record_save({kBlockX, card_bottom + kRankPanelBelowCard});
    if (!ranks_.signed_in()) block_->position.y += kUnrankedOffset;
}

void ResultScreen::add_result_block() {
    const Game& game = ride_.game;
    const bool trick = ride_.simulation.is_trick_level();
    const double result = ride_.simulation.result();

    card_ = block_->add_rounded_rect(kCardPlace, kCardSize, kResultCardCorner, kResultCardFill);
    winText_ = add_text(block_, game.language.get_text("You Win!"), kHeadlinePlace - Vec2{0, 100}, kHeadlineSize);
    winText_->fit_width = kHeadlineWidth;
    ride_.scene.scope().tween(winText_, {.time = kHeadlineDrop, .y = kHeadlinePlace.y, .easing = Easing::out_back});

    const std::string shown = trick ? format_number(result) : fmt::format("{:.3f}", result);
    resultText_ = add_text(block_, shown, {kBlockX, kResultY}, kResultSize);
    deltaText_ = add_text(block_, "", {right_edge(resultText_) + kDeltaGap, kResultY}, kDeltaSize, kWhite, Align::left);
    if (const std::optional<Delta> delta = delta_to_best(result, visit_best_, trick)) {
        deltaText_->text = delta->text;
        deltaText_->color = delta->color;
    }
    bestText_ = add_text(block_, game.language.get_text("best: ") + best_text(ride_.best.levelBest()),
                         {kBlockX, kResultY + kBestBelow}, kBestSize, Color::grey(0.85));

    // The texts come in from the left edge.
    Scope& scope = ride_.scene.scope();
    for (const auto& [text, time] :
         {std::pair{resultText_, kTextsSlide}, {deltaText_, kTextsSlide}, {bestText_, kBestSlide}}) {
        const double x = text->position.x;
        text->position.x -= 600;
        scope.tween(text, {.time = time, .x = x, .easing = Easing::out_back});
    }
}

void ResultScreen::add_medal_row() {
    for (int medal = 0; medal < kMedalCount; ++medal) {
        const Vec2 at{kHeadlinePlace.x + kMedalStep * (medal - 1), kMedalRowY};
        const Image image = block_->add_image(kMedalPictures[medal], at, Vec2{kMedalSize, kMedalSize});
        image->color = Color::grey(kUnlitFill);
        image->alpha = kUnlitAlpha;
        medal_images_[medal] = image;
    }
    // The thresholds stay readable under the shade, beside the medals.
    ride_.layers.medalLineGroup->visible = false;
    const Thresholds& thresholds = *ride_.setup.level.thresholds;
    const std::array<double, kMedalCount> values{thresholds.bronze, thresholds.silver, thresholds.gold};
    for (int medal = 0; medal < kMedalCount; ++medal) {
        add_text(block_, format_number(values[medal]), medal_images_[medal]->position + Vec2{0, kMedalSize * 0.72}, 16,
                 Color::grey(0.85));
    }
}

void ResultScreen::judge() {
    const bool trick = ride_.simulation.is_trick_level();
    medals_ = judge_medals(ride_.simulation.result(), sav_best_, *ride_.setup.level.thresholds, trick);
    for (int medal = 0; medal < kMedalCount; ++medal) {
        if (medals_.held[medal]) {
            medal_images_[medal]->color = kWhite;
            medal_images_[medal]->alpha = 1;
        }
        if (medals_.reached[medal]) award(medal, kMedalDelays[medal]);
    }
    // A trick level names the run's own tier at once; a time names each new medal as it comes.
    if (trick && medals_.title) {
        winText_->text = ride_.game.language.get_text(kMedalTitles[*medals_.title]);
        winText_->color = kMedalColors[*medals_.title];
    }
}

void ResultScreen::award(int medal, double delay_ms) {
    Scope& scope = ride_.scene.scope();
    const Image& image = medal_images_[medal];
    const bool is_new = !medals_.held[medal];
    scope.after(delay_ms, [this, medal, image, is_new] {
        Game& game = ride_.game;
        game.sounds.play_on(channel::kRewardPrize + kMedalCount - 1 - medal, game.sounds.get_chest_s);
        ride_.scene.scope().tween(image,
                                  {.time = kMedalPop, .alpha = 1, .scale = kPoppedScale, .easing = Easing::out_back});
        ride_.scene.scope().animate({.time = kMedalWhiten}, [image](double done) {
            image->color = Color::grey(kUnlitFill + (1 - kUnlitFill) * done);
        });
        if (!is_new) return;
        if (!ride_.simulation.is_trick_level()) {
            winText_->text = game.language.get_text(kMedalTitles[medal]);
            winText_->color = kMedalColors[medal];
        }
        game.hud.add_money(kMedalCoins[medal]);
        game.hud.add_medal_points(1);
    });
    if (is_new) show_coins(medal, delay_ms + kCoinsAfterPop);
}

void ResultScreen::show_coins(int medal, double delay_ms) {
    ride_.scene.scope().after(delay_ms, [this, medal] {
        Game& game = ride_.game;
        game.sounds.play_on(channel::kRewardOpening, game.sounds.coins_add);
        const Vec2 under = medal_images_[medal]->position + Vec2{0, kMedalSize * 0.72};
        const Group coin = block_->add_group(under + Vec2{0, 19});
        coin->add_image("money.png", {-12, 0}, kCoinSize);
        add_text(coin, fmt::format("+{}", kMedalCoins[medal]), {0, 0}, kCoinTextSize * 0.7, kGold, Align::left);
        coin->set_scale(0.1);
        ride_.scene.scope().tween(coin, {.time = kCoinsGrow, .scale = 1.1, .easing = Easing::out_back});
    });
}

void ResultScreen::after_medals() {
    if (medals_.newly_earned() == 0) return medal_menu_end_show();
    ride_.open_menu(Menu::reward);
    const int last = medals_.title.value_or(-1);
    double wait = kWaitWithoutTitle;
    for (int medal = 0; medal < kMedalCount; ++medal) {
        if (medals_.reached[medal] && !medals_.held[medal]) wait = kWaitAfterTitle[medal];
    }
    if (ride_.simulation.is_trick_level() && last >= 0) wait = std::max(wait, kWaitAfterTitle[last]);
    ride_.scene.scope().after(wait, [this] { open_reward_box(); });
}

void ResultScreen::open_reward_box() {
    Game& game = ride_.game;
    std::vector<const collection::Item*> cards = collection::new_cards(game.hud.medal_points(), medals_.newly_earned());
    if (cards.empty()) return medal_menu_end_show();
    ride_.scene.scope().tween(block_, {.time = kSlideAway, .x = -900, .easing = Easing::in_out_quad});
    ride_.scene.scope().after(kBoxAfterSlide, [this, cards = std::move(cards)]() mutable {
        ride_.game.gWS.new_custom = true;
        box_.open(ride_.layers.resultGroup, std::move(cards), [this] {
            ride_.scene.scope().tween(block_, {.time = kSlideAway / 2, .x = 0, .easing = Easing::out_quint});
            medal_menu_end_show();
        });
    });
}

void ResultScreen::medal_menu_end_show() {
    open_end_menu();
    raise_icons();
    ranks_.reveal();
}

void ResultScreen::open_end_menu() {
    const GameState& gWS = ride_.game.gWS;
    const EndState end = end_after_finish(kind_, gWS.NomerLevel, gWS.kolvoLevel, gWS.NomerWorld);
    menus_.endfinal = end.endfinal;
    ride_.open_menu(end.menu);
}

void ResultScreen::raise_icons() {
    const Group& row = menus_.icon_row();
    row->position.y = kIconsBelow;
    ride_.scene.scope().tween(row, {.time = kIconsRise, .y = 0, .easing = Easing::out_expo});
}

}  // namespace kestrane::race
