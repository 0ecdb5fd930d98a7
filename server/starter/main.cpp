// Writes the starter levels into a folder: each text under its key, by the studio, and its picture. The made ones are
// drawn as PPM; career levels, named after the folder that holds them, bring their own JPEG pictures.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "level_file/level_file.h"
#include "level_file/level_key.h"
#include "server/starter/starter_set.h"
#include "server/starter/thumbnail.h"
#include "server/store/players.h"

namespace {

namespace fs = std::filesystem;

bool write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    return static_cast<bool>(out << bytes);
}

std::optional<std::string> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (!(in && bytes << in.rdbuf())) return std::nullopt;
    return bytes.str();
}

/// A career level, as a published level of the same name: its thresholds are left behind.
bool copy_career_level(const fs::path& career, const std::string& title, const fs::path& folder) {
    using namespace kestrane;
    const std::optional<std::string> text = read(career / title), picture = read(career / (title + ".jpg"));
    if (!text || !picture) return false;
    const Level level = parse_level(*text, LevelForm::career);
    const LevelKey key{title, std::string(backend::kStudioNick), level.vehicle.value_or(0)};
    return write(folder / key.text(), format_level(level)) && write(folder / (title + ".jpg"), *picture);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrane;
    // A folder is never taken from what looks like an option, such as --help.
    if (argc < 2 || std::string_view(argv[1]).starts_with('-') ||
        (argc > 2 && (argc < 4 || std::string_view(argv[2]) != "--career"))) {
        std::cerr << "usage: kestrane-starter FOLDER [--career CAREER_FOLDER TITLE...]\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const backend::StarterLevel& starter : backend::starter_set()) {
        const LevelKey key{starter.name, std::string(backend::kStudioNick), starter.level.vehicle.value_or(0)};
        if (!write(folder / key.text(), format_level(starter.level)) ||
            !write(folder / (starter.name + ".ppm"), backend::draw_thumbnail(starter.level))) {
            std::cerr << "kestrane-starter: cannot write into " << folder << '\n';
            return 1;
        }
    }
    for (int title = 4; title < argc; ++title) {
        if (!copy_career_level(argv[3], argv[title], folder)) {
            std::cerr << "kestrane-starter: cannot copy the career level " << argv[title] << '\n';
            return 1;
        }
    }
    return 0;
}
