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

}  // namespace

void show_published_level(Game& game, Lifetime owner, const LevelTile& tile, const LevelRow& level) {
    tile.add_author_and_likes(level.author, level.likes);
    if (level.vehicle >= 1 && level.vehicle <= kLastKnownVehicle) tile.add_vehicle_badge(*level.vehicle);
    if (!level.key()) return;

    const std::string name = stored_name(level.name);
    // A picture that fails in any way leaves its own tile blank: the list it stands in has come, so the network is
    // there, and one bad picture is no reason to close the others.
    // Kept in memory rather than saved: a screenful of pictures that come in one frame would otherwise wait for
    // the disk there.
    const auto on_picture = [&platform = game.platform, owner, tile](const Answer<std::string>& bytes) {
        if (tile.group && bytes) tile.load_picture_later(platform.decoder, platform.stage, owner, *bytes);
    };
    game.server.level_picture(std::move(owner), name, Freshness::fresh, on_picture);
}

void fetch_level_text(Game& game, Lifetime owner, const LevelRow& level, AnswerHandler<std::string> on_answer) {
    const std::string key = level.key().value();
    game.gWS.rate = level.likes;
    LevelRecord::create_if_missing(game.folders, key);
    game.server.level_text(std::move(owner), stored_name(key), Freshness::fresh, std::move(on_answer));
}

}  // namespace kestrane::community
