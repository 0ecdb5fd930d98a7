/*
 * Draws list tiles and wires up their touches. `Tile` handles the press look and the tap, while
 * `LevelTile` builds the title, frame and picture and adds optional small print and badges.
 * Positions within a tile are relative to its group's centre, so scaling the group grows the whole
 * tile about that point.
 */
#include "shell/furniture/tile.h"

#include "shell/state/counts.h"

namespace kestrane {
namespace {

// With its centre at y 10, the frame spans -47 to 67 and the picture -45 to 45. That leaves a
// border of 2 and, below the picture, the strip for small print.
constexpr Vec2 kFrameSize{154, 114};
constexpr Vec2 kPictureSize{150, 90};
constexpr double kStripY = 56;
constexpr int kMostPlainLikes = 99;

}  // namespace

void Tile::highlight(bool on) const {
    group->set_scale(on ? kPressedScale : 1);
    iconM->color = on ? kPink : kTileGrey;
}

void Tile::make_pressable(std::function<void()> open) const {
    // The handler holds a copy of the `Tile` part, because the tile object itself may be moved or
    // destroyed while the shape lives on.
    iconM->on_touch([tile = *this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            // With the focus taken, the end of the touch comes here even if the finger has left
            // the frame, so the highlight is taken off again.
            touch.take_focus();
            tile.highlight(true);
        }
        if (touch.is_over()) tile.highlight(false);
        return false;
    });
    iconM->on_tap([open = std::move(open)](const TapEvent&) {
        open();
        return true;
    });
}

LevelTile::LevelTile(const Group& parent, Vec2 at, std::string_view name) {
    group = parent->add_group(at);
    title = add_text(group, display_name(name), {-76, -59}, 18, kBlack, Align::left);
    title->fit_width = kFrameSize.x;
    iconM = group->add_rect({0, 10}, kFrameSize, kTileGrey);
    picture = group->add_image("Game/noimage.jpg", {}, kPictureSize);
}

void LevelTile::load_picture_later(PictureDecoder& decoder, const Stage& stage, Lifetime owner,
                                   std::filesystem::path file) const {
    // The last argument is pixels per point: at 0.5 points to a pixel it is 2.
    decoder.show_later(std::move(owner), std::move(file), picture, 1 / stage.points_per_pixel());
}

void LevelTile::load_picture_later(PictureDecoder& decoder, const Stage& stage, Lifetime owner, EncodedPicture encoded,
                                   PictureHandler on_shown) const {
    decoder.show_later(std::move(owner), std::move(encoded), picture, 1 / stage.points_per_pixel(),
                       std::move(on_shown));
}

Image LevelTile::add_vehicle_badge(int vehicle) const {
    Image badge = group->add_image("paper_v" + std::to_string(vehicle) + ".png", {66, -33});
    badge->set_scale(0.2);
    badge->rotation = 3;
    return badge;
}

void LevelTile::add_best(double best) const {
    if (best != 0) add_text(group, best_text(best), {72, kStripY}, 16, kWhite, Align::right)->fit_width = 80;
}

void LevelTile::add_author_and_likes(std::string_view author, int likes) const {
    // Gold begins at 100 likes.
    const Color color = likes > kMostPlainLikes ? kGold : kWhite;
    add_text(group, author, {-70, kStripY}, 12, kWhite, Align::left)->fit_width = 85;
    const Text count = add_text(group, std::to_string(likes), {73, kStripY}, 12, color, Align::right);
    count->fit_width = 36;
    // The icon is placed from the measured width of the count, so the count must exist first. A
    // count 20 wide puts the icon at 73 - 20 - 11 = 42.
    const Image like = group->add_image("button/like.png", {count->position.x - count->width() - 11, kStripY});
    like->set_scale(0.08);
    like->color = color;
}

}  // namespace kestrane
