/*
 * Parses JSON text into a tree of values and writes such a tree back as text. The library's parser
 * calls a builder event by event, which keeps a stack of open containers and hands each one to its
 * parent when it closes. Repeated names are merged at that moment. Readers then look into the
 * finished tree through accessors that answer a wrong type or a missing entry with null, nothing
 * or an empty list, so lookups can be chained without checks.
 */
#include "platform/files/json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/core/utf8.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

using Parsed = nlohmann::ordered_json;

/// Anything nested deeper is left out, so that no file or reply can overflow the stack.
constexpr int kMaxDepth = 64;

// Lookups return a reference to this when they find nothing, so it must outlive them and stay
// null.
const Json kNull;

/// One member to a name, the last value given for it standing where the name came first: as the parser's own
/// objects keep them, but found by sorting, since a reply of megabytes may hold hundreds of thousands.
Json::Object without_repeats(Json::Object members) {
    if (members.size() < 2) return members;
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not members, so that the original order survives. Being stable, it leaves
    // equal names in text order: the first of a run is the earliest, the last the latest.
    std::ranges::stable_sort(order, {}, [&members](std::size_t i) -> std::string_view { return members[i].first; });
    std::vector<bool> repeated(members.size());
    bool repeats = false;
    for (std::size_t run = 0, next = 1; run < order.size(); run = next++) {
        while (next < order.size() && members[order[next]].first == members[order[run]].first) ++next;
        if (next - run == 1) continue;
        repeats = true;
        // For a:1, b:2, a:3 the order is 0, 2, 1. The run of a covers positions 0 and 2, so member
        // 0 takes the value 3, position 2 is marked, and a:3, b:2 remains.
        members[order[run]].second = std::move(members[order[next - 1]].second);
        for (std::size_t later = run + 1; later < next; ++later) repeated[order[later]] = true;
    }
    if (!repeats) return members;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (repeated[i]) continue;
        // Closes the gaps in place; the test avoids moving a member onto itself.
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
    return members;
}

/// Builds the values as the parser reads them, in time proportional to the text: the parser's own ordered objects
/// look each new member up among all the ones before it.
class Builder {
public:
    explicit Builder(int longest_text) : longest_text_(longest_text) {}

    Json take() { return std::move(root_); }

    bool null() { return add({}); }
    bool boolean(bool value) { return add(value); }
    // Every number is held as a double, so whole numbers beyond 2^53 may lose their last digits.
    bool number_integer(Parsed::number_integer_t value) { return add(static_cast<double>(value)); }
    bool number_unsigned(Parsed::number_unsigned_t value) { return add(static_cast<double>(value)); }
    bool number_float(Parsed::number_float_t value, const std::string&) { return add(value); }
    bool string(std::string& text) {
        // A text never has more characters than bytes, so one that is short enough in bytes needs
        // no look at its characters.
        if (text.size() > static_cast<std::size_t>(longest_text_)) text.resize(utf8_offset(text, longest_text_));
        return add(std::move(text));
    }
    // JSON text has no binary values; the parser's interface merely asks for the method.
    bool binary(Parsed::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        // Inside a skipped container the name must be dropped, or it would overwrite the one that
        // the innermost kept container holds.
        if (skipped_ == 0) open_.back().name = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        // Drops whatever was built before the error, so that half a document never comes out.
        root_ = {};
        return false;
    }

private:
    struct Open {
        bool is_object;
        Json::Array items;
        Json::Object members;
        std::string name;  ///< Of the member whose value comes next.
    };

    // Puts a value where it belongs: at the root if nothing is open, else into the innermost
    // container. With 65 containers open the value is dropped but parsing goes on, so the 65th
    // level stays in the tree as an empty container.
    bool add(Json value) {
        if (skipped_ > 0 || open_.size() > static_cast<std::size_t>(kMaxDepth)) return true;
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Open& open = open_.back(); open.is_object) {
            open.members.emplace_back(std::move(open.name), std::move(value));
        } else {
            open.items.push_back(std::move(value));
        }
        return true;
    }

    // Skipped containers are only counted, so that each closing event can be matched to its
    // opening one.
    bool open(bool is_object) {
        if (skipped_ > 0 || open_.size() > static_cast<std::size_t>(kMaxDepth)) {
            ++skipped_;
        } else {
            open_.push_back({.is_object = is_object});
        }
        return true;
    }

    bool close() {
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        // Taken off the stack before it is added, so that add() sees the parent as the innermost
        // container.
        Open done = std::move(open_.back());
        open_.pop_back();
        return add(done.is_object ? Json(without_repeats(std::move(done.members))) : Json(std::move(done.items)));
    }

    int longest_text_;
    std::vector<Open> open_;
    /// Containers open below the deepest that is kept.
    int skipped_ = 0;
    Json root_;
};

std::string quote(const std::string& text) {
    // No indentation, UTF-8 left unescaped, and invalid bytes replaced; the library's default
    // would throw on those.
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

template <class T, class Variant>
std::optional<T> held(const Variant& variant) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    return std::nullopt;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(static_cast<double>(value)) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would turn into a bool, as a pointer converts to bool
// more readily than to std::string.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}

Json Json::parse(std::string_view text) {
    return parse(text, INT_MAX);
}

Json Json::parse(std::string_view text, int longest_text) {
    Builder builder(longest_text);
    // The parser also fails when anything but white space follows the value.
    if (!Parsed::sax_parse(text.begin(), text.end(), &builder)) return {};
    return builder.take();
}

std::string Json::dump() const {
    if (const auto value = boolean()) return *value ? "true" : "false";
    // JSON has no spelling for infinity or NaN.
    if (const auto value = number()) return std::isfinite(*value) ? format_number(*value) : "null";
    if (const auto value = text()) return quote(*value);
    if (is_null()) return "null";

    std::string content;
    // Only an array or an object gets here. The accessor of the other kind is empty, so just one
    // of the two loops adds anything, and the last comma is then removed.
    for (const Json& item : items()) content += item.dump() + ',';
    for (const auto& [name, value] : members()) content += quote(name) + ':' + value.dump() + ',';
    if (!content.empty()) content.pop_back();
    return is_array() ? '[' + content + ']' : '{' + content + '}';
}

bool Json::is_null() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::is_array() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::is_object() const {
    return std::holds_alternative<Object>(value_);
}

std::optional<bool> Json::boolean() const {
    return held<bool>(value_);
}

std::optional<double> Json::number() const {
    return held<double>(value_);
}

std::optional<std::string> Json::text() const {
    return held<std::string>(value_);
}

std::optional<double> Json::as_number() const {
    // A text that is not wholly a number gives nothing.
    if (const auto value = text()) return parse_number(*value);
    return number();
}

std::optional<std::string> Json::as_text() const {
    if (const auto value = number()) return format_number(*value);
    return text();
}

const Json::Array& Json::items() const {
    // Static, so that the returned reference stays valid after the call.
    static const Array kNone;
    return is_array() ? std::get<Array>(value_) : kNone;
}

const Json::Object& Json::members() const {
    static const Object kNone;
    return is_object() ? std::get<Object>(value_) : kNone;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

// Searches from the front, in time that grows with the number of members. An object passed to the
// constructor may still repeat a name, and then the first one is found. A member that is null
// looks the same as a missing one.
const Json& Json::operator[](std::string_view name) const {
    for (const auto& member : members()) {
        if (member.first == name) return member.second;
    }
    return kNull;
}

}  // namespace kestrane
