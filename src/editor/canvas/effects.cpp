#include "editor/canvas/effects.h"

#include "platform/display/stage.h"

namespace kestrane::editor {
namespace {

constexpr char kGridName[] = "setka";
constexpr double kCellsToMajorLine = 10;

// The parameters are x, y and size, in points: x moves the pattern to the left and y moves it up.
constexpr char kSetka[] = R"(
vec4 shade(vec4 texel, vec4 tint) {
    highp vec2 pixel = gl_FragCoord.xy + vec2(parameters[0].x, -parameters[0].y) / points_per_pixel;
    highp float cell = parameters[0].z / points_per_pixel;
    if (any(lessThanEqual(mod(pixel, 10.0 * cell), vec2(2.0)))) return vec4(0.7, 0.7, 0.7, 1.0) * tint;
    if (any(lessThanEqual(mod(pixel, cell), vec2(1.0)))) return vec4(0.9, 0.9, 0.9, 1.0) * tint;
    return vec4(0.0);
})";

constexpr char kSetka2[] = R"(
vec4 shade(vec4 texel, vec4 tint) {
    vec2 pixel = gl_FragCoord.xy + vec2(parameters[0].x, -parameters[0].y) / points_per_pixel;
    bvec2 on_line = lessThan(mod(pixel, parameters[0].z), vec2(1.0));
    return on_line.x != on_line.y ? vec4(0.5, 0.5, 0.5, 1.0) * tint : vec4(0.0);
})";

constexpr char kBrighten[] = R"(
vec4 shade(vec4 texel, vec4 tint) {
    return vec4(texel.rgb + 2.0 * texel.a, texel.a) * tint;
})";

}  // namespace

void define_effects(Stage& stage) {
    stage.define_filter(kGridName, kSetka);
    stage.define_filter("brighten", kBrighten);
}

void define_setka2(Stage& stage) {
    stage.define_filter(kGridName, kSetka2);
}

Filter grid_filter(const Camera& camera, const Box& view) {
    // Whole periods are left out, or far from the origin the shader's floats would lose the lines.
    const Vec2 period = camera.zoom * (kGridStep * kCellsToMajorLine);
    return {kGridName,
            {std::fmod(view.left - camera.position.x, period.x), std::fmod(view.bottom - camera.position.y, period.y),
             kGridStep * camera.zoom.y}};
}

}  // namespace kestrane::editor
