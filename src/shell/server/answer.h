// What a typed request gives back: its decoded reply, or why there is none.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/result.h"
#include "platform/net/http.h"

namespace kestrane {

enum class ServerError {
    transport,  ///< No reply came.
    not_found,  ///< Status 404.
    refused,    ///< Any other status outside 200 to 299.
    empty,      ///< A good status without a text.
    malformed,  ///< The reply is not of the expected form, or a download not what its file must be.
};

/// Most requests treat these two alike: the server has nothing to give.
constexpr bool is_missing(ServerError error) {
    return error == ServerError::not_found || error == ServerError::empty;
}

template <class T>
using Answer = Result<T, ServerError>;

template <class T>
using AnswerHandler = std::function<void(Answer<T>)>;

/// Reads the text of a good reply; nothing when it is malformed.
template <class T>
using Decoder = std::optional<T> (*)(const std::string& reply);

/// Nothing when the reply is a good one with some text.
std::optional<ServerError> error_of(const HttpReply& reply);

template <class T>
Answer<T> answer_of(const HttpReply& reply, Decoder<T> decode) {
    if (const auto error = error_of(reply)) return *error;
    std::optional<T> value = decode(reply.body);
    if (!value) return ServerError::malformed;
    return std::move(*value);
}

}  // namespace kestrane
