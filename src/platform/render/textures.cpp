#include "platform/render/textures.h"

#include <cstring>
#include <utility>

#include "platform/render/mipmaps.h"
#include "platform/render/programs.h"

namespace kestrane::render {
namespace {

constexpr int kIdleFramesKept = 20 * 60;
constexpr int kGlyphBorder = 2;

std::optional<Vec2> opaque_texel(const Bitmap& bitmap) {
    const auto opaque_around = [&bitmap](int x, int y) {
        for (int row = y - 1; row <= y + 1; ++row) {
            for (int column = x - 1; column <= x + 1; ++column) {
                if (bitmap.rgba[(std::size_t(row) * bitmap.width + column) * 4 + 3] != 255) return false;
            }
        }
        return true;
    };
    for (int y = 1; y + 1 < bitmap.height; ++y) {
        for (int x = 1; x + 1 < bitmap.width; ++x) {
            if (opaque_around(x, y)) return Vec2{(x + 0.5) / bitmap.width, (y + 0.5) / bitmap.height};
        }
    }
    return std::nullopt;
}

/// Plain OpenGL ES 2 has mipmaps only for sizes that are powers of two.
bool has_mipmaps_at_any_size() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

}  // namespace

Texture::Texture(PixelSize size, GLenum format, const std::uint8_t* pixels, bool mipmapped) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Set before the first level, the filter tells the driver to make room for the others.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

Placement PictureTextures::get(const Picture& picture, int unsampled) {
    return find_or_make(picture, false, unsampled).placement;
}

GLuint PictureTextures::alone(const Picture& picture) {
    return find_or_make(picture, true, 0).placement.texture;
}

PictureTextures::Entry& PictureTextures::find_or_make(const Picture& picture, bool alone, int unsampled) {
    const std::pair key{picture, alone};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.idle_frames = 0;
        if (found->second.unsampled <= unsampled) return found->second;
        replaced_.push_back(entries_.extract(found));
    }
    Entry& entry = entries_[key];
    entry.unsampled = unsampled;

    // Those of a large picture that the first frame shows are made while the window opens.
    std::vector<Bitmap> levels = picture->take_levels();
    if (levels.empty()) levels.push_back(premultiplied(picture->pixels()));
    if (!alone) place_in_atlas(entry, levels.front());
    if (entry.slot) {
        entry.placement = entry.slot->placement();
        return entry;
    }
    make_texture(entry, std::move(levels));
    return entry;
}

void PictureTextures::make_texture(Entry& entry, std::vector<Bitmap> levels) {
    // Without mipmaps every texel may be sampled.
    const bool mipmapped = has_mipmaps_at_any_size();
    // A large picture is megabytes: its levels are moved on rather than copied.
    for (int level = 0; mipmapped && level < entry.unsampled; ++level) {
        if (levels.size() > 1) {
            levels.erase(levels.begin());
        } else {
            levels.front() = next_mipmap_level(levels.front());
        }
    }
    if (!mipmapped) levels.resize(1);
    const Bitmap& kept = levels.front();
    const std::optional<Vec2> opaque = opaque_texel(kept);
    // Given with its first level, rather than filled in after, a texture is made a few milliseconds sooner.
    entry.texture.emplace(PixelSize{kept.width, kept.height}, GL_RGBA, kept.rgba.data(), mipmapped);
    if (mipmapped) define_mipmaps(std::move(levels));
    entry.placement = {.texture = entry.texture->id(), .opaque_texel = opaque};
}

void PictureTextures::place_in_atlas(Entry& entry, const Bitmap& bitmap) {
    if (auto slot = atlas_.place(bitmap, entry.unsampled, false)) {
        entry.slot.emplace(std::move(*slot));
        return;
    }
    // A page costs megabytes: first the pictures not drawn in this frame give up their room, and come back when
    // they are drawn again.
    std::erase_if(entries_, [](const auto& pair) { return pair.second.slot && pair.second.idle_frames > 0; });
    if (auto slot = atlas_.place(bitmap, entry.unsampled)) entry.slot.emplace(std::move(*slot));
}

void PictureTextures::age() {
    for (auto& [picture, entry] : entries_) ++entry.idle_frames;
    // A screen's pictures go with it: once no display object holds one, only this cache and perhaps the library do.
    std::erase_if(entries_, [](const auto& pair) {
        const Picture& picture = pair.first.first;
        const bool only_held_here = picture.use_count() == (picture->in_library() ? 2 : 1);
        return only_held_here || pair.second.idle_frames > kIdleFramesKept;
    });
    atlas_.drop_empty_pages();
}

GlyphAtlas::GlyphAtlas() : texture_({kGlyphAtlasSide, kGlyphAtlasSide}, GL_ALPHA, nullptr) {
    clear();
}

std::optional<Vec2> GlyphAtlas::place(const Glyph& glyph) {
    if (const auto known = places_.find(&glyph); known != places_.end()) return known->second;
    if (pen_x_ + glyph.width + kGlyphBorder > kGlyphAtlasSide) {
        pen_x_ = kGlyphBorder;
        pen_y_ += row_height_ + kGlyphBorder;
        row_height_ = 0;
    }
    if (pen_y_ + glyph.height + kGlyphBorder > kGlyphAtlasSide) return {};

    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, pen_x_, pen_y_, glyph.width, glyph.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    const Vec2 corner{static_cast<double>(pen_x_), static_cast<double>(pen_y_)};
    pen_x_ += glyph.width + kGlyphBorder;
    row_height_ = std::max(row_height_, glyph.height);
    return places_[&glyph] = corner;
}

void GlyphAtlas::clear() {
    const std::vector<std::uint8_t> nothing(kGlyphAtlasSide * kGlyphAtlasSide);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kGlyphAtlasSide, kGlyphAtlasSide, GL_ALPHA, GL_UNSIGNED_BYTE,
                    nothing.data());
    places_.clear();
    pen_x_ = pen_y_ = kGlyphBorder;
    row_height_ = 0;
}

Surface::Surface(PixelSize size) : texture_(size, GL_RGBA, nullptr) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer_);
}

}  // namespace kestrane::render
