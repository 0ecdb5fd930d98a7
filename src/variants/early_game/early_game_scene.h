// The early form of the ride, for levels in the older layout. Its restarts go to the scene "game".
#pragma once

#include "variants/early_game/camera.h"
#include "variants/early_game/crashes.h"
#include "variants/early_game/drive.h"
#include "variants/early_game/menus.h"

namespace kestrane::variants::early {

class EarlyGameScene : public Scene {
public:
    explicit EarlyGameScene(Game& game);
    /// Its run goes on.
    Reshaping reshaping() const override { return Reshaping::in_place; }

    const Run& run() const { return run_; }

private:
    void add_head_up_texts();
    void add_head_up_buttons();
    void update();
    void finish();

    Run run_{*this};
    Camera camera_{run_};
    Crashes crashes_{run_};
    Drive drive_{run_, [this] { finish(); }};
    TopTen top_ten_{run_};
    Menus menus_{run_, top_ten_};
    Text time_text_, best_text_;
};

}  // namespace kestrane::variants::early
