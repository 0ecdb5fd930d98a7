/*
 * Shows the saved or the player's own published levels in pages of six tiles and starts the one
 * tapped. Rows come from the favourites folder or a server reply; load_page then fetches the
 * page's pictures, draw_next_tile adds a tile for each, and finish_page opens the arrows and the
 * waiting buttons. gWS.sdv holds the number of rows before the page, and turning a page changes it
 * and enters the scene anew. A tap leads through open to ride, for published levels by way of a
 * download that is awaited as a file. When the window changes shape, the destructor hands the rows
 * to the next instance.
 */
#include "variants/older_lists/older_list.h"

#include <fmt/format.h>

#include "community/levels/saved_levels.h"
#include "platform/display/picture.h"
#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/server/server.h"
#include "shell/store/level_record.h"
#include "shell/store/names.h"
#include "shell/ui/dialog.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "variants/older_look/theme_copies.h"

namespace kestrane::variants {
namespace {

// Must equal the columns times the rows below, since a tile's index picks its place from both
// tables.
constexpr int kTilesPerPage = 6;
constexpr double kColumns[] = {180, 400, 620};
constexpr double kRows[] = {80, 225};  // below the visible top edge
constexpr Vec2 kPlateSize{154, 114}, kPictureSize{150, 90};
constexpr double kPlateDrop = 10, kVehicleShare = 0.28;
constexpr double kTileDelayMs = 200, kPageSettleMs = 500, kPictureFadeMs = 500, kPollMs = 100;
// At 100 ms apart the polls go on for about 100 seconds.
constexpr int kMostPolls = 999;

constexpr Vec2 kButtonSize{325, 52};
constexpr double kButtonLabel = 36;
constexpr Vec2 kNoticePlace{400, 220}, kPageLabelPlace{400, 310};
constexpr double kArrowY = 230;
constexpr Vec2 kArrowSize{40, 70};
constexpr std::string_view kNoPicture = "Game/noimage.jpg";
constexpr std::string_view kCarriedKey = "older list";
/// The version's right end, as far in from the edge as the buttons: 2 points further in, it would touch the third
/// tile's vehicle icon on a screen no wider than 800 points.
constexpr Vec2 kVersionPlace{792, 15};

bool is_key(std::string_view text) {
    return is_safe_server_name(text);
}

}  // namespace

const OlderListKind kSavedList{.published = false,
                               .third_label = "my levels",
                               .third_scene = "selectlevelMy",
                               .own_scene = "selectlevelFavorites"};
const OlderListKind kOwnList{
    .published = true, .third_label = "all levels", .third_scene = "selectlevelInet", .own_scene = "selectlevelMy"};

/// What the list had when it was built anew for another shape of the window.
struct OlderList::Carried {
    // The rows are kept so that the new instance need not ask the server or read the folder again;
    // drawn holds one picture path for each tile, empty where there was none.
    std::vector<OlderRow> rows;
    std::vector<Path> drawn;
    bool page_complete;
    std::optional<int> opening;
};

// Takes its rows from the carried state, the folder or the server, in that order. add_common must
// run first, because all three ways write to the notice, the page label or the tiles.
OlderList::OlderList(Game& game, const OlderListKind* kind) : Scene(game), kind_(*kind) {
    add_common();
    if (take_over_carried()) return;
    if (!kind_.published) {
        for (const community::SavedLevel& level : community::list_saved_levels(game.folders)) {
            rows_.push_back(row_of(level.file_name));
        }
        // Marks the rows as final, even when there are none. While a reply is still awaited this
        // stays false, so a rebuilt list sends its request again.
        has_rows_ = true;
        gWS.kolvoLevel = static_cast<int>(rows_.size());
        load_page();
        return;
    }
    // A reply that the old screen was waiting for went with it.
    const Request request = Request::post("g_my.php?").param("n", gWS.nick).without_headers();
    game.server.send(scope(), request, [this](const HttpReply& reply) { take_own_levels(reply); });
}

OlderList::~OlderList() {
    auto* carried = game_.platform.scenes.carried();
    // Rows are handed on only when there is a place to carry them in and they have arrived.
    if (!carried || !has_rows_) return;
    (*carried)[std::string(kCarriedKey)] =
        std::make_shared<Carried>(Carried{std::move(rows_), std::move(drawn_), page_complete_, opening_});
}

bool OlderList::take_over_carried() {
    // The key may be absent or hold nothing, as on a normal entry; then the constructor gets its
    // rows in the usual way.
    const auto* before = game_.platform.scenes.carried_as<std::shared_ptr<Carried>>(kCarriedKey);
    if (!before || !*before) return false;
    rows_ = std::move((*before)->rows);
    has_rows_ = true;
    // A page still coming in comes in again.
    if (!(*before)->page_complete) {
        // The tiles drawn so far are dropped and the page starts again from its first row.
        load_page();
    } else if (label_page()) {
        notice_->visible = false;
        // Drawn at once, the tiles neither fade in nor start the settling timer, so finish_page is
        // called directly after them.
        for (const Path& picture : (*before)->drawn) draw_next_tile(picture, true);
        finish_page();
    }
    // Its download goes on by itself, into its file.
    if ((*before)->opening) await_level_file(*(*before)->opening);
    return true;
}

void OlderList::add_common() {
    const Layout layout(game_);
    add_cover(view(), kWhite);
    add_theme_copies(view(), gWS.theme, layout.origin.y);
    add_glitch_bars(*this, view());
    // The group starts at the visible top edge, so the rows keep their distance from it on taller
    // screens.
    tiles_ = view()->add_group({0, layout.origin.y});
    add_text(view(), fmt::format("beta v{}", gWS.ver), layout.top_right(kVersionPlace), 16, kBlack, Align::right);
    notice_ = add_text(view(), texts().get_text("loading..."), kNoticePlace, 36, kBlack);
    page_label_ = add_text(view(), "", kPageLabelPlace, 26, kBlack);

    // Makes the touch handler of an arrow. Only the start of a touch turns the page; later phases
    // are swallowed, so one press moves one page. The bounds lie in finish_page, which shows an
    // arrow only where a page exists on that side.
    const auto turn = [this](int step) {
        return [this, step](const TouchEvent& touch) {
            if (touch.phase != TouchPhase::began) return true;
            gWS.sdv += step;
            change_scene(kind_.own_scene);
            return true;
        };
    };
    left_arrow_ = view()->add_image("cn.png", layout.top_left({30, kArrowY}), kArrowSize);
    left_arrow_->rotation = 180;
    right_arrow_ = view()->add_image("cn.png", layout.top_right({770, kArrowY}), kArrowSize);
    left_arrow_->on_touch(turn(-kTilesPerPage));
    right_arrow_->on_touch(turn(kTilesPerPage));
    left_arrow_->visible = right_arrow_->visible = false;

    // The origin shifts the visible edges against the content area, so the buttons stay 8 points
    // inside the screen; right mirrors left about the content's middle.
    const double bottom = kContentSize.y - layout.origin.y - kButtonSize.y / 2 - 8;
    const double left = layout.origin.x + kButtonSize.x / 2 + 8, right = kContentSize.x - left;
    // The saved list can be left at any time and keeps its page. The published list waits until
    // its page is complete and goes back to the first page.
    add_button(texts().get_text("back"), {left, bottom}, kind_.published, [this] {
        if (kind_.published) gWS.sdv = 0;
        change_scene("menu");
    });
    add_button(texts().get_text("customize"), {right, bottom}, true, [this] {
        gWS.selectSlideX = 0;
        gWS.perexod = Perexod::online;
        change_scene("customize");
    });
    add_button(texts().get_text(kind_.third_label), {right, bottom - kButtonSize.y - 10}, kind_.published, [this] {
        gWS.sdv = 0;
        gWS.selectSlideX = 0;
        change_scene(kind_.third_scene);
    });
}

// A button with waits set ignores taps until the page is complete. The flag is read at the tap, so
// nothing has to be switched on later.
void OlderList::add_button(std::string_view label, Vec2 at, bool waits, std::function<void()> action) {
    const Group button = view()->add_group(at);
    const Shape box = button->add_rect({}, kButtonSize, kBlack);
    add_text(button, label, {}, kButtonLabel, kWhite);
    box->on_tap([this, waits, action = std::move(action)](const TapEvent&) {
        if (!waits || page_complete_) action();
        return true;
    });
}

// Without a connection the alert leads back to the menu and has_rows_ stays false. Otherwise the
// reply is parsed, with a flag that is true only for a signed-in player with a real name.
void OlderList::take_own_levels(const HttpReply& reply) {
    if (reply.transport_error()) {
        console::print("Network error!");
        game_.dialog.show_alert(scope(), "Please try again after checking your network setting.", {"okay"},
                                [this](int) { change_scene("menu"); });
        return;
    }
    OwnLevels own = parse_own_levels(reply.body, gWS.login && gWS.nick != kNobody);
    rows_ = std::move(own.rows);
    has_rows_ = true;
    gWS.kolvoLevel = own.count;
    load_page();
}

// Writes the page number, or the notice for an empty list, and returns whether there is anything
// to draw. An empty list counts as complete, otherwise its waiting buttons would stay dead.
bool OlderList::label_page() {
    const int count = static_cast<int>(rows_.size());
    if (count == 0) {
        notice_->text = texts().get_text("no levels");
        page_complete_ = true;
        return false;
    }
    // With 14 rows and sdv 6 this gives 6 / 6 + 1 = 2 and (14 + 5) / 6 = 3, so "2/3".
    page_label_->text = fmt::format("{}/{}", gWS.sdv / kTilesPerPage + 1, (count + kTilesPerPage - 1) / kTilesPerPage);
    return true;
}

void OlderList::load_page() {
    if (!label_page()) return;
    const int count = static_cast<int>(rows_.size());
    // Level numbers count from 1 over the whole list: with 14 rows, sdv 6 gives 7 to 12 and sdv 12
    // gives 13 and 14.
    for (int number = gWS.sdv + 1; number <= std::min(count, gWS.sdv + kTilesPerPage); ++number) {
        const OlderRow& row = rows_[number - 1];
        if (!kind_.published) {
            notice_->visible = false;
            const Path picture = game_.folders.documents / "favorites" / (row.name + ".jpg");
            scope().after(kTileDelayMs, [this, picture] { draw_next_tile(picture); });
            continue;
        }
        const Path picture = is_key(row.name) ? game_.folders.temporary / (row.name + ".jpg") : Path();
        game_.server.download_level_picture(
            scope(), row.name, Freshness::any, picture, [this, picture](const Answer<Path>& answer) {
                if (!answer) console::print("Network error - download failed");
                scope().after(kTileDelayMs, [this, picture, ok = static_cast<bool>(answer)] {
                    notice_->visible = false;
                    // A failed download still draws a tile; otherwise the page would never reach
                    // its full count and finish_page would not run.
                    draw_next_tile(ok ? picture : Path());
                });
            });
    }
}

// Puts a tile in the next free place, counted by drawn_. Index 4 goes to column 1 and row 1, at
// 400 and 225; with sdv 6 it is level number 11.
void OlderList::draw_next_tile(const Path& picture_file, bool at_once) {
    const int index = static_cast<int>(drawn_.size());
    drawn_.push_back(picture_file);
    const int number = gWS.sdv + index + 1;
    const OlderRow& row = rows_[number - 1];
    gWS.NameLev[number] = row.name;

    const Group tile = tiles_->add_group({kColumns[index % 3], kRows[index / 3]});
    tile->add_rect({0, kPlateDrop}, kPlateSize, kTileGrey);
    const Image picture = tile->add_image(kNoPicture, {}, kPictureSize);
    if (!picture_file.empty()) {
        game_.platform.decoder.show_later(scope(), picture_file, picture, 1 / game_.platform.stage.points_per_pixel());
    }
    if (!at_once) {
        picture->alpha = 0;
        scope().tween(picture, {.time = kPictureFadeMs, .alpha = 1});
    }
    // Added after the picture, so the theme tints it from above.
    if (gWS.theme != 0) tile->add_image(fmt::format("theme/s_{}.jpg", gWS.theme), {}, kPictureSize)->alpha = 0.4;
    add_text(tile, display_name(row.name), {0, -kPictureSize.y / 2 - 12}, 16, kBlack);
    add_text(tile, texts().get_text("by ") + row.author, {0, kPictureSize.y / 2 + 11}, 14, kWhite);
    if (row.vehicle != 0) {
        const Image icon =
            tile->add_image(fmt::format("paper_v{}.png", row.vehicle), Vec2{kPictureSize.x / 2, -kPictureSize.y / 2});
        icon->set_scale(kVehicleShare);
    }
    // The handler keeps the number and looks the row up when tapped, so it holds no reference into
    // rows_.
    picture->on_tap([this, number](const TapEvent&) {
        open(number);
        return true;
    });

    // The last page may be short: 14 rows and sdv 12 leave 2 tiles. The tile that fills the page
    // starts the settling time, which is as long as the fade.
    const int on_page = std::min(static_cast<int>(rows_.size()) - gWS.sdv, kTilesPerPage);
    if (!at_once && std::ssize(drawn_) == on_page) scope().after(kPageSettleMs, [this] { finish_page(); });
}

// With 14 rows, sdv 6 shows both arrows, as 14 > 12; at sdv 12 the right one stays hidden, as 14
// is not above 18.
void OlderList::finish_page() {
    page_complete_ = true;
    left_arrow_->visible = gWS.sdv != 0;
    right_arrow_->visible = static_cast<int>(rows_.size()) > gWS.sdv + kTilesPerPage;
}

// Asks for the rating, makes sure a record exists, then starts a saved level from its file or
// fetches a published one. An existing record is left alone, so earlier results survive.
void OlderList::open(int number) {
    const OlderRow& row = rows_[number - 1];
    send_rating_request(row);
    // A key that could leave its folder gets no record.
    if (is_key(row.key) && !LevelRecord::exists(game_.folders, row.key)) LevelRecord::reset(game_.folders, row.key);
    if (!kind_.published) return ride(number, game_.folders.documents / "favorites" / row.key);
    if (!is_key(row.key)) return;

    const Path file = game_.folders.temporary / row.key;
    // Sent on the platform's scope, and the callback holds only the path, so the download outlives
    // this scene and a rebuilt list can pick up the file.
    game_.server.level_text(game_.platform.scope, row.key, Freshness::any, [file](const Answer<std::string>& text) {
        if (text) {
            write_file(file, *text);
        } else {
            console::print("Network error!");
        }
    });
    await_level_file(number);
}

// Polls until the level's file appears, then rides it. opening_ remembers the number meanwhile, so
// that a rebuilt list can go on waiting.
void OlderList::await_level_file(int number) {
    const Path file = game_.folders.temporary / rows_[number - 1].key;
    opening_ = number;
    notice_->text = texts().get_text("loading...");
    notice_->visible = true;
    // The callback cancels its own timer, whose handle exists only once every() has returned; the
    // shared pointer lets it see the handle filled in afterwards.
    auto polls = std::make_shared<Timer>();
    *polls = scope().every(
        kPollMs,
        [this, number, file, polls] {
            if (!file_exists(file)) return;
            polls->cancel();
            opening_.reset();
            // A ride starts only from a complete page; if the file comes earlier, the wait just
            // ends.
            if (!page_complete_) return;
            notice_->visible = false;
            ride(number, file);
        },
        kMostPolls);
}

// The state must be set before the scene changes, since it names the level, its file and the list
// it came from.
void OlderList::ride(int number, const Path& level_file) {
    gWS.perexod = kind_.published ? Perexod::my : Perexod::favorites;
    gWS.NomerLevel = number;
    gWS.nLevel = rows_[number - 1].key;
    gWS.pathLevel = level_file;
    change_scene("game");
}

void OlderList::send_rating_request(const OlderRow& row) {
    // The reply may come after this list is gone, so the callback refers to the global state and
    // not to this.
    GameState& state = gWS;
    const Request request = Request::get("rate/").segment(row.key).without_headers();
    game_.server.send(game_.platform.scope, request, [&state](const HttpReply& reply) {
        if (reply.transport_error()) return console::print("Network error!");
        // A level the server does not know gets rate 0.
        if (reply.not_found()) {
            state.rate = 0;
            return;
        }
        // Likes, as a level row's are: a whole number from 0 to the most; any other reply leaves the rate as it was.
        if (const Answer<int> likes = answer_of(reply, decode_likes)) state.rate = *likes;
    });
}

}  // namespace kestrane::variants
