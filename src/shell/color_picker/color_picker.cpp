/*
 * Opens the colour or size panel beside the node that asked for it, and closes it when the same
 * kind is asked for again. Both requests pass through toggle(), which drops the current panel
 * before another is built.
 */
#include "shell/color_picker/color_picker.h"

#include "platform/runtime/platform.h"
#include "shell/color_picker/color_panel.h"
#include "shell/color_picker/size_panel.h"
#include "shell/game.h"

namespace kestrane {
namespace {

constexpr double kDesktopScale = 0.45;
constexpr double kTabletColorScale = 0.8;

}  // namespace

ColorPicker::ColorPicker(Game& game, Group parent) : game_(game), parent_(std::move(parent)) {}

// Defined here because deleting the panel needs its full type, which the header only declares.
ColorPicker::~ColorPicker() = default;

void ColorPicker::create(const ColorRequest& request) {
    if (!toggle(Showing::color)) return;
    GameState& gWS = game_.gWS;
    // Copies the request, since the panel calls this long after create() has returned.
    const auto on_color = [request](Color color) {
        request.swatch->color = color;
        if (request.on_color) request.on_color(color);
    };
    request.swatch->color = request.color;
    panel_ = std::make_unique<color_picker::ColorPanel>(parent_, game_.language, game_.platform.clock, request.color,
                                                        request.for_background ? kWhite : kBlack, gWS.rgbS, on_color);
    const double scale = gWS.load_pc ? kDesktopScale : gWS.ipad ? kTabletColorScale : 1;
    panel_->place_beside(request.beside.value_or(request.swatch->screen_bounds()), game_.platform.stage.view(), scale);
}

void ColorPicker::createSize(const Node& icon, std::function<void()> on_change) {
    if (!toggle(Showing::size)) return;
    GameState& gWS = game_.gWS;
    panel_ =
        std::make_unique<color_picker::SizePanel>(parent_, game_.language, gWS.size, gWS.rounded, std::move(on_change));
    panel_->place_beside(icon->screen_bounds(), game_.platform.stage.view(), gWS.load_pc ? kDesktopScale : 1);
}

void ColorPicker::close() {
    panel_.reset();
}

bool ColorPicker::toggle(Showing wanted) {
    // Read before close() clears the panel. With the colour panel open, asking for size replaces
    // it; asking for size again only closes.
    const bool was_open = is_open() && showing_ == wanted;
    close();
    showing_ = wanted;
    return !was_open;
}

}  // namespace kestrane
