// Sends a signed-in player's result to the server, and shows the rows around the player's rank and the experience
// that a first completion and a newly reached top place earn.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/group.h"
#include "platform/net/network.h"
#include "race/end/experience_line.h"
#include "race/end/requests.h"
#include "race/end/rules.h"
#include "race/table/score_table.h"
#include "ride/ride.h"
#include "shell/server/answer.h"

namespace kestrane::race {

class RankPanel {
public:
    /// `ghost` gives the race upload's body: the player's ghost record, with a fresh last sample.
    RankPanel(ride::Ride& ride, std::function<std::string()> ghost);
    RankPanel(const RankPanel&) = delete;
    RankPanel& operator=(const RankPanel&) = delete;

    /// Whether the player is signed in, without which no finish goes to the server.
    bool signed_in() const;
    /// Whether this finish goes to the server at all.
    bool uploads() const;
    /// Builds the panel at `at`, hidden, and sends the result, if this finish goes to the server.
    void record_save(Vec2 at);
    /// Raises the panel into its place, with the end menu.
    void reveal();

private:
    void build(Vec2 at);
    void set_dataF();
    void set_data(const Answer<std::string>& reply);
    void request_table();
    void get_data(const Answer<ScoreRows>& rows);
    void grant_experience(const Experience& experience);
    void show_placeholders();
    /// "#", the rank, "of" in the player's language and the number of those ranked.
    void show_summary(std::string_view rank, std::string_view total);
    void fetch_race_ranking();

    ride::Ride& ride_;
    std::function<std::string()> ghost_;
    RideKind kind_;
    bool trick_;
    Board board_;

    Group panel_;
    Shape card_;
    Text mine_highscore_;
    std::optional<ExperienceLine> experience_;
    std::optional<ScoreTable> table_;
    int uploadRetries_ = 0;
    std::optional<int> previousRank_;
    bool granted_ = false;
    RequestHandle networkGet_time_;
};

}  // namespace kestrane::race
