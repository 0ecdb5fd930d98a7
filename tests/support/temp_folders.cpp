#include "tests/support/temp_folders.h"

#include <cstdlib>
#include <stdexcept>

namespace kestrane::test {

TempFolders::TempFolders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    root_ = pattern;
    resources = KESTRANE_RESOURCES;
    documents = root_ / "documents";
    temporary = root_ / "temporary";
    std::filesystem::create_directory(documents);
    std::filesystem::create_directory(temporary);
}

TempFolders::~TempFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace kestrane::test
