/*
 * Turns the gold medals of five worlds into open colours and heads, and steps the garage's
 * selectors. Entry 1 is free and each threshold opens one more, so entry n has its price at index
 * n - 2.
 */
#include "variants/older_garage/unlocks.h"

#include <algorithm>

#include "shell/store/medal_file.h"

namespace kestrane::variants {
namespace {

constexpr std::string_view kGoldWorlds[] = {"Beginning", "Black And White", "Gravity", "Earth", "Hardcore"};
constexpr int kColorGold[] = {10, 20, 30, 40, 50, 60};
constexpr int kHeadGold[] = {15, 25, 35, 45, 55, 60, 65, 70, 75, 80, 85};
constexpr int kLastOpenableHead = 12;

// With 25 gold the colour thresholds 10 and 20 are met, so colours 1 to 3 are open.
int opened_by(std::span<const int> thresholds, int gold) {
    return 1 + static_cast<int>(std::ranges::count_if(thresholds, [gold](int needed) { return gold >= needed; }));
}

std::optional<int> threshold(std::span<const int> thresholds, int entry) {
    if (entry < 2 || entry > static_cast<int>(thresholds.size()) + 1) return std::nullopt;
    return thresholds[entry - 2];
}

}  // namespace

int older_gold_count(const Folders& folders) {
    int gold = 0;
    for (const std::string_view world : kGoldWorlds) gold += MedalFile::load_cup(folders, world).medal1;
    return gold;
}

int highest_open_color(int gold) {
    return opened_by(kColorGold, gold);
}

int highest_open_head(int gold) {
    return std::min(opened_by(kHeadGold, gold), kLastOpenableHead);
}

std::optional<int> gold_for_color(int color) {
    return threshold(kColorGold, color);
}

std::optional<int> gold_for_head(int head) {
    return threshold(kHeadGold, head);
}

// A viewed entry that has run ahead comes back first: chosen 2 and viewed 4 become 2 and 3, then 2
// and 2, and only then do both go to 1.
void Browse::left() {
    if (chosen > 1 && chosen == viewed) --chosen;
    if (viewed > 1) --viewed;
}

void Browse::right(int highest_open, int last) {
    if (chosen < highest_open) ++chosen;
    if (viewed < last) ++viewed;
}

}  // namespace kestrane::variants
