// Everything that scenes hand to each other or keep for the run. docs/glossary.md explains the names.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/files/folders.h"
#include "platform/files/json.h"
#include "shell/text/language.h"

namespace kestrane {

/// The nick that stands for "nobody".
inline constexpr std::string_view kNobody = "empty";

/// Where the current ride or screen was entered from.
enum class Perexod {
    none,
    playlevels,   ///< A career world's level grid.
    userlevels,   ///< An own level.
    editor,       ///< The editor, or its level lobby.
    editor_obj,   ///< The editor's object lobby.
    online,       ///< Another player's published level, or the browser.
    my,           ///< The player's own published level.
    favorites,    ///< A saved published level.
    multiplayer,  ///< The time-attack race.
    // Only ways back from the garage, the shop and the account screen:
    career,
    selectworld,
    challenge,
    store,  ///< The main menu.
    selectCommunity,
    selectOnline,
};

struct HandOver {
    Perexod perexod = Perexod::none;
    Path pathLevel;                      ///< The level or object file; empty when the level is in `lev_dat`.
    std::string lev_dat;                 ///< The text of a level downloaded into memory.
    std::string nLevel;                  ///< The level's title, name or key.
    std::map<int, std::string> NameLev;  ///< The current list's titles, from 1; 0 is the race level.
    int NomerLevel = 0;                  ///< The level's place in `NameLev`.
    int kolvoLevel = 0;                  ///< Levels in the current list or world.
    std::string NameWorld;               ///< The career world's name.
    int NomerWorld = 1;                  ///< The career world's number, from 1.
    int rate = 0;                        ///< Likes of the published level.
    std::string user_nick{kNobody};      ///< Its author, or the author whose levels are listed.

