// A JSON value that is cheap to include and safe to look into: asking for what is not there gives null or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrane {

class Json {
public:
    using Array = std::vector<Json>;
    /// Members keep their order.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    /// Null when the text is not JSON.
    static Json parse(std::string_view text);
    /// With each text in it cut to at most `longest_text` characters, on a character's boundary.
    static Json parse(std::string_view text, int longest_text);
    /// On one line, with numbers spelled as `format_number` does.
    std::string dump() const;

    bool is_null() const;
    bool is_array() const;
    bool is_object() const;

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<std::string> text() const;

    /// For values that a peer writes either way, 12 or "12".
    std::optional<double> as_number() const;
    std::optional<std::string> as_text() const;

    /// Empty unless this is an array.
    const Array& items() const;
    /// Empty unless this is an object.
    const Object& members() const;

    /// Counted from 0.
    const Json& operator[](std::size_t index) const;
    const Json& operator[](std::string_view name) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace kestrane
