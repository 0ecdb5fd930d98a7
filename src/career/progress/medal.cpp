/*
 * Ranks a level's stored best against the thresholds in its level file, then sums the ranks over a
 * world. The recount builds the counts anew from the bests and takes only OpenLev from the stored
 * file.
 */
#include "career/progress/medal.h"

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/store/level_record.h"

namespace kestrane::career {
namespace {

constexpr double kLongestGoldTime = 1500;

}  // namespace

Medal medal_for(double best, const Thresholds& thresholds) {
    if (best <= 0) return Medal::none;
    const bool is_score = thresholds.gold > kLongestGoldTime;
    // Tested from gold down, because a best that reaches gold reaches the lower medals too. With
    // times of 20, 25 and 30, a best of 25 misses gold and takes silver.
    const auto reaches = [&](double threshold) { return is_score ? best >= threshold : best <= threshold; };
    if (reaches(thresholds.gold)) return Medal::gold;
    if (reaches(thresholds.silver)) return Medal::silver;
    return reaches(thresholds.bronze) ? Medal::bronze : Medal::none;
}

Medal medal_of_level(const Folders& folders, std::string_view title) {
    const double best = CareerBest::load(folders, title).best;
    // Spares reading and parsing the level file when there is nothing to rank.
    if (best == 0) return Medal::none;
    const auto thresholds = parse_thresholds(read_file(career_level_file(folders, title)).value_or(""));
    return thresholds ? medal_for(best, *thresholds) : Medal::none;
}

MedalFile recount_medals(const Folders& folders, const CareerWorld& world) {
    MedalFile medals{.OpenLev = MedalFile::load(folders, world.number).OpenLev};
    for (const CareerLevel& level : world.levels) {
        const Medal medal = medal_of_level(folders, level.title);
        if (medal == Medal::gold) ++medals.medal1;
        if (medal == Medal::silver) ++medals.medal2;
        if (medal == Medal::bronze) ++medals.medal3;
    }
    return medals;
}

}  // namespace kestrane::career
