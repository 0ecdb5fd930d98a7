// The display objects that show something: images, shapes, texts, lines, and batches of segments and sprites.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/font.h"
#include "platform/display/node.h"
#include "platform/display/picture.h"

namespace kestrane {

class ImageNode : public DisplayNode {
public:
    ImageNode() : DisplayNode(NodeKind::image) {}

    Picture picture;
    /// In points; the picture is stretched to it.
    Vec2 size;

    /// Shows another picture of the resource folder at the same size.
    void set_picture(std::string_view name);

    Box local_bounds() const override { return anchored(size); }
};

/// Runs from the shape's `color` to `end`.
struct Gradient {
    enum class Direction { rightward, downward };
    Color end;
    Direction direction = Direction::rightward;
};

/// A rectangle, a rounded rectangle or a circle.
class ShapeNode : public DisplayNode {
public:
    ShapeNode() : DisplayNode(NodeKind::shape) {}

    Vec2 size;
    double corner_radius = 0;
    std::optional<Gradient> gradient;
    /// The stroke is centred on the outline.
    double stroke_width = 0;
    Color stroke_color = kWhite;

    void set_stroke(double width, Color stroke);
    /// Makes it a circle.
    void set_radius(double radius);

    Box local_bounds() const override { return anchored(size); }
};

/// Text in the pixel font, crisp at any size and scale. A letter is `size` / 2 wide, a line `size` high.
class TextNode : public DisplayNode {
public:
    TextNode() : DisplayNode(NodeKind::text) {}

    std::string text;
    double size = 16;
    /// Above 0 the text is a box of this width, in which lines wrap.
    double wrap_width = 0;
    /// Above 0 the text shrinks as far as needed to be no wider than this.
    double fit_width = 0;
    Align align = Align::left;

    const TextLayout& layout() const;
    /// Points for one pixel of the layout.
    double pixel_size() const;

    Box local_bounds() const override { return anchored(layout().size * pixel_size()); }

private:
    struct Cache {
        std::string text;
        double wrap_width;
        Align align;
        TextLayout layout;
    };
    mutable std::optional<Cache> cache_;
};

/// A line through two or more points, given in its own coordinates.
class LineNode : public DisplayNode {
public:
    LineNode() : DisplayNode(NodeKind::line) {}

    std::vector<Vec2> points;
    double thickness = 1;
    bool round_ends = false;

    Box local_bounds() const override;
    bool covers(Vec2 local) const override;
};

struct Segment {
    Vec2 from, to;
    double thickness = 1;
    Color color = kBlack;
    bool round_ends = false;
};

/// How a segment is drawn at a scale: a line finer than a pixel is a pixel wide and fainter, and only a line wider
/// than two pixels has round ends, which finer ones would not show.
struct SegmentStroke {
    double half_width;  ///< pixels
    double opacity;
    bool round_ends;
};
SegmentStroke stroke_of(const Segment& segment, double pixels_per_point);

/// Thousands of straight lines as one object, drawn in order; those out of view cost next to nothing.
/// It takes no touches.
class SegmentsNode : public DisplayNode {
public:
    SegmentsNode() : DisplayNode(NodeKind::segments) {}

    std::vector<Segment> segments;

    Box local_bounds() const override;
    bool covers(Vec2) const override { return false; }
};

struct Sprite {
    Vec2 position;
    /// Width and height.
    double size = 1;
    double rotation = 0;
    Color color = kWhite;
};

/// Many copies of one picture as one object, for particles. It has no bounds and takes no touches.
class SpritesNode : public DisplayNode {
public:
    SpritesNode() : DisplayNode(NodeKind::sprites) {}

    /// Without one, each sprite is a round dot that fades toward its rim.
    Picture picture;
    /// Plain squares in place of pictures or dots, and cheaper to draw.
    bool squares = false;
    std::vector<Sprite> sprites;
    /// Adds its light to what lies below, as fire does.
    bool additive = false;

    bool covers(Vec2) const override { return false; }
};

}  // namespace kestrane
