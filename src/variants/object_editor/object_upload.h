// Sends a saved object to the game server: a name check, then its picture and its text, then a poll until the
// server has filed it.
#pragma once

#include <string>

#include "platform/core/signal.h"
#include "platform/net/http.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::variants {

struct ObjectParcel {
    std::string name, nick;     ///< letters, digits and "_"
    std::string picture, text;  ///< the files' bytes
};

class ObjectUpload {
public:
    /// Everything it starts ends with `owner`, so that late replies touch nothing.
    ObjectUpload(Game& game, Scope& owner);
    ObjectUpload(const ObjectUpload&) = delete;
    ObjectUpload& operator=(const ObjectUpload&) = delete;

    /// Ignored while one runs.
    void start(ObjectParcel parcel);
    bool is_running() const { return running_; }

    /// Once per upload: whether the server has the object. The text key of what to tell the player comes along
    /// with a failure, or is empty when the status line says enough.
    Signal<bool, std::string_view> finished;

private:
    void on_name_checked(const HttpReply& reply);
    void send_files();
    void on_file_sent(const HttpReply& reply);
    void poll();
    void end(bool uploaded, std::string_view notice = {});

    Game& game_;
    Scope& owner_;
    ObjectParcel parcel_;
    Timer poll_;
    int polls_ = 0;
    int files_unanswered_ = 0;
    bool files_failed_ = false;
    bool running_ = false;
};

}  // namespace kestrane::variants
