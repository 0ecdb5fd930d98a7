// The third button of the menus, by where the level came from: Edit for an own level, the author's levels for
// another player's, Delete for the player's own published one; and the download of that one into the own levels.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/handle.h"
#include "race/end/rules.h"
#include "ride/ride.h"
#include "shell/server/answer.h"

namespace kestrane::race {

class OwnLevelActions {
public:
    explicit OwnLevelActions(ride::Ride& ride);

    /// Empty for a ride that has no third button.
    std::function<void()> third();
    /// Empty unless the level is the player's own published one.
    std::function<void()> download();

    void mEditLevbF();
    void author_levels();
    void delete_level();
    void downloadf();

private:
    bool acts_in_menu() const;
    void fetch_level_and_picture();

    ride::Ride& ride_;
    RideKind kind_;
};

/// A published level and its picture on their way into the own levels. The stored pair is replaced only by a text
/// that reads as a level and a picture that decodes, so that a page from a portal on the way, or one half of the pair,
/// leaves both files as they were.
class OwnLevelDownload : public std::enable_shared_from_this<OwnLevelDownload> {
public:
    OwnLevelDownload(Game& game, std::string name);

    void take_text(Answer<std::string> text);
    void take_picture(Answer<std::string> bytes);

private:
    void arrived();

    Game& game_;
    std::string name_;
    std::optional<std::string> text_;
    std::shared_ptr<const std::string> picture_;
    int awaited_ = 2;
};

}  // namespace kestrane::race
