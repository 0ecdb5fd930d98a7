/*
 * Builds the wording the editor screen shows while an object is named, saved, uploaded, left or
 * removed, plus a greeting. object_words fills one EditorWords with fixed English text, and only
 * the notice of a failed save is looked up in the player's language. leave_by_back_key returns a
 * question with its own sentence but the same answers as the leave question.
 */
#include "variants/object_editor/object_words.h"

#include "shell/text/language.h"

namespace kestrane::variants {
namespace {

// Shared by both leave questions, so the number and order of the answers stay the same whichever
// way the player leaves.
const std::vector<std::string> kLeaveLabels{"don't Save", "cancel", "save"};

}  // namespace

editor::EditorWords object_words(const Texts& language) {
    return {
        .enter_name = "enter name:",
        .saving = "saving, please wait...",
        .saved = "save successful!",
        .uploading = "upload, please wait...",
        .uploaded = "upload successful!",
        .upload_failed = "upload was not successful!",
        .no_picture = "Please take a picture level.",
        .no_finish = {},  // An object needs none.
        .short_name = "Error, name object must be at least 3 characters long.",
        .taken_name = "Please choose a different name.",
        // Its own: the older screen said nothing when a save failed.
        .save_failed = language.get_text("save_failed"),
        .not_signed_in = "Please sign in or register in the main menu.",
        .network_failed = "Please try again after checking your network setting.",
        .overwrite = {"Are you sure you want to overwrite object with the same name?", {"cancel", "overwrite"}},
        .leave = {"Do you want to save the changes you made to object?", kLeaveLabels},
        .remove = {"Are you sure you want to remove this object?", {"cancel", "remove"}},
        .upload = {"Are you sure you want to upload your track?", {"cancel", "upload"}},
    };
}

editor::Question leave_by_back_key() {
    return {"Do you want to save the changes you made to level?", kLeaveLabels};
}

// The tab, line breaks and leading spaces do the layout, so trimming them moves the text.
const std::string_view kObjectWelcome =
    "\t                Welcome to editor!\n\n"
    "Here you can create the level, it's as easy as drawing with pencil and paper. Draw cool levels and share them "
    "with other players.\n\n\n"
    "                     tap to continue";

}  // namespace kestrane::variants
