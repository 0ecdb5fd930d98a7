/*
 * Shows one list as pages of tiles and turns taps and keys into a level, a page or another list.
 * The constructor builds the widgets, then load() either fills the authors' grid from the stored
 * subscriptions or starts the server list, whose replies arrive through show_rows(). Both ways end
 * in become_ready(), which lets input in. The list, its page and the period live in gWS, because
 * show_list() replaces the whole scene: what the next screen needs must be written there before
 * change_scene().
 */
#include "community/browser/browser.h"

#include "community/levels/published_level.h"
#include "community/scenes.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/tab_row.h"
#include "shell/sounds.h"
#include "shell/store/subscriptions.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr int kPage = TilePages::kTilesPerPage;

/// The lists of the tab row. Its last word is the find button, which the tab keys take for the authors' grid.
constexpr SortBy kTabLists[] = {SortBy::newest, SortBy::top,      SortBy::featured,
                                SortBy::own,    SortBy::followed, SortBy::favorites};
// Also the index of favorites in kTabLists, so the tab keys open the authors' grid here, while a
// tap on the same word goes to press_find().
constexpr int kFindTab = 5;
constexpr Box kTabRowSpan{58, 0, 748, 0};

constexpr std::size_t kShortestSearch = 3;
constexpr double kSearchDelayMs = 500;
constexpr double kTutorialDelayMs = 100;

// Searches only the first five lists, and a list not found there gives kFindTab: featured is 2,
// but favorites, author and search are all 5.
int tab_of(SortBy list) {
    return static_cast<int>(std::find(kTabLists, kTabLists + kFindTab, list) - kTabLists);
}

}  // namespace

// Members are built in header order: frame_ comes before those that draw in its content, and
// pages_ before scrubber_ and periods_. load() may finish at once, for authors or a list carried
// over, and then become_ready() runs inside the constructor.
Browser::Browser(Game& game)
    : Scene(game),
      frame_(*this, game.language.get_text("COMMUNITY")),
      pages_(*this, frame_.content(), page_options()),
      scrubber_(pages_, gWS.aspectRatio ? 415 : 400, [this](int page) { show_list(gWS.sort_by, page); }),
      periods_(*this, frame_.content(), pages_.group(), pages_.page_bar().group(),
               [this](Period period) { choose_period(period); }),
      search_(
          game, view(), [this] { submit_search(); }, [this] { search_.close(); },
          {.fade_ms = 100, .only_button = game.language.get_text("search")}),
      list_(
          *this, [this] { show_rows(); }, [this] { leave_without_network(); }),
      opener_(*this, {.ride =
                          [this] {
                              pages_.remember_place();
                              change_scene("game");
                          },
                      .no_network = [this] { leave_without_network(); },
                      .reload = [this] { show_list(SortBy::own); }}),
      followed_authors_(Subscriptions::load(game.folders).nicks),
      loading_(add_text(frame_.content(), game.language.get_text("loading..."), {400, 220}, 36, kBlack)) {
    gWS.Challenge = false;
    load();
    add_tabs();
    add_controls();
    opener_.take_over_carried();
    scope().each_frame([this] { pages_.swipes_enabled = !opener_.is_busy(); });
    scope().after(kTutorialDelayMs, [this] { tutorial::introduce(game_, "online 2"); });
}

// Runs while pages_ is still being built, so it may read gWS and capture this, but not use the
// members that come after.
TilePages::Options Browser::page_options() {
    // A server list opens on the page of `sdv`, even if the key focus left the strip nearer to another.
    const double page_offset = -TilePages::kPageWidth * gWS.sdv / kPage;
    // With sdv 12 the strip belongs at minus two page widths. The authors' grid is exempt, since
    // become_ready() takes its sdv from the strip instead.
    const bool is_on_page = std::abs(gWS.selectSlideX - page_offset) < TilePages::kPageWidth / 2;
    if (gWS.sort_by != SortBy::favorites && !is_on_page) gWS.selectSlideX = page_offset;
    return {
        .top_y = 160, .on_open = [this](int number) { open(number); }, .on_turn = [this](int page) { on_turn(page); }};
}

void Browser::add_tabs() {
    const std::string_view keys[] = {"new", "top", "featured", "my", "subs", find_label()};
    std::vector<std::string> labels;
    for (const std::string_view key : keys) labels.push_back(game_.language.get_text(key));
    const TabRow tabs(frame_.content(), 0, labels, [this](int tab) { press_tab(tab); });
    tabs.select(tab_of(gWS.sort_by));
    if (tab_of(gWS.sort_by) != kFindTab) tabs.label(kFindTab)->color = kPink;

    const double width = right_edge(tabs.label(kFindTab));
    // A row twice as wide as the span gets scale 0.5; a narrower one keeps 1. The position below
    // uses the scaled width, which centres both.
    const double scale = std::min(1.0, kTabRowSpan.width() / width);
    tabs.group()->set_scale(scale);
    tabs.group()->position.x = kTabRowSpan.centre().x - width * scale / 2;
}

