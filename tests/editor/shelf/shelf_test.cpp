/*
 * Checks how saved levels and objects are kept as files: what a save does to the level's record,
 * how a rename carries the picture, and how names with blanks are cleaned. Two shelves over the
 * same temporary folders differ in their form alone, and the tests compare the files left behind.
 */
#include "editor/shelf/shelf.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "shell/store/documents.h"
#include "tests/support/temp_folders.h"

namespace kestrane::editor {
namespace {

class ShelfTest : public testing::Test {
protected:
    ShelfTest() { prepare_documents(folders, 0, HelpFlags::load(folders)); }

    // Declared before the shelves, whose initialisers use it.
    test::TempFolders folders;
    Shelf levels{folders, LevelForm::level};
    Shelf objects{folders, LevelForm::object};
    Level starry{.stars = {{1, 2}}};
};

TEST_F(ShelfTest, OnlyALevelsSaveClearsItsRecord) {
    const Path record = folders.documents / "records/hill";
    write_file(record, "12.5");
    ASSERT_TRUE(objects.save("hill", starry));
    EXPECT_EQ(read_file(record), "12.5");
    ASSERT_TRUE(levels.save("hill", starry));
    EXPECT_EQ(read_file(record), "0");
    EXPECT_FALSE(levels.save("../hill", starry));
}

TEST_F(ShelfTest, ARenameTakesThePictureAlongAndAFailedOneLosesNothing) {
    levels.save("old", starry);
    write_file(levels.picture("old"), "picture");
    // A folder with something in it now stands where the level's file would go, so the rename to
    // this name cannot succeed.
    make_folder(levels.file("blocked") / "inside");
    EXPECT_FALSE(levels.save_renamed("old", "blocked", starry));
    EXPECT_TRUE(levels.save_renamed("old", "old", starry));
    EXPECT_TRUE(levels.save_renamed("old", "new", starry));
    EXPECT_EQ(levels.names(), std::vector<std::string>{"new"});
    EXPECT_EQ(read_file(levels.picture("new")), "picture");
}

TEST_F(ShelfTest, NamesWithBlanksAreCleanedButNeverOntoATakenName) {
    // Each file holds its own original name, so the reads below show which file ended up where.
    for (const char* name :
         {"my level 2", "my level 2.jpg", "best level ever", "best_level", "add obj", "bigjpg", "x.jpg2"}) {
        write_file(levels.file(name), name);
    }
    levels.clean_names();
    EXPECT_EQ(levels.names(),
              (std::vector<std::string>{"add obj", "best level ever", "best_level", "bigjpg", "my_level_2"}));
    EXPECT_EQ(read_file(levels.file("best_level")), "best_level");
    EXPECT_EQ(read_file(levels.picture("my_level_2")), "my level 2.jpg");
}

}  // namespace
}  // namespace kestrane::editor
