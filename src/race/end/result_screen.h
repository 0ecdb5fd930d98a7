// What a finish shows: the result, its difference to the visit's best, the stored best, and on a career level the
// medals that light up one by one with their coins, the cards they unlock in the reward box, and then the end menu.
#pragma once

#include "collection/rewards/reward_box.h"
#include "platform/display/group.h"
#include "race/end/end_menus.h"
#include "race/end/rank_panel.h"
#include "race/end/rules.h"
#include "ride/ride.h"

namespace kestrane::race {

class ResultScreen {
public:
    /// Sends the result to `ranks` once it stands, and shows them with the end menu.
    ResultScreen(ride::Ride& ride, EndMenus& menus, RankPanel& ranks);
    ResultScreen(const ResultScreen&) = delete;
    ResultScreen& operator=(const ResultScreen&) = delete;

private:
    void finish_line();
    void finish_menu();
    void add_result_block();
    void upload();
    void add_medal_row();
    void judge();
    void award(int medal, double delay_ms);
    void show_coins(int medal, double delay_ms);
    void after_medals();
    void open_reward_box();
    void medal_menu_end_show();
    void open_end_menu();
    void raise_icons();

    ride::Ride& ride_;
    EndMenus& menus_;
    RankPanel& ranks_;
    RideKind kind_;
    bool accepted_ = false;
    /// The stored best before this run's best was saved, and the visit's best before this run.
    double sav_best_ = 0, visit_best_ = 0;
    MedalJudgement medals_;

    Group block_;
    Shape card_;  ///< Headline, result and medals; it slides away for the reward box.
    Text winText_, resultText_, deltaText_, bestText_;
    std::array<Image, kMedalCount> medal_images_;
    collection::RewardBox box_;
};

}  // namespace kestrane::race
