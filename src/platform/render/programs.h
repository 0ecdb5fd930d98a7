// The shader programs: the one of pictures linked at once, the other two plain ones once the first frame is shown,
// each other combination of paint, filter and mask when it is first drawn.
#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/stage.h"

namespace kestrane::render {

enum class Paint { solid, picture, glyphs };

inline constexpr GLuint kPositionAttribute = 0, kTextureAttribute = 1, kColorAttribute = 2, kOffsetAttribute = 3,
                        kRoundingAttribute = 4;
inline constexpr GLint kMaskUnit = 1;
inline constexpr int kGlyphAtlasSide = 512;
/// Added to the mipmap level that the driver samples a picture at, which keeps pictures drawn at half their size, as
/// most are, a little sharper.
inline constexpr double kPictureLevelBias = -0.4;

struct Program {
    Paint paint;
    std::string filter;
    bool masked;

    GLuint id = 0;
    GLint target_size = -1, points_per_pixel = -1, parameters = -1, mask_rows = -1, mask_inverted = -1;
};

class Programs {
public:
    /// Links the program of pictures, which the first frame draws with: under software OpenGL each program that is
    /// linked and drawn with delays the frame by milliseconds.
    explicit Programs(const Stage& stage);
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Links the other programs that every screen draws with, and lets the compiler go. Once the first frame is shown.
    void link_common();
    /// Valid until the next call. An unknown or faulty filter is reported and draws as no filter.
    const Program& get(Paint paint, std::string_view filter, bool masked);

private:
    const Program* find(Paint paint, std::string_view filter, bool masked) const;
    Program& link_new(Paint paint, std::string_view filter, bool masked);

    const Stage& stage_;
    std::vector<Program> programs_;
};

}  // namespace kestrane::render
