/*
 * Keeps the rows of a server list by level number and adds to them as pages turn. start() and
 * follow_turn() decide whether a window is missing, fetch() asks for it and take() stores the
 * reply before on_rows_ lets the screen read it through row(). The total is kept in
 * gWS.kolvoLevel, not here. When the screen is rebuilt, the destructor hands rows, pictures and
 * the failure count to the next list, which picks them up in start().
 */
#include "community/browser/level_list.h"

#include "platform/runtime/platform.h"
#include "shell/furniture/tile_pages.h"

namespace kestrane::community {
namespace {

/// For the whole visit: a success does not restore them.
constexpr int kRetries = 3;
constexpr double kRetryMs = 100;

constexpr int kPage = TilePages::kTilesPerPage;
/// The pages either side of the current one that a window around it brings.
constexpr int kWindowReach = 2;

constexpr std::string_view kCarriedKey = "level list";

}  // namespace

/// What the list had when its screen was built anew for another shape of the window.
struct LevelList::Carried {
    std::map<int, LevelRow> rows;
    std::map<int, ShownPicture> pictures;
    // Tells a list that is known to be empty from one that has had no reply yet; both have no
    // rows.
    bool answered;
    int failures;
};

LevelList::LevelList(Scene& scene, std::function<void()> on_rows, std::function<void()> on_given_up)
    : scene_(scene), on_rows_(std::move(on_rows)), on_given_up_(std::move(on_given_up)) {}

LevelList::~LevelList() {
    if (auto* carried = scene_.game().platform.scenes.carried()) {
        (*carried)[std::string(kCarriedKey)] =
            std::make_shared<Carried>(Carried{std::move(rows_), std::move(pictures_), answered_, failures_});
    }
}

void LevelList::start(std::vector<std::string> followed_authors) {
    followed_authors_ = std::move(followed_authors);
    take_over_carried();
    // Comes before the check below, because the screen may change sdv while it shows the rows, and
    // the fetch must use the final value.
    if (answered_) on_rows_();
    // A reply that the old screen was waiting for went with it.
    if (!has_window()) fetch(scene_.game().gWS.sdv);
}

void LevelList::follow_turn(int from_page, int to_page) {
    const auto is_loaded = [this](int number) { return rows_.contains(number); };
    if (const auto anchor = anchor_after_turn(from_page, to_page, is_loaded)) fetch(*anchor);
}

void LevelList::keep_picture(int number, ShownPicture picture) {
    pictures_[number] = std::move(picture);
}

void LevelList::forget_picture(int number) {
    pictures_.erase(number);
}

const ShownPicture* LevelList::picture(int number) const {
    const auto found = pictures_.find(number);
    return found != pictures_.end() ? &found->second : nullptr;
}

const LevelRow* LevelList::row(int number) const {
    const auto found = rows_.find(number);
    // The total also hides rows that are stored: take() sets it to 0 for the own list of a player
    // who is not signed in, and then no row is given out.
    return found != rows_.end() && number <= scene_.game().gWS.kolvoLevel ? &found->second : nullptr;
}

void LevelList::fetch(int anchor) {
    Game& game = scene_.game();
    const Request request = window_request(game.gWS, followed_authors_, anchor);
    game.server.ask(scene_.scope(), request, decode_level_page, [this](Answer<LevelPage> page) {
        if (page) return take(std::move(*page));
        // The old value is compared, so failures one to three are retried and the fourth gives up.
        // A retry asks around the current sdv, not the old anchor, since the page may have turned
        // meanwhile.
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
    answered_ = true;
    on_rows_();
}

void LevelList::take_over_carried() {
    const auto* before = scene_.game().platform.scenes.carried_as<std::shared_ptr<Carried>>(kCarriedKey);
    if (!before || !*before) return;
    rows_ = std::move((*before)->rows);
    pictures_ = std::move((*before)->pictures);
    answered_ = (*before)->answered;
    failures_ = (*before)->failures;
}

bool LevelList::has_window() const {
    if (!answered_) return false;
    const int page = scene_.game().gWS.sdv / kPage + 1;
    // On page 3 this checks levels 1 to 30, on page 1 levels 1 to 18, cut off at the total. With a
    // total of 0 the loop does not run and the window counts as complete.
    const int first = std::max(1, (page - 1 - kWindowReach) * kPage + 1);
    const int last = std::min(scene_.game().gWS.kolvoLevel, (page + kWindowReach) * kPage);
    for (int number = first; number <= last; ++number) {
        if (!rows_.contains(number)) return false;
    }
    return true;
}

}  // namespace kestrane::community
