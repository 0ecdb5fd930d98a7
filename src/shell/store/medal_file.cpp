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

MedalFile read_medals(const Path& file) {
    TextReader reader(read_file(file).value_or(""));
    const auto read_count = [&] {
        const int count = whole_number(reader.read_number()).value_or(0);
        return count >= 0 && count <= kCareerLevelCount ? count : 0;
    };
    return {read_count(), read_count(), read_count(), read_count()};
}

}  // namespace

Path MedalFile::path(const Folders& folders, int world) {
    return file_of(folders, std::to_string(world));
}

MedalFile MedalFile::load(const Folders& folders, int world) {
    return read_medals(path(folders, world));
}

MedalFile MedalFile::load_cup(const Folders& folders, std::string_view cup) {
    return read_medals(file_of(folders, cup));
}

bool MedalFile::save(const Folders& folders, int world) const {
    return save_cup(folders, std::to_string(world));
}

bool MedalFile::save_cup(const Folders& folders, std::string_view cup) const {
    return write_file(file_of(folders, cup), fmt::format("{}\n{}\n{}\n{}\n", OpenLev, medal1, medal2, medal3));
}

int stored_medal_points(const Folders& folders) {
    int points = 0;
    for (const CareerWorld& world : career_worlds()) points += MedalFile::load(folders, world.number).points();
    return points;
}

bool raise_open_level(const Folders& folders, int world, int level, int level_count) {
    MedalFile medals = MedalFile::load(folders, world);
    if (level <= medals.OpenLev || level > level_count) return true;
    medals.OpenLev = level;
    return medals.save(folders, world);
}

}  // namespace kestrane
