/*
 * Holds the starter levels to the checks of the server's own validation, is_name and
 * is_level_text, after format_level has written each as text and parse_level has read it back. It
 * also draws one thumbnail and checks it down to its byte count.
 */
#include <gmock/gmock.h>

#include <set>

#include "level_file/level_file.h"
#include "server/starter/starter_set.h"
#include "server/starter/thumbnail.h"
#include "server/validation.h"

namespace kestrane::backend {
namespace {

TEST(StarterSet, IsWhatTheServerWouldAcceptFromAPlayer) {
    const std::vector<StarterLevel> levels = starter_set();
    ASSERT_GE(levels.size(), 15U);  // a challenge run draws one level from each of 15 piles
    std::set<std::string> names;
    for (const StarterLevel& starter : levels) {
        // Names are compared in lower case, so Hill and hill would count as one name and fail the
        // insert.
        std::string lower = starter.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(names.insert(lower).second) << starter.name;
        EXPECT_TRUE(is_name(starter.name)) << starter.name;

        const std::string text = format_level(starter.level);
        EXPECT_TRUE(is_level_text(text)) << starter.name;
        const Level read = parse_level(text);
        EXPECT_TRUE(read.start && read.finish && read.start->x < read.finish->x) << starter.name;
        EXPECT_THAT(read.vehicle, testing::Optional(testing::AllOf(testing::Ge(1), testing::Le(kLastVehicle))));
    }
}

TEST(StarterSet, ThumbnailsAreWholePicturesOfTheEditorsSize) {
    const std::string header = "P6\n400 240\n255\n";
    const std::string picture = draw_thumbnail(starter_set().front().level);
    ASSERT_THAT(picture, testing::StartsWith(header));
    // The header is 15 bytes and a pixel takes three, so the whole is 15 + 288000 = 288015 bytes.
    EXPECT_EQ(picture.size(), header.size() + 400 * 240 * 3);
    // Not one colour: the track is drawn on its background.
    EXPECT_NE(picture.find_first_not_of(picture[header.size()], header.size()), std::string::npos);
}

}  // namespace
}  // namespace kestrane::backend
