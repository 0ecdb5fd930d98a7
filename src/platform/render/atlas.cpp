#include "platform/render/atlas.h"

#include <algorithm>
#include <utility>

#include "platform/render/mipmaps.h"
#include "platform/render/textures.h"

namespace kestrane::render {
namespace {

/// A page holds the small pictures of most screens, as they are drawn, from the level that they are sampled at down:
/// 1.4 MB with its mipmaps.
constexpr int kPageSide = 512;
/// Rooms start and end on multiples of this, so that the first mipmap levels of a picture on a page are exactly
/// those of the picture alone: 16 texels are one at level 4.
constexpr int kGrain = 16;
/// Each picture's edge is repeated this far around it, which is how a texture of its own would be sampled there; at
/// the levels that a picture is drawn at, neighbours so never bleed into each other.
constexpr int kBorder = 8;
/// The white corner that plain shapes are drawn from.
constexpr int kWhiteSide = kGrain;
constexpr int kClearedRows = 64;

int rounded_up(int value) {
    return (value + kGrain - 1) / kGrain * kGrain;
}

/// The picture with its edge repeated `kBorder` texels outward, and on to the room's size.
Bitmap with_border(const Bitmap& picture, PixelSize room) {
    Bitmap framed{room.width, room.height, std::vector<std::uint8_t>(std::size_t(room.width) * room.height * 4)};
    for (int y = 0; y < room.height; ++y) {
        const int from_y = std::clamp(y - kBorder, 0, picture.height - 1);
        for (int x = 0; x < room.width; ++x) {
            const int from_x = std::clamp(x - kBorder, 0, picture.width - 1);
            std::copy_n(&picture.rgba[(std::size_t(from_y) * picture.width + from_x) * 4], 4,
                        &framed.rgba[(std::size_t(y) * room.width + x) * 4]);
        }
    }
    return framed;
}

}  // namespace

/// Rooms in shelves: rows of one height, filled from the left, whose freed rooms the next pictures take.
class Atlas::Page {
public:
    explicit Page(int side) : side_(side), texture_({side, side}, GL_RGBA, nullptr, true) {
        // Cleared a band at a time, since a whole page's worth of zeros would be held twice at once.
        const std::vector<std::uint8_t> clear(std::size_t(side_) * kClearedRows * 4);
        for (int level = 0; side >= 1; ++level, side /= 2) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            for (int top = 0; top < side; top += kClearedRows) {
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, side, std::min(kClearedRows, side - top), GL_RGBA,
                                GL_UNSIGNED_BYTE, clear.data());
            }
        }
        const auto white = take({kWhiteSide, kWhiteSide});
        upload({kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kWhiteSide * kWhiteSide * 4, 255)}, white->second, 0);
        pictures_ = 0;
    }

    GLuint texture() const { return texture_.id(); }
    int side() const { return side_; }
    bool empty() const { return pictures_ == 0; }

    /// The top of the room's shelf, which names the shelf, and the room's left edge.
    std::optional<std::pair<int, int>> take(PixelSize room) {
        for (Shelf& shelf : shelves_) {
            // A low picture on a high shelf would waste the room above it. An empty shelf is cut to the height.
            if (shelf.is_empty() || shelf.height < room.height || shelf.height > 2 * room.height + kGrain) continue;
            if (const auto x = shelf.take(room.width)) return std::pair{shelf.top, *x};
        }
        if (Shelf* shelf = new_shelf(room.height)) return std::pair{shelf->top, *shelf->take(room.width)};
        // Rather than a new page: a page costs far more than the room wasted above a low picture.
        for (Shelf& shelf : shelves_) {
            if (shelf.height < room.height) continue;
            if (const auto x = shelf.take(room.width)) return std::pair{shelf.top, *x};
        }
        return {};
    }

    void give_back(int shelf_top, int x) {
        shelf_at(shelf_top).give_back(x);
        --pictures_;
        while (!shelves_.empty() && shelves_.back().is_empty()) shelves_.pop_back();
    }

    /// Every mipmap level of it, at the room's place.
    void upload(Bitmap image, int x, int y) {
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        upload_mipmaps(std::move(image), {side_, side_}, x, y);
        ++pictures_;
    }

