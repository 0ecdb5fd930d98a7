#include "levels/solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "ride/simulation/simulation.h"

namespace kestrane::levels {
namespace {

/// Ticks that each look ahead rides after its first hold, and the holds that it tries.
constexpr int kLookAhead = 90;
constexpr int kDurations[] = {kShortestHold, 12, 24};
/// Scores: a won run beats any other, a fallen rider loses to any other.
constexpr double kWon = 1e7, kFallen = -1e5;
/// A run that has not moved on for this many ticks is stuck.
constexpr int kStuckTicks = 360;
/// Degrees between the frame and the ground under it that the look ahead's rider lets be.
constexpr double kTilt = 10;
/// A trick level's proof aims at these points, so that its gold, a share of them, clears the trick floor.
constexpr double kTrickAim = 2400;

double wrapped(double degrees) {
    return std::remainder(degrees, 360.0);
}

/// The ground right under a point, as an angle in degrees, clockwise from the x axis.
class Terrain {
public:
    explicit Terrain(const Level& level) : lines_(level.track) {}

    double slope_under(Vec2 at) const {
        double best_y = 1e18, angle = 0;
        for (const LevelLine& line : lines_) {
            const Vec2 a = line.start.x <= line.end.x ? line.start : line.end;
            const Vec2 b = line.start.x <= line.end.x ? line.end : line.start;
            if (at.x < a.x || at.x > b.x || b.x - a.x < 1) continue;
            const double y = a.y + (b.y - a.y) * (at.x - a.x) / (b.x - a.x);
            if (y > at.y - 20 && y < best_y) {
                best_y = y;
                angle = degrees(std::atan2(b.y - a.y, b.x - a.x));
            }
        }
        return angle;
    }

private:
    const std::vector<LevelLine>& lines_;
};

class Search {
public:
    Search(const Level& level, const SolverOptions& options)
        : level_(level), options_(options), terrain_(level), random_(options.seed) {
        rebuild();
    }

    std::optional<Proof> run() {
        const auto began = std::chrono::steady_clock::now();
        while (true) {
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (spent > options_.budget) {
                if (options_.progress)
                    options_.progress("got no further than x " + std::to_string(static_cast<int>(furthest_)));
                return std::nullopt;
            }
            if (won()) return plan_;
            decide();
        }
    }

private:
    struct Candidate {
        Hold hold;
        int policy_throttle;
        double score = 0;
    };

    bool won() const { return sim_->state().outcome == ride::Outcome::finished && enough_points(*sim_); }

    bool enough_points(const ride::Simulation& sim) const { return !sim.is_trick_level() || sim.result() >= kTrickAim; }

    void rebuild() {
        sim_ = std::make_unique<ride::Simulation>(level_);
        for (int i = 0; i < kWaitBeforeStart; ++i) sim_->step();
        ticks_ = 0;
        best_progress_ = progress(*sim_);
        best_at_ = 0;
        for (const Hold& hold : plan_.holds) apply(*sim_, hold);
    }

    const physics::Body& body(const ride::Simulation& sim) const {
        return sim.has_vehicle() ? sim.rig().chassis.frameBox : sim.rig().rider[ride::Part::torsoA];
    }

    /// How far the run has come. Past a star that it has not taken, it has come no further than the star: a level
    /// with stars is won only by taking them all.
    double progress(const ride::Simulation& sim) const {
        double x = body(sim).position().x;
        for (const ride::TrackObject& object : sim.track().objects()) {
            if (object.mark == ride::Mark::zvezd && object.body) x = std::min(x, object.placement.position.x + 150);
        }
        x += 2000.0 * sim.state().starsTaken;
        if (sim.is_trick_level()) x += 0.6 * std::min<double>(sim.result(), kTrickAim);
        return x;
    }

    bool fallen(const ride::Simulation& sim) const {
        const ride::RunState& state = sim.state();
        if (state.isDead || (sim.has_vehicle() && !sim.rig().seated())) return true;
        return state.runEnded() && state.outcome != ride::Outcome::finished;
    }

    /// Rides one hold; true when the run is over.
    bool apply(ride::Simulation& sim, const Hold& hold) {
        for (int i = 0; i < hold.ticks; ++i) {
            sim.set_throttle(hold.throttle);
            sim.set_lean(hold.lean);
            sim.step();
            ++ticks_;
            const double now = progress(sim);
            furthest_ = std::max(furthest_, body(sim).position().x);
            if (now > best_progress_ + 5) best_progress_ = now, best_at_ = ticks_;
            if (sim.state().runEnded() || fallen(sim)) return true;
        }
        return false;
    }

