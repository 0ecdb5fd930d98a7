// The file `myname`: the nick and password that sign the player in at every start.
#pragma once

#include <string>

#include "platform/files/folders.h"
#include "shell/state/game_state.h"

namespace kestrane {

/// The initial values are those of nobody.
struct AccountFile {
    std::string nick{kNobody};
    std::string password{kNobody};

    bool is_nobody() const { return nick == kNobody; }

    static Path path(const Folders& folders);
    /// The lines as they stand, not yet filtered; a missing line is empty.
    static AccountFile load(const Folders& folders);
    /// The server needs the password itself, so the file is made readable by its owner only.
    bool save(const Folders& folders) const;
};

}  // namespace kestrane
