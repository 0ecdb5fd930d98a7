#include "community/browser/level_list.h"

namespace kestrane::community {
namespace {

/// For the whole visit: a success does not restore them.
constexpr int kRetries = 3;
constexpr double kRetryMs = 100;

}  // namespace

LevelList::LevelList(Scene& scene, std::function<void()> on_rows, std::function<void()> on_given_up)
    : scene_(scene), on_rows_(std::move(on_rows)), on_given_up_(std::move(on_given_up)) {}

void LevelList::start(std::vector<std::string> followed_authors) {
    followed_authors_ = std::move(followed_authors);
    fetch(scene_.game().gWS.sdv);
}

void LevelList::follow_turn(int from_page, int to_page) {
    const auto is_loaded = [this](int number) { return rows_.contains(number); };
    if (const auto anchor = anchor_after_turn(from_page, to_page, is_loaded)) fetch(*anchor);
}

const LevelRow* LevelList::row(int number) const {
    const auto found = rows_.find(number);
    return found != rows_.end() && number <= scene_.game().gWS.kolvoLevel ? &found->second : nullptr;
}

void LevelList::fetch(int anchor) {
    Game& game = scene_.game();
    const Request request = window_request(game.gWS, followed_authors_, anchor);
    game.server.ask(scene_.scope(), request, decode_level_page, [this](Answer<LevelPage> page) {
        if (page) return take(std::move(*page));
        if (failures_++ == kRetries) return on_given_up_();
        scene_.scope().after(kRetryMs, [this] { fetch(scene_.game().gWS.sdv); });
    });
}

// Its rows are moved out. NOLINTNEXTLINE(performance-unnecessary-value-param)
void LevelList::take(LevelPage page) {
    GameState& gWS = scene_.game().gWS;
    const bool is_signed_in = gWS.login && gWS.nick != kNobody;
    gWS.kolvoLevel = gWS.sort_by == SortBy::own && !is_signed_in ? 0 : page.total;
    for (auto& [number, row] : page.rows) rows_[number] = std::move(row);
    on_rows_();
}

}  // namespace kestrane::community
