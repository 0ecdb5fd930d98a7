#include "server/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace kestrane::backend {
namespace {

namespace fs = std::filesystem;

std::string_view name_of(Counter counter) {
    return counter == Counter::deaths ? "deaths" : "starter_levels";
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw std::runtime_error("another server is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

Store::Store(const fs::path& folder) : lock(folder), database(folder / "kestrane.sqlite") {}

std::int64_t Store::count(Counter counter) {
    return database.integer("SELECT value FROM counters WHERE name = ?", name_of(counter)).value_or(0);
}

void Store::increment(Counter counter) {
    database.run("INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET value = value + 1", name_of(counter));
}

}  // namespace kestrane::backend
