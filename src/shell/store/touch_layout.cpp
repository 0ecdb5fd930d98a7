/*
 * Works out where the four touch pads go on the visible screen, and stores the player's own
 * arrangement as plain numbers. The two starting layouts share `layout_of` and differ only in
 * their measures. `save` and `load` have to agree on one order of numbers, as nothing in the file
 * labels them.
 */
#include "shell/store/touch_layout.h"

#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

/// Distances are from the visible screen's edges to the pads' centres.
struct PadMeasures {
    // The inset is that of `b` and `r`, the pads nearer the middle; `a` and `l` use `kOuterInset`.
    double inner_inset, height, scale;
};

constexpr PadMeasures kPhonePads = {.inner_inset = 220, .height = 110, .scale = 0.6};
constexpr PadMeasures kTabletPads = {.inner_inset = 200, .height = 100, .scale = 0.5};
constexpr double kOuterInset = 90;
constexpr double kHeightAfterReset = 80;

constexpr std::string_view kMarkerFile = "C2.dat";

TouchLayout layout_of(const PadMeasures& pads, Vec2 origin) {
    // The view is taken to reach as far beyond the content on one side as on the other. With
    // `origin.x` at -50, the right edge is 50 past the content's width, so `l` is centred at x =
    // 40 and `a` at the width minus 40.
    const Vec2 corner = kContentSize - origin;
    const double y = corner.y - pads.height;
    return {.a = {{corner.x - kOuterInset, y}, pads.scale},
            .b = {{corner.x - pads.inner_inset, y}, pads.scale},
            .l = {{origin.x + kOuterInset, y}, pads.scale},
            .r = {{origin.x + pads.inner_inset, y}, pads.scale}};
}

}  // namespace

TouchLayout TouchLayout::initial(bool tablet, Vec2 origin) {
    return layout_of(tablet ? kTabletPads : kPhonePads, origin);
}

TouchLayout TouchLayout::after_reset(bool tablet, Vec2 origin) {
    PadMeasures pads = tablet ? kTabletPads : kPhonePads;
    // Changes a copy. Phone pads come 30 lower than at first (110 to 80), tablet pads 20.
    pads.height = kHeightAfterReset;
    return layout_of(pads, origin);
}

Path TouchLayout::path(const Folders& folders) {
    return folders.documents / "control";
}

TouchLayout TouchLayout::load(const Folders& folders, const TouchLayout& fallback) {
    TextReader reader(read_file(path(folders), kLargestStateFile).value_or(""));
    TouchLayout layout;
    const auto pads = {&layout.a, &layout.b, &layout.l, &layout.r};
    // Values in braces are evaluated from left to right, so x is read before y.
    for (TouchPad* pad : pads) pad->centre = {reader.read_number().value_or(0), reader.read_number().value_or(0)};
    for (TouchPad* pad : pads) {
        // Once a read fails all later ones do, so this also catches a missing centre.
        pad->scale = reader.read_number().value_or(0);
        if (pad->scale <= 0) return fallback;
    }
    // A missing last number does not cost the player the layout: it counts as 0.
    layout.gamepad = whole_number(reader.read_number()).value_or(0);
    return layout;
}

bool TouchLayout::save(const Folders& folders) const {
    std::string text;
    // All the centres come before the first scale, in the order a, b, l, r, just as `load` reads
    // them.
    for (const TouchPad& pad : {a, b, l, r}) text += number_lines({pad.centre.x, pad.centre.y});
    text += number_lines({a.scale, b.scale, l.scale, r.scale});
    return write_file(path(folders), text + std::to_string(gamepad));
}

bool TouchLayoutMarker::exists(const Folders& folders) {
    return file_exists(folders.documents / kMarkerFile);
}

bool TouchLayoutMarker::create(const Folders& folders) {
    return write_file(folders.documents / kMarkerFile, "0");
}

}  // namespace kestrane
