// The career's 24 worlds and their 258 levels.
#pragma once

#include <span>
#include <string_view>

#include "platform/files/folders.h"

namespace kestrane {

inline constexpr int kWorldCount = 24;
inline constexpr int kCareerLevelCount = 258;

struct CareerLevel {
    std::string_view title;  ///< Also names the level's file, its picture and its best.
    int vehicle_icon = 1;    ///< A vehicle's number, or 10 for the rider alone. The ride follows the level file.
};

struct CareerWorld {
    int number;  ///< From 1.
    std::string_view name;
    int first_career_number;  ///< Its first level's place in the whole career, from 1.
    std::span<const CareerLevel> levels;

    int level_count() const { return static_cast<int>(levels.size()); }
};

std::span<const CareerWorld> career_worlds();

/// Every level, in career order.
std::span<const CareerLevel> all_title_level();

/// Each gives null when there is none.
const CareerWorld* career_world(int number);
const CareerWorld* career_world_named(std::string_view name);
const CareerWorld* career_world_with_level(std::string_view title);

Path career_level_file(const Folders& folders, std::string_view title);

}  // namespace kestrane
