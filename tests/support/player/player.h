// Someone playing the real game in a test: a documents folder of their own, and the driver on it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {

struct PlayerOptions {
    std::string device = "desktop";
    /// By default an address where nothing listens, so that the game is offline.
    std::string server = "http://127.0.0.1:1/game/";
    /// Has seen every introduction and tutorial step, and so starts in the main menu.
    bool experienced = true;
    DriverOptions driver;
};

/// The test fails if the game meets an unhandled error or a missing resource while the player exists.
class Player {
public:
    /// Does not start the game yet, so that files can be put in `folders()` first.
    explicit Player(PlayerOptions options = {});
    ~Player();

    /// Starts the program, anew if it is running, and waits out the logo.
    Player& start();
    /// Starts the program, anew if it is running, with the logo just asked for.
    Player& launch();

    const Folders& folders() const { return folders_; }
    Driver* operator->() { return &driver_.value(); }
    Driver& operator*() { return driver_.value(); }

    /// Runs driver commands, one a line.
    void run(std::string_view script);
    /// Whether a visible text contains `part`; if not, the failure lists what is shown.
    testing::AssertionResult sees(std::string_view part);
    /// Taps the topmost visible text that equals `text`.
    void tap_text(std::string_view text);
    /// Taps a level's tile, in a grid or a browser, on its picture, which stands under its title.
    void tap_tile(std::string_view title);

    /// The centres of the shown copies of a picture of the resource folder, from the bottom up. Buttons and icons
    /// with no words are found by what they show.
    std::vector<Vec2> pictures(std::string_view name);
    /// Their whole boxes, also where a clip or the edge of the view hides part of them.
    std::vector<Box> picture_boxes(std::string_view name);
    testing::AssertionResult sees_picture(std::string_view name);
    /// Taps the topmost shown copy of the picture.
    void tap_picture(std::string_view name);
    /// Runs the game, a frame at a time, until the picture shows or `ms` have passed; whether it shows.
    bool wait_for_picture(std::string_view name, double ms);

private:
    PlayerOptions options_;
    TempFolders folders_;
    int faults_before_;
    std::optional<Driver> driver_;
};

}  // namespace kestrane::test
