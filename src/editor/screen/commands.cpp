/*
 * Carries out the actions on the whole piece: checks, then write(), then a status line, a change
 * of scene or an upload. A ride or an upload starts only after write() has succeeded. Leaving with
 * or without saving goes through depart(), while remove() goes straight to leave_for_lobby().
 * Questions and waits are tied to the scene's scope, and the result of an upload comes back
 * through the Publisher's signal.
 */
#include "editor/screen/commands.h"

#include "editor/canvas/photo.h"
#include "editor/screen/publishing.h"
#include "editor/screen/status_text.h"
#include "editor/screen/workpiece.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "shell/store/documents.h"
#include "shell/ui/toast.h"

namespace kestrane::editor {
namespace {

/// Long enough for a photo to be taken, shown and stored.
constexpr double kPhotoWaitMs = 2200;
constexpr double kNoMoneyDelayMs = 20;

// The values that a Question hands to its callback.
enum ExitChoice { kDiscard = 1, kStay = 2, kSave = 3 };

}  // namespace

Commands::Commands(Scene& scene, Workpiece& piece, Photo& photo, StatusText& status)
    : scene_(scene), game_(scene.game()), piece_(piece), photo_(photo), status_(status) {
    // The publisher belongs to the game and not to this object, so the connection is bound to the
    // scene's scope.
    game_.kept<Publisher>().finished.connect(scene.scope(), [this](bool published) {
        status_.conclude(published ? piece_.words().uploaded : piece_.words().upload_failed);
    });
}

void Commands::save() {
    if (status_.is_shown()) return;
    // Runs ahead of the condition, so that a failed finish check doesn't keep the picture from
    // being checked too.
    const bool photographed = piece_.check_picture();
    if (!piece_.check_finish() || !photographed || !write()) return;
    status_.report_save(piece_.words().saving, piece_.words().saved);
}

void Commands::test_ride() {
    if (piece_.shelf().holds_objects() || !piece_.is_named()) return;
    if (piece_.has_picture()) return ride_if_ready();
    photo_.press_shutter();
    // The result is dropped here, since ride_if_ready() checks again after the wait.
    piece_.check_finish();
    // A second request during the wait starts it over, so the ride isn't started twice.
    ride_retry_.cancel();
    ride_retry_ = scene_.scope().after(kPhotoWaitMs, [this] {
        photo_.finish();
        if (piece_.check_picture()) ride_if_ready();
    });
}

void Commands::ride_if_ready() {
    if (!piece_.check_finish() || !write()) return;
    photo_.finish();
    game_.gWS.perexod = Perexod::userlevels;
    // The ride takes its title from the list, which still has the name that the level was opened under.
    game_.gWS.NameLev[game_.gWS.NomerLevel] = game_.gWS.nLevel;
    scene_.change_scene("game");
}

void Commands::publish() {
    if (game_.kept<Publisher>().is_running()) return;
    const bool photographed = piece_.check_picture();
    if (!piece_.check_finish() || !photographed) return;
    if (!game_.gWS.login || game_.gWS.nick == kNobody) return game_.toast.show(piece_.words().not_signed_in);
    piece_.words().upload.confirm(game_, scene_.scope(), [this] { start_publishing(); });
}

void Commands::start_publishing() {
    // Money equal to the fee is enough.
    if (game_.gWS.money < kPublishingFee) {
        scene_.scope().after(kNoMoneyDelayMs, [this] { game_.toast.say("not_enough_money"); });
        return;
    }
    // The photo is finished and the piece written before the files are read back below, so the
    // upload carries what was just stored.
    photo_.finish();
    if (!write()) return;
    const Shelf& shelf = piece_.shelf();
    const std::string& name = piece_.name();
    status_.show(piece_.words().uploading);
    // Given the platform's scope and not the scene's, as the upload may go on after the editor is
    // left.
    game_.kept<Publisher>().start(game_,
                                  {.key = {name, game_.gWS.nick, piece_.document().settings().sel_veh_n},
                                   .level_text = read_file(shelf.file(name)).value_or(""),
                                   .picture = read_file(shelf.picture(name)).value_or("")},
                                  level_route(piece_.words()), game_.platform.scope);
}

void Commands::remove() {
    piece_.words().remove.confirm(game_, scene_.scope(), [this] {
        const Shelf& shelf = piece_.shelf();
        photo_.discard();
        shelf.remove(piece_.name());
        // The template is filled afresh. write() must not run on this path, or it would store the
        // removed piece again.
        write_file(shelf.template_file(), shelf.holds_objects() ? kNewObjectTemplate : kNewLevelTemplate);
        leave_for_lobby();
    });
}

void Commands::exit() {
    exit_asking(piece_.words().leave);
}

void Commands::exit_asking(const Question& question) {
    if (game_.gWS.level_sav) return depart();
    question.ask(game_, scene_.scope(), [this](int choice) {
        // A save that fails keeps the player in the editor, just as choosing to stay does.
        if (choice == kDiscard || (choice == kSave && write())) depart();
    });
}

bool Commands::write() {
    if (piece_.save()) return true;
    status_.hide();
    return false;
}

void Commands::depart() {
    photo_.finish();
    write_file(game_.folders.documents / kNewObjectFile,
               piece_.shelf().holds_objects() ? kNewObjectTemplate : kNewObjectTemplateAfterLevel);
    game_.gWS.level_sav = false;
    leave_for_lobby();
}

void Commands::leave_for_lobby() {
    GameState& gWS = game_.gWS;
    // These four go back to their defaults, so the next piece doesn't open with the tool and
    // settings of this one.
    const EditorMemory fresh;
    gWS.setkaON = fresh.setkaON;
    gWS.on_snap = fresh.on_snap;
    gWS.tip_line = fresh.tip_line;
    gWS.sav_tool = fresh.sav_tool;
    scene_.change_scene(piece_.shelf().lobby());
}

}  // namespace kestrane::editor
