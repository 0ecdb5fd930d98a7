#include "race/end/rank_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/platform.h"
#include "race/end/result_card.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/server/server.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

/// Attempts of an upload after the first, and the wait before each, in milliseconds.
constexpr int kUploadRetries = 3;
constexpr double kUploadRetryDelay = 500;
/// Further tries of the requests whose transport errors nothing else answers.
constexpr int kRequestResends = 3;

/// The panel's card, in the panel's points: right of the icon row that a career level's end shows below it, and
/// ending with the result card on the right. The rows' values begin at the panel's origin.
constexpr Box kCardBox{-66, -46, 210, 92};
constexpr double kCardPadding = 10;
constexpr double kNickGap = 34, kNickWidth = 110;
/// Ranks and results of any length keep to the card: a place as long as "99999: " and a value as long as
/// "123.456" show at full size, longer ones shrink.
constexpr ScoreTableStyle kRankStyle{.rows = 5,
                                     .row_step = 15,
                                     .text_size = 15,
                                     .place = Color{1, 0.85, 1},
                                     .value = Color::grey(0.9),
                                     .nick = Color::grey(0.8),
                                     .place_width = -kCardBox.left - kCardPadding,
                                     .value_width = kCardBox.right - kCardPadding - kNickGap - kNickWidth,
                                     .nick_gap = kNickGap,
                                     .nick_width = kNickWidth,
                                     .scramble_ms = 150};
constexpr double kSummarySize = 25;
constexpr double kSummaryAbove = 24;
/// From the summary's left end to the end of the rank column.
constexpr double kRankColumn = 40;
/// The tiers under the rows, and what they are worth after them.
constexpr double kExperienceBelow = 75;
/// Below the experience's last line, when it takes more lines than the card has room for: the card then grows as
/// little as it can, to stay clear of the key hints under it.
constexpr double kBelowLastLine = 3;

/// The rank and the number ranked while neither is known.
constexpr std::string_view kUnknownRank = "*", kUnknownTotal = "*****";

constexpr Vec2 kExperienceStripOffset{130, 0};
/// The panel rises from this far below its place, in so many milliseconds.
constexpr double kRiseFrom = 160, kRiseTime = 1300;

/// The granted experience is counted up on the player panel in this many steps, this many milliseconds apart.
constexpr int kCountUpSteps = 10;
constexpr double kCountUpStep = 200;
/// Every point of experience shown is granted twice.
constexpr int kExperienceFactor = 2;

}  // namespace

RankPanel::RankPanel(ride::Ride& ride, std::function<std::string()> ghost)
    : ride_(ride),
      ghost_(std::move(ghost)),
      kind_(RideKind::of(ride.game.gWS)),
      trick_(ride.simulation.is_trick_level()),
      board_{levelQueryName(ride.game.gWS.level_title()), kind_.career() ? kLocalTable : kPublishedTable} {
    if (kind_.race()) fetch_race_ranking();
}

bool RankPanel::signed_in() const {
    const GameState& gWS = ride_.game.gWS;
    return gWS.login && gWS.nick != kNobody;
}

bool RankPanel::uploads() const {
    const bool has_score = !trick_ || ride_.best.levelBest() != 0;
    return signed_in() && kind_.ranked() && has_score && !ride_.game.gWS.replay;
}

void RankPanel::record_save(Vec2 at) {
    if (!uploads()) return;
    build(at);
    if (trick_) {
        const Request request = trick_upload(board_, ride_.game.gWS.nick, ride_.best.levelBest());
        ride_.game.server.ask(ride_.scene.scope(), request, decode_text,
                              [this](const Answer<std::string>& reply) { set_data(reply); });
        return;
    }
    set_dataF();
}

void RankPanel::build(Vec2 at) {
    Game& game = ride_.game;
    // Right of the result card; a race earns no experience, and has its ranking up there.
    if (!kind_.race()) game.hud.show_experience_at(kExperienceStripOffset);
    panel_ = ride_.layers.resultGroup->add_group(at);
    panel_->visible = false;
    card_ = panel_->add_rounded_rect(kCardBox.centre(), kCardBox.size(), kResultCardCorner, kResultCardFill);
    mine_highscore_ = add_text(panel_, "", {-kRankColumn, -kSummaryAbove}, kSummarySize, kGold, Align::left);
    mine_highscore_->fit_width = kCardBox.right - kCardPadding + kRankColumn;
    show_summary(kUnknownRank, kUnknownTotal);
    table_.emplace(game, panel_, Vec2{0, 0}, kRankStyle);
    table_->scrambled.connect(ride_.scene.scope(), [this, &random = game.platform.random] {
        show_summary(std::to_string(random.between(1, 1000)), std::to_string(random.between(1, 1000)));
    });
    experience_.emplace(panel_, Vec2{kCardBox.centre().x, kExperienceBelow}, kCardBox.width() - 2 * kCardPadding);
}

void RankPanel::reveal() {
    if (!panel_ || panel_->visible) return;
    panel_->visible = true;
    const double y = panel_->position.y;
    panel_->position.y += kRiseFrom;
    ride_.scene.scope().tween(panel_, {.time = kRiseTime, .y = y, .easing = Easing::out_expo});
}

