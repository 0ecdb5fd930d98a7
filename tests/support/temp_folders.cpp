/*
 * Fills in the folder paths that the base class holds, then creates the two writable ones on disk.
 */
#include "tests/support/temp_folders.h"

namespace kestrane::test {

TempFolders::TempFolders() {
    resources = KESTRANE_RESOURCES;
    documents = root_.path() / "documents";
    temporary = root_.path() / "temporary";
    std::filesystem::create_directory(documents);
    std::filesystem::create_directory(temporary);
}

}  // namespace kestrane::test
