/*
 * Turns a request's query, body and cookie into checked values for the handlers. The readers of
 * single values start from `text`, which refuses a missing key, then apply a test of their own
 * that ends in `refuse_value`, whose message names the key but not the value sent. The senders go
 * from cookie to token hash to the store's signed-in player, unless a player was given at
 * construction; that one is returned without asking the store.
 */
#include "server/api/call.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "server/validation.h"

namespace kestrane::backend {
namespace {

template <class Number>
Number parse_between(const std::string& text, std::string_view key, Number lowest, Number highest) {
    // `from_chars` leaves this untouched when it fails, so the start at zero keeps the comparison
    // below defined.
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    const bool in_range = value >= lowest && value <= highest;  // false for NaN too
    // Parsing stops at the first character that does not fit: "12x" gives 12 but ends before
    // `end`, so it is refused, as is empty text.
    if (result.ec != std::errc{} || result.ptr != end || !in_range) refuse_value(key);
    return value;
}

}  // namespace

void refuse_value(std::string_view key) {
    throw Refusal(Status::bad_request, fmt::format("bad value for {}", key));
}

void refuse_unsigned() {
    throw Refusal(Status::forbidden, "not signed in");
}

const std::string& Call::text(std::string_view key) const {
    const auto found = request.query.find(key);
    if (found == request.query.end()) throw Refusal(Status::bad_request, fmt::format("{} is missing", key));
    return found->second;
}

const std::string& Call::name(std::string_view key) const {
    if (!is_name(text(key))) refuse_value(key);
    return text(key);
}

LevelKey Call::level_key(std::string_view key) const {
    const auto parsed = parse_level_key(text(key));
    if (!parsed || !is_name(parsed->name) || !is_name(parsed->author)) refuse_value(key);
    return *parsed;
}

int Call::whole_number(std::string_view key, int lowest, int highest) const {
    return parse_between(text(key), key, lowest, highest);
}

double Call::number(std::string_view key, double lowest, double highest) const {
    return parse_between(text(key), key, lowest, highest);
}

const std::string& Call::one_of(std::string_view key, std::initializer_list<std::string_view> choices) const {
    if (std::find(choices.begin(), choices.end(), text(key)) == choices.end()) refuse_value(key);
    return text(key);
}

Order Call::order(std::string_view key) const {
    return one_of(key, {"ASC", "DESC"}) == "ASC" ? Order::ascending : Order::descending;
}

void Call::expect_level_table() const {
    one_of("t", {"levels"});
}

std::string Call::base64_body() const {
    auto bytes = decode_base64(request.body);
    if (!bytes) throw Refusal(Status::bad_request, "the body is not Base64");
    // The swap frees the encoded text, which `clear` need not do, so it is not held beside the
    // decoded bytes.
    std::string().swap(request.body);
    return std::move(*bytes);
}

Player Call::sender() const {
    // Tested before `service.store()`, so that a screened request takes no store here.
    if (screened_) return *screened_;
    return sender(*service.store());
}

Player Call::sender_named(std::string_view nick) const {
    return sender_named(*service.store(), nick);
}

Player Call::sender(Store& store) const {
    if (screened_) return *screened_;
    if (const auto hash = sign_in_hash()) {
        // A hash that matches no current sign-in falls through to the same refusal as a missing
        // cookie.
        if (auto player = store.players.signed_in_with(*hash, now)) return *player;
    }
    refuse_unsigned();
}

std::optional<std::string> Call::sign_in_hash() const {
    const auto cookie = request.cookies.find(kCookieName);
    if (cookie == request.cookies.end()) return std::nullopt;
    return hash_token(cookie->second);
}

Player Call::sender_named(Store& store, std::string_view nick) const {
    Player player = sender(store);
    if (player.nick != nick) throw Refusal(Status::forbidden, "signed in as another player");
    return player;
}

}  // namespace kestrane::backend
