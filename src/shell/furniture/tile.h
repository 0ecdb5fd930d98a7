// The tiles of the list screens: their press and focus look, and the tile that shows a level.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/display/picture_decoder.h"
#include "platform/display/stage.h"
#include "shell/ui/look.h"

namespace kestrane {

struct Tile {
    /// At the tile's centre.
    Group group;
    /// The grey frame.
    Shape iconM;

    /// Grown and pink, while pressed or in focus.
    void highlight(bool on) const;
    /// A touch on the frame shows the press but is not consumed, so that it can still drag the list; a tap opens.
    void make_pressable(std::function<void()> open) const;
};

/// A title over a framed picture, with a strip for small print below it.
struct LevelTile : Tile {
    /// Shows the stand-in picture until another is set.
    LevelTile(const Group& parent, Vec2 at, std::string_view name);

    Text title;
    Image picture;

    /// Reads and decodes a file of the player's or from a server off the frames, at the size at which the tile draws
    /// it; keeps the picture that it has meanwhile, and for good when the file is missing or no picture.
    void load_picture_later(PictureDecoder& decoder, const Stage& stage, Lifetime owner,
                            std::filesystem::path file) const;
    /// The same for the bytes of a picture from a server; `on_shown` hears of the picture once the tile shows it.
    void load_picture_later(PictureDecoder& decoder, const Stage& stage, Lifetime owner, EncodedPicture encoded,
                            PictureHandler on_shown = {}) const;
    /// In the picture's top right corner.
    Image add_vehicle_badge(int vehicle) const;
    /// At the strip's right end; 0 stands for no best and shows nothing.
    void add_best(double best) const;
    /// In the strip; many likes show in gold.
    void add_author_and_likes(std::string_view author, int likes) const;
};

}  // namespace kestrane