void RankPanel::set_dataF() {
    const GameState& gWS = ride_.game.gWS;
    const double time = ride_.simulation.run_time();
    const Request request = kind_.race() ? race_upload(gWS.nick, time, ghost_ ? ghost_() : std::string())
                                         : time_upload(board_, gWS.nick, time);
    ride_.game.server.ask(ride_.scene.scope(), request, decode_text,
                          [this](const Answer<std::string>& reply) { set_data(reply); });
}

void RankPanel::set_data(const Answer<std::string>& reply) {
    if (!reply && reply.error() == ServerError::transport) {
        console::print("Network error!");
        if (!trick_ && uploadRetries_++ < kUploadRetries) {
            ride_.scene.scope().after(kUploadRetryDelay, [this] { set_dataF(); });
            return;
        }
        return show_placeholders();
    }
    // A refusal leaves the table as it was; it is still worth showing.
    previousRank_ = reply ? previous_rank_from(*reply) : std::nullopt;
    request_table();
}

void RankPanel::request_table() {
    const std::string& nick = ride_.game.gWS.nick;
    const Order order = trick_ ? Order::descending : Order::ascending;
    Request request = kind_.race() ? race_rank_table(nick, order) : rank_table(board_, nick, order);
    request.resends(kRequestResends);
    networkGet_time_.cancel();
    networkGet_time_ = ride_.game.server.ask(ride_.scene.scope(), request, decode_rank_rows,
                                             [this](const Answer<ScoreRows>& rows) { get_data(rows); });
}

void RankPanel::get_data(const Answer<ScoreRows>& rows) {
    if (!rows || rows->empty()) {
        if (!rows) console::print("Network error!");
        return show_placeholders();
    }
    table_->show(*rows);
    GameState& gWS = ride_.game.gWS;
    const std::size_t shown = std::min<std::size_t>(rows->size(), kRankStyle.rows);
    for (std::size_t i = 0; i < shown; ++i) {
        const ScoreRow& row = (*rows)[i];
        if (row.nick != gWS.nick) continue;
        const int total = rows->front().total;
        show_summary(std::to_string(row.rank), std::to_string(total));
        if (kind_.race()) {
            gWS.textRanking = row.rank;
            gWS.textRankingAll = total;
        } else if (previousRank_ && !std::exchange(granted_, true)) {
            grant_experience(experience_for(*previousRank_, row.rank));
        }
        return;
    }
    show_summary(kUnknownRank, kUnknownTotal);
}

void RankPanel::grant_experience(const Experience& experience) {
    if (experience.points == 0) return;
    Game& game = ride_.game;
    std::vector<std::string> tiers;
    for (const std::string_view part : experience.parts) tiers.push_back(game.language.get_text(part));
    const double bottom = kExperienceBelow + experience_->show(tiers, experience.points, kExperienceFactor);
    const double grown = std::max(0.0, bottom + kBelowLastLine - kCardBox.bottom);
    card_->size.y += grown;
    card_->position.y += grown / 2;

    const int granted = experience.points * kExperienceFactor;

    game.server.send(Request(experience_gain(game.gWS.nick, granted)).resends(kRequestResends));
    const double before = game.gWS.score;
    auto step = std::make_shared<int>(0);
    // The panel belongs to the program, so the count goes on to its end when the scene is left.
    game.platform.scope.every(
        kCountUpStep,
        [&game, before, granted, step] {
            const int done = ++*step;
            game.hud.player_get_score_offline(
                done == kCountUpSteps ? before + granted : std::floor(before + granted * done / double(kCountUpSteps)));
        },
        kCountUpSteps);
}

void RankPanel::show_summary(std::string_view rank, std::string_view total) {
    mine_highscore_->text = fmt::format("#{}{}{}", rank, ride_.game.language.get_text(" of "), total);
}

void RankPanel::show_placeholders() {
    if (!table_) return;
    table_->show_dashes();
    show_summary(kUnknownRank, kUnknownTotal);
}

void RankPanel::fetch_race_ranking() {
    Game& game = ride_.game;
    const Request size = Request(race_size()).resends(kRequestResends);
    game.server.ask(ride_.scene.scope(), size, decode_places, [this](const Answer<int>& racers) {
        if (!racers) return console::print("Network error!");
        GameState& gWS = ride_.game.gWS;
        gWS.textRanking = gWS.textRankingAll = *racers;
        const Request own = Request(race_own_row(gWS.nick)).resends(kRequestResends);
        ride_.game.server.ask(ride_.scene.scope(), own, decode_rank_rows, [this](const Answer<ScoreRows>& rows) {
            GameState& state = ride_.game.gWS;
            if (!rows || rows->empty()) return;
            for (const ScoreRow& row : *rows) {
                if (row.nick != state.nick) continue;
                state.textRanking = row.rank;
                state.textRankingAll = rows->front().total;
            }
        });
    });
}

}  // namespace kestrane::race
