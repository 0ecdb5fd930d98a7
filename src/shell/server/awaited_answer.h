// An answer awaited in an object of its own, which a screen built anew for another shape of the window takes over
// from the screen before it: the reply, or the answer that came already, reaches the new screen, and nothing is asked
// twice.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/core/lifetime.h"
#include "shell/server/server.h"

namespace kestrane {

template <class T>
class AwaitedAnswer {
public:
    /// Sends the request at once. Dropping the last pointer abandons it.
    static std::shared_ptr<AwaitedAnswer> ask(Server& server, const Request& request, Decoder<T> decode) {
        return start([&](Lifetime owner, AnswerHandler<T> on_answer) {
            return server.ask(std::move(owner), request, decode, std::move(on_answer));
        });
    }

    /// The same for one of the server's typed requests, which `send` starts with the owner and handler given.
    template <class Send>
    static std::shared_ptr<AwaitedAnswer> start(Send send) {
        const std::shared_ptr<AwaitedAnswer> awaited(new AwaitedAnswer());
        AwaitedAnswer* self = awaited.get();
        self->request_ = send(Lifetime(self->owner_), [self](Answer<T> answer) { self->take(std::move(answer)); });
        return awaited;
    }

    AwaitedAnswer(const AwaitedAnswer&) = delete;
    AwaitedAnswer& operator=(const AwaitedAnswer&) = delete;
    ~AwaitedAnswer() { request_.cancel(); }

    /// The handler hears the answer once, unless `owner` has ended first: at once if it is here already, else when
    /// it comes. It replaces the handler before, whose owner hands this on.
    void on_answer(Lifetime owner, AnswerHandler<T> handler) {
        owner_of_handler_ = std::move(owner);
        handler_ = std::move(handler);
        if (answer_) deliver();
    }
    bool answered() const { return answer_.has_value(); }

private:
    AwaitedAnswer() = default;

    void take(Answer<T> answer) {
        answer_ = std::move(answer);
        deliver();
    }

    // The handler may drop this object.
    void deliver() {
        const AnswerHandler<T> handler = std::exchange(handler_, {});
        if (handler && owner_of_handler_.alive()) handler(*answer_);
    }

    LifetimeOwner owner_;
    RequestHandle request_;
    Lifetime owner_of_handler_;
    std::optional<Answer<T>> answer_;
    AnswerHandler<T> handler_;
};

}  // namespace kestrane
