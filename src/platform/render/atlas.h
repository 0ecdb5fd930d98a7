// Pages that hold many small pictures each, so that the pictures of a rider, a vehicle or a row of buttons, and the
// plain shapes between them, share one texture and so one draw call.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/bitmap.h"

namespace kestrane::render {

/// Where a picture lies on a texture, in texture coordinates.
struct Placement {
    GLuint texture = 0;
    Box uv{0, 0, 1, 1};
    /// Of a picture on a texture of its own: the centre of a texel that is opaque, as are the eight around it, so
    /// that black plain shapes drawn from it show exactly as they are (see `Painter::use_plain`).
    std::optional<Vec2> opaque_texel;
};

class Atlas {
public:
    /// A picture wider or higher than this at the level that it is kept from keeps a texture of its own, whose size
    /// fits it closer than a room on a page.
    static constexpr int kLargestSide = 256;

    class Page;

    /// A picture's room on a page, which it keeps until the slot is destroyed.
    class Slot {
    public:
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&&) = delete;
        ~Slot();

        const Placement& placement() const { return placement_; }

    private:
        friend class Atlas;
        Slot(Page* page, int shelf_top, int x, Placement placement);

        Page* page_;
        int shelf_top_, x_;  ///< Where its room is on the page.
        Placement placement_;
    };

    Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Copies in a premultiplied picture from its mipmap level `unsampled` down, as `Slot::placement` then holds it.
    /// Nothing when that level is larger than `kLargestSide`, or when it needs a new page and may not have one.
    std::optional<Slot> place(const Bitmap& premultiplied, int unsampled = 0, bool may_add_page = true);
    /// Whether plain shapes can be drawn from this texture: each page has a white corner, at texture coordinates
    /// (0, 0), which any triangle with those coordinates everywhere shows as exactly white.
    bool is_page(GLuint texture) const;
    /// Lets go of the pages that no picture is on any more.
    void drop_empty_pages();
    int pages() const { return static_cast<int>(pages_.size()); }

private:
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace kestrane::render
