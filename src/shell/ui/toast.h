// A short message that the guide pops in to say. It takes no input and goes by itself, or with its screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/time/scope.h"

namespace kestrane {

class Game;

class Toast {
public:
    enum class Side { left, right };

    explicit Toast(Game& game);

    /// Replaces the one on screen. Shown while the scene is changing, it belongs to the next scene; it stays with its
    /// scene when that is built anew for another shape of the window, and keeps to its corner.
    void show(std::string_view message, Side from = Side::right);
    /// The same for a text key.
    void say(std::string_view key);
    /// Whether the one on screen says `message`.
    bool shows(std::string_view message) const;

private:
    void add_guide(Vec2 hideout, Vec2 place, double facing);
    void add_bubble(std::string_view message, Vec2 at, double facing);
    void follow_scene();
    void follow_rebuilt_scene();
    Vec2 place() const;
    void close();

    Game& game_;
    Scope scope_;
    Group layer_;
    std::optional<Group> screen_;
    Side side_ = Side::right;
    /// Where the guide stands, as the layer was drawn.
    Vec2 drawn_place_;
    std::string message_;
};

}  // namespace kestrane
