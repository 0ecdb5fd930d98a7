// The first scene of every run. While the maker's logo shows, it readies the player's files, chooses the layout
// for the device and signs the saved player in; then it hands over to the main menu, or to the first lesson.
#pragma once

#include <future>
#include <optional>

#include "shell/scene.h"

namespace kestrane {

class LogoScene : public Scene {
public:
    explicit LogoScene(Game& game);
    /// A logo that is left before its second frame has still readied the files. It leaves the help flags that it
    /// hands over with to the game, to be saved behind it.
    ~LogoScene() override;
    /// It reads the files and signs in as it is built; its pictures stand in the middle.
    Reshaping reshaping() const override { return Reshaping::in_place; }
    /// Starts decoding the pictures of the first frame, which would otherwise wait for them once the window is open.
    static void decode_ahead(PictureLibrary& pictures);

    /// Waits for the folders and the default files, which are made beside the first frame, and reads the player's,
    /// once: on the second frame (in a window, on the first from it at which they are made), or earlier for a screen
    /// that is built behind the logo and reads them.
    void ready_files();

private:
    void start_making_files();
    /// Whether `ready_files` would not wait.
    bool files_made() const;
    void load_player_files();
    /// The rating file is made on the 120th frame, if there was none when the logo came.
    void ask_for_rating_file();
    void show_pictures();
    void go_online();

    void on_frame();
    void playgame();
    void save_help_flags();

    /// The thread that makes the files, done once it has saved the help flags or been told that there are none to.
    std::future<void> maker_;
    std::future<int> stored_flag_;   ///< The stored touch layout's keyboard-or-gamepad flag, once the files are made.
    std::promise<bool> rating_due_;  ///< Told on the 120th frame, or as the logo goes before it.
    std::future<void> rating_made_;  ///< Once the rating file is made, or not wanted.
    /// Told at the hand-over to the first lesson, or as nothing as the logo goes otherwise.
    std::promise<std::optional<HelpFlags>> help_flags_due_;
    Image character_;  ///< Hidden on the first frame, while its picture is decoded.
    int frames_ = 0;
    bool files_ready_ = false;
    bool rating_asked_ = false;
    bool help_flags_told_ = false;
    bool went_online_ = false;  ///< Once the probe has answered, and the saved player has been signed in.
    bool handed_over_ = false;
};

}  // namespace kestrane
