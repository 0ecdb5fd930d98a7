#include "variants/early_game/run.h"

#include <fmt/format.h>

#include "shell/ui/look.h"

namespace kestrane::variants::early {
namespace {

constexpr Vec2 kRiderOrigin{60, -32};
/// At which the head pictures fit the head.
constexpr double kHeadScale = 0.16;

/// The ATV stands in front of its rider, every other vehicle behind.
Group add_vehicle_layer(const Group& figure, Model model) {
    Group layer = figure->add_group();
    if (model != Model::atv) layer->to_back();
    return layer;
}

}  // namespace

Run::Run(Scene& owner)
    : scene(owner),
      game(owner.game()),
      setup(game),
      background(scene.view()->add_group()),
      land(scene.view()->add_group()),
      scenery(land->add_group()),
      suspension(land->add_group()),
      ground(land->add_group()),
      rider_back(land->add_group()),
      figure(land->add_group()),
      hud_texts(scene.view()->add_group()),
      hud(scene.view()->add_group()),
      menus(scene.view()->add_group()),
      panel(scene.view()->add_group()),
      bombs(build_track(world, setup, scenery, ground)),
      rider(world, rider_back, figure, kRiderOrigin, setup.look.colors(setup.settings.inversion)),
      vehicle(world, setup, add_vehicle_layer(figure, setup.model), suspension, rider),
      head_custom(figure->add_image(fmt::format("customize/head_{}.png", setup.look.load_head))),
      tapRestart(add_text(menus, game.language.get_text("tap to restart"), {400, 110}, 28, setup.LineColor())) {
    head_custom->set_scale(kHeadScale);
    tapRestart->alpha = 0;
}

void Run::start() {
    // A crash, a lost wheel or a finish before the start keeps the clock stopped for good.
    if (!std::exchange(started, true) && !crashed && !Udar && !is_over()) clock_stopped = false;
}

std::string Run::time_text() const {
    return time > 0 ? fmt::format("{:.3f}", time) : "0";
}

}  // namespace kestrane::variants::early
