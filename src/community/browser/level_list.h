// The rows of one server list, fetched a window at a time as its pages turn, and the pictures of their tiles.
#pragma once

#include <functional>
#include <map>

#include "community/browser/list_requests.h"
#include "community/levels/published_level.h"
#include "shell/scene.h"

namespace kestrane::community {

class LevelList {
public:
    /// `on_rows` follows every reply; `on_given_up` comes when requests have failed too often.
    LevelList(Scene& scene, std::function<void()> on_rows, std::function<void()> on_given_up);
    /// Built anew for another shape of the window, the list keeps what it has fetched.
    ~LevelList();
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    /// Asks for the window around the current page, unless the screen that this one was built anew from had it:
    /// then its rows are shown at once.
    void start(std::vector<std::string> followed_authors);
    void follow_turn(int from_page, int to_page);

    /// Null while it is not loaded.
    const LevelRow* row(int number) const;

    /// A row's picture, once its tile shows it, until the tile goes.
    void keep_picture(int number, ShownPicture picture);
    void forget_picture(int number);
    /// Null while there is none.
    const ShownPicture* picture(int number) const;

private:
    struct Carried;

    void fetch(int anchor);
    void take(LevelPage page);
    void take_over_carried();
    /// Whether the rows that a window around the current page brings are all here.
    bool has_window() const;

    Scene& scene_;
    std::function<void()> on_rows_, on_given_up_;
    std::vector<std::string> followed_authors_;
    std::map<int, LevelRow> rows_;
    std::map<int, ShownPicture> pictures_;
    bool answered_ = false;
    int failures_ = 0;
};

}  // namespace kestrane::community
