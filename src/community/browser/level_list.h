// The rows of one server list, fetched a window at a time as its pages turn.
#pragma once

#include <functional>
#include <map>

#include "community/browser/list_requests.h"
#include "shell/scene.h"

namespace kestrane::community {

class LevelList {
public:
    /// `on_rows` follows every reply; `on_given_up` comes when requests have failed too often.
    LevelList(Scene& scene, std::function<void()> on_rows, std::function<void()> on_given_up);

    /// Asks for the window around the current page.
    void start(std::vector<std::string> followed_authors);
    void follow_turn(int from_page, int to_page);

    /// Null while it is not loaded.
    const LevelRow* row(int number) const;

private:
    void fetch(int anchor);
    void take(LevelPage page);

    Scene& scene_;
    std::function<void()> on_rows_, on_given_up_;
    std::vector<std::string> followed_authors_;
    std::map<int, LevelRow> rows_;
    int failures_ = 0;
};

}  // namespace kestrane::community
