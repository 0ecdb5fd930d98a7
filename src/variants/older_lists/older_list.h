// The two older level lists, saved levels and the player's published ones: six tiles a page, turned by arrows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/net/http.h"
#include "shell/scene.h"
#include "variants/older_lists/older_rows.h"

namespace kestrane::variants {

/// What tells the two lists apart.
struct OlderListKind {
    bool published;  ///< the player's own, from the server; else the saved ones
    std::string_view third_label, third_scene;
    std::string_view own_scene;
};

extern const OlderListKind kSavedList, kOwnList;

class OlderList : public Scene {
public:
    OlderList(Game& game, const OlderListKind* kind);
    /// Built anew for another shape of the window, the list keeps its levels, the page that it has drawn and a level
    /// that is downloading to be opened.
    ~OlderList() override;
    OlderList(const OlderList&) = delete;
    OlderList& operator=(const OlderList&) = delete;

    bool page_complete() const { return page_complete_; }

private:
    struct Carried;

    void add_common();
    void add_button(std::string_view label, Vec2 at, bool waits, std::function<void()> action);
    /// Whether the screen that this one was built anew from had its levels.
    bool take_over_carried();
    void take_own_levels(const HttpReply& reply);
    /// Labels the page; false when there are no levels.
    bool label_page();
    void load_page();
    /// `at_once` for a page that stood drawn on the screen before.
    void draw_next_tile(const Path& picture, bool at_once = false);
    void finish_page();
    void open(int number);
    /// Opens the level once its text has been stored.
    void await_level_file(int number);
    void ride(int number, const Path& level_file);
    void send_rating_request(const OlderRow& row);
    const Texts& texts() const { return game_.language; }

    const OlderListKind& kind_;
    Group tiles_;
    Text notice_, page_label_;
    Image left_arrow_, right_arrow_;
    std::vector<OlderRow> rows_;
    bool has_rows_ = false;
    /// The pictures of the page's tiles as they were drawn; an empty path for the stand-in.
    std::vector<Path> drawn_;
    bool page_complete_ = false;
    /// The number of the level whose text is awaited.
    std::optional<int> opening_;
};

}  // namespace kestrane::variants
