// Downloads a listed level and hands it to the ride, or offers its author to remove one that cannot be played.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "community/browser/list_requests.h"
#include "shell/scene.h"
#include "shell/server/awaited_answer.h"

namespace kestrane::community {

class LevelOpener {
public:
    /// The browser's ways out.
    struct Exits {
        std::function<void()> ride, no_network, reload;
    };

    LevelOpener(Scene& scene, Exits exits) : scene_(scene), game_(scene.game()), exits_(std::move(exits)) {}
    /// Leaves a download still on its way to the opener of the screen built anew in its scene's place, if it is.
    ~LevelOpener();
    LevelOpener(const LevelOpener&) = delete;
    LevelOpener& operator=(const LevelOpener&) = delete;

    void open(int number, const LevelRow& level);
    /// Goes on with the download that the screen that this one was built anew from had under way; for when the
    /// screen's tiles are there, since its notice stands over them.
    void take_over_carried();
    /// Downloading or removing a level.
    bool is_busy() const { return static_cast<bool>(notice_); }

private:
    /// A level whose text is on its way.
    struct Opening {
        int number;
        LevelRow level;
        std::shared_ptr<AwaitedAnswer<std::string>> text;
    };

    void await_text();
    void take_text(int number, const LevelRow& level, Answer<std::string> text);
    void hand_over(int number, const LevelRow& level, std::string text);
    void report(const LevelRow& level, Defect defect);
    void remove(const LevelRow& level, Defect defect);
    void show_notice(std::string_view key, Vec2 at, double size);

    Scene& scene_;
    Game& game_;
    Exits exits_;
    Group notice_;
    std::optional<Opening> opening_;
};

}  // namespace kestrane::community
