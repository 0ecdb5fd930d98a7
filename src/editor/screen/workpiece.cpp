/*
 * Loads the open level or object, checks it and saves it, and keeps `gWS` in step with its name,
 * path and saved state. When the screen is rebuilt, the destructor moves the name and document
 * into the scene manager's carried values, and the next constructor prefers these to what it read
 * from the file.
 */
#include "editor/screen/workpiece.h"

#include "editor/shelf/names.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/toast.h"

namespace kestrane::editor {
namespace {

constexpr std::string_view kCarriedKey = "workpiece";
// Carried by shared pointer, since std::any takes only copyable values; this way the document can
// be moved and need not be copied.
struct Carried {
    std::string name;
    Document document;
};

}  // namespace

// read() uses `shelf_` and may change `name_`, so both must be declared before `document_`. A
// piece taken over leaves `level_sav` alone, so that unsaved changes still count as unsaved.
Workpiece::Workpiece(Game& game, const EditorWords& words, const LevelStyle& style)
    : game_(game),
      words_(words),
      shelf_(game.folders, game.gWS.perexod_obj ? LevelForm::object : LevelForm::level, style),
      name_(game.gWS.nLevel),
      document_(read(), shelf_.form()) {
    if (!take_over_carried()) game.gWS.level_sav = true;
}

Workpiece::~Workpiece() {
    if (auto* carried = game_.platform.scenes.carried()) {
        (*carried)[std::string(kCarriedKey)] = std::make_shared<Carried>(Carried{name_, std::move(document_)});
    }
}

bool Workpiece::take_over_carried() {
    auto* carried = game_.platform.scenes.carried();
    if (!carried) return false;
    const auto found = carried->find(kCarriedKey);
    const auto* before = found == carried->end() ? nullptr : std::any_cast<std::shared_ptr<Carried>>(&found->second);
    if (!before || !*before) return false;
    name_ = std::move((*before)->name);
    document_ = std::move((*before)->document);
    return true;
}

// An unreadable file gives the blank template under the template's name. A readable file with an
// empty name keeps its contents but takes that name too. Any unnamed piece loses its vehicle and
// mode.
Level Workpiece::read() {
    const std::optional<std::string> text = read_file(game_.gWS.pathLevel);
    if (!text || name_.empty()) name_ = shelf_.template_name();
    const std::string_view blank = shelf_.holds_objects() ? kNewObjectTemplate : kNewLevelTemplate;
    Level level = parse_level(text ? *text : blank, shelf_.form());
    if (!is_named()) {
        level.vehicle.reset();
        level.mode.reset();
    }
    return level;
}

bool Workpiece::is_named() const {
    return !is_template_name(name_);
}

bool Workpiece::check_picture() const {
    if (has_picture()) return true;
    game_.toast.show(words_.no_picture);
    return false;
}

bool Workpiece::check_finish() const {
    if (document_.is_object() || document_.can_be_finished()) return true;
    game_.toast.show(words_.no_finish);
    return false;
}

// An unnamed piece goes through save(), as save_renamed() would delete the file under the old
// name, here the template. `name` is a copy, so save() can pass `name_` itself. Name and path
// change only after the write succeeds.
bool Workpiece::save_as(std::string name) {
    GameState& gWS = game_.gWS;
    Level level = document_.to_level();
    level.version = gWS.vergame;
    gWS.level_sav = is_named() ? shelf_.save_renamed(name_, name, level) : shelf_.save(name, level);
    if (!gWS.level_sav) {
        game_.toast.show(words_.save_failed);
        return false;
    }
    gWS.nLevel = name_ = std::move(name);
    gWS.pathLevel = shelf_.file(name_);
    return true;
}

}  // namespace kestrane::editor
