// All that follows and surrounds a ride: the menus, the result and its medals, the records, the leaderboard, the
// like, the subscription and the level's own actions, wired to each other.
#pragma once

#include <functional>
#include <string>

#include "race/end/end_menus.h"
#include "race/end/leaderboard_panel.h"
#include "race/end/like_button.h"
#include "race/end/own_level_actions.h"
#include "race/end/rank_panel.h"
#include "race/end/result_screen.h"
#include "race/end/subscribe_button.h"

namespace kestrane::race {

class RaceEnd {
public:
    /// `ghost` gives the race upload's ghost record.
    RaceEnd(ride::Ride& ride, std::function<std::string()> ghost);

    /// Goes on to the next level of the list, to the end of a challenge, to the credits or back to the world grid.
    void NEXT();

private:
    MenuActions actions();
    void next_challenge_level();
    void next_level();

    ride::Ride& ride_;
    OwnLevelActions own_;
    LeaderboardPanel leaderboard_;
    RankPanel ranks_;
    EndMenus menus_;
    LikeButton like_;
    SubscribeButton subscribe_;
    ResultScreen result_;
};

}  // namespace kestrane::race
