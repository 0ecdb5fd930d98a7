// Where a challenge is begun, continued, and taken from one random level to the next.
#pragma once

#include "career/challenge/challenge_track.h"
#include "career/challenge/level_draw.h"
#include "career/progress/challenge_rules.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tab_row.h"
#include "shell/scene.h"

namespace kestrane::career {

/// `gWS.NomerLevel` tells why it opens: above 1 the current level was just finished, at -1 a new run was confirmed.
class ChallengeScreen : public Scene {
public:
    explicit ChallengeScreen(Game& game);
    /// Leaves its step to the screen built anew in its place, if it is.
    ~ChallengeScreen() override;
    ChallengeScreen(const ChallengeScreen&) = delete;
    ChallengeScreen& operator=(const ChallengeScreen&) = delete;

private:
    enum class Step {
        overview,  ///< The whole track; a difficulty and a run can be chosen.
        drawing,   ///< The rider is on the way to a level that has not arrived yet.
        ready,     ///< Close up on the current level, which can be played.
    };

    bool take_over_carried();
    void add_counters();
    void add_controls();
    void show_step(Step step);
    void show_progress(int levels_passed);
    void on_key(std::string_view key);

    void choose_difficulty(int number);
    void new_game();
    void start_over();
    void draw_next_level();
    bool add_lev(const ChallengeLevel& level);
    void on_draw_given_up(DrawFailure failure);
    void continue_run();
    void play();
    void pocaz();
    void go_back();

    const Difficulty& difficulty_;
    ChallengeRun run_;
    MenuFrame frame_;
    ChallengeTrack track_;
    TabRow tabs_;
    LevelDraw draw_;
    Step step_ = Step::overview;
    Text progress_;
    Group tab_keys_;
    Button newgameb_, continueb_, playb_;
};

}  // namespace kestrane::career
