// What the renderer keeps on the graphics card: pictures, glyphs and surfaces to draw on.
#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/font.h"
#include "platform/display/picture.h"
#include "platform/render/atlas.h"

namespace kestrane::render {

class Texture {
public:
    /// Without pixels, its content is undefined. A mipmapped one has room for all its levels from the start, so that
    /// the driver need not copy it when they arrive; the pixels are those of its first.
    Texture(PixelSize size, GLenum format, const std::uint8_t* pixels, bool mipmapped = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

class PictureTextures {
public:
    /// A small picture shares a page of the atlas with others. `unsampled` is how many of its finest mipmap levels
    /// the drawing never samples (see `unsampled_levels`): they are left out until it is drawn larger.
    Placement get(const Picture& picture, int unsampled = 0);
    /// On a texture of its own, which it fills.
    GLuint alone(const Picture& picture);
    /// Whether plain shapes can join pictures drawn from this texture (see `Atlas::is_page`).
    bool is_atlas_page(GLuint texture) const { return atlas_.is_page(texture); }
    int atlas_pages() const { return atlas_.pages(); }
    /// Once a drawn frame, before drawing it: lets go of the pictures that nothing shows any more, and of those that
    /// have not been drawn for a while.
    void age();
    /// Once all that was drawn since the last call has gone to OpenGL: lets go of what pictures drawn larger left.
    void drop_replaced() { replaced_.clear(); }

private:
    struct Entry {
        std::optional<Atlas::Slot> slot;
        std::optional<Texture> texture;
        Placement placement;
        int unsampled = 0;
        int idle_frames = 0;
    };
    using Entries = std::map<std::pair<Picture, bool>, Entry>;

    Entry& find_or_make(const Picture& picture, bool alone, int unsampled);
    void place_in_atlas(Entry& entry, const Bitmap& bitmap);
    /// From the level that it is kept from.
    void make_texture(Entry& entry, std::vector<Bitmap> levels);

    // The atlas outlives the slots in it.
    Atlas atlas_;
    /// By picture, and whether it is alone.
    Entries entries_;
    /// Made again finer while drawing: what was drawn of them before may still wait in a batch.
    std::vector<Entries::node_type> replaced_;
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
