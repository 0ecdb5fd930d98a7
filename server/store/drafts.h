// Levels on their way in. Picture, text and confirmation arrive as three requests, in any order; a level is listed
// once its text and its confirmation are both here. A draft is private to its author and reserves no name.
#pragma once

#include "server/store/levels.h"

namespace kestrane::backend {

struct Draft {
    NewLevel level;
    bool confirmed = false;

    /// Listed when it is saved.
    bool complete() const { return confirmed && !level.text.empty(); }
};

class Drafts {
public:
    Drafts(Database& database, Levels& levels) : database_(database), levels_(levels) {}

    /// What has arrived lately under this name; an empty draft when nothing has.
    Draft load(Id author, std::string_view name, UnixTime now);
    /// Lists the level when it is complete, and keeps the draft otherwise. The name must not be taken.
    void save(const Draft& draft, UnixTime now);

private:
    Database& database_;
    Levels& levels_;
};

}  // namespace kestrane::backend
