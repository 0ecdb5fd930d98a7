// The picture of a challenge run: a line with a square for each level, the rider on one, cards above those drawn.
#pragma once

#include <functional>
#include <vector>

#include "career/progress/challenge_run.h"
#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {
class Scene;
}

namespace kestrane::career {

/// Levels count from 1; the rider starts on 0, ahead of the first.
class ChallengeTrack {
public:
    ChallengeTrack(Scene& scene, const Group& parent, int level_count);

    /// Shows a stored run at once, seen from afar.
    void restore(const ChallengeRun& run);
    /// Marks the current level as passed and takes the rider, and the view, to the next.
    void advance(std::function<void()> on_arrival);
    /// The same at once, for a screen built anew while the rider was on the way or already there.
    void stand_on_next();
    /// Undoes `advance`, for a level that could not be drawn: the rider stands back at once, the view zooms out.
    void step_back();
    /// Also fetches the level's picture.
    void add_card(int number, const ChallengeLevel& level) const;

    void zoom_in() const;
    void zoom_out() const;
    void zoom_in_at_once() const;

private:
    struct Marker {
        Group group;
        Shape box;
    };

    void add_square(int number, int level_count);
    void move_view(Vec2 position, double scale) const;
    /// Marks the current level as passed and moves on to the next, whose hidden marker it returns.
    Group mark_next();

    Scene& scene_;
    Group track_, rider_;
    std::vector<Marker> markers_;
    int current_ = 0;
};

}  // namespace kestrane::career
