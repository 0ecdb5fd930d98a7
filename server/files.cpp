/*
 * Reads a whole file into a string in binary mode, so that its bytes arrive unchanged, or throws
 * if it cannot be opened.
 */
#include "server/files.h"

#include <fstream>
#include <iterator>

namespace kestrane::backend {

std::string read_file(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace kestrane::backend
