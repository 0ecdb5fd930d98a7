// One function for each kind of request. `routes.cpp` gives their paths, docs/server.md their parameters.
#pragma once

#include "server/api/call.h"
#include "server/api/replies.h"

namespace kestrane::backend {

// counters.cpp
Response clock_and_build(const Call& call);
// The sender's own mark is written before the count is read, so the reply includes it.
Response mark_online(const Call& call);
Response count_deaths(const Call& call);
Response add_death(const Call& call);
Response count_levels(const Call& call);

// accounts.cpp
Response is_nick_taken(const Call& call);
Response register_player(const Call& call);
Response sign_in(const Call& call);
Response get_experience(const Call& call);
Response add_own_experience(const Call& call);
// Exactly 20 points for another player's nick reward that author for the sender's like, with up to
// ten looks 30 ms apart; anything else goes to `add_own_experience`.
Response add_own_or_authors_experience(const Call& call);
Response top_players(const Call& call);

// leaderboards.cpp
Response add_time(const Call& call);
Response add_score(const Call& call);
// The reply is the rank held before this result, so it is read ahead of the submission.
Response add_race_time(const Call& call);
// Rank 7 of 20 gives rows 5 to 9, and rank 20 gives 16 to 20; a player without a result gets an
// empty array.
Response ranks_around_player(const Call& call);
Response best_results(const Call& call);
Response count_racers(const Call& call);
Response download_ghost(const Call& call);

// publishing.cpp
Response is_level_name_taken(const Call& call);
Response upload_picture(const Call& call);
Response upload_level(const Call& call);
Response confirm_level(const Call& call);
Response remove_by_key(const Call& call);
Response remove_by_name(const Call& call);
Response remove_by_key_with_password(const Call& call);
Response remove_by_name_with_password(const Call& call);

// browsing.cpp
Response list_all(const Call& call);
Response list_featured(const Call& call);
Response list_of_day(const Call& call);
Response list_of_week(const Call& call);
Response list_of_month(const Call& call);
Response list_by_author(const Call& call);
Response list_by_authors(const Call& call);
Response list_by_name(const Call& call);
Response own_levels(const Call& call);
// `n` counts down as steps go up: 149 is step 0, 139 step 1 and 9 step 14.
Response challenge_level(const Call& call);
Response current_race_level(const Call& call);
// In a round's first 15 seconds this still gives that round's level, not the one after.
Response next_race_level(const Call& call);
Response download_level(const Call& call);
Response download_picture(const Call& call);
Response count_likes(const Call& call);
Response like_level(const Call& call);

}  // namespace kestrane::backend
