/*
 * Builds the strip of cup pages, lets one finger drag it, and leaves for the level grid, the
 * garage or the world screen. The constructor draws a page for each cup in the table, then listens
 * for touches. on_touch() moves the strip with the finger and, on release, asks page_after_drag()
 * where it should slide to. Opening a cup stores the strip's x in gWS, and the next CupScreen
 * starts from it.
 */
#include "variants/cups/cup_screen.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/ui/button.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

constexpr int kCupCount = 7;
/// One cup's page, and on a tablet the page is narrower and comes to rest further right.
constexpr double kPage = 400, kTabletPage = 320, kTabletRest = 80;
// At a scale of 0.8, pages 400 apart lie 320 apart, which is kTabletPage, and the first cup moves
// from x 400 to 320; kTabletRest brings it back to the centre.
constexpr double kTabletScale = 0.8, kTabletDrop = 60;
constexpr double kSlideMs = 400;
/// Taps count only once the screen has been up this long.
constexpr double kTapGateMs = 100;

constexpr Vec2 kPictureSize{349, 210}, kFrameSize{355, 236};
constexpr double kCupY = 250, kFrameDrop = 10;
constexpr Vec2 kHeadingPlace{400, 60};

constexpr Vec2 kPhoneButton{324, 56.16}, kTabletButton{226.8, 39.312};
constexpr double kButtonY = 440;

struct MedalMark {
    std::string_view picture;
    int MedalFile::*count;
};
constexpr MedalMark kMarks[] = {
    {"1st.png", &MedalFile::medal1}, {"2st.png", &MedalFile::medal2}, {"3st.png", &MedalFile::medal3}};

}  // namespace

CupScreen::CupScreen(Game& game) : Scene(game), tablet_(game.gWS.ipad), strip_(view()->add_group()) {
    add_glitch_bars(*this, view())->to_back();
    // Sent to the back after the glitch bars, so it lies behind them; the other way round it would
    // hide them.
    add_cover(view(), kWhite)->to_back();
    gWS.kolvoLevel = kCupCount;
    if (gWS.login) game.hud.show();

    add_text(view(), "Kestrane Cup", kHeadingPlace, 48, kBlack);
    const ExtraCounts extra = count_extra_levels(game.folders);
    for (std::size_t index = 0; index < older_cups().size(); ++index) add_cup(index, extra);
    if (tablet_) {
        strip_->set_scale(kTabletScale);
        strip_->position.y = kTabletDrop;
    }
    strip_->position.x = gWS.selectWorldSlideX;
    add_exits();

    // gWS outlives the scene, so without this reset each visit would add the same golds again.
    gWS.Nzoloto = 0;
    for (std::size_t index = 1; index <= 5; ++index) {
        gWS.Nzoloto += MedalFile::load_cup(game.folders, older_cups()[index].name).medal1;
    }
    game.platform.input.touch.connect(scope(), [this](const TouchEvent& touch) { on_touch(touch); });
    scope().after(kTapGateMs, [this] { accepts_taps_ = true; });
}

