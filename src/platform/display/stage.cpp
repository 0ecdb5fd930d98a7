/*
 * Ties the display tree to the window. A resize turns the window's pixel size into a view box in
 * screen points, and sampling derives its one-pixel area from both. Filter sources are kept here
 * by name, while drawing is left to a rasteriser that is set from outside.
 */
#include "platform/display/stage.h"

#include <utility>

#include "platform/display/assets.h"

namespace kestrane {
namespace {

constexpr const char* kInvertFilter = R"(
vec4 shade(vec4 texel, vec4 tint) {
    vec4 color = texel * tint;
    return vec4(color.a - color.rgb, color.a);
})";

constexpr const char* kDuotoneFilter = R"(
vec4 shade(vec4 texel, vec4 tint) {
    vec4 color = texel * tint;
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(parameters[0].rgb * (color.a - light) + parameters[1].rgb * light, color.a);
})";

}  // namespace

Stage::Stage(const std::filesystem::path& resources)
    : assets_(new Assets{PictureLibrary(resources),
                         Font({resources / "fonts/pixelFont.ttf", resources / "fonts/fallback.ttf"})}),
      root_(std::make_shared<GroupNode>()) {
    // A plain pointer: assets_ remains the owner and, being declared before root_, is destroyed
    // after it.
    root_->assets_ = assets_.get();
    define_filter(std::string(Filter::invert().name), kInvertFilter);
    define_filter(std::string(Filter::duotone({}, {}).name), kDuotoneFilter);
}

Stage::~Stage() {
    root_->remove();
}

PictureLibrary& Stage::pictures() {
    return assets_->pictures;
}

void Stage::resize(PixelSize window) {
    if (window.width <= 0 || window.height <= 0) return;
    pixel_size_ = window;
    // The larger ratio wins, so that the content fits both ways: a window of 1600 by 1200 gives
    // max(0.5, 0.4) = 0.5, hence a view of 800 by 600.
    const double scale = std::max(kContentSize.x / window.width, kContentSize.y / window.height);
    const Box view = Box::around(kScreenCentre, {window.width * scale, window.height * scale});
    // Going from 800 by 480 to 1600 by 960 changes only pixel_size_, so no signal is sent.
    if (std::exchange(view_, view) != view) reshaped.emit();
}

void Stage::define_filter(std::string name, std::string source) {
    filters_[std::move(name)] = std::move(source);
}

Bitmap Stage::capture(const Node& node, const Box& area, PixelSize size) const {
    return rasteriser_ && node ? rasteriser_(*node, area, size) : Bitmap{};
}

Color Stage::sample(Vec2 point) const {
    const double pixel = points_per_pixel();
    return capture(root_, Box::around(point, {pixel, pixel}), {1, 1}).at(0, 0);
}

}  // namespace kestrane
