#include "community/levels/published_level.h"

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

void show_published_level(Game& game, Lifetime owner, const LevelTile& tile, const LevelRow& level,
                          std::function<void()> on_no_network) {
    tile.add_author_and_likes(level.author, level.likes);
    if (level.vehicle >= 1 && level.vehicle <= kLastKnownVehicle) tile.add_vehicle_badge(*level.vehicle);
    if (!level.key()) return;

    const std::string name = stored_name(level.name);
    const auto on_picture = [tile, on_no_network = std::move(on_no_network)](const Answer<Path>& file) {
        if (!tile.group) return;
        if (file) return tile.load_picture(*file);
        if (file.error() == ServerError::transport) on_no_network();
    };
    game.server.download_level_picture(std::move(owner), name, Freshness::fresh,
                                       game.folders.temporary / (name + ".jpg"), on_picture);
}

void fetch_level_text(Game& game, Lifetime owner, const LevelRow& level, AnswerHandler<std::string> on_answer) {
    const std::string key = level.key().value();
    game.gWS.rate = level.likes;
    LevelRecord::create_if_missing(game.folders, key);
    game.server.level_text(std::move(owner), stored_name(key), Freshness::fresh, std::move(on_answer));
}

}  // namespace kestrane::community
