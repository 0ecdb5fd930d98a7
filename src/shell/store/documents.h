// The layout of the documents folder.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files/folders.h"
#include "shell/store/help_flags.h"

namespace kestrane {

namespace folder {
inline constexpr std::string_view kCareerBests = "Game_new";
inline constexpr std::string_view kSavedLevels = "favorites";
inline constexpr std::string_view kRecords = "records";
inline constexpr std::string_view kAuthorPictures = "myfavorites";
inline constexpr std::string_view kOwnObjects = "myobjects";
inline constexpr std::string_view kChallenges[] = {"challenge1", "challenge2", "challenge3"};
inline constexpr std::string_view kOwnLevels = "userlevels";
}  // namespace folder

/// The editor opens these for a new level and a new object.
inline constexpr std::string_view kNewLevelFile = "add";
inline constexpr std::string_view kNewObjectFile = "add_obj";

/// The file of that name in one of the folders above; nothing when the name is not safe in a path.
std::optional<Path> document_in(const Folders& folders, std::string_view folder, std::string_view name);

/// Makes the folders, renews the editor's templates and writes the default of every player file that is missing,
/// the help flags' among them, but for those that wait for the device's layout. `control_scheme` goes into a new
/// settings file, and `help_flags` into a help flags' file where there is none that can be read.
void prepare_documents(const Folders& folders, int control_scheme, const HelpFlags& help_flags);

}  // namespace kestrane
