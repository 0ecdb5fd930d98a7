#include "menus/main_menu/free_chest.h"

#include <fmt/format.h>

#include "shell/online.h"
#include "shell/scene.h"
#include "shell/ui/look.h"

namespace kestrane::menus {
namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 24 * kHour;
constexpr double kTickMs = 1000;

struct Piece {
    std::string_view picture;
    double y;
};

/// Body, lid and lock.
constexpr Piece kPieces[] = {{"c_box1.png", 0}, {"c_box2.png", -33}, {"c_box3.png", -21}};
constexpr double kPieceScale = 0.5;
constexpr Vec2 kCountdownPlace{0, 58};
constexpr Vec2 kFreeLabelSize{80, 20};
constexpr Box kTouchArea = Box::around({-10, 0}, {140, 110});

}  // namespace

std::string chest_countdown(double seconds_left) {
    const double remaining = kHour - std::abs(seconds_left);
    const auto count = [remaining](double unit, double per_next_unit) {
        const double within = remaining - per_next_unit * std::floor(remaining / per_next_unit);
        return std::floor(within / unit);
    };
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", count(kHour, kDay), count(kMinute, kHour), count(1, kMinute));
}

bool chest_is_free(double seconds_left) {
    return seconds_left < -kHour;
}

FreeChest::FreeChest(Scene& scene, const Group& parent, Vec2 at)
    : scene_(scene), chestGroupAdd_(parent->add_group(at)), chest_(scene) {
    for (const Piece& piece : kPieces) chestGroupAdd_->add_image(piece.picture, {0, piece.y})->set_scale(kPieceScale);
    countdown_ = add_text(chestGroupAdd_, "", kCountdownPlace, 18, kBlack);
    free_label_ = chestGroupAdd_->add_group(kCountdownPlace);
    free_label_->add_rect({}, kFreeLabelSize, kRed);
    add_text(free_label_, scene.game().language.get_text("free"), {}, 18);

    chestGroupAdd_->add_rect(kTouchArea.centre(), kTouchArea.size(), kTransparent);
    chestGroupAdd_->on_touch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began && free_label_->visible) GetMoneyF();
        return true;
    });

    tick();
    scene.scope().every(kTickMs, [this] { tick(); });
}

void FreeChest::set_shown(bool shown) {
    chestGroupAdd_->visible = shown;
}

void FreeChest::tick() {
    const double seconds_left = scene_.game().gWS.secondsLeft;
    countdown_->text = chest_countdown(seconds_left);
    free_label_->visible = chest_is_free(seconds_left);
    countdown_->visible = !free_label_->visible;
}

void FreeChest::GetMoneyF() {
    chest_.open(collection::ChestKind::rare);
    save_time_open(scene_.game());
}

}  // namespace kestrane::menus
