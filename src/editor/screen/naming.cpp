/*
 * Asks for the piece's name, checks it and saves the piece under it. An unnamed piece cannot get
 * past the prompt: a check on every frame opens it again until a save succeeds or the player
 * abandons the piece. confirm() filters and tests the text, asks before overwriting and ends in
 * save_as(), which tells the scene about a first save.
 */
#include "editor/screen/naming.h"

#include "editor/screen/status_text.h"
#include "editor/screen/workpiece.h"
#include "editor/shelf/names.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/store/names.h"
#include "shell/ui/dialog.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::editor {

Naming::Naming(Game& game, const Group& parent, Workpiece& piece, StatusText& status, Hooks hooks)
    : game_(game),
      piece_(piece),
      status_(status),
      hooks_(std::move(hooks)),
      prompt_(
          game, parent, [this] { confirm(); }, [this] { cancel(); }),
      scope_(game.platform.clock) {
    ask_if_unnamed();
    scope_.each_frame([this] {
        // Waits while a dialog is open, or the prompt would come back over the overwrite question
        // that confirm() has just closed it for. If the player declines, the prompt returns with
        // the text typed before.
        if (!game_.dialog.is_open()) ask_if_unnamed();
    });
}

void Naming::rename() {
    if (!prompt_.is_shown()) prompt_.open("enter new name:", display_name(piece_.name()));
}

void Naming::ask_if_unnamed() {
    if (!piece_.is_named() && !prompt_.is_open()) prompt_.open(piece_.words().enter_name, prompt_.text());
}

void Naming::confirm() {
    const std::string name = filter_name(prompt_.text(), Blanks::as_underscores);
    const EditorWords& words = piece_.words();
    // Measures the filtered name, not the typed one, since the filtered one is what gets saved.
    if (name.size() < kShortestName) return refuse(words.short_name);
    if (is_template_name(name)) return refuse(words.taken_name);
    if (!piece_.shelf().has(name)) return save_as(name, true);

    if (!game_.gWS.load_pc) prompt_.close();
    words.overwrite.confirm(game_, scope_, [this, name] { save_as(name, false); });
}

void Naming::refuse(std::string_view reason) {
    // An unnamed piece keeps its prompt open so the player can correct the name at once.
    if (piece_.is_named() && !game_.gWS.load_pc) prompt_.close();
    game_.toast.show(reason);
}

void Naming::cancel() {
    if (piece_.is_named()) return prompt_.close();
    hooks_.on_abandoned();
}

void Naming::save_as(const std::string& name, bool name_was_free) {
    // Must be read before the save, which gives the piece its name.
    const bool first_save = !piece_.is_named();
    // A failed save leaves the prompt as it was and reports nothing to the hooks.
    if (!piece_.save_as(name)) return;
    prompt_.close();
    // In English in every language, as the level editor has always said it here.
    if (name_was_free || !first_save) status_.report_save("saving, please wait...", piece_.words().saved);
    if (first_save) hooks_.on_named(name_was_free);
}

}  // namespace kestrane::editor
