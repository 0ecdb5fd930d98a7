/*
 * Brings the documents folder into a usable state: the folders first, then the editor's templates,
 * then a default for each player file that its test finds lacking. Files that pass their test keep
 * their content, so the work can be repeated without loss of progress. The tests differ in
 * strictness, from mere existence to a successful load. Apart from that, `document_in` turns a
 * checked name into a path.
 */
#include "shell/store/documents.h"

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/state/career_table.h"
#include "shell/store/account_file.h"
#include "shell/store/counter_files.h"
#include "shell/store/help_flags.h"
#include "shell/store/medal_file.h"
#include "shell/store/names.h"
#include "shell/store/rider_look.h"
#include "shell/store/setting_file.h"
#include "shell/store/vehicle_look.h"

namespace kestrane {
namespace {

// A folder constant added in the header needs an entry here too. `CareerBest::create_if_missing`,
// for one, makes no folder itself before it writes.
constexpr std::string_view kAllFolders[] = {
    folder::kCareerBests,    folder::kSavedLevels,   folder::kRecords,
    folder::kAuthorPictures, folder::kOwnObjects,    folder::kChallenges[0],
    folder::kChallenges[1],  folder::kChallenges[2], folder::kOwnLevels,
};

void create_medal_files(const Folders& folders) {
    for (int world = 1; world <= kWorldCount; ++world) {
        if (!file_exists(MedalFile::path(folders, world))) MedalFile().save(folders, world);
    }
}

// An empty rider file counts as lacking and is written anew, and so is a current vehicle that does
// not load. The files of the single vehicles are only tested for existence.
void create_look_files(const Folders& folders) {
    if (read_file(RiderLook::path(folders), kLargestStateFile).value_or("").empty()) RiderLook().save(folders);
    if (!VehicleLook::load_current(folders)) VehicleLook().save_as_current(folders);

    // Vehicle 1's file stands for the whole set: once it exists, the others are not looked at.
    if (file_exists(VehicleLook::path(folders, 1))) return;
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle) {
        if (!file_exists(VehicleLook::path(folders, vehicle))) VehicleLook{.vehicle = vehicle}.save(folders);
    }
}

}  // namespace

std::optional<Path> document_in(const Folders& folders, std::string_view folder, std::string_view name) {
    // Only the name is checked. The folder is joined as it comes, so callers should pass one of
    // the constants.
    if (!is_safe_file_name(name)) return std::nullopt;
    return folders.documents / folder / name;
}

void prepare_documents(const Folders& folders, int control_scheme, const HelpFlags& help_flags) {
    for (const std::string_view name : kAllFolders) make_folder(folders.documents / name);
    // The templates are written without a test, so whatever was stored under these two names is
    // replaced on each call.
    write_file(folders.documents / kNewLevelFile, kNewLevelTemplate);
    write_file(folders.documents / kNewObjectFile, kNewObjectTemplate);
    create_medal_files(folders);
    create_look_files(folders);
    if (!file_exists(AccountFile::path(folders))) AccountFile().save(folders);
    if (!file_exists(DiedFile::path(folders))) DiedFile().save(folders);
    // An existing settings file keeps its own scheme, and `control_scheme` is then ignored.
    if (!file_exists(SettingFile::path(folders))) SettingFile{.control = control_scheme}.save(folders);
    if (!HelpFlags::is_stored(folders)) help_flags.save(folders);
}

}  // namespace kestrane
