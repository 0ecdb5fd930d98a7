#include "career/challenge/level_draw.h"

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/store/level_record.h"
#include "shell/store/names.h"

namespace kestrane::career {
namespace {

constexpr int kMostRedraws = 3;
/// A row lost on the way is asked for again after a pause, so that a server in trouble is not pressed every frame.
constexpr int kMostResends = 3;
constexpr double kAskAgainDelayMs = 1000;
constexpr std::size_t kRowCells = 4;
constexpr std::string_view kCarriedKey = "level draw";

/// The second "n" is the server's cue for how far into the run the level is: 149 for the first, 10 less for each next.
Request random_level_request(int level_number) {
    return Request::post("scr/get_lev_data_random.php?")
        .param("t", "levels")
        .param("c", "date")
        .param("n", "DESC")
        .param("n", 159 - 10 * level_number);
}

std::optional<LevelRow> decode_first_row(const std::string& reply) {
    const Json rows = parse_reply(reply);
    if (rows[0].items().size() < kRowCells) return std::nullopt;
    Result<LevelRow, RowFault> row = level_row_from(rows[0]);
    return row ? std::optional(std::move(*row)) : std::nullopt;
}

}  // namespace

LevelDraw::~LevelDraw() {
    auto* carried = scene_.game().platform.scenes.carried();
    if (carried && state_.has_begun) (*carried)[std::string(kCarriedKey)] = state_;
}

bool LevelDraw::take_over_carried() {
    const auto* before = scene_.game().platform.scenes.carried_as<State>(kCarriedKey);
    if (!before) return false;
    state_ = *before;
    if (state_.row) await_row();
    if (state_.text) await_text();
    if (state_.waits_to_ask) wait_to_ask();
    return true;
}

void LevelDraw::start(int level_number) {
    state_.level_number = level_number;
    state_.has_begun = true;
    ask_for_row();
}

void LevelDraw::ask_for_row() {
    const int level_number = state_.level_number;
    state_.row =
        AwaitedAnswer<LevelRow>::ask(scene_.game().server, random_level_request(level_number), decode_first_row);
    await_row();
}

// The answer lives in the awaited object, which is kept until the answer's handler is done.
void LevelDraw::await_row() {
    state_.row->on_answer(scene_.scope(), [this](const Answer<LevelRow>& row) {
        const auto answered = std::exchange(state_.row, nullptr);
        on_row(row);
    });
}

void LevelDraw::await_text() {
    state_.text->on_answer(scene_.scope(), [this](const Answer<std::string>& text) {
        const auto answered = std::exchange(state_.text, nullptr);
        on_text(*std::exchange(state_.level, std::nullopt), text);
    });
}

void LevelDraw::on_row(const Answer<LevelRow>& row) {
    if (!row && row.error() == ServerError::transport) return resend();
    state_.resends = 0;
    if (!row) {
        console::print("Network error! 404");
        return give_up();
    }
    const std::optional<std::string> key = row->key();
    if (!key || !is_safe_server_name(*key)) return draw_another();

    Game& game = scene_.game();
    // The ride keeps the level's best in its record, so a level without one is not drawn.
    if (!LevelRecord::create_if_missing(game.folders, *key)) return give_up(DrawFailure::storage);
    state_.level = ChallengeLevel{row->name, *key, row->author, row->likes};
    state_.text = AwaitedAnswer<std::string>::start([&](Lifetime owner, AnswerHandler<std::string> on_answer) {
        return game.server.level_text(std::move(owner), *key, Freshness::fresh, std::move(on_answer));
    });
    await_text();
}

void LevelDraw::on_text(const ChallengeLevel& level, const Answer<std::string>& text) {
    if (!text && text.error() == ServerError::transport) {
        console::print("Network error!");
        return give_up();
    }
    if (!text) return draw_another();

    const Game& game = scene_.game();
    // The console and the notice say why; without its file the level cannot be ridden, nor kept without its run.
    if (!write_file(ChallengeRun::folder(game.folders, game.gWS.Challenge_dif) / level.name_f, *text))
        return give_up(DrawFailure::storage);
    state_.has_begun = false;
    if (!on_stored_(level)) give_up(DrawFailure::storage);
}

void LevelDraw::resend() {
    if (state_.resends == kMostResends) {
        console::print("Network error!");
        return give_up();
    }
    ++state_.resends;
    wait_to_ask();
}

void LevelDraw::draw_another() {
    if (state_.redraws == kMostRedraws) return give_up();
    ++state_.redraws;
    wait_to_ask();
}

void LevelDraw::wait_to_ask() {
    state_.waits_to_ask = true;
    scene_.scope().after(kAskAgainDelayMs, [this] {
        state_.waits_to_ask = false;
        ask_for_row();
    });
}

void LevelDraw::give_up(DrawFailure failure) {
    state_ = State{};
    on_given_up_(failure);
}

}  // namespace kestrane::career
