// The community browser: one list of published levels, or of followed authors, six to a page.
// Choosing another list, or a far page, writes the choice into the game state and enters the scene anew.
#pragma once

#include "community/browser/level_list.h"
#include "community/browser/level_opener.h"
#include "community/browser/page_scrubber.h"
#include "community/browser/period_row.h"
#include "shell/furniture/menu_frame.h"
#include "shell/keyboard/text_prompt.h"

namespace kestrane::community {

class Browser : public Scene {
public:
    explicit Browser(Game& game);

private:
    TilePages::Options page_options();
    void add_tabs();
    void add_controls();
    std::string_view find_label() const;

    void load();
    void show_authors();
    void show_rows();
    void become_ready(std::string_view text_if_empty);
    void add_level_tile(int number, const LevelRow& level);
    void on_turn(int page);

    bool takes_input() const { return ready_ && !search_.is_shown(); }
    bool leads_to_authors() const;
    void open(int number);
    void press_tab(int tab);
    void press_find();
    void choose_period(Period period);
    void submit_search();
    void on_key(std::string_view key);
    void step_tab(int direction);

    void show_list(SortBy list, int page = 1);
    void go_back();
    void leave_without_network();

    MenuFrame frame_;
    TilePages pages_;
    PageScrubber scrubber_;
    PeriodRow periods_;
    TextPrompt search_;
    LevelList list_;
    LevelOpener opener_;
    std::vector<std::string> followed_authors_;
    Text loading_;
    bool ready_ = false;
};

}  // namespace kestrane::community