    /// The current entry of `NameLev`; empty when there is none.
    std::string level_title() const;
};

/// What a restart from the last checkpoint brings back.
struct SavedCheckpoint {
    bool on = false;         ///< A checkpoint has been lit.
    bool start = false;      ///< The coming restart begins there.
    Vec2 position;           ///< Of the one lit last.
    std::map<int, Vec2> id;  ///< The lit checkpoints by number.
    std::set<int> idZ;       ///< The numbers of the stars taken.
    double times = 0;        ///< The run's clock, in seconds.
    int timAd = 0;           ///< Frames since the run's start.
    double ball_all = 0;     ///< Trick points.
    int add_rep_tim = 0;
};

/// Survives restarts of the ride's scene.
struct RunMemory {
    SavedCheckpoint save_checkpoint;
    int add_rep_tim = 0;       ///< Sample counter of the race trace.
    bool replay = false;       ///< The scene plays the last run back.
    bool start_level = false;  ///< The level is being restarted, not entered.
    double best = 0;           ///< Best result since the level was entered; 0 for none.
};

struct ChallengeHandOver {
    bool Challenge = false;  ///< The level is part of a challenge.
    int Challenge_dif = 1;   ///< 1 easy, 2 normal, 3 hard.
    int life = 1;
    Json data_lev;  ///< The challenge file as the ride last saw it, for the result screen.
};

struct RaceState {
    int timeGlob = 0;                   ///< Seconds left in the round.
    bool timRacingStart = false;        ///< The race screen has started the clock.
    std::array<double, 3> sh_tim{};     ///< The listed times of the three cached ghosts; 0 for none.
    std::array<std::string, 3> sh_dat;  ///< Their records.
    bool online_test = false;           ///< Use the test level and the test ghosts.
    std::optional<int> textRanking;     ///< Own place; shown as "*" while unknown.
    std::optional<int> textRankingAll;  ///< Racers in the table; likewise.
};

struct PlayerTotals {
    double money = 0;
    double died = 0;
    double score = 0;  ///< Experience points.
};

struct AccountState {
    std::string nick{kNobody};
    bool login = false;            ///< Signed in.
    bool loginOK = false;          ///< The sign-in at start-up succeeded; the main menu turns it into `login`.
    bool sing = false;             ///< The main menu has tried its automatic sign-in.
    bool serv_timout = false;      ///< That try met a transport error.
    bool off = false;              ///< There was no network at start-up.
    std::string online = "0";      ///< Players online, as the server worded it.
    std::string onlineDead = "0";  ///< Deaths worldwide, likewise.
    int random_online = 0;         ///< Added to the players online when they are shown.
};

enum class VersionCheck { too_old, accepted, no_answer };

struct ServerState {
    std::string url_site;  ///< The base address of every request.
    int ver = 25;          ///< The build number.
    std::string vergame = "9.9";
    std::string appStoreID;
    VersionCheck version_ok = VersionCheck::accepted;
    /// Whether the start-up's probe of the public host connected; nothing until it answers, as the logo shows.
    std::optional<bool> inet_est;
    double GAME_TIME = 0;       ///< The server's clock at its last reply, in seconds.
    double GAME_TIME_SAVE = 0;  ///< The server's clock when the free chest was last opened.
    double secondsLeft = 0;     ///< Minus the seconds since then.
};

struct Preferences {
    bool sounds = true;
    bool music = true;
    Language language = Language::english;
    bool inversionColor = false;
    int theme = 0;
};

struct DeviceState {
    bool load_pc = false;      ///< A desktop.
    bool gamepad = false;      ///< Keyboard or gamepad mode: key hints instead of touch pads.
    bool ipad = false;         ///< The tablet layout, which desktops use too.
    bool aspectRatio = false;  ///< A 4:3 screen.
    bool apple = false;
    double sdvText = 0;                         ///< Added to the y of texts.
    double cursor_x = -5000, cursor_y = -5000;  ///< The mouse; far off screen until it moves.
    double scrollY = 0;                         ///< The wheel's turn in the last mouse event.
};

enum class GarageMode { rider, vehicle };
enum class GarageTab { skin, head, body, hands, legs, skin_bike, frame, wheel };

struct GarageMemory {
    int veh = 1;  ///< The current vehicle, 1 to 9.
    GarageMode customize = GarageMode::rider;
    GarageMode select_menu = GarageMode::rider;  ///< The mode of the tab opened last.
    GarageTab sel_vk = GarageTab::skin;
    int sel_customize = 1;       ///< The tab's number within its mode.
    int sel_customize_card = 1;  ///< The keyboard's cursor among the cards.
    double customize_pos = 0;    ///< The card list's scroll position.
    bool new_custom = false;     ///< Something was unlocked since the last visit.
};

/// What the community browser lists. `favorites` is the grid of followed authors, `followed` their levels.
enum class SortBy { top, newest, featured, own, author, search, followed, favorites };
enum class Period { today, week, month, all_time };

struct ListMemory {
    double selectSlideX = 0;  ///< Scroll positions: the current level list, the world grid, the shop.
    double selectWorldSlideX = 0;
    double selectStoreSlideX = 0;
    SortBy sort_by = SortBy::featured;
    int sort_by_sel = 2;             ///< The browser's tab chosen by keyboard, 0 to 5.
    Period uploaded = Period::week;  ///< Of the top list.
    std::string find;                ///< The search text.
    int sdv = 0;                     ///< Levels before the browser's current page.
    bool load = false;               ///< The news carousel has fetched its list.
    int pos_new = 0;                 ///< Its step.
    int Nzoloto = 0;                 ///< Gold medals, on the cup screen.
};

struct TutorialState {
    bool tutorial_show = false;    ///< A step is on screen; key navigation rests.
    bool tutorial_btn = false;     ///< The step "control 2" is over.
    int tutorial = 0;              ///< The step of the online screens' chain.
    bool tutorial_online = false;  ///< The browser has been left once.
    bool tutorial_race = false;    ///< The race screen has been shown once.
};

struct SavedTool {
    std::string label = "tool:lines";
    int number = 0;
    std::string object;  ///< The stamp tool's object.
};

enum class LineType { track, scenery };

struct EditorMemory {
    bool perexod_obj = false;  ///< The editor works on an object stamp, not a level.
    bool level_sav = false;    ///< Nothing is unsaved.
    SavedTool sav_tool;
    std::string sav_bonus = "checkpoint_i";  ///< The pictures of the items last chosen in the two pop-up menus.
    std::string sav_kill = "Bomb_b";
    bool setkaON = true;   ///< Grid and snapping.
    bool on_snap = false;  ///< A new line starts where the last one ended.
    LineType tip_line = LineType::track;
    int sdv_sel_obj = 1;  ///< The object picker's page.
    double size = 5;      ///< Line width.
    bool rounded = false;
    Color rgb = kBlack;                                    ///< Track lines; the garage's front colour.
    Color rgbB = Color::grey(0.666);                       ///< Scenery lines; the garage's second colour.
    Color rgbF = kWhite;                                   ///< The level's background.
    std::array<Color, 3> rgbS = {kWhite, kWhite, kWhite};  ///< The colour picker's saved slots.
};

/// One flat table: `gWS.perexod`, `gWS.money`. It is never saved whole; each file has its struct in `shell/store`.
struct GameState : HandOver,
                   RunMemory,
                   ChallengeHandOver,
                   RaceState,
                   PlayerTotals,
                   AccountState,
                   ServerState,
                   Preferences,
                   DeviceState,
                   GarageMemory,
                   ListMemory,
                   TutorialState,
                   EditorMemory {};

}  // namespace kestrane
