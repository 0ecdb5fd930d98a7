/*
 * Runs one publishing at a time as a chain of server requests, each step started by the reply or
 * timer before it. After the name check and a short delay, two uploads and a repeating poll run
 * side by side, and whichever finishes last triggers the completion. Each reply passes through
 * send(), which drops the chain silently once the owner is gone. Otherwise the chain ends in
 * end(), which emits the result; a failure shows its notice first.
 */
#include "editor/screen/publishing.h"

#include "editor/screen/editor_words.h"
#include "platform/core/console.h"
#include "platform/files/base64.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/server/server.h"
#include "shell/ui/toast.h"

namespace kestrane::editor {
namespace {

constexpr double kUploadDelayMs = 400;
constexpr double kPollMs = 300;
constexpr int kMostPolls = 999;

/// Only the server's own word that it has the file: a good status alone may come from a portal on the way.
bool went_through(const HttpReply& reply) {
    return static_cast<bool>(answer_of(reply, decode_write_taken));
}

Request level_name_check(std::string_view name) {
    return Request::post("scr/find_lev_name.php?").param("t", "levels").param("f", name).without_headers();
}

}  // namespace

PublishingRoute level_route(const EditorWords& words) {
    return {.name_check = level_name_check,
            .completion = Completion::registered,
            .taken_name = words.taken_name,
            .network_failed = words.network_failed};
}

/// Name check, then both uploads beside the poll, then the completion.
class Publisher::Run {
public:
    Run(Game& game, Publication publication, PublishingRoute route, Lifetime owner, Signal<bool>& finished)
        : game_(game),
          piece_(std::move(publication)),
          route_(std::move(route)),
          owner_(std::move(owner)),
          finished_(finished),
          scope_(game.platform.clock) {
        send(route_.name_check(piece_.key.name), &Run::on_name_checked);
    }

    bool is_over() const { return over_; }

private:
    // A transport error is printed here but still handed on, since the handlers differ: a failed
    // upload ends the run, while a failed poll is simply tried again.
    void send(const Request& request, void (Run::*handler)(const HttpReply&)) {
        game_.server.send(scope_, request, [this, handler](const HttpReply& reply) {
            if (reply.transport_error()) console::print("Network error!");
            if (still_wanted()) (this->*handler)(reply);
        });
    }

    /// Whoever started it may have gone meanwhile, and with them anyone to tell.
    bool still_wanted() {
        if (owner_.alive()) return true;
        // Marks the run as over without emitting, so that is_running() turns false and a new
        // start() is accepted.
        over_ = true;
        scope_.end();
        return false;
    }

    void on_name_checked(const HttpReply& reply) {
        // Only the server's own "true" says that the name is taken: a portal's page on the way says nothing of it.
        const Answer<bool> taken = answer_of(reply, decode_truth);
        // This tests whether there is an answer at all; the answer itself is *taken, and false
        // there lets the chain go on.
        if (!taken) return fail(route_.network_failed);
        if (*taken) return fail(route_.taken_name);
        // The owner may go during the delay too, when no reply is there to check it.
        scope_.after(kUploadDelayMs, [this] {
            if (still_wanted()) upload();
        });
    }

    void upload() {
        // The picture is filed under the bare name, the level under the text of the whole key.
        upload_file("new_img.php?", piece_.key.name, piece_.picture);
        upload_file("new_lev.php?", piece_.key.text(), piece_.level_text);
        poll_ = scope_.every(kPollMs, [this] {
            if (still_wanted()) poll();
        });
    }

    void upload_file(std::string_view script, std::string_view name, const std::string& bytes) {
        Request request = Request::post(route_.upload_prefix + std::string(script));
        request.param("n", name).body(base64_encode(bytes));
        if (route_.own_upload_headers) request.headers(route_.upload_headers);
        send(request, &Run::on_uploaded);
    }

    void on_uploaded(const HttpReply& reply) {
        if (!went_through(reply)) return fail(route_.network_failed);
        --uploads_pending_;
        complete_when_ready();
    }

    void poll() {
        // The 1000th tick fails the run, about 300 seconds after the uploads began (1000 x 300
        // ms).
        if (++polls_ > kMostPolls) return fail(route_.network_failed);
        send(Request::get("/lev/").segment(piece_.key.name).without_headers(), &Run::on_polled);
    }

    /// Any status will do: the server files pieces by key, so asking by name usually gives a 404.
    void on_polled(const HttpReply& reply) {
        // Polls can overlap, so a reply may come after an earlier one has already stopped the
        // timer; it must not count again.
        if (reply.transport_error() || !poll_.active()) return;
        poll_.cancel();
        complete_when_ready();
    }

    void complete_when_ready() {
        // Called after each upload and after the poll's answer, in whatever order they come; only
        // the last of the three gets past this line.
        if (uploads_pending_ > 0 || poll_.active() || over_) return;
        if (route_.completion == Completion::announced) {
            // Sent outside scope_ and without a handler, so ending the scope just below does not
            // concern it and its reply is not awaited.
            game_.server.send(Request::post("/get_data.php").without_headers());
            return end(true);
        }
        const LevelKey& key = piece_.key;
        Request request = Request::post("/scr/new_lev.php?");
        request.param("l", key.name).param("n", key.author).param("v", key.vehicle).param("s", "0").without_headers();
        send(request, &Run::on_registered);
    }

    void on_registered(const HttpReply& reply) {
        if (!went_through(reply)) return fail(route_.network_failed);
        // The fee goes only once the registration is confirmed, so a failure at any earlier step
        // costs nothing.
        game_.hud.add_money(-kPublishingFee);
        end(true);
    }

    void fail(const std::string& notice) {
        game_.toast.show(notice);
        end(false);
    }

    void end(bool published) {
        // Set before the signal, so a listener already finds is_running() false. It may call
        // start(), which replaces this Run, so nothing here may be touched after the emit.
        over_ = true;
        scope_.end();
        finished_.emit(published);
    }

    Game& game_;
    Publication piece_;
    PublishingRoute route_;
    Lifetime owner_;
    Signal<bool>& finished_;
    Scope scope_;
    Timer poll_;
    int polls_ = 0;
    // Must match the number of upload_file() calls in upload().
    int uploads_pending_ = 2;
    bool over_ = false;
};

// Defined here because the unique_ptr needs the complete Run to destroy it, and the header only
// declares that class.
Publisher::Publisher() = default;
Publisher::~Publisher() = default;

void Publisher::start(Game& game, Publication publication, PublishingRoute route, Lifetime owner) {
    if (!is_running())
        run_ = std::make_unique<Run>(game, std::move(publication), std::move(route), std::move(owner), finished);
}

bool Publisher::is_running() const {
    return run_ && !run_->is_over();
}

}  // namespace kestrane::editor
