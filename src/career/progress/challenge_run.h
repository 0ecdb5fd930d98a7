// A challenge run, and the files `l1.json` to `l3.json` that keep one for each difficulty.
#pragma once

#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "platform/files/json.h"

namespace kestrane::career {

struct ChallengeLevel {
    std::string name;
    std::string name_f;  ///< The level key, which names its file and its record.
    std::string user;
    int like = 0;

    friend bool operator==(const ChallengeLevel&, const ChallengeLevel&) = default;
};

/// `difficulty` is `gWS.Challenge_dif` throughout.
struct ChallengeRun {
    int lives = 0;
    /// Those drawn so far. The last is the current one, all others are finished. Without any there is no run.
    std::vector<ChallengeLevel> levels;

    bool exists() const { return !levels.empty(); }
    /// The current level's number, from 1.
    int level_number() const { return static_cast<int>(levels.size()); }
    bool on_last_level(int difficulty) const;

    /// No run when the value is not a whole one, or holds a name that is not safe in a path.
    static ChallengeRun from_json(const Json& json);
    Json to_json() const;

    static Path path(const Folders& folders, int difficulty);
    /// Where the levels drawn for this difficulty and their pictures are kept.
    static Path folder(const Folders& folders, int difficulty);
    static ChallengeRun load(const Folders& folders, int difficulty);
    bool save(const Folders& folders, int difficulty) const;
    static bool clear(const Folders& folders, int difficulty) { return ChallengeRun().save(folders, difficulty); }

    friend bool operator==(const ChallengeRun&, const ChallengeRun&) = default;
};

}  // namespace kestrane::career
