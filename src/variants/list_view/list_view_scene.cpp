/*
 * Turns the career's levels into rows whose category is the name of their world, and gives them to
 * a grouped StickyList inside a menu frame. The list reports a tap by row index, and the scene
 * copies that row's title into a text beside the screen's title. After the constructor the list
 * runs by itself on the platform's clock.
 */
#include "variants/list_view/list_view_scene.h"

#include "platform/runtime/platform.h"
#include "shell/state/career_table.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

/// Below the title bar.
constexpr double kListTop = 70;
constexpr Vec2 kChosenPlace{400, 26};  // beside the title
constexpr double kChosenSize = 20;

std::vector<ListRow> career_rows() {
    std::vector<ListRow> rows;
    for (const CareerWorld& world : career_worlds()) {
        for (const CareerLevel& level : world.levels)
            rows.push_back({display_name(level.title), std::string(world.name)});
    }
    return rows;
}

}  // namespace

ListViewScene::ListViewScene(Game& game) : Scene(game), frame_(*this, game.language.get_text("list_view")) {
    const Layout& layout = frame_.layout();
    // The tap handler uses chosen_, which is filled further down; it runs on a later touch, when
    // the constructor is done.
    list_.emplace(game.platform.clock, frame_.content(),
                  ListOptions{.rows = career_rows(),
                              .row_picture = "list_row.png",
                              .pressed_picture = "list_row_s.png",
                              .header_picture = "list_header.png",
                              .top = kListTop - layout.top_lift,
                              .grouped = true,
                              .on_release = [this](std::size_t row) { chosen_->text = list_->rows()[row].text; }},
                  layout.origin.x);
    // What scrolls above the list's top edge goes under the paper, as if into a slot.
    const double cover_height = kListTop - layout.top_lift - layout.origin.y;
    // Added after the list, to lie over it. With an origin and a lift of 0 it is 70 high and
    // centred at 35.
    frame_.content()->add_rect({kScreenCentre.x, layout.origin.y + cover_height / 2},
                               {kContentSize.x - 2 * layout.origin.x, cover_height}, kWhite);
    chosen_ = add_text(frame_.content(), "", {kChosenPlace.x, kChosenPlace.y - layout.top_lift}, kChosenSize, kBlack);
    frame_.add_back([this] { change_scene("menu"); });
    frame_.start_keys();
}

}  // namespace kestrane::variants
