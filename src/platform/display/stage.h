// The root of the display tree, and how its 800 by 480 points lie in the window.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/signal.h"
#include "platform/display/group.h"

namespace kestrane {

/// The content area, which is always wholly in view.
inline constexpr Vec2 kContentSize{800, 480};
inline constexpr Vec2 kScreenCentre = kContentSize / 2;
inline constexpr Box kContentArea = Box::between({}, kContentSize);

class Stage {
public:
    /// Draws `area` (screen points) of one object, as it lies on the screen, into a bitmap.
    using Rasteriser = std::function<Bitmap(const DisplayNode&, const Box& area, PixelSize)>;

    explicit Stage(const std::filesystem::path& resources);
    ~Stage();

    const Group& root() const { return root_; }
    PictureLibrary& pictures();

    void resize(PixelSize window);
    PixelSize pixel_size() const { return pixel_size_; }
    /// All that the window shows. On a screen of another shape it reaches past the content area on two sides.
    const Box& view() const { return view_; }
    /// The view's top left corner: zero or negative.
    Vec2 origin() const { return {view_.left, view_.top}; }
    double points_per_pixel() const { return view_.width() / pixel_size_.width; }
    /// After a `resize` that changed the view's shape.
    Signal<> reshaped;

    /// Registers a filter for `Filter::name`. The source is GLSL ES 1.00 and defines
    ///     vec4 shade(vec4 texel, vec4 tint)
    /// where both arguments and the result have premultiplied alpha; without a filter it is texel * tint. It may
    /// read `uniform vec4 parameters[2]`, `uniform float points_per_pixel` and `gl_FragCoord`.
    void define_filter(std::string name, std::string source);
    const std::map<std::string, std::string, std::less<>>& filters() const { return filters_; }

    /// Set by whoever owns the renderer.
    void set_rasteriser(Rasteriser rasteriser) { rasteriser_ = std::move(rasteriser); }
    /// A picture of one object and its children over black, for `encode_jpeg` or `make_picture`. Empty when
    /// nothing can draw.
    Bitmap capture(const Node& node, const Box& area, PixelSize size) const;
    /// The colour that the screen shows at a point.
    Color sample(Vec2 point) const;

private:
    std::unique_ptr<Assets> assets_;
    Group root_;
    PixelSize pixel_size_{800, 480};
    Box view_ = kContentArea;
    std::map<std::string, std::string, std::less<>> filters_;
    Rasteriser rasteriser_;
};

}  // namespace kestrane
