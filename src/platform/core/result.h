// A value, or the reason why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kestrane {

struct Failure {
    std::string message;
};

template <class T, class Error = Failure>
class [[nodiscard]] Result {
public:
    // Both constructors are implicit, so a function returns a `T` or an `Error` as it stands; the
    // two types must differ.
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    // Throws `std::bad_optional_access` when there is no value, as the other three accessors do.
    const T& operator*() const { return value_.value(); }
    T& operator*() { return value_.value(); }
    const T* operator->() const { return &value_.value(); }
    T* operator->() { return &value_.value(); }
    T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }
    // Beside a value this is a default-constructed `Error`.
    const Error& error() const { return error_; }

private:
    std::optional<T> value_;
    Error error_{};
};

}  // namespace kestrane
