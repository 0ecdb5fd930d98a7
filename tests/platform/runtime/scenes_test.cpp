/*
 * Checks when scenes are built, stepped and dropped as the platform changes between them. The
 * registered factories log their name as they build and a dot for each frame the scene runs, so
 * the log tells in which frames a scene was alive.
 */
#include "tests/platform/runtime/running.h"

namespace kestrane {
namespace {

class Scenes : public Running {
protected:
    Scenes() {
        for (const char* name : {"a", "b"}) {
            platform.scenes.add(name, [this, name] {
                log += name;
                auto scene = std::make_unique<SceneBase>(platform.scenes);
                shown = scene->view()->add_rect({}, {10, 10});
                scene->scope().each_frame([this] { log += '.'; });
                return scene;
            });
        }
    }

    Shape shown;
};

TEST_F(Scenes, ALeftSceneStopsAtOnceAndTheFirstChangeHolds) {
    platform.scenes.change("a");
    frames(1);
    const Shape first = shown;
    scope.after(1, [&] {
        platform.scenes.change("a");
        platform.scenes.change("b");
    });
    // The first of these frames runs the timer and logs nothing, since the left scene no longer
    // steps. The second builds "a" anew and steps it once, which gives the second "a."; no "b"
    // follows.
    frames(2);
    EXPECT_EQ(log, "a.a.");
    EXPECT_FALSE(first);
}

TEST_F(Scenes, AKeptScreenStopsWithItsKeeperAndGoesWithIt) {
    platform.scenes.change("a");
    frames(1);
    auto companion = std::make_unique<SceneBase>(platform.scenes);
    const Shape kept = companion->view()->add_rect({}, {10, 10});
    companion->scope().each_frame([this] { log += 'k'; });
    platform.scenes.current()->keep(std::move(companion));
    frames(1);
    scope.after(1, [&] { platform.scenes.change("b"); });
    frames(2);
    EXPECT_EQ(log, "a..kb.");
    EXPECT_FALSE(kept);
}

TEST_F(Scenes, AChangeDuringAFadeIsIgnored) {
    platform.scenes.change("a", SceneEffect::fade);
    frames(5);
    platform.scenes.change("b");
    frames(30);
    EXPECT_EQ(platform.scenes.current_name(), "a");
    platform.scenes.change("b");
    frames(1);
    EXPECT_EQ(platform.scenes.current_name(), "b");
}

}  // namespace
}  // namespace kestrane