void Browser::add_controls() {
    frame_.add_back([this] { go_back(); });
    frame_.add_shortcuts(Perexod::online, [this](std::string_view) { pages_.remember_place(); });
    frame_.add_hints(hint_row::kOnline, {{keys::yes, "select"},
                                         {keys::pause, "back"},
                                         {keys::camera, "customize"},
                                         {keys::f, std::string(find_label())}});
    frame_.add_tab_keys(tab_keys::kBrowser);
    frame_.start_keys({.back = [this] { on_key(keys::pause); }, .key_down = [this](auto key) { on_key(key); }},
                      {keys::pause, keys::back, keys::camera, keys::f});
}

// press_find() makes the same two tests in the same order; change them together, or the word will
// not match what the button does.
std::string_view Browser::find_label() const {
    if (gWS.sort_by == SortBy::top) return "sort";
    return leads_to_authors() ? "users" : "find";
}

void Browser::load() {
    if (gWS.sort_by == SortBy::favorites) return show_authors();
    // Only the followed list uses these authors. With nobody followed there is nothing to ask for,
    // so that case ends below with a count of 0.
    if (gWS.sort_by != SortBy::followed || !followed_authors_.empty()) return list_.start(followed_authors_);
    gWS.kolvoLevel = 0;
    become_ready("no subscriptions");
}

void Browser::show_authors() {
    // Authors are counted in kolvoLevel as levels are, so become_ready() serves both. Tiles count
    // from 1; open() subtracts 1 to find the author.
    gWS.kolvoLevel = static_cast<int>(followed_authors_.size());
    for (int number = 1; const std::string& nick : followed_authors_) {
        const LevelTile& tile = pages_.add_tile(number++, nick);
        tile.title->text = nick;
        tile.iconM->position = {};
        tile.iconM->size = tile.picture->size + Vec2{4, 4};
        if (const auto picture = Subscriptions::picture(game_.folders, nick)) {
            tile.load_picture_later(game_.platform.decoder, game_.platform.stage, scope(), *picture);
        }
    }
    become_ready("no subscriptions");
}

/// Only the current page and its two neighbours have tiles.
void Browser::show_rows() {
    // On page 3 sdv is 12, so tiles 7 to 24 stay. The loop looks one page further on each side, 1
    // to 30, enough to clear what a turn of one page leaves behind. On page 1 it starts below 1,
    // where row() finds nothing.
    const int first = gWS.sdv - kPage + 1, last = gWS.sdv + 2 * kPage;
    for (int number = first - kPage; number <= last + kPage; ++number) {
        const LevelRow* level = list_.row(number);
        if (number < first || number > last) {
            pages_.remove_tile(number);
            list_.forget_picture(number);
        } else if (level && !pages_.has_tile(number)) {
            add_level_tile(number, *level);
        }
    }
    if (!ready_) become_ready("no levels");
}

void Browser::become_ready(std::string_view text_if_empty) {
    ready_ = true;
    pages_.set_tile_count(gWS.kolvoLevel);
    const int first_on_page = (pages_.page() - 1) * kPage + 1;
    // The list may have become shorter since its page was remembered.
    const bool page_is_gone = gWS.sort_by != SortBy::favorites && gWS.sdv >= first_on_page;
    // Say sdv is 12, from page 3, but the strip now stands on page 2, whose first tile is 7: 12 >=
    // 7, so the scene is entered again on page 2. On page 3 the first tile is 13, and sdv passes.
    if (page_is_gone) return show_list(gWS.sort_by, pages_.page());
    gWS.sdv = first_on_page - 1;

    loading_->text = gWS.kolvoLevel == 0 ? game_.language.get_text(text_if_empty) : "";
    pages_.page_bar().group()->visible = gWS.kolvoLevel > 0;
    scrubber_.refresh();

    // The cursor is shared game state and may point at a tile of another page; then it moves to
    // the first tile of this one.
    GridCursor& cursor = game_.Kn.select_level_career;
    const int focused = cursor.tile(TilePages::kColumns);
    if (focused < first_on_page || focused >= first_on_page + kPage) {
        cursor = GridCursor::on_tile(first_on_page, TilePages::kColumns);
    }
    if (gWS.load_pc) pages_.paint_focus();
}

