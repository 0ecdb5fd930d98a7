#include "career/progress/medal.h"

namespace kestrane::career {
namespace {

constexpr double kLongestGoldTime = 1500;

}  // namespace

Medal medal_for(double best, const Thresholds& thresholds) {
    if (best <= 0) return Medal::none;
    const bool is_score = thresholds.gold > kLongestGoldTime;
    const auto reaches = [&](double threshold) { return is_score ? best >= threshold : best <= threshold; };
    if (reaches(thresholds.gold)) return Medal::gold;
    if (reaches(thresholds.silver)) return Medal::silver;
    return reaches(thresholds.bronze) ? Medal::bronze : Medal::none;
}

}  // namespace kestrane::career
