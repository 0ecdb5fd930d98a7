// Pictures in the documents folder that are damaged or made to mislead: each screen that lists them is built without
// decoding one, shows the sound ones a frame later, and keeps the stand-in for the others.
#include <gtest/gtest.h>

#include "community/scenes.h"
#include "editor/shelf/shelf.h"
#include "platform/files/files.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

constexpr std::string_view kStandIn = "Game/noimage.jpg";

struct ListingScreen {
    std::string_view scene;
    /// Where a level named `name` and its picture are kept, under the documents folder.
    std::string (*level)(std::string_view name);
    std::string_view picture_extension = ".jpg";
};

std::string saved_level(std::string_view name) {
    return "favorites/" + std::string(name) + "=ann=_1";
}

std::string own_level(std::string_view name) {
    return "userlevels/" + std::string(name);
}

/// The picture of the saved level goes by its name alone.
std::string picture_of(const ListingScreen& screen, std::string_view name) {
    const std::string level = screen.level(name);
    return level.substr(0, level.find('=')) + std::string(screen.picture_extension);
}

TEST(CraftedPictures, AListingIsBuiltWithoutDecodingAndShowsOnlyTheSoundPictures) {
    const std::string sound = grey_picture();
    const std::pair<std::string_view, std::string> pictures[] = {
        {"Sound", sound},
        {"Hidden", jpeg_with_hidden_frame(sound, 10000)},
        {"Portal", "<html><body>Sign in to the hotel network</body></html>"},
    };
    for (const ListingScreen& screen :
         {ListingScreen{community::kSavedLevelsScene, saved_level}, ListingScreen{"selectlevelEdit", own_level}}) {
        SCOPED_TRACE(screen.scene);
        Player player;
        player.start();
        for (const auto& [name, bytes] : pictures) {
            const Path documents = player.folders().documents;
            make_folder((documents / screen.level(name)).parent_path());
            ASSERT_TRUE(write_file(documents / screen.level(name), "0"));
            ASSERT_TRUE(write_file(documents / picture_of(screen, name), bytes));
        }

        player->scene(screen.scene);
        EXPECT_EQ(player.pictures(kStandIn).size(), std::size(pictures)) << "A picture was decoded as it was built.";
        player->frames(2);
        EXPECT_TRUE(player.sees("Hidden"));
        EXPECT_EQ(player.pictures(kStandIn).size(), std::size(pictures) - 1);
    }
}

TEST(CraftedPictures, TheEditorTakesALevelWhosePictureCannotBeDecodedForOneWithoutAPicture) {
    const TempFolders folders;
    const editor::Shelf levels(folders, LevelForm::level);
    make_folder(levels.picture("Sound").parent_path());
    ASSERT_TRUE(write_file(levels.picture("Sound"), grey_picture()));
    ASSERT_TRUE(write_file(levels.picture("Hidden"), jpeg_with_hidden_frame(grey_picture(), 10000)));
    EXPECT_TRUE(levels.has_picture("Sound"));
    EXPECT_FALSE(levels.has_picture("Hidden"));
    EXPECT_FALSE(levels.has_picture("Missing"));
}

}  // namespace
}  // namespace kestrane::test
