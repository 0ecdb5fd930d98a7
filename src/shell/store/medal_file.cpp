/*
 * Stores four counts per world, one to a line, and checks them against the world's size whenever
 * they are read. Worlds go by number and cups by name, but both use the same file pattern and the
 * same reader. A file that fails the check gives all zeros, so the points and the progress built
 * on it start from nothing.
 */
#include "shell/store/medal_file.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/state/career_table.h"

namespace kestrane {
namespace {

Path file_of(const Folders& folders, std::string_view suffix) {
    return folders.documents / fmt::format("complete{}", suffix);
}

/// A value that is there but is no count of the world's levels, or medals on more levels than the world has, mark
/// a damaged file: it counts as no progress at all, rather than as medals that were never won.
MedalFile read_medals(const Path& file, int level_count) {
    TextReader reader(read_file(file, kLargestStateFile).value_or(""));
    bool damaged = false;
    const auto read_count = [&] {
        const std::optional<double> number = reader.read_number();
        // Nothing left to read is a missing value and harmless. Text that is not a number falls
        // through and marks the file as damaged.
        if (!number && reader.at_end()) return 0;
        const std::optional<int> count = whole_number(number);
        damaged = damaged || !count || *count < 0 || *count > level_count;
        return count.value_or(0);
    };
    // Braces guarantee that the four calls run from left to right, which matches the order of
    // lines in `save_cup`.
    const MedalFile medals{read_count(), read_count(), read_count(), read_count()};
    // Each count may fit while the sum does not: in a world of 20 levels, 10, 8 and 3 medals make
    // 21, and the file is dropped.
    if (damaged || medals.medal1 + medals.medal2 + medals.medal3 > level_count) return {};
    return medals;
}

// A world or cup that the career table does not know is checked against `kCareerLevelCount`
// instead.
int level_count_of(const CareerWorld* world) {
    return world ? world->level_count() : kCareerLevelCount;
}

}  // namespace

Path MedalFile::path(const Folders& folders, int world) {
    return file_of(folders, std::to_string(world));
}

MedalFile MedalFile::load(const Folders& folders, int world) {
    return read_medals(path(folders, world), level_count_of(career_world(world)));
}

MedalFile MedalFile::load_cup(const Folders& folders, std::string_view cup) {
    return read_medals(file_of(folders, cup), level_count_of(career_world_named(cup)));
}

bool MedalFile::save(const Folders& folders, int world) const {
    return save_cup(folders, std::to_string(world));
}

bool MedalFile::save_cup(const Folders& folders, std::string_view cup) const {
    return write_file(file_of(folders, cup), fmt::format("{}\n{}\n{}\n{}\n", OpenLev, medal1, medal2, medal3));
}

int stored_medal_points(const Folders& folders) {
    int points = 0;
    // Two golds, one silver and three bronzes add 6 + 2 + 3 = 11. A damaged file adds 0.
    for (const CareerWorld& world : career_worlds()) points += MedalFile::load(folders, world.number).points();
    return points;
}

bool raise_open_level(const Folders& folders, int world, int level, int level_count) {
    MedalFile medals = MedalFile::load(folders, world);
    // With level 5 stored, finishing level 5 again writes nothing and still succeeds; finishing
    // level 6 stores 6. True therefore means that nothing went wrong, not that progress was made.
    if (level <= medals.OpenLev || level > level_count) return true;
    medals.OpenLev = level;
    return medals.save(folders, world);
}

}  // namespace kestrane
