/*
 * Builds each level of a world, rides its stored proof and writes the level and its picture under
 * resources/Game. The ride does two jobs: its result sets the thresholds and its path goes into
 * the thumbnail. The returned list names the object pictures and proofs that were read, so a
 * caller can tell what the output depends on. proof_path repeats the ride for one level and writes
 * nothing.
 */
#include "levels/making.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "level_file/level_file.h"
#include "levels/thumbnail.h"
#include "platform/display/bitmap.h"

namespace kestrane::levels {
namespace {

std::optional<std::string> read_text(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives no value, while an empty one gives an empty string, which
    // parses to a proof without holds.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_bytes(const Path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Path proof_file(const Path& proofs, const std::string& title) {
    return proofs / title;
}

std::vector<Vec2> proof_path(const Level& level, const Path& proofs, const std::string& title) {
    const std::optional<std::string> script = read_text(proof_file(proofs, title));
    return script ? ride_proof(level, parse_proof(*script)).path : std::vector<Vec2>{};
}

// Files are written level by level, so a throw at the third level leaves those of the first two
// already replaced.
std::vector<Path> make_world(const WorldRecipe& world, const Path& resources, const Path& proofs) {
    std::filesystem::create_directories(resources / "Game");
    std::vector<Path> read;
    const ObjectPictures pictures = read_every_object_picture(resources);
    // The tiles show them, so a picture drawn anew makes the tiles anew.
    for (const auto& picture : pictures) read.push_back(resources / picture.first);
    for (const LevelRecipe& recipe : world.levels) {
        BuiltLevel built = build_level(world, recipe);
        const Path proof = proof_file(proofs, recipe.title);
        read.push_back(proof);
        const std::optional<std::string> script = read_text(proof);
        if (!script) throw std::runtime_error(recipe.title + " has no proof: run kestrane-levels solve");
        const Outcome outcome = ride_proof(built.level, parse_proof(*script));
        if (!outcome.finished) {
            throw std::runtime_error(recipe.title + ": its proof no longer wins it; solve it again or mend the recipe");
        }
        // Has to come before format_level, which is handed the level as it stands by then.
        built.level.thresholds = thresholds_for(built, outcome.result);
        write_bytes(resources / "Game" / recipe.title, format_level(built.level, LevelForm::career));
        write_bytes(resources / "Game" / (recipe.title + ".jpg"),
                    encode_jpeg(draw_thumbnail(built.level, pictures, outcome.path)));
    }
    return read;
}

Proof throttle_alone() {
    // At 60 ticks a second, 60 seconds make a single hold of 3600 ticks.
    return {{{1, 0, 60 * 60}}};
}

}  // namespace kestrane::levels
