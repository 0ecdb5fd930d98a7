// Pictures made to mislead a reader of their headers.
#pragma once

#include <string>
#include <string_view>

namespace kestrane::test {

/// `jpeg` with its frame set to `side` pixels a side, a fill byte before its first segment, and a 16 by 16 frame near
/// its end where a reader that takes the fill byte for a marker lands: 57,645 bytes that such a reader takes for a
/// small picture.
std::string jpeg_with_hidden_frame(std::string_view jpeg, int side);

}  // namespace kestrane::test
