// Draws a random published level for a challenge, and stores its text in the difficulty's folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "career/progress/challenge_run.h"
#include "shell/server/awaited_answer.h"

namespace kestrane {
class Scene;
struct LevelRow;
}  // namespace kestrane

namespace kestrane::career {

/// Why a draw stopped trying.
enum class DrawFailure {
    network,  ///< A row or a level text that did not come.
    storage,  ///< A level that came but could not be kept: its text, its record or the run that holds it.
};

/// A member of its scene, whose end drops whatever is under way, unless the scene is built anew for another shape
/// of the window: then the draw of the new one takes it over, requests in flight and all.
class LevelDraw {
public:
    /// Adds the level to the run and saves that; false when the run could not be saved.
    using Handler = std::function<bool(const ChallengeLevel&)>;
    using FailureHandler = std::function<void(DrawFailure)>;

    /// `on_stored` is called once the level's text and record are stored; `on_given_up` once the draw has stopped
    /// trying, also when `on_stored` could not keep the level, and then the next `start` begins afresh.
    LevelDraw(Scene& scene, Handler on_stored, FailureHandler on_given_up)
        : scene_(scene), on_stored_(std::move(on_stored)), on_given_up_(std::move(on_given_up)) {}
    /// Leaves a draw that has begun to the screen built anew in its scene's place, if it is.
    ~LevelDraw();
    LevelDraw(const LevelDraw&) = delete;
    LevelDraw& operator=(const LevelDraw&) = delete;

    /// For the run's level of that number, from 1.
    void start(int level_number);
    /// Goes on with the draw that the screen before this one had begun; false when it had begun none.
    bool take_over_carried();

private:
    /// What a draw is doing; at most one of the answers is awaited.
    struct State {
        int level_number = 1;
        int redraws = 0;
        /// Of the same row, in a row, after failures of transport.
        int resends = 0;
        bool has_begun = false;
        std::shared_ptr<AwaitedAnswer<LevelRow>> row;
        /// The level whose text is awaited.
        std::optional<ChallengeLevel> level;
        std::shared_ptr<AwaitedAnswer<std::string>> text;
        /// For a pause before the row is asked for again.
        bool waits_to_ask = false;
    };

    void ask_for_row();
    void await_row();
    void await_text();
    void wait_to_ask();
    void on_row(const Answer<LevelRow>& row);
    void on_text(const ChallengeLevel& level, const Answer<std::string>& text);
    void resend();
    void draw_another();
    void give_up(DrawFailure failure = DrawFailure::network);

    Scene& scene_;
    Handler on_stored_;
    FailureHandler on_given_up_;
    State state_;
};

}  // namespace kestrane::career
