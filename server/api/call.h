// One request as its handler sees it. Every accessor checks what it returns, and throws a `Refusal` otherwise.
#pragma once

#include <initializer_list>
#include <optional>

#include "server/api/service.h"
#include "server/http/message.h"

namespace kestrane::backend {

inline constexpr std::string_view kCookieName = "kestrane_player";

class Call {
public:
    /// With the sender already found for the request, when its screening found one.
    Call(Service& service, const Request& request, std::string_view file_name,
         std::optional<Player> screened = std::nullopt)
        : service(service),
          request(request),
          file_name(file_name),
          now(service.now()),
          screened_(std::move(screened)) {}

    Service& service;
    const Request& request;
    const std::string_view file_name;  ///< of a download: what follows its folder; unchecked
    const UnixTime now;

    /// Any value at all, as long as the key is there.
    const std::string& text(std::string_view key) const;
    /// A nick, or the name of a published level.
    const std::string& name(std::string_view key) const;
    LevelKey level_key(std::string_view key) const;
    int whole_number(std::string_view key, int lowest, int highest) const;
    double number(std::string_view key, double lowest, double highest) const;
    const std::string& one_of(std::string_view key, std::initializer_list<std::string_view> choices) const;
    Order order(std::string_view key) const;
    /// For `t`, which must name the one table of levels.
    void expect_level_table() const;
    /// Once: the raw body is let go.
    std::string base64_body() const;

    /// Whose cookie came with the request. These two may not be called while the store is held.
    Player sender() const;
    Player sender_named(std::string_view nick) const;
    /// The same through the store that the handler holds, which spares it a second wait for one.
    Player sender(Store& store) const;
    Player sender_named(Store& store, std::string_view nick) const;
    /// The hash of the token of the sign-in whose cookie came with the request, for a write that checks the sign-in
    /// in its own statement; none without the cookie.
    std::optional<std::string> sign_in_hash() const;

private:
    std::optional<Player> screened_;
};

[[noreturn]] void refuse_value(std::string_view key);
[[noreturn]] void refuse_unsigned();

}  // namespace kestrane::backend
