// What an editor says to the player: its status line, its notices and its questions. The level editor takes them from
// the text table; an editor whose words stand as written spells them out.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrane {
class Game;
class Lifetime;
class Texts;
}  // namespace kestrane

namespace kestrane::editor {

struct Question {
    std::string message;
    std::vector<std::string> labels;  ///< The first declines.

    /// Asks, and runs `on_chosen` with the chosen label's place, from 1.
    void ask(Game& game, const Lifetime& owner, std::function<void(int)> on_chosen) const;
    /// A question of two labels, whose second goes ahead.
    void confirm(Game& game, const Lifetime& owner, std::function<void()> on_confirmed) const;
};

struct EditorWords {
    // The status line.
    std::string enter_name, saving, saved, uploading, uploaded, upload_failed;
    // Notices.
    std::string no_picture, no_finish, short_name, taken_name, save_failed, not_signed_in, network_failed;
    Question overwrite, leave, remove, upload;
};

/// The text table's words, in the language in force, for a level or an object.
EditorWords table_words(const Texts& language, bool for_object);

}  // namespace kestrane::editor
