// Scores wheelies, flips and long jumps on a trick level.
#pragma once

#include <optional>
#include <vector>

namespace kestrane::ride {

enum class Trick { back_wheel, front_wheel, front_flip, back_flip, jump };

/// What the scoring sees of one tick.
struct TrickTick {
    bool front_touches = false, rear_touches = false;
    bool on_ground = false;  ///< by a wheel or a runner
    bool seated = true;
    double vx = 0;        ///< of the frame, points per second
    double rotation = 0;  ///< of the frame, not wrapped
};

/// The tricks since the vehicle last stood on both wheels.
struct Combo {
    int ball = 0;   ///< their points
    int combo = 0;  ///< the multiplier
    /// The latest few; `elided` when earlier ones have made room.
    std::vector<Trick> names;
    bool elided = false;
    /// A flip shows its points without the multiplier.
    bool shows_multiplier = true;

    friend bool operator==(const Combo&, const Combo&) = default;
};

class Tricks {
public:
    explicit Tricks(int score = 0) : ball_all_(score) {}

    void tick(const TrickTick& now);

    /// The points banked so far.
    int ball_all() const { return ball_all_; }
    const Combo& combo() const { return combo_; }

private:
    struct Wheelie {
        Trick trick;
        double speed_rate;  ///< a tick's points are the square of the speed times this, rounded down first
        int counted_ticks = 0;
        int ticks_off_ground = 0;
    };

    void score(Wheelie& wheelie, bool touches, bool other_touches, const TrickTick& now);
    void score_flight(const TrickTick& now);
    void score_flip(Trick flip, double turn);
    void add_points(int points);
    void count(Trick trick);
    void name(Trick trick);

    Wheelie back_wheel_{Trick::back_wheel, 0.01};
    Wheelie front_wheel_{Trick::front_wheel, 0.013};
    int wheel_jump_ = 0;  ///< airborne ticks; short hops add up
    double flip_reference_ = 0;
    std::optional<Trick> trick_save_;  ///< the last that raised the multiplier
    Combo combo_;
    int ball_all_;
};

}  // namespace kestrane::ride
