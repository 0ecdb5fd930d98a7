// The program's console (standard error), and the net that catches errors escaping from event handlers.
#pragma once

#include <exception>
#include <string_view>

namespace kestrane::console {

/// An ordinary line, such as a failed request or a damaged player file.
void print(std::string_view line);

/// A line about a fault of the program itself: an unhandled error or a missing resource. The game runs on,
/// but a test or a driver run that caused one fails.
void fault(std::string_view line);
int fault_count();

void unhandled(const std::exception& error);

/// Runs one event handler. An error that escapes it abandons that handler only.
template <class Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        unhandled(error);
    }
}

}  // namespace kestrane::console
