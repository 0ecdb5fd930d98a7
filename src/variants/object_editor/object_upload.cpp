/*
 * Runs one upload at a time through a chain of replies and timers: the name check, a pause, the
 * two files, then a poll at a fixed pace. Success needs a reply to the poll and good replies to
 * both files, in whatever order they come, so on_file_sent() and poll() each test for the other's
 * part. Failure and success alike go through end(), which emits finished once.
 */
#include "variants/object_editor/object_upload.h"

#include "platform/core/console.h"
#include "platform/files/base64.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/server/server.h"

namespace kestrane::variants {
namespace {

constexpr double kFilesDelayMs = 400;
constexpr double kPollMs = 300;
// 999 polls 300 ms apart take 299.7 seconds; the tick after that gives up.
constexpr int kMostPolls = 999;

const std::vector<HttpHeader> kFileHeaders{{"Content-Type", "multipart/text"}};

}  // namespace

ObjectUpload::ObjectUpload(Game& game, Scope& owner) : game_(game), owner_(owner) {}

void ObjectUpload::start(ObjectParcel parcel) {
    if (running_) return;
    running_ = true;
    parcel_ = std::move(parcel);
    polls_ = 0;
    files_unanswered_ = 2;
    files_failed_ = false;
    game_.server.send(owner_, Request::post("level_f.php?").param("n", parcel_.name).without_headers(),
                      [this](const HttpReply& reply) { on_name_checked(reply); });
}

void ObjectUpload::on_name_checked(const HttpReply& reply) {
    if (reply.transport_error()) {
        console::print("Network error!");
        return end(false, "error_network");
    }
    // Only the exact body "false" lets the upload go on.
    if (reply.body != "false") return end(false, "different_name");
    owner_.after(kFilesDelayMs, [this] { send_files(); });
}

void ObjectUpload::send_files() {
    const auto on_reply = [this](const HttpReply& reply) { on_file_sent(reply); };
    Request picture = Request::post("/new_img.php?").param("n", parcel_.name).headers(kFileHeaders);
    game_.server.send(owner_, picture.body(base64_encode(parcel_.picture)), on_reply);
    // The key's vehicle part stays empty: an object has no vehicle.
    const std::string key = parcel_.name + '=' + parcel_.nick + '=';
    // The name rock and the nick kit make the key rock=kit=.
    Request text = Request::post("/new_lev.php?").param("n", key).headers(kFileHeaders);
    game_.server.send(owner_, text.body(base64_encode(parcel_.text)), on_reply);
    poll_ = owner_.every(kPollMs, [this] { poll(); });
}

void ObjectUpload::on_file_sent(const HttpReply& reply) {
    if (!running_) return;
    --files_unanswered_;
    files_failed_ = files_failed_ || !reply.ok();
    // The poll has already been answered, and waited for this.
    if (files_unanswered_ == 0 && !poll_.active()) end(!files_failed_);
}

void ObjectUpload::poll() {
    if (++polls_ > kMostPolls) {
        poll_.cancel();
        return end(false);
    }
    game_.server.send(owner_, Request::get("/lev/").segment(parcel_.name).without_headers(),
                      [this](const HttpReply& reply) {
                          if (reply.transport_error()) console::print("Network error!");
                          // Any status will do: the server files objects by key, not by name.
                          if (reply.transport_error() || !running_ || !poll_.active()) return;
                          // Requests can overlap, and a reply that comes after this finds the poll
                          // inactive and returns above.
                          poll_.cancel();
                          if (files_unanswered_ == 0) end(!files_failed_);
                      });
}

void ObjectUpload::end(bool uploaded, std::string_view notice) {
    if (!running_) return;
    // Cleared before the signal, so that a handler may start the next upload.
    running_ = false;
    poll_.cancel();
    // Goes without the owner and without a handler: nothing here waits for its reply.
    if (uploaded) game_.server.send(Request::post("/get_data.php").without_headers());
    finished.emit(uploaded, notice);
}

}  // namespace kestrane::variants
