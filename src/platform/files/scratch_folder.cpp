/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/files/scratch_folder.h"

#include <cstdlib>

#include "platform/core/console.h"

namespace kestrane {

ScratchFolder::ScratchFolder() {
    std::error_code ignored;
    std::string name = (std::filesystem::temp_directory_path(ignored) / "kestrane-XXXXXX").string();
    // Replaces the X's in the name itself, so path_ must be set afterwards.
    made_ = mkdtemp(name.data()) != nullptr;
    if (!made_) console::print("Cannot make the temporary folder " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Deletes only a folder that this object made.
    if (made_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace kestrane