private:
    struct Room {
        int x, width;
        bool taken;
    };
    struct Shelf {
        int top, height;
        /// Side by side, covering the whole width.
        std::vector<Room> rooms;

        std::optional<int> take(int width) {
            for (std::size_t i = 0; i < rooms.size(); ++i) {
                if (rooms[i].taken || rooms[i].width < width) continue;
                const Room rest{rooms[i].x + width, rooms[i].width - width, false};
                rooms[i] = {rooms[i].x, width, true};
                if (rest.width > 0) rooms.insert(rooms.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
                return rooms[i].x;
            }
            return {};
        }

        void give_back(int x) {
            const auto room = std::find_if(rooms.begin(), rooms.end(), [x](const Room& r) { return r.x == x; });
            room->taken = false;
            // Joins free neighbours, so that a wider picture fits there later.
            for (std::size_t i = 0; i + 1 < rooms.size();) {
                if (!rooms[i].taken && !rooms[i + 1].taken) {
                    rooms[i].width += rooms[i + 1].width;
                    rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                } else {
                    ++i;
                }
            }
        }

        bool is_empty() const { return rooms.size() == 1 && !rooms[0].taken; }
    };

    Shelf& shelf_at(int top) {
        return *std::find_if(shelves_.begin(), shelves_.end(), [top](const Shelf& shelf) { return shelf.top == top; });
    }

    /// A shelf of that height, from the first run of empty shelves that is high enough, which the pictures of a
    /// screen that has gone leave behind, or from the room above the last shelf.
    Shelf* new_shelf(int height) {
        for (std::size_t first = 0; first <= shelves_.size(); ++first) {
            std::size_t last = first;
            int room = 0;
            while (last < shelves_.size() && shelves_[last].is_empty() && room < height)
                room += shelves_[last++].height;
            const int top = first < shelves_.size() ? shelves_[first].top : top_of_shelves();
            if (last == shelves_.size()) room = side_ - top;
            if (room < height) continue;
            const auto at = shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(first),
                                           shelves_.begin() + static_cast<std::ptrdiff_t>(last));
            const bool on_top = at == shelves_.end();
            const auto inserted = shelves_.insert(at, {top, height, {{0, side_, false}}});
            const std::ptrdiff_t made = inserted - shelves_.begin();
            if (!on_top && room > height) {
                shelves_.insert(shelves_.begin() + made + 1, {top + height, room - height, {{0, side_, false}}});
            }
            return &shelves_[static_cast<std::size_t>(made)];
        }
        return nullptr;
    }

    int top_of_shelves() const { return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height; }

    int side_;
    Texture texture_;
    std::vector<Shelf> shelves_;
    int pictures_ = 0;
};

Atlas::Slot::Slot(Page* page, int shelf_top, int x, Placement placement)
    : page_(page), shelf_top_(shelf_top), x_(x), placement_(placement) {}

Atlas::Slot::Slot(Slot&& other) noexcept
    : page_(std::exchange(other.page_, nullptr)),
      shelf_top_(other.shelf_top_),
      x_(other.x_),
      placement_(other.placement_) {}

Atlas::Slot::~Slot() {
    if (page_) page_->give_back(shelf_top_, x_);
}

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

std::optional<Atlas::Slot> Atlas::place(const Bitmap& premultiplied, int unsampled, bool may_add_page) {
    const int scale = 1 << unsampled;
    if (premultiplied.width > kLargestSide * scale || premultiplied.height > kLargestSide * scale) return {};
    // The room is a whole number of grains at the level kept, so that its texels there and at the levels below are
    // exactly those that the whole picture would have on a page.
    const auto kept_room = [scale](int side) { return rounded_up((side + 2 * kBorder + scale - 1) / scale); };
    const PixelSize room{kept_room(premultiplied.width), kept_room(premultiplied.height)};
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size() && !may_add_page) return {};
        if (i == pages_.size()) pages_.push_back(std::make_unique<Page>(kPageSide));
        Page& page = *pages_[i];
        const auto taken = page.take(room);
        if (!taken) continue;
        const auto [y, x] = *taken;
        page.upload(coarser(with_border(premultiplied, {room.width * scale, room.height * scale}), unsampled), x, y);
        const auto uv = [&page, scale](double texels) { return texels / scale / page.side(); };
        const Box box{uv(x * scale + kBorder), uv(y * scale + kBorder), uv(x * scale + kBorder + premultiplied.width),
                      uv(y * scale + kBorder + premultiplied.height)};
        return Slot(&page, y, x, {page.texture(), box});
    }
}

bool Atlas::is_page(GLuint texture) const {
    return texture != 0 && std::any_of(pages_.begin(), pages_.end(),
                                       [texture](const auto& page) { return page->texture() == texture; });
}

void Atlas::drop_empty_pages() {
    // The first page stays, so that a screen whose pictures come and go does not make it anew each time.
    if (pages_.empty()) return;
    pages_.erase(std::remove_if(pages_.begin() + 1, pages_.end(), [](const auto& page) { return page->empty(); }),
                 pages_.end());
}

}  // namespace kestrane::render
