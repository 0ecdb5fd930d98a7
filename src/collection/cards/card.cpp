/*
 * Assembles cards from a frame, a square, a name and a figure, and can mark them as locked. The
 * blank card is the base of the others: add_card() picks the square's colour from the piece and
 * has the figure drawn into the empty group. A lock mark goes on last, because it recolours the
 * square and whatever the figure holds by then.
 */
#include "collection/cards/card.h"

#include "collection/cards/card_figure.h"
#include "shell/ui/look.h"

namespace kestrane::collection {
namespace {

constexpr Vec2 kFrameCentre{0, -6}, kFrameSize{89, 110};
constexpr Vec2 kSquareCentre{0, 4}, kSquareSize{85, 85};
constexpr Vec2 kNameCentre{0, -52};
constexpr double kNameSize = 11;
constexpr double kWidestText = 82;

constexpr Color kSkinYellow{1, 1, 0.45};
constexpr Color kLockedGrey = Color::grey(0.25);

constexpr Vec2 kPadlockSize{40, 48};
constexpr Vec2 kLockSign{0, 19}, kLockCaption{0, 36};
constexpr double kMedalSize = 13, kCaptionSize = 14;
/// The medal stack is as wide as a medal and its two 4-point steps.
constexpr double kMedalStackWidth = kMedalSize + 8;
constexpr double kMedalToThreshold = 3;

Color square_color(const Piece& piece) {
    // Being part of a skin outweighs the category, so a skin's legs are yellow, not blue. Whole
    // skins and vehicle skins reach the same yellow through the default case.
    if (piece.of_skin) return kSkinYellow;
    switch (piece.category) {
        case Category::head: return piece.number == kPlainPart ? kSkinYellow : Color{0.45, 0.8, 1};
        case Category::body: return {1, 0.45, 0.45};
        case Category::hands: return {1, 0.65, 0.35};
        case Category::legs: return {0.45, 0.45, 0.8};
        case Category::rama: return {0.45, 1, 0.8};
        case Category::wheel: return {0.45, 0.8, 0.35};
        default: return kSkinYellow;
    }
}

/// The medals and the threshold on one line, centred under the padlock.
void add_medals_and_threshold(const Group& mark, int threshold) {
    const Vec2 line = kLockSign + Vec2{0, 2};
    // Added before its final place is known, because its measured width decides where the line
    // begins.
    const Text number = mark->add_text(std::to_string(threshold), line, kCaptionSize);
    // With a number 16 wide, the line is 21 + 3 + 16 = 40 wide and begins at -20; the stack is
    // centred at -9.5 and the number at 12.
    const double left = -(kMedalStackWidth + kMedalToThreshold + number->width()) / 2;
    add_medal_stack(mark, {left + kMedalStackWidth / 2, line.y}, kMedalSize);
    number->position.x = left + kMedalStackWidth + kMedalToThreshold + number->width() / 2;
}

}  // namespace

Card add_blank_card(const Group& parent, Vec2 at, std::string_view name, Color square) {
    Card card;
    card.group = parent->add_group(at);
    card.frame = card.group->add_image("fon_card_z.png", kFrameCentre, kFrameSize);
    card.frame->color = kBlack;
    card.square = card.group->add_image("fon_card.png", kSquareCentre, kSquareSize);
    card.square->color = square;
    card.name = card.group->add_text(name, kNameCentre, kNameSize);
    card.name->fit_width = kWidestText;
    card.figure = card.group->add_group();
    return card;
}

Card add_card(const Group& parent, Vec2 at, std::string_view name, const Piece& piece, const Outfit& outfit) {
    Card card = add_blank_card(parent, at, name, square_color(piece));
    draw_card_figure(card.figure, piece, outfit);
    return card;
}

Card add_card(const Group& parent, Vec2 at, const Item& item) {
    Outfit outfit;
    // A rider's piece leaves the default vehicle in place, as its figure shows none.
    if (!dresses_rider(item.piece.category)) outfit.vehicle.vehicle = item.vehicle;
    return add_card(parent, at, item.name, item.piece, outfit);
}

void add_lock_mark(const Card& card, const Unlock& unlock, MedalCaption medal_caption) {
    card.square->color = kLockedGrey;
    // Tints only the figure's present children, so a figure redrawn afterwards loses the grey. The
    // padlock goes into the card's own group and keeps its colours.
    for (const Node& part : card.figure->children()) part->color = kLockedGrey;

    const Group& mark = card.group;
    mark->add_image("zamok.png", {0, -12}, kPadlockSize);
    // A cup has no amount to write, and the line beside the medals holds its own number, so both
    // return early; the other kinds go on to the amount below.
    switch (unlock.kind) {
        case Unlock::Kind::cup:
            mark->add_image("1st.png", kLockSign + Vec2{0, 2}, Vec2{13, 13});
            mark->add_text(unlock.cup, kLockCaption, 11)->fit_width = kWidestText;
            return;
        case Unlock::Kind::player_level: mark->add_text("xp", kLockSign, 15, kExperienceBlue); break;
        case Unlock::Kind::medal_points:
            if (medal_caption == MedalCaption::beside) return add_medals_and_threshold(mark, unlock.amount);
            add_medal_stack(mark, kLockSign + Vec2{0, 2}, kMedalSize);
            break;
    }
    mark->add_text(std::to_string(unlock.amount), kLockCaption, kCaptionSize);
}

}  // namespace kestrane::collection
