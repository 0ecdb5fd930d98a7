/*
 * Builds the ride's display groups from back to front and defines the filter for its blood. The
 * order of creation is the drawing order, so moving a name in the lists changes what covers what.
 */
#include "ride/layers.h"

#include "level_file/level_colors.h"
#include "platform/display/stage.h"
#include "ride/setup.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

constexpr Color kMenuShade = kBlack.with_alpha(0.6);

constexpr std::string_view kBloodFilter = "meta";
/// Blood is drawn this many times too small and stretched back, which rounds its blobs.
constexpr double kBloodCoarseness = 4;
/// Points beyond the view, in case the window changes shape.
constexpr double kBloodMargin = 50;

// The container is a quarter of the size and stretched by 4, while the group inside is scaled by
// 1/4, so the two cancel and blood is placed in ordinary view coordinates. The shift brings the
// screen's centre to the container's middle. The innermost group is returned so that moving it
// leaves this shift intact.
Group add_blood_layer(const Group& view, const Stage& stage) {
    const Vec2 size = stage.view().grown(kBloodMargin).size() / kBloodCoarseness;
    const Group snapshot = view->add_container(kScreenCentre, {std::ceil(size.x), std::ceil(size.y)});
    snapshot->snapshot = true;
    snapshot->filter = {kBloodFilter};
    snapshot->set_scale(kBloodCoarseness);
    const Group screen = snapshot->add_group(-kScreenCentre / kBloodCoarseness);
    screen->set_scale(1 / kBloodCoarseness);
    return screen->add_group();
}

}  // namespace

Layers::Layers(const Group& view, const Stage& stage, const Setup& setup) {
    add_cover(view, shown_background(setup.level, setup.settings.inversion));

    const Group behind = view->add_group();
    for (Group* layer : {&objectGroup, &main_s, &ghostGroup}) *layer = behind->add_group();
    main_b = add_blood_layer(view, stage);
    const Group in_front = view->add_group();
    for (Group* layer : {&worldGroup, &riderGroup, &main_top}) *layer = in_front->add_group();
    // These three parents hold seven layers between them, blood included. The groups added below
    // hang directly on `view`, so moving the three leaves them in place.
    filmed = {behind, main_b, in_front};

    for (Group* layer : {&medalLineGroup, &trickTextGroup, &hudGroup, &padGroup, &main3f, &rideButtonGroup,
                         &restartTextGroup, &resultGroup}) {
        *layer = view->add_group();
    }
    // The shade is the first child of `main3f`, so whatever is added there later lies over it. It
    // starts invisible.
    add_cover(main3f, kMenuShade)->block_touches();
    main3f->alpha = 0;
}

void define_blood_filter(Stage& stage) {
    // Cuts soft edges to sharp ones: an alpha up to 0.6525 vanishes and one from 0.6776 is solid.
    // Dividing by the alpha restores the full colour, and the floor of 0.01 avoids dividing by
    // zero.
    stage.define_filter(std::string(kBloodFilter), R"(
        vec4 shade(vec4 texel, vec4 tint) {
            float opacity = smoothstep(0.0, 1.0, (texel.a - 0.6525) / 0.0251);
            return vec4(texel.rgb / max(texel.a, 0.01), 1.0) * opacity * tint;
        })");
}

}  // namespace kestrane::ride
