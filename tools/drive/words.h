// Reads the words of one command from left to right. What is missing or malformed throws `std::invalid_argument`.
#pragma once

#include <string_view>

#include "platform/core/geometry.h"

namespace kestrane {

class Words {
public:
    /// A "#" at the start of a word begins a comment.
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string_view word();
    /// All that is left, blanks included.
    std::string_view rest();
    double number();
    int count();
    Vec2 point();

private:
    std::string_view rest_;
};

}  // namespace kestrane
