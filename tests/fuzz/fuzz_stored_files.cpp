// Any bytes as each of the player's stored files: every reader gives its defaults or what it could read.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "career/progress/challenge_run.h"
#include "collection/catalogue/owned_cards.h"
#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "shell/store/counter_files.h"
#include "shell/store/help_flags.h"
#include "shell/store/key_bindings.h"
#include "shell/store/level_record.h"
#include "shell/store/medal_file.h"
#include "shell/store/rider_look.h"
#include "shell/store/setting_file.h"
#include "shell/store/subscriptions.h"
#include "shell/store/touch_layout.h"
#include "shell/store/vehicle_look.h"

namespace {

using namespace kestrane;

/// Every stored file that the readers below open.
constexpr std::string_view kFiles[] = {
    "myname",  "died",         "st",        "R.dat",         "setting",        "config_h.json", "control.json",
    "control", "my_favorites", "c.json",    "customize_new", "customize_temp", "veh",           "veh1",
    "veh5",    "veh9",         "complete1", "complete24",    "Game_new/Hills", "records/Hills", "C2.dat",
    "l1.json"};

// Made at the first call and kept for the whole process, so later inputs reuse the same folders.
// The process id in the name keeps fuzzers that run side by side from overwriting each other's
// files.
const Folders& folders() {
    static const Folders kFolders = [] {
        const Path root = std::filesystem::temp_directory_path() / ("stored-files-fuzz-" + std::to_string(getpid()));
        // Two names in kFiles, "Game_new/Hills" and "records/Hills", lie in these subfolders. The
        // resources folder is only named below, not created.
        std::filesystem::create_directories(root / "documents" / "Game_new");
        std::filesystem::create_directories(root / "documents" / "records");
        std::filesystem::create_directories(root / "temporary");
        return Folders{root / "resources", root / "documents", root / "temporary"};
    }();
    return kFolders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // All files are written before the first reader runs, so a file that a reader changed during
    // the last input starts again from the new bytes.
    for (const std::string_view name : kFiles) (void)write_file(folders().documents / name, bytes);
    (void)AccountFile::load(folders());
    (void)DiedFile::load(folders());
    (void)ChestTimeFile::load(folders());
    (void)RatingFile::load(folders());
    (void)HelpFlags::load_or_create(folders());
    (void)KeyBindings::load(folders());
    (void)CareerBest::load(folders(), "Hills");
    (void)LevelRecord::load(folders(), "Hills");
    // The numbers pair with "complete1" and "complete24" in kFiles. A further world needs its name
    // there too, or its reader gets no fuzzed bytes.
    for (const int world : {1, 24}) (void)MedalFile::load(folders(), world);
    for (const LookCopy copy : {LookCopy::in_effect, LookCopy::try_on}) (void)RiderLook::load(folders(), copy);
    (void)SettingFile::load(folders());
    (void)Subscriptions::load(folders());
    (void)TouchLayout::load(folders(), TouchLayout{});
    // As with the worlds, 1, 5 and 9 pair with "veh1", "veh5" and "veh9" in kFiles.
    for (const int vehicle : {1, 5, 9}) (void)VehicleLook::load(folders(), vehicle);
    (void)VehicleLook::load_current(folders());
    (void)collection::OwnedCards::load(folders());
    (void)career::ChallengeRun::load(folders(), 1);
    return 0;
}
