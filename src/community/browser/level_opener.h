// Downloads a listed level and hands it to the ride, or offers its author to remove one that cannot be played.
#pragma once

#include <functional>

#include "community/browser/list_requests.h"
#include "shell/scene.h"

namespace kestrane::community {

class LevelOpener {
public:
    /// The browser's ways out.
    struct Exits {
        std::function<void()> ride, no_network, reload;
    };

    LevelOpener(Scene& scene, Exits exits) : scene_(scene), game_(scene.game()), exits_(std::move(exits)) {}

    void open(int number, const LevelRow& level);
    /// Downloading or removing a level.
    bool is_busy() const { return static_cast<bool>(notice_); }

private:
    void take_text(int number, const LevelRow& level, Answer<std::string> text);
    void hand_over(int number, const LevelRow& level, std::string text);
    void report(const LevelRow& level, Defect defect);
    void remove(const LevelRow& level, Defect defect);
    void show_notice(std::string_view key, Vec2 at, double size);

    Scene& scene_;
    Game& game_;
    Exits exits_;
    Group notice_;
};

}  // namespace kestrane::community
