// The way into the time-attack race: the round's level and clock. No menu leads here.
#pragma once

#include <memory>
#include <optional>

#include "community/levels/published_level.h"
#include "community/time_attack/round.h"
#include "community/time_attack/top_players.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile.h"
#include "shell/scene.h"

namespace kestrane::community {

class TimeAttackScreen : public Scene {
public:
    explicit TimeAttackScreen(Game& game);
    /// Leaves the round that it shows to the screen built anew in its place, if it is built anew.
    ~TimeAttackScreen() override;
    TimeAttackScreen(const TimeAttackScreen&) = delete;
    TimeAttackScreen& operator=(const TimeAttackScreen&) = delete;

private:
    struct Carried;
    /// The level joined, until its text has come.
    struct Download {
        LevelRow level;
        std::shared_ptr<AwaitedAnswer<std::string>> text;
    };

    void add_controls();
    /// Takes up the round, or the request for it, of the screen that this one was built anew from; whether there
    /// was one.
    bool take_over_carried();
    void ask_for_level();
    void await_level();
    void show_level(const LevelRow& level, const ShownPicture* known_picture = nullptr);
    void follow_clock();
    void join();
    void await_download();
    /// The tile stands faded, marked "ready", until the next round lets the player in.
    void show_ready();
    void toggle_top_players();
    void stop_clock_and_leave(std::string_view scene);

    MenuFrame frame_;
    Text loading_, clock_label_;
    /// Empty while a round's level is awaited.
    std::optional<LevelRow> level_;
    /// Until its reply has come.
    std::shared_ptr<AwaitedAnswer<RaceLevel>> asked_level_;
    std::optional<LevelTile> tile_;
    std::optional<ShownPicture> picture_;
    Text ready_;
    std::optional<TopPlayers> top_players_;
    bool has_shown_level_ = false;
    bool asked_this_round_ = false;
    bool joins_next_round_ = false;
    std::optional<Download> download_;
    /// One visit downloads one level at most, however often the screen is built anew.
    bool has_joined_ = false;
};

}  // namespace kestrane::community
