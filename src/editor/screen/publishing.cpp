#include "editor/screen/publishing.h"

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

bool went_through(const HttpReply& reply) {
    return !reply.transport_error() && reply.status < 400;
}

}  // namespace

/// Name check, then both uploads beside the poll, then the registration.
class Publisher::Run {
public:
    Run(Game& game, Publication publication, Signal<bool>& finished)
        : game_(game), level_(std::move(publication)), finished_(finished), scope_(game.platform.clock) {
        send(Request::post("scr/find_lev_name.php?").param("t", "levels").param("f", level_.key.name).without_headers(),
             &Run::on_name_checked);
    }

    bool is_over() const { return over_; }

private:
    void send(const Request& request, void (Run::*handler)(const HttpReply&)) {
        game_.server.send(scope_, request, [this, handler](const HttpReply& reply) {
            if (reply.transport_error()) console::print("Network error!");
            (this->*handler)(reply);
        });
    }

    void on_name_checked(const HttpReply& reply) {
        if (reply.transport_error()) return fail("error_network");
        if (reply.body != "false") return fail("different_name");
        scope_.after(kUploadDelayMs, [this] { upload(); });
    }

    void upload() {
        send(Request::post("new_img.php?").param("n", level_.key.name).body(base64_encode(level_.picture)),
             &Run::on_uploaded);
        send(Request::post("new_lev.php?").param("n", level_.key.text()).body(base64_encode(level_.level_text)),
             &Run::on_uploaded);
        poll_ = scope_.every(kPollMs, [this] { poll(); });
    }

    void on_uploaded(const HttpReply& reply) {
        if (!went_through(reply)) return fail("error_network");
        --uploads_pending_;
        register_when_ready();
    }

    void poll() {
        if (++polls_ > kMostPolls) return fail("error_network");
        send(Request::get("/lev/").segment(level_.key.name).without_headers(), &Run::on_polled);
    }

    /// Any status will do: the server files levels by key, so asking by name usually gives a 404.
    void on_polled(const HttpReply& reply) {
        if (reply.transport_error() || !poll_.active()) return;
        poll_.cancel();
        register_when_ready();
    }

    void register_when_ready() {
        if (uploads_pending_ > 0 || poll_.active()) return;
        const LevelKey& key = level_.key;
        Request request = Request::post("/scr/new_lev.php?");
        request.param("l", key.name).param("n", key.author).param("v", key.vehicle).param("s", "0").without_headers();
        send(request, &Run::on_registered);
    }

    void on_registered(const HttpReply& reply) {
        if (!went_through(reply)) return fail("error_network");
        game_.hud.add_money(-kPublishingFee);
        end(true);
    }

    void fail(std::string_view reason_key) {
        game_.toast.say(reason_key);
        end(false);
    }

    void end(bool published) {
        over_ = true;
        scope_.end();
        finished_.emit(published);
    }

    Game& game_;
    Publication level_;
    Signal<bool>& finished_;
    Scope scope_;
    Timer poll_;
    int polls_ = 0;
    int uploads_pending_ = 2;
    bool over_ = false;
};

Publisher::Publisher() = default;
Publisher::~Publisher() = default;

void Publisher::start(Game& game, Publication publication) {
    if (!is_running()) run_ = std::make_unique<Run>(game, std::move(publication), finished);
}

bool Publisher::is_running() const {
    return run_ && !run_->is_over();
}

}  // namespace kestrane::editor
