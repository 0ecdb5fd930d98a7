#include "community/levels/published_level.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/store/level_record.h"

namespace kestrane::community {
namespace {

/// Old levels are listed with blanks in their names, but stored with underscores.
std::string stored_name(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

/// Notes the level's likes for the ride and makes its record; the name that its text is stored under.
std::string prepare_for_ride(Game& game, const LevelRow& level) {
    const std::string key = level.key().value();
    game.gWS.rate = level.likes;
    LevelRecord::create_if_missing(game.folders, key);
    return stored_name(key);
}

void show_picture_later(Game& game, Lifetime owner, const LevelTile& tile, const EncodedPicture& encoded,
                        std::function<void(ShownPicture)> on_shown) {
    PictureHandler on_decoded;
    if (on_shown) {
        on_decoded = [encoded, on_shown = std::move(on_shown)](Picture picture) {
            on_shown({encoded, std::move(picture)});
        };
    }
    tile.load_picture_later(game.platform.decoder, game.platform.stage, std::move(owner), encoded,
                            std::move(on_decoded));
}

}  // namespace

void show_published_level(Game& game, Lifetime owner, const LevelTile& tile, const LevelRow& level,
                          TilePicture picture) {
    tile.add_author_and_likes(level.author, level.likes);
    if (level.vehicle >= 1 && level.vehicle <= kLastKnownVehicle) tile.add_vehicle_badge(*level.vehicle);
    if (!level.key()) return;
    if (picture.known) {
        tile.picture->picture = picture.known->picture;
        return show_picture_later(game, std::move(owner), tile, picture.known->encoded, std::move(picture.on_shown));
    }

    const std::string name = stored_name(level.name);
    // A picture that fails in any way leaves its own tile blank: the list it stands in has come, so the network is
    // there, and one bad picture is no reason to close the others.
    // Kept in memory rather than saved: a screenful of pictures that come in one frame would otherwise wait for
    // the disk there.
    const auto on_picture = [&game, owner, tile, on_shown = std::move(picture.on_shown)](Answer<std::string> bytes) {
        if (!tile.group || !bytes) return;
        show_picture_later(game, owner, tile, std::make_shared<const std::string>(std::move(*bytes)), on_shown);
    };
    game.server.level_picture(std::move(owner), name, Freshness::fresh, on_picture);
}

void fetch_level_text(Game& game, Lifetime owner, const LevelRow& level, AnswerHandler<std::string> on_answer) {
    game.server.level_text(std::move(owner), prepare_for_ride(game, level), Freshness::fresh, std::move(on_answer));
}

std::shared_ptr<AwaitedAnswer<std::string>> await_level_text(Game& game, const LevelRow& level) {
    const std::string name = prepare_for_ride(game, level);
    return AwaitedAnswer<std::string>::start([&](Lifetime owner, AnswerHandler<std::string> on_answer) {
        return game.server.level_text(std::move(owner), name, Freshness::fresh, std::move(on_answer));
    });
}

}  // namespace kestrane::community
