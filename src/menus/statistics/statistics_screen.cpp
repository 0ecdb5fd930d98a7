/*
 * Builds the account page in its constructor: the framed rider and the nick on the right, a
 * heading and four rows of label and value on the left. Three of the values are at hand; the
 * worldwide deaths start as "0" and are replaced when the server answers, which is why add_row
 * returns the value's text. The Back button and the pause key share one way out, to the scene that
 * scene_before names.
 */
#include "menus/statistics/statistics_screen.h"

#include "collection/catalogue/owned_cards.h"
#include "menus/statistics/bust.h"
#include "platform/files/number_text.h"
#include "shell/hud.h"
#include "shell/server/server.h"
#include "shell/state/career_table.h"
#include "shell/state/counts.h"
#include "shell/store/rider_look.h"
#include "shell/way_back.h"

namespace kestrane::menus {
namespace {

constexpr double kPointsForGold = 3;

constexpr Vec2 kBustPlace{600, 200}, kNickPlace{600, 290};
constexpr Vec2 kHeadingPlace{164, 120};
constexpr double kHeadingMargin = 50;
constexpr double kTextSize = 20;

constexpr Vec2 kFirstLabel{125, 150};
constexpr double kRowPitch = 50;
constexpr double kValueDrop = 24;
constexpr Vec2 kBarSize{230, 25};
constexpr double kValueMargin = 10;

}  // namespace

std::string career_completed(int medal_points) {
    // Full marks are three points a level, so 20 levels make 60 points: 30 points give 50%, and 25
    // give 41.67, rounded to 42%. The level table must not be empty, since its size is in the
    // divisor. As a double, it also keeps the division from dropping the fraction before rounding.
    const double all_points = kPointsForGold * static_cast<double>(all_title_level().size());
    return format_number(std::round(100 * medal_points / all_points)) + "%";
}

StatisticsScreen::StatisticsScreen(Game& game) : Scene(game), frame_(*this, game.language.get_text("ACCOUNT")) {
    add_bust(frame_.content(), kBustPlace, RiderLook::load(game.folders));
    add_text(frame_.content(), gWS.nick, kNickPlace, 41, kBlack);
    add_heading();
    add_rows();

    // The scene is looked up when Back is pressed, not when the page is built.
    frame_.add_back([this] { change_scene(scene_before(gWS.perexod)); });
    frame_.add_hints(hint_row::kShort, {{keys::pause, "back"}});
    game.Kn.start_button_init(scope(), {.key_down = [this](std::string_view key) {
                                  if (key == keys::pause) frame_.back().press();
                              }});
}

void StatisticsScreen::add_heading() {
    const Group heading = frame_.content()->add_group(kHeadingPlace);
    const std::string title = game_.language.get_text("STATISTICS");
    // The text has to come first, because its width sets the bar's. A width of 120 gives a bar of
    // 220 centred on 60, from -50 to 170; it is then sent behind the text.
    const double width = add_text(heading, title, frame_.layout().text_offset, kTextSize, kWhite, Align::left)->width();
    heading->add_rect({width / 2, 0}, {width + 2 * kHeadingMargin, kBarSize.y}, kBlack)->to_back();
}

void StatisticsScreen::add_rows() {
    add_row(0, "Career completed:", career_completed(game_.hud.medal_points()));
    add_row(1, "Collected cards:", collection::all_card(game_.folders));
    add_row(2, "You died:", count_text(gWS.died));
    const Text worldwide = add_row(3, "Deaths worldwide:", "0");
    // Offline, no request is made and the row keeps its "0".
    if (gWS.off) return;
    game_.server.deaths_worldwide(scope(), [worldwide](Answer<std::string> deaths) {
        // A failed answer also leaves the "0". The callback holds the text's handle and not the
        // screen.
        if (deaths) worldwide->text = *deaths;
    });
}

Text StatisticsScreen::add_row(int row, std::string_view label_key, std::string_view value) {
    const Group group = frame_.content()->add_group(kFirstLabel + Vec2{0, kRowPitch * row});
    const Vec2 offset = frame_.layout().text_offset;
    add_text(group, game_.language.get_text(label_key), offset, kTextSize, kBlack, Align::left);
    // The centre at 105 makes the bar run from -10 to 220, a margin to the left of the group's
    // origin.
    group->add_rect({kBarSize.x / 2 - kValueMargin, kValueDrop}, kBarSize, Color::grey(0.5));

    Text text = add_text(group, value, offset + Vec2{0, kValueDrop}, kTextSize, kWhite, Align::left);
    // The bar's width less a margin at both ends, 210, is the room that a long value has to fit.
    text->fit_width = kBarSize.x - 2 * kValueMargin;
    return text;
}

}  // namespace kestrane::menus
