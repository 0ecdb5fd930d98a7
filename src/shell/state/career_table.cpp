/*
 * Holds the career as two constant tables, a flat one of levels and one of worlds, where each
 * world is a window onto a run of neighbouring levels. A level's place in the flat table is its
 * career number less one, so the order of the rows is data in itself. The lookups scan the worlds
 * from the front and hand out pointers into these tables, which live as long as the program, so
 * callers need neither free nor copy what they get. A row without a second value keeps vehicle
 * icon 1.
 */
#include "shell/state/career_table.h"

#include <algorithm>

namespace kestrane {
namespace {

// clang-format off
constexpr CareerLevel kLevels[] = {
    // Tutorial
    {"Tutorial 1"}, {"Tutorial 2"}, {"Tutorial 3"}, {"Pyramid"}, {"The Pit"}, {"Tooth"},
    // Novice Cup
    {"Africa", 9}, {"Stairs"}, {"Antarctica"}, {"Sledo", 4}, {"Schemix"}, {"Jumbaka"},
    {"Quadri", 3}, {"Loop"}, {"Kick"}, {"Hill"}, {"Triko", 5}, {"Slope"},
    // Moto Trial
    {"Pittuka", 2}, {"Kickamu", 2}, {"Stairomato", 2}, {"Bumo", 2}, {"Climbi", 2}, {"Motoro", 2},
    // Bike Challenge
    {"Wind"}, {"Jumbaka 2"}, {"Migara"}, {"Airbou"}, {"Slip"}, {"Crag"},
    {"Schemix 2"}, {"Libfor"}, {"Rosta"}, {"Neswood"}, {"Porcupine"}, {"Tricpo"},
    // Amateur Cup
    {"Pozimu"}, {"Sledo 2", 4}, {"Antatua", 3}, {"Bosuno", 6}, {"Slopto"}, {"Flipsy"},
    {"Gixeno"}, {"Clifato"}, {"Bigo", 9}, {"Off-Road"}, {"Speslo", 4}, {"Basfyt"},
    {"Drudor"}, {"Gixeno 2"}, {"Volcano"}, {"Drudor 2"}, {"Madness"}, {"Microche", 7},
    // No Brakes
    {"Slestaro", 4}, {"Kisleko", 4}, {"Antasledu", 4}, {"Jumbasli", 4}, {"Sludaro", 4}, {"Gixilitto", 4},
    // Stunt Fest
    {"Gixetu", 2}, {"Volcato", 3}, {"Kimitru", 7}, {"Climbina", 3}, {"Migatriso", 2}, {"Windomsu", 9},
    // One Wheel
    {"Jooth", 6}, {"Pyramido", 6}, {"Bomstaka", 6}, {"Porcumine", 6}, {"Migagu", 6}, {"Jumbagu", 6},
    // Rider Cup
    {"Forest"}, {"Thorn"}, {"Construction"}, {"Mrudor", 9}, {"Flipsu"}, {"Thortuno", 2},
    {"Funicular"}, {"Pimot", 2}, {"Bump"}, {"Graslip"}, {"Off-Moto", 2}, {"Cubox"},
    {"Drusi", 6}, {"Stalactite"}, {"Pipe"}, {"Illusion"}, {"Hardy"}, {"Porcumini", 7},
    // Boom Fest
    {"Flybo", 8}, {"Sloba"}, {"Toosego", 6}, {"Hillflo"}, {"Basfi", 6}, {"Flowos"},
    // Electric Power
    {"Trinsu", 5}, {"Thorsko", 5}, {"Sleskyr", 5}, {"Gixelecta", 5}, {"Fastdea", 5}, {"Grascopi", 5},
    // Fun Race
    {"Ohoho", 10}, {"Bump 2"}, {"Descent"}, {"Cave"}, {"Rearti", 3}, {"Smile"},
    {"Meta"}, {"Suno", 5}, {"Surprise"}, {"Clouds"}, {"Oddity"}, {"Harsigo", 6},
    {"Winter"}, {"Invisible"}, {"Pipezo", 3}, {"Descent 2"}, {"Flimbo"}, {"The Fall"},
    // Mini Sprint
    {"UFO", 7}, {"Loopmi", 7}, {"Cavemi", 7}, {"Megaspuk", 7}, {"Wintimito", 7}, {"Metamico", 7},
    // Grand Tour
    {"Ventuo"}, {"Hardy 2"}, {"Surmons", 9}, {"Kitten"}, {"Basruto", 3}, {"Dino"},
    {"Staractito", 6}, {"Lake"}, {"Destart", 3}, {"Leafu"}, {"Big Thorn"}, {"Parachu", 2},
    {"Deshito"}, {"Dicaso"}, {"Metamo", 2}, {"Tirfo"}, {"Ship"}, {"Antargo", 6},
    {"Mustache"}, {"Tree"}, {"Hilhorn", 2}, {"Smihellu", 6}, {"Back"}, {"Super Hardy"},
    // Dirt Trials
    {"Smiluno", 3}, {"Cragatvu", 3}, {"Dinatavra", 3}, {"Atvuka", 3}, {"Migatvato", 3}, {"Kittevaky", 3},
    // Flight Test
    {"Tutoska", 8}, {"Trisakuto", 8}, {"Skadutaro", 8}, {"Anskatero", 8}, {"Clokatasi", 8}, {"Skaluka", 8},
    // Gravity Cup
    {"Leap", 2}, {"Hillock"}, {"Downhill", 2}, {"Height"}, {"Platfo", 2}, {"Escalamo", 9},
    {"Blotix", 2}, {"Stone"}, {"Grada", 2}, {"Drop"}, {"Tusk", 2}, {"On high", 6},
    {"Crater"}, {"Wall", 2}, {"Crystal"}, {"Pilot", 2}, {"Way"}, {"Saw"},
    // Supercar Fest
    {"Pyramonsu", 9}, {"Lakmotu", 9}, {"Skumoche", 9}, {"Flimomoto", 9}, {"Migametora", 9}, {"Basmontu", 9},
    // Stunt Challenge
    {"Last leap"}, {"Blotuxo", 3}, {"Ramptu", 7}, {"Donobra", 9}, {"Mezooma", 9}, {"Super jump", 2},
    // Classic Series
    {"Zoom", 2}, {"Balance"}, {"Grotto"}, {"Ramp", 2}, {"Escalator"}, {"Break", 2},
    {"Holes", 2}, {"Jumper", 2}, {"Wave"}, {"Abyss"}, {"Groamo", 2}, {"Squama"},
    {"Girobalano", 6}, {"Edge", 2}, {"Phobia", 2}, {"Dismount", 2}, {"Headache", 2}, {"Inferno"},
    // Bonus Fest
    {"Big Jump"}, {"Jumpinu"}, {"Jugirpo", 6}, {"Testora", 2}, {"Cubgo"}, {"Lowgrana"},
    {"Smarbo"}, {"Stajumix", 2}, {"Atvoba", 3}, {"Slobaku"}, {"Skaturbi", 8}, {"Brunotaga"},
    // Hardcore
    {"Thorn 2"}, {"Pyramid 2"}, {"Spelopu", 2}, {"Crane", 9}, {"Chernaru"}, {"Dowbumo"},
    {"Minitresu", 7}, {"Drudor 3"}, {"Jokopanu", 8}, {"Airport"}, {"Ouchohu", 10}, {"Fakubu", 2},
    {"Descent 3"}, {"Animotu", 2}, {"Grajuma", 2}, {"Bombiba"}, {"Zigzag", 6}, {"Hardy 3"},
    {"Haruska", 8}, {"Drudor 4"}, {"Girobumato", 6}, {"Mega Hardy"}, {"Down"}, {"Chelobiko"},
    // Master Cup
    {"Forohno", 10}, {"Slipohna", 10}, {"Porcubohu", 10}, {"Madohitu", 10}, {"Crahopolu", 10}, {"Horripoh", 10},
    // Kestrane
    {"Rock"}, {"Waysetu"}, {"Moonasta"}, {"Flight"}, {"Error"}, {"Kestrane"},
};
// clang-format on
static_assert(std::ssize(kLevels) == kCareerLevelCount);

// Career numbers count from 1 and array indices from 0, hence the subtraction: world 2 starts at
// 7, so its span begins at index 6, "Africa", and its 12 levels end at index 17, "Slope". The span
// refers to `kLevels` without copying, and its length is not compared with the table, so the start
// plus the count less one must not pass 258.
constexpr CareerWorld world(int number, std::string_view name, int first_career_number, std::size_t level_count) {
    return {number, name, first_career_number, {&kLevels[first_career_number - 1], level_count}};
}

// Worlds follow each other without gaps: each start is the previous start plus the previous count,
// as in 7 + 12 = 19 for "Moto Trial", and the last world ends at 253 + 6 - 1 = 258. A level added
// to a world therefore raises that world's count, every later start and `kCareerLevelCount`.
constexpr CareerWorld kWorlds[] = {
    world(1, "Tutorial", 1, 6),           world(2, "Novice Cup", 7, 12),        world(3, "Moto Trial", 19, 6),
    world(4, "Bike Challenge", 25, 12),   world(5, "Amateur Cup", 37, 18),      world(6, "No Brakes", 55, 6),
    world(7, "Stunt Fest", 61, 6),        world(8, "One Wheel", 67, 6),         world(9, "Rider Cup", 73, 18),
    world(10, "Boom Fest", 91, 6),        world(11, "Electric Power", 97, 6),   world(12, "Fun Race", 103, 18),
    world(13, "Mini Sprint", 121, 6),     world(14, "Grand Tour", 127, 24),     world(15, "Dirt Trials", 151, 6),
    world(16, "Flight Test", 157, 6),     world(17, "Gravity Cup", 163, 18),    world(18, "Supercar Fest", 181, 6),
    world(19, "Stunt Challenge", 187, 6), world(20, "Classic Series", 193, 18), world(21, "Bonus Fest", 211, 12),
    world(22, "Hardcore", 223, 24),       world(23, "Master Cup", 247, 6),      world(24, "Kestrane", 253, 6),
};
// Catches a missing or surplus world only; the starts and counts in the rows are not compared with
// each other here.
static_assert(std::ssize(kWorlds) == kWorldCount);

// Turns the past-the-end result of the search into null, the answer that the three public lookups
// promise. With several matches the first in world order wins.
const CareerWorld* find_world(auto matches) {
    const CareerWorld* found = std::find_if(std::begin(kWorlds), std::end(kWorlds), matches);
    return found == std::end(kWorlds) ? nullptr : found;
}

}  // namespace

std::span<const CareerWorld> career_worlds() {
    return kWorlds;
}

std::span<const CareerLevel> all_title_level() {
    return kLevels;
}

const CareerWorld* career_world(int number) {
    return find_world([&](const CareerWorld& world) { return world.number == number; });
}

const CareerWorld* career_world_named(std::string_view name) {
    return find_world([&](const CareerWorld& world) { return world.name == name; });
}

// Searches the worlds in order, then the levels within each, and stops at the first world that
// holds the title. The comparison is exact: "Pyramid" gives "Tutorial", while "Pyramid 2" gives
// "Hardcore".
const CareerWorld* career_world_with_level(std::string_view title) {
    const auto has_title = [&](const CareerLevel& level) { return level.title == title; };
    return find_world(
        [&](const CareerWorld& world) { return std::any_of(world.levels.begin(), world.levels.end(), has_title); });
}

// The title becomes the file name unchanged, with no extension added, and is not checked against
// the table, so the path may name a file that does not exist.
Path career_level_file(const Folders& folders, std::string_view title) {
    return folders.resources / "Game" / title;
}

}  // namespace kestrane