void CupScreen::add_cup(std::size_t index, const ExtraCounts& extra) {
    const Cup& cup = older_cups()[index];
    const MedalFile medals = MedalFile::load_cup(game_.folders, cup.name);
    // Places are in the strip's own points, 400 apart on a tablet too, where the strip's scale
    // draws the pages together.
    const Group page = strip_->add_group({kScreenCentre.x + kPage * static_cast<double>(index), kCupY});
    page->add_rect({0, kFrameDrop}, kFrameSize, kTileGrey);
    const Image picture = page->add_image(fmt::format("{}.jpg", cup.name), {0, 0}, kPictureSize);
    // Comes to -6: the picture stands 3 points above the frame's top edge and leaves 29 points of
    // grey below it for the medals and the per cent.
    picture->position.y = kFrameDrop - (kFrameSize.y - kPictureSize.y) / 2 - 3;
    // The cup is held by reference, which lasts because the table it lies in is static.
    picture->on_tap([this, &cup](const TapEvent&) {
        if (accepts_taps_) open(cup);
        return true;
    });

    const double top = kFrameDrop - kFrameSize.y / 2, bottom = kFrameDrop + kFrameSize.y / 2;
    const double strip_y = bottom - (kFrameSize.y - kPictureSize.y) / 2 + 2;
    add_text(page, cup.name, {-kFrameSize.x / 2, top - 16}, 24, kBlack, Align::left);
    if (cup.kind == CupKind::medals) {
        double x = -kFrameSize.x / 2 + 12;
        for (const MedalMark& mark : kMarks) {
            page->add_image(mark.picture, {x, strip_y}, Vec2{18, 18});
            const Text count =
                add_text(page, fmt::format("x{}", medals.*mark.count), {x + 12, strip_y}, 16, kWhite, Align::left);
            // Follows the width of the count, so a longer number pushes the next medal along. Its
            // centre lies 18 points on, which leaves 9 clear before the 18 point picture.
            x = right_edge(count) + 18;
        }
    }
    add_text(page, fmt::format("{}%", cup_progress(cup, medals, extra)), {kFrameSize.x / 2 - 8, strip_y}, 16, kWhite,
             Align::right);
}

void CupScreen::add_exits() {
    const Layout layout(game_);
    const Vec2 size = tablet_ ? kTabletButton : kPhoneButton;
    // The inner lambda keeps a view of the scene's name, not a copy, so the name must outlast the
    // button, as a literal does.
    const auto leave = [this](std::string_view scene) { return [this, scene] { change_scene(scene); }; };
    const Image back = view()->add_image("button/back_r.png", layout.bottom_left({size.x / 2, kButtonY}), size);
    Button(back, leave("selectlevelWorld"), [back](bool pressed) { back->color = pressed ? kPink : kWhite; });
    const Image garage =
        view()->add_image("button/customize.png", layout.bottom_right({kContentSize.x - size.x / 2, kButtonY}), size);
    Button(
        garage,
        [this] {
            gWS.perexod = Perexod::selectworld;
            gWS.selectSlideX = strip_->position.x;
            change_scene("customize");
        },
        [garage](bool pressed) { garage->color = pressed ? kPink : kWhite; });
}

void CupScreen::on_touch(const TouchEvent& touch) {
    // Every touch that is down is listed, so a second finger cannot take over the strip, and a new
    // drag starts only when no other finger is down.
    if (touch.phase == TouchPhase::began) fingers_.push_back(touch.id);
    if (touch.is_over()) std::erase(fingers_, touch.id);
    const double page = tablet_ ? kTabletPage : kPage;
    if (touch.phase == TouchPhase::began && fingers_.size() < 2) {
        dragging_ = touch.id;
        // The finger's distance from the strip's x, kept through the drag so that the strip does
        // not jump to the finger.
        grip_ = touch.position.x - strip_->position.x;
        start_x_ = touch.position.x;
        grabbed_at_ = strip_->position.x;
        // A slide still under way would pull the strip away from the finger.
        scope().cancel_tweens(strip_);
        return;
    }
    if (dragging_ != touch.id) return;
    strip_->position.x = touch.position.x - grip_;
    if (!touch.is_over()) return;
    dragging_.reset();
    // Where the strip rests on the seventh page: 400 - 7 * 400 = -2400 on a phone. On a tablet it
    // is 400 - 7 * 320 = -1840, which already includes kTabletRest, as -1920 + 80.
    const double last = kScreenCentre.x - kCupCount * page;
    const double target = page_after_drag(grabbed_at_, strip_->position.x, touch.position.x - start_x_, page, last);
    scope().tween(strip_, {.time = kSlideMs, .x = target + (tablet_ ? kTabletRest : 0), .easing = Easing::out_quart});
}

void CupScreen::open(const Cup& cup) {
    gWS.NameWorld = gWS.nLevel = cup.name;
    gWS.perexod = Perexod::playlevels;
    gWS.selectWorldSlideX = strip_->position.x;
    change_scene("selectlevelGame");
}

}  // namespace kestrane::variants
