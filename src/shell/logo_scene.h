// The first scene of every run. While the maker's logo shows, it readies the player's files, chooses the layout
// for the device and signs the saved player in; then it hands over to the main menu, or to the first lesson.
#pragma once

#include "shell/scene.h"

namespace kestrane {

class LogoScene : public Scene {
public:
    explicit LogoScene(Game& game);
    /// It reads the files and signs in as it is built; its pictures stand in the middle.
    Reshaping reshaping() const override { return Reshaping::in_place; }
    /// Starts decoding the pictures of the first frame, which would otherwise wait for them once the window is open.
    static void decode_ahead(PictureLibrary& pictures);

private:
    void load_player_files();
    void prepare_touch_layout();
    void show_pictures();
    void go_online();

    void on_frame();
    void playgame();

    int frames_ = 0;
};

}  // namespace kestrane
