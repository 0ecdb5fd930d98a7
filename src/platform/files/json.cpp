#include "platform/files/json.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/utf8.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

using Parsed = nlohmann::ordered_json;

/// Anything nested deeper is left out, so that no file or reply can overflow the stack.
constexpr int kMaxDepth = 64;

const Json kNull;

Json convert(const Parsed& parsed, int longest_text) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_number()) return parsed.get<double>();
    if (parsed.is_string()) {
        const auto& text = parsed.get_ref<const std::string&>();
        if (text.size() <= static_cast<std::size_t>(longest_text)) return text;
        return text.substr(0, utf8_offset(text, longest_text));
    }
    if (parsed.is_array()) {
        Json::Array items;
        items.reserve(parsed.size());
        for (const Parsed& item : parsed) items.push_back(convert(item, longest_text));
        return items;
    }
    if (parsed.is_object()) {
        Json::Object members;
        for (const auto& member : parsed.items()) {
            members.emplace_back(member.key(), convert(member.value(), longest_text));
        }
        return members;
    }
    return {};
}

std::string quote(const std::string& text) {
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
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}

Json Json::parse(std::string_view text) {
    return parse(text, INT_MAX);
}

Json Json::parse(std::string_view text, int longest_text) {
    const auto keep_shallow = [](int depth, Parsed::parse_event_t, const Parsed&) { return depth <= kMaxDepth; };
    return convert(Parsed::parse(text, keep_shallow, /*allow_exceptions=*/false), longest_text);
}

std::string Json::dump() const {
    if (const auto value = boolean()) return *value ? "true" : "false";
    if (const auto value = number()) return std::isfinite(*value) ? format_number(*value) : "null";
    if (const auto value = text()) return quote(*value);
    if (is_null()) return "null";

    std::string content;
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
    if (const auto value = text()) return parse_number(*value);
    return number();
}

std::optional<std::string> Json::as_text() const {
    if (const auto value = number()) return format_number(*value);
    return text();
}

const Json::Array& Json::items() const {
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

const Json& Json::operator[](std::string_view name) const {
    for (const auto& member : members()) {
        if (member.first == name) return member.second;
    }
    return kNull;
}

}  // namespace kestrane
