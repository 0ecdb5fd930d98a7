#include "race/end/experience_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

/// The tiers and their companions share one size; the lines stand a size apart.
constexpr double kSize = 15;
constexpr double kLineStep = kSize;
constexpr Color kTierColor = Color::grey(0.8);
/// From the end of the tiers to the amount, with "xp" between them.
constexpr double kAmountAfterTiers = 24;
constexpr std::string_view kJoiner = " + ", kEnd = " = ";

double width_of(const Group& scratch, std::string_view text) {
    const Text probe = add_text(scratch, text, {}, kSize, kTierColor, Align::left);
    const double width = probe->local_bounds().width();
    probe->remove();
    return width;
}

/// The tiers joined, and `next` after them.
std::string joined(const std::vector<std::string>& tiers, std::string_view next = {}) {
    std::string text;
    for (const std::string& tier : tiers) text += (text.empty() ? "" : std::string(kJoiner)) + tier;
    if (!next.empty()) text += (text.empty() ? "" : std::string(kJoiner)) + std::string(next);
    return text;
}

}  // namespace

ExperienceLine::ExperienceLine(const Group& parent, Vec2 at, double width)
    : group_(parent->add_group(at)), width_(width) {}

double ExperienceLine::show(const std::vector<std::string>& tiers, int points, int factor) {
    group_->clear();
    const Group scratch = group_->add_group();
    const double amount_width = add_amount(scratch, 0, points, factor);
    scratch->remove();

    const std::vector<std::string> lines = wrapped(tiers, amount_width);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Group line = group_->add_group({0, kLineStep * static_cast<double>(i)});
        const Text text = add_text(line, lines[i], {}, kSize, kTierColor, Align::left);
        double width = right_edge(text);
        if (i + 1 == lines.size()) width = add_amount(line, width, points, factor);
        // A language whose tier is wider than the panel by itself shrinks that line, as the panel's texts do.
        const double scale = std::min(1.0, width_ / width);
        line->set_scale(scale);
        line->position.x = -width * scale / 2;
    }
    return kLineStep * static_cast<double>(lines.size() - 1) + kSize / 2;
}

std::vector<std::string> ExperienceLine::wrapped(const std::vector<std::string>& tiers, double amount_width) const {
    if (tiers.empty()) return {std::string(kEnd)};
    // The tiers of each line, filled while the next one still fits; the last line makes room for the amount.
    std::vector<std::vector<std::string>> lines;
    for (const std::string& tier : tiers) {
        if (lines.empty() || width_of(group_, joined(lines.back(), tier) + std::string(kJoiner)) > width_) {
            lines.emplace_back();
        }
        lines.back().push_back(tier);
    }
    if (lines.back().size() > 1 && width_of(group_, joined(lines.back()) + std::string(kEnd)) + amount_width > width_) {
        lines.push_back({lines.back().back()});
        lines[lines.size() - 2].pop_back();
    }
    std::vector<std::string> texts;
    // The joiner ends a broken line, so that it reads on into the next.
    for (const auto& line : lines) texts.push_back(joined(line) + std::string(kJoiner.substr(0, kJoiner.size() - 1)));
    texts.back() = joined(lines.back()) + std::string(kEnd);
    return texts;
}

double ExperienceLine::add_amount(const Group& line, double after, int points, int factor) const {
    add_text(line, "xp", {after, 0}, kSize, kPink, Align::left);
    const Text amount =
        add_text(line, fmt::format("+ {}", points), {after + kAmountAfterTiers, 0}, kSize, kPink, Align::left);
    const Text times = add_text(line, fmt::format("x{}", factor), {right_edge(amount), 0}, kSize, kGold, Align::left);
    return right_edge(times);
}

}  // namespace kestrane::race
