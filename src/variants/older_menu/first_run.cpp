#include "variants/older_menu/first_run.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "shell/store/medal_file.h"

namespace kestrane::variants {
namespace {

constexpr std::string_view kFolders[] = {"Game", "favorites", "records", "userlevels"};

/// One colourless line from (10, 100) to (150, 100), the finish at (20, 20) and the view at (200, 200).
constexpr std::string_view kOlderLevelTemplate = "0\n1\n0\n10\n100\n150\n100\n20\n20\n200\n200\n1\n1\n0\n0\n0\n";

/// The device that started with the gamepad scheme.
constexpr std::string_view kGamepadPhone = "R800i";

void write_if_missing(const Path& file, std::string_view content) {
    if (!file_exists(file)) write_file(file, content);
}

/// The four pads and their opacities; the last value has no line end.
std::string older_controls(Vec2 origin) {
    const double ox = origin.x, oy = origin.y;
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n0.6\n0.6\n0.6\n0.6\n0", 92 + ox, 312 - oy, 91 + ox, 423 - oy,
                       556 - ox, 427 - oy, 691 - ox, 426 - oy);
}

}  // namespace

bool make_first_run_files(const Folders& folders, Vec2 origin, std::string_view device_model) {
    const Path& documents = folders.documents;
    for (const std::string_view folder : kFolders) make_folder(documents / folder);
    write_file(documents / "add", kOlderLevelTemplate);
    for (const std::string_view world : kOlderWorlds) {
        if (!file_exists(documents / fmt::format("complete{}", world))) MedalFile{}.save_cup(folders, world);
    }
    write_if_missing(documents / "customize", "1\n1\n1\n");
    write_if_missing(documents / "control", older_controls(origin));
    write_if_missing(documents / "setting", device_model == kGamepadPhone ? "5\n0\n0\n0\n1\n" : "1\n0\n0\n0\n1\n");
    write_if_missing(documents / "veh", "1\n");
    if (file_exists(AccountFile::path(folders))) return false;
    AccountFile().save(folders);
    return true;
}

}  // namespace kestrane::variants
