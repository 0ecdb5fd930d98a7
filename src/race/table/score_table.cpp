#include "race/table/score_table.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane::race {
namespace {

constexpr std::string_view kNickLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kScrambledNickLength = 7;
/// Until there are values to measure, the nicks stand this many text sizes to the right of them.
constexpr double kWaitingNickOffset = 5.6;
/// Of a letter of the pixel font, in text sizes.
constexpr double kLetterWidth = 0.5;

/// As many of the nick's first letters as the column holds, on one line, so that a server's nick of any length or
/// form is laid out at that: its control characters, line breaks among them, show as spaces.
std::string cut_to_column(std::string_view nick, const ScoreTableStyle& style) {
    const auto most = static_cast<std::size_t>(style.nick_width / (style.text_size * kLetterWidth));
    std::string cut;
    std::size_t letters = 0;
    for (const char byte : nick) {
        const auto code = static_cast<unsigned char>(byte);
        const bool starts_letter = (code & 0xc0) != 0x80;
        if (starts_letter && letters++ == most) break;
        cut += code < 0x20 || code == 0x7f ? ' ' : byte;
    }
    return cut;
}

}  // namespace

ScoreTable::ScoreTable(Game& game, const Group& parent, Vec2 at, const ScoreTableStyle& style)
    : game_(game),
      style_(style),
      scope_(game.platform.clock),
      group_(parent->add_group(at)),
      badges_(group_->add_group()) {
    for (int i = 0; i < style.rows; ++i) {
        const auto cell = [&](double x, Color color, Align edge) {
            return add_text(group_, "", {x, i * style.row_step}, style.text_size, color, edge);
        };
        rows_.push_back({cell(0, style.place, Align::right), cell(0, style.value, Align::left),
                         cell(kWaitingNickOffset * style.text_size, style.nick, Align::left)});
        const Row& row = rows_.back();
        row.place->fit_width = style.place_width;
        row.value->fit_width = style.value_width;
        // Glyphs wider than the pixel font's shrink the cut nick into its column.
        row.nick->fit_width = style.nick_width;
    }
    show_dashes();
    scope_.every(style.scramble_ms, [this] { scramble(); });
}

ScoreTable::~ScoreTable() {
    group_->remove();
}

void ScoreTable::show_dashes() {
    scope_.renew();
    badges_->clear();
    for (const Row& row : rows_) {
        row.place->text = "--: ";
        row.value->text = "-----";
        row.nick->text = "---------";
        row.place->color = style_.place;
        row.value->color = style_.value;
        row.nick->color = style_.nick;
    }
}

void ScoreTable::show(const ScoreRows& scores) {
    show_dashes();
    const std::size_t filled = std::min(scores.size(), rows_.size());
    std::size_t longest = 0;
    for (std::size_t i = 0; i < filled; ++i) longest = std::max(longest, scores[i].value_text.size());

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        row.value->text.assign(longest, '-');
        row.nick->position.x = row.value->width() + style_.nick_gap;
        if (i >= filled) continue;

        const ScoreRow& score = scores[i];
        row.place->text = fmt::format("{}: ", score.rank);
        row.value->text = score.value_text;
        row.nick->text = cut_to_column(score.nick, style_);
        if (score.nick == game_.gWS.nick) row.place->color = row.value->color = row.nick->color = kGold;
        if (score.badge)
            badges_->add_image("pluslogo.png", {right_edge(row.nick) + 2, row.nick->position.y - 4}, Vec2{8, 8});
    }
}

void ScoreTable::scramble() {
    Random& random = game_.platform.random;
    for (const Row& row : rows_) {
        row.place->text = fmt::format("{}: ", random.between(1, 10));
        row.value->text = std::to_string(style_.whole_values ? random.between(1000, 9999) : random.between(1, 10));
        if (!style_.whole_values) row.value->text += fmt::format(".{}", random.between(1, 999));
        row.nick->text.resize(kScrambledNickLength);
        for (char& letter : row.nick->text) letter = kNickLetters[random.between(0, kNickLetters.size() - 1)];
    }
    scrambled.emit();
}

}  // namespace kestrane::race
