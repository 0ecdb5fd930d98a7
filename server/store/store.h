// Everything that the server remembers, over one database file.
#pragma once

#include "server/store/drafts.h"
#include "server/store/levels.h"
#include "server/store/players.h"
#include "server/store/race.h"
#include "server/store/records.h"

namespace kestrane::backend {

/// Keeps other servers out of a data folder, whose writes would go unseen by this one's indexes.
class FolderLock {
public:
    /// Creates the folder, readable by its owner only, when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

enum class Counter { deaths, starter_levels };

struct Store {
    explicit Store(const std::filesystem::path& folder);

    std::int64_t count(Counter counter);
    void increment(Counter counter);

    FolderLock lock;
    Database database;
    Players players{database};
    Records records{database};
    Levels levels{database, records};
    Drafts drafts{database, levels};
    Race race{database, levels, records};
};

}  // namespace kestrane::backend
