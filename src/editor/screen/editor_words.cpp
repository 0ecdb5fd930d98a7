/*
 * Collects the editor's texts from the text table and puts its questions to the player through the
 * game's dialog. table_words() builds each question with its numbered labels, and whoever holds
 * the words later calls ask() or confirm() on them. Keys and answers both count from 1, so the
 * label read from `key`_b2 is the one reported as 2.
 */
#include "editor/screen/editor_words.h"

#include <fmt/format.h>

#include "shell/game.h"
#include "shell/ui/dialog.h"

namespace kestrane::editor {
namespace {

/// The question under `key`, with its labels `key`_b1, `key`_b2 and so on.
Question question(const Texts& language, std::string_view key, int labels) {
    Question asked{language.get_text(key), {}};
    // With "save_changes" and 3 labels this reads save_changes_b1, save_changes_b2 and
    // save_changes_b3, in that order, which is also the order of the answers.
    for (int label = 1; label <= labels; ++label)
        asked.labels.push_back(language.get_text(fmt::format("{}_b{}", key, label)));
    return asked;
}

}  // namespace

void Question::ask(Game& game, const Lifetime& owner, std::function<void(int)> on_chosen) const {
    game.dialog.show_alert(owner, message, labels, std::move(on_chosen));
}

void Question::confirm(Game& game, const Lifetime& owner, std::function<void()> on_confirmed) const {
    // Any answer but 2 is dropped without a call, so a caller that must react to a refusal needs
    // ask(). The callback is moved into the lambda because it runs after this method has returned.
    ask(game, owner, [on_confirmed = std::move(on_confirmed)](int chosen) {
        if (chosen == 2) on_confirmed();
    });
}

EditorWords table_words(const Texts& language, bool for_object) {
    // Only the question about removing depends on for_object; the other words are the same for a
    // level and an object.
    return {
        .enter_name = language.get_text("enter name:"),
        .saving = language.get_text("saving, please wait..."),
        .saved = language.get_text("save successful!"),
        .uploading = language.get_text("upload, please wait..."),
        // These two are the same in every language.
        .uploaded = "upload successful!",
        .upload_failed = "upload was not successful!",
        .no_picture = language.get_text("picture_level"),
        .no_finish = language.get_text("finish_level"),
        .short_name = language.get_text("level_name3"),
        .taken_name = language.get_text("different_name"),
        .save_failed = language.get_text("save_failed"),
        .not_signed_in = language.get_text("no_sign"),
        .network_failed = language.get_text("error_network"),
        .overwrite = question(language, "overwrite_level", 2),
        .leave = question(language, "save_changes", 3),
        .remove = question(language, for_object ? "delete_object_my" : "delete_level_my", 2),
        .upload = question(language, "upload level", 2),
    };
}

}  // namespace kestrane::editor
