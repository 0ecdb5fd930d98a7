/*
 * Checks timers, tweens and frame pacing by counting frames. A frame is a sixtieth of a second of
 * game time, about 16.7 ms, and the expected counts follow from that.
 */
#include "platform/window/frame_pacer.h"
#include "tests/platform/runtime/running.h"

namespace kestrane {
namespace {

using Time = Running;

TEST_F(Time, TimersFireAtMostOnceAFrameAndNeverCatchUp) {
    struct Case {
        double interval_ms;
        int times, frames;
    };
    // Due times are counted from the last due time, not from the frame that fired. At 40 ms they
    // are 40, 80, 120, 160 and 200, met in frames 3, 5, 8, 10 and 12. At 2 ms several fall into
    // each frame, but only one fires.
    for (const Case& timer : {Case{0, 1, 1}, {10, 1, 1}, {2, 25, 25}, {50, 2, 6}, {40, 5, 12}, {1000, 180, 10800}}) {
        int fired = 0, frames_run = 0;
        const Timer handle = scope.every(
            timer.interval_ms, [&] { ++fired; }, timer.times);
        for (; handle.active(); ++frames_run) frames(1);
        EXPECT_EQ(fired, timer.times);
        EXPECT_EQ(frames_run, timer.frames) << timer.interval_ms << " ms";
    }
}

TEST_F(Time, TimersDueTogetherFireInDueOrderUnlessCancelledMeanwhile) {
    const Timer cancelled = scope.after(12, [&] { log += 'x'; });
    scope.after(10, [&] { log += 'b'; });
    scope.after(1, [&] {
        log += 'a';
        cancelled.cancel();
        // Even with no delay, a timer set while timers fire waits for the next frame.
        scope.after(0, [&] { log += 'c'; });
    });
    frames(1);
    EXPECT_EQ(log, "ab");
    frames(1);
    EXPECT_EQ(log, "abc");
}

TEST_F(Time, ATweenWaitsOutItsDelayAndPauseAndEndsExactlyOnTarget) {
    const Shape box = root->add_rect({}, {10, 10});
    scope.tween(box,
                {.time = 100, .delay = 50, .x = 0.3, .easing = Easing::out_elastic, .tag = "t", .on_complete = [&] {
                     log += "done";
                 }});
    frames(3);
    platform.clock.pause_tweens("t");
    frames(20);
    EXPECT_EQ(box->position.x, 0);
    platform.clock.resume_tweens("t");
    // The delay used up the first three frames, so the 100 ms of movement need six more.
    frames(5);
    EXPECT_EQ(log, "");
    frames(1);
    EXPECT_EQ(log, "done");
    EXPECT_EQ(box->position.x, 0.3);
}

TEST_F(Time, NothingRunsForARemovedObjectOrAnEndedScope) {
    const Group group = root->add_group();
    const Shape child = group->add_rect({}, {10, 10});
    scope.tween(child, {.time = 10, .alpha = 0, .on_complete = [&] { log += "tween"; }});
    group->remove();
    group->remove();
    EXPECT_FALSE(child);
    EXPECT_FALSE(group->add_group());
    frames(2);

    scope.after(1, [&] { log += "timer"; });
    scope.each_frame([&] { log += "frame"; });
    scope.renew();
    frames(2);
    EXPECT_EQ(log, "");
}

TEST(FramePacer, KeepsGameTimeInStepWithAnyMonitor) {
    for (const int hertz : {30, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int i = 0; i < 10 * hertz; ++i) frames += pacer.frames_due(1000.0 / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
    // Five seconds would be 300 frames; after a stall the pacer hands out no more than its limit.
    EXPECT_EQ(FramePacer().frames_due(5000), FramePacer::kMostFramesAtOnce);
}

}  // namespace
}  // namespace kestrane
