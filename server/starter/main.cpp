// Writes the starter levels into a folder: each text under its key, by the studio, and its picture as PPM.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "editor/level_file/level_file.h"
#include "editor/level_file/level_key.h"
#include "server/starter/starter_set.h"
#include "server/starter/thumbnail.h"
#include "server/store/players.h"

namespace {

bool write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    return static_cast<bool>(out << bytes);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrane;
    if (argc != 2) {
        std::cerr << "usage: kestrane-starter FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const backend::StarterLevel& starter : backend::starter_set()) {
        const LevelKey key{starter.name, std::string(backend::kStudioNick), starter.level.vehicle.value_or(0)};
        if (!write(folder / key.text(), format_level(starter.level)) ||
            !write(folder / (starter.name + ".ppm"), backend::draw_thumbnail(starter.level))) {
            std::cerr << "kestrane-starter: cannot write into " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