void Browser::add_level_tile(int number, const LevelRow& level) {
    const LevelTile& tile = pages_.add_tile(number, level.name);
    const auto keep = [this, number](ShownPicture shown) { list_.keep_picture(number, std::move(shown)); };
    show_published_level(game_, scope(), tile, level, {.known = list_.picture(number), .on_shown = keep});
    if (level.vehicle > kLastKnownVehicle) {
        tile.group->add_rect({}, tile.picture->size, kTileGrey.with_alpha(0.9));
        add_text(tile.group, game_.language.get_text("not available"), {}, 16);
    }
}

void Browser::on_turn(int page) {
    // The exchange yields the old sdv and stores the new one: from page 2 to 3 it gives 6, so
    // from_page is 6 / 6 + 1 = 2, and sdv becomes 12 for show_rows() below.
    const int from_page = std::exchange(gWS.sdv, (page - 1) * kPage) / kPage + 1;
    scrubber_.refresh();
    if (gWS.sort_by == SortBy::favorites) return;
    list_.follow_turn(from_page, page);
    show_rows();
}

bool Browser::leads_to_authors() const {
    if (gWS.sort_by == SortBy::author) return true;
    return (gWS.sort_by == SortBy::followed || gWS.sort_by == SortBy::favorites) && !followed_authors_.empty();
}

void Browser::open(int number) {
    if (!takes_input()) return;
    if (gWS.sort_by == SortBy::favorites) {
        gWS.user_nick = followed_authors_[number - 1];
        show_list(SortBy::author);
    } else if (const LevelRow* level = list_.row(number)) {
        opener_.open(number, *level);
    }
}

void Browser::press_tab(int tab) {
    if (tab == kFindTab) return press_find();
    if (!takes_input()) return;
    game_.sounds.menu_tab_play();
    gWS.sort_by_sel = tab;
    show_list(kTabLists[tab]);
}

void Browser::press_find() {
    if (!takes_input()) return;
    game_.sounds.menu_tab_play();
    if (gWS.sort_by == SortBy::top) return periods_.toggle();
    if (leads_to_authors()) return show_list(SortBy::favorites);
    search_.open(game_.language.get_text("enter the text:"), gWS.load_pc ? search_.text() : gWS.find);
}

void Browser::choose_period(Period period) {
    if (!takes_input()) return;
    game_.sounds.menu_yes_play();
    gWS.uploaded = period;
    show_list(SortBy::top);
}

void Browser::submit_search() {
    search_.close();
    if (search_.text().size() < kShortestSearch) return game_.toast.say("search_too_short");
    // Stored before the delay, since the new scene builds its request from gWS. A text that is too
    // short leaves the last search as it was.
    gWS.find = search_.text();
    gWS.sort_by_sel = kFindTab;
    scope().after(kSearchDelayMs, [this] { show_list(SortBy::search); });
}

void Browser::on_key(std::string_view key) {
    // However slow the server is, the way back stays open.
    if (key == keys::pause) return search_.is_shown() ? search_.close() : frame_.back().press();
    if (!takes_input()) return;
    if (key == keys::camera) return frame_.shortcuts().garage.press();
    if (key == keys::f) return press_find();
    // An open period row takes left, right and yes, and the remaining keys stop here. Stepping
    // only marks a period; yes loads its list.
    if (periods_.is_open()) {
        if (key == keys::left || key == keys::right) periods_.step(key == keys::left ? -1 : 1);
        if (key == keys::yes) choose_period(gWS.uploaded);
        return;
    }
    if (key == keys::tab_left || key == keys::tab_right) return step_tab(key == keys::tab_left ? -1 : 1);
    pages_.on_key(key);
}

void Browser::step_tab(int direction) {
    const int tab = gWS.sort_by_sel + direction;
    if (tab < 0 || tab > kFindTab) return;
    // On a followed list without levels, a step right from 4 to 5 would open the authors' grid;
    // the index returns to 4 and the same list loads again.
    const bool has_no_authors_to_show = gWS.sort_by == SortBy::followed && gWS.kolvoLevel == 0;
    gWS.sort_by_sel = direction > 0 && has_no_authors_to_show ? tab_of(SortBy::followed) : tab;
    show_list(kTabLists[gWS.sort_by_sel]);
}

// sdv and the strip's offset are set together so that page_options() of the next scene finds them
// in agreement: page 3 gives sdv 12 and minus two page widths.
void Browser::show_list(SortBy list, int page) {
    gWS.sort_by = list;
    gWS.sdv = (page - 1) * kPage;
    gWS.selectSlideX = -TilePages::kPageWidth * (page - 1);
    pages_.forget_focus();
    change_scene(kBrowserScene);
}

void Browser::go_back() {
    gWS.sdv = 0;
    pages_.forget_focus();
    change_scene(kHubScene);
}

void Browser::leave_without_network() {
    go_back();
    game_.toast.say("check_network");
}

}  // namespace kestrane::community
