// What the renderer keeps on the graphics card: pictures, glyphs and surfaces to draw on.
#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/display/font.h"
#include "platform/display/picture.h"

namespace kestrane::render {

class Texture {
public:
    /// Without pixels, its content is undefined.
    Texture(PixelSize size, GLenum format, const std::uint8_t* pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

class PictureTextures {
public:
    GLuint get(const Picture& picture);
    /// Once a drawn frame: lets go of the pictures that have not been drawn for a while.
    void age();

private:
    struct Entry {
        explicit Entry(const Bitmap& premultiplied);
        Texture texture;
        int idle_frames = 0;
    };
    std::map<Picture, Entry> entries_;
};

class GlyphAtlas {
public:
    GlyphAtlas();

    GLuint texture() const { return texture_.id(); }
    /// Where the glyph's top left texel is, with a clear border around it; nothing when the atlas is full.
    std::optional<Vec2> place(const Glyph& glyph);
    void clear();

private:
    Texture texture_;
    std::unordered_map<const Glyph*, Vec2> places_;
    int pen_x_ = 0, pen_y_ = 0, row_height_ = 0;
};

class Surface {
public:
    explicit Surface(PixelSize size);
    ~Surface();

    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_.id(); }

private:
    Texture texture_;
    GLuint framebuffer_ = 0;
};

}  // namespace kestrane::render
