// All that outlives a scene. Every scene receives the one `Game`; include a service's header to use it.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/display/handle.h"
#include "shell/state/game_state.h"
#include "shell/store/help_flags.h"
#include "shell/store/key_bindings.h"
#include "shell/text/language.h"

namespace kestrane {

class Platform;
class Dialog;
class Hud;
class KeyNavigation;
class RaceClock;
class Server;
class Sounds;
class Toast;

class Game {
    // First, because the services below are put here as they are made.
    std::vector<std::shared_ptr<void>> owned_;
    std::map<std::type_index, void*> kept_;

public:
    explicit Game(Platform& host);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Platform& platform;
    const Folders& folders;

    GameState gWS;
    HelpFlags setting;
    KeyBindings control_dat;
    Texts language{gWS.language};

    // The layers above every scene, from the bottom up.
    const Group playerGroup;         ///< Nick, level and experience.
    const Group playerGroupOffline;  ///< Coins and medal points.
    const Group coverGroup;          ///< What a screen lays over the whole of itself (shell/ui/cover_layer.h).
    const Group mes_gr;              ///< The tutorial.
    const Group lGroup;              ///< The dialog and the toast.
    const Group raceGroup;           ///< The race clock.

    Server& server;         ///< shell/server/server.h
    Sounds& sounds;         ///< shell/sounds.h
    Hud& hud;               ///< shell/hud.h
    Toast& toast;           ///< shell/ui/toast.h
    Dialog& dialog;         ///< shell/ui/dialog.h
    KeyNavigation& Kn;      ///< shell/ui/key_navigation.h
    RaceClock& race_clock;  ///< shell/race_clock.h

    /// What one part of the game keeps from scene to scene in a type of its own, such as the replays of a run.
    /// There is one of each type, made at first use.
    template <class T>
    T& kept() {
        void*& slot = kept_[typeid(T)];
        if (slot == nullptr) slot = &own<T>();
        return *static_cast<T*>(slot);
    }

    /// Marks an introduction as seen, and saves the flags, after any save of them that `finish_writing` took.
    void mark_seen(HelpFlag flag);
    /// Takes a thread that may still be writing the player's files, the help flags among them: their next save
    /// waits for it, and so does the game's end.
    void finish_writing(std::future<void> writer);
    /// Saves `control_dat`, and gives the window its mode.
    void save_control();

private:
    /// It touches nothing of the game's: the game's end waits for it as this is destroyed.
    std::future<void> writer_;

    template <class T, class... Arguments>
    T& own(Arguments&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        owned_.push_back(object);
        return *object;
    }
};

}  // namespace kestrane