    int balancing_lean(const ride::Simulation& sim) const {
        const physics::Body& frame = body(sim);
        const double error = wrapped(frame.rotation() - terrain_.slope_under(frame.position()));
        return error > kTilt ? -1 : error < -kTilt ? 1 : 0;
    }

    /// In a forked copy: the first hold, then a rider who keeps the frame along the ground.
    double look_ahead(const Candidate& candidate) {
        ride::Simulation& sim = *sim_;
        double best = progress(sim);
        const auto score_now = [&]() -> std::optional<double> {
            if (sim.state().outcome == ride::Outcome::finished) {
                return enough_points(sim) ? kWon - ticks_ : kFallen * 2;
            }
            if (fallen(sim)) return kFallen + best;
            best = std::max(best, progress(sim));
            return std::nullopt;
        };
        for (int i = 0; i < candidate.hold.ticks; ++i) {
            sim.set_throttle(candidate.hold.throttle);
            sim.set_lean(candidate.hold.lean);
            sim.step();
            ++ticks_;
            if (const auto done = score_now()) return *done;
        }
        int lean = 0;
        for (int i = 0; i < kLookAhead; ++i) {
            if (i % kShortestHold == 0) lean = balancing_lean(sim);
            sim.set_throttle(candidate.policy_throttle);
            sim.set_lean(lean);
            sim.step();
            ++ticks_;
            if (const auto done = score_now()) return *done;
        }
        return best;
    }

    /// Scores every candidate, a few at a time, each in a child process that shares the run as it stands.
    void score(std::vector<Candidate>& candidates) {
        std::size_t next = 0, done = 0;
        struct Child {
            pid_t pid;
            int pipe;
            std::size_t index;
        };
        std::vector<Child> children;
        while (done < candidates.size()) {
            while (next < candidates.size() && static_cast<int>(children.size()) < options_.parallel) {
                int ends[2];
                if (pipe(ends) != 0) throw std::runtime_error("no pipe for the search");
                const pid_t pid = fork();
                if (pid == 0) {
                    close(ends[0]);
                    const double value = look_ahead(candidates[next]);
                    const auto written = write(ends[1], &value, sizeof value);
                    _exit(written == sizeof value ? 0 : 1);
                }
                close(ends[1]);
                children.push_back({pid, ends[0], next++});
            }
            Child child = children.front();
            children.erase(children.begin());
            double value = kFallen * 10;
            if (read(child.pipe, &value, sizeof value) != sizeof value) value = kFallen * 10;
            close(child.pipe);
            waitpid(child.pid, nullptr, 0);
            candidates[child.index].score = value;
            ++done;
        }
    }

    void decide() {
        std::vector<Candidate> candidates;
        for (const int throttle : {1, 0, -1}) {
            for (const int lean : {0, -1, 1}) {
                for (const int ticks : kDurations) {
                    for (const int policy : {1, 0}) candidates.push_back({{throttle, lean, ticks}, policy});
                }
            }
        }
        score(candidates);
        // After a dead end, the same place is tried with more and more noise, so that the search takes other roads.
        std::normal_distribution<double> noise(0, 1e-6 + 40.0 * failures_);
        const Candidate* best = nullptr;
        double best_score = -1e18;
        for (const Candidate& candidate : candidates) {
            const double value = candidate.score + (candidate.score > kFallen / 2 ? noise(random_) : 0);
            if (value > best_score) best_score = value, best = &candidate;
        }
        const bool hopeless = best->score <= kFallen / 2;
        const bool stuck = ticks_ - best_at_ > kStuckTicks;
        if (hopeless || stuck) {
            back_up();
            return;
        }
        plan_.holds.push_back(best->hold);
        if (apply(*sim_, best->hold) && !won()) back_up();
        if (options_.progress && plan_.holds.size() % 20 == 0) {
            options_.progress("at x " + std::to_string(static_cast<int>(body(*sim_).position().x)) + " after " +
                              std::to_string(ticks_) + " ticks");
        }
    }

    void back_up() {
        ++failures_;
        const std::size_t steps = std::min<std::size_t>(plan_.holds.size(), 2 + random_() % (2 + failures_ / 3));
        plan_.holds.resize(plan_.holds.size() - steps);
        if (options_.progress) options_.progress("backing up " + std::to_string(steps) + " holds");
        rebuild();
    }

    const Level& level_;
    const SolverOptions& options_;
    Terrain terrain_;
    std::mt19937 random_;
    std::unique_ptr<ride::Simulation> sim_;
    Proof plan_;
    int ticks_ = 0;
    double best_progress_ = 0;
    int best_at_ = 0;
    int failures_ = 0;
    double furthest_ = -1e9;
};

}  // namespace

std::optional<Proof> solve(const Level& level, const SolverOptions& options) {
    return Search(level, options).run();
}

}  // namespace kestrane::levels
