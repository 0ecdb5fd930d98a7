#include "server/api/failure_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kestrane::test {
namespace {

size_t lines_in(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ServerFailureLog, EachKindIsWrittenOnceASecond) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i) {
        // The bytes after the kind's start differ, as those of names that are no text do.
        backend::log_failure("database: ERROR:  invalid byte sequence for encoding \"UTF8\": 0x" + std::to_string(i));
        backend::log_failure("a write found nothing to change");
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines_in(written), 2) << written;
    EXPECT_THAT(written, testing::HasSubstr("a request failed: a write found nothing to change\n"));
}

}  // namespace
}  // namespace kestrane::test
