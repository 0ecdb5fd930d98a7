// Naming, saving, renaming and leaving: none of them may lose a drawing.
#include "platform/files/files.h"
#include "shell/store/level_record.h"
#include "tests/editor/screen/author.h"

namespace kestrane::test {
namespace {

// The player starts in the constructor, and levels is declared after author because it is made
// from it.
class Keeping : public testing::TestWithParam<const char*> {
protected:
    Keeping() { author.start(); }

    Author author{{.device = GetParam()}};
    editor::Shelf levels = author.levels();
};

TEST_P(Keeping, ANewLevelIsAskedForItsNameUntilItHasOne) {
    // The star marks the old level: it is still there after the declined overwrite and gone once
    // the empty new drawing replaces it.
    levels.save("taken", {.stars = {{1, 2}}});
    author.open_tile(1);
    // The prompt stays open after a refused name, so each round clears it and types the next.
    for (const auto& [name, reason] : {std::pair{"ab", "level_name3"}, {"add obj", "different_name"}}) {
        author.enter_name(name);
        EXPECT_TRUE(author.sees(author.text_of(reason)));
    }
    author.enter_name("taken");
    author.answer("overwrite_level_b1");
    EXPECT_EQ(levels.load("taken")->stars.size(), 1u);
    author.enter_name("taken");
    author.answer("overwrite_level_b2");
    EXPECT_TRUE(levels.load("taken")->stars.empty());
    EXPECT_EQ(levels.names(), std::vector<std::string>{"taken"});
}

TEST_P(Keeping, ADeclinedRenameLeavesBothLevelsAndSavesUnderTheOldName) {
    // The level other has no lines and my_level gets one, so the track sizes tell which drawing
    // ended up in which file.
    levels.save("other", {});
    author.open_level("my_level");
    author->drag({200, 200}, {300, 200});
    author.pause_and("rename");
    author.enter_name("other");
    author.answer("overwrite_level_b1");
    if (author.on_desktop()) author.answer("start_over_b1");
    author->wait(500);
    author.pause_and("exit");
    author.answer("save_changes_b3");
    EXPECT_EQ(levels.load("my_level")->track.size(), 1u);
    EXPECT_TRUE(levels.load("other")->track.empty());

    // Tile 1 makes a new level, so tile 2 is the first saved one: my_level, which sorts ahead of
    // other.
    author.open_tile(2);
    author.pause_and("rename");
    author.enter_name("third");
    EXPECT_EQ(levels.names(), (std::vector<std::string>{"other", "third"}));
    EXPECT_TRUE(levels.has_picture("third"));
    author.pause_and("delete");
    author.answer("delete_level_my_b2");
    EXPECT_EQ(levels.names(), std::vector<std::string>{"other"});
    EXPECT_EQ(author->where(), "selectlevelEdit");
}

TEST_P(Keeping, AFailedSaveKeepsTheOldFileSaysSoAndStaysInTheEditor) {
    author.open_level("hill");
    LevelRecord{.best = 9}.save(author.folders(), "hill", BestFormat::plain);
    const auto before = read_file(levels.file("hill"));
    // A folder that isn't empty takes the name of the file that the save writes first, so the save
    // fails before it touches the old level.
    make_folder(levels.file("hill").concat(".unfinished") / "in the way");
    author->drag({200, 200}, {300, 200});

    author.press("save.png");
    author->wait(500);
    EXPECT_TRUE(author.sees(author.text_of("save_failed")));
    EXPECT_FALSE(author.sees(author.text_of("save successful!")));
    // A test ride is asked for as well, and the answer on leaving tries the save once more;
    // neither may lead out of the editor.
    author.press("start.png");
    author.pause_and("exit");
    author.answer("save_changes_b3");
    EXPECT_EQ(author->where(), "editor");
    EXPECT_EQ(read_file(levels.file("hill")), before);
    EXPECT_EQ(LevelRecord::load(author.folders(), "hill").best, 9);
}

TEST_P(Keeping, SettingsCountAsChangesAndTheViewDoesNot) {
    author.open_level("hill");
    // Both branches zoom to 90% about x 400 and shift the view 50 to the right: the fingers go
    // from 200 points apart to 180, and their midpoint from 400 to 450. From origin 0, the zoom
    // gives 400 - 0.9 * 400 = 40, and the shift makes it 90.
    if (author.on_desktop()) {
        author.run("mouse 400 240\nwheel 1\nmouse 400 240 right\nmouse 450 240 right\nmouse 450 240\nframes 1");
    } else {
        author.run(
            "touch 1 down 300 240\ntouch 2 down 500 240\ntouch 1 move 360 240\ntouch 2 move 540 240\n"
            "touch 1 up 360 240\ntouch 2 up 540 240\nframes 1");
    }
    EXPECT_TRUE(author.sees("90%"));
    EXPECT_NEAR(author.drawing().view->origin.x, 90, 1e-6);
    EXPECT_TRUE(author->gWS().level_sav);

    author.press("mode_0.png");
    author.press("stopwatch.png");
    author.press("cn.png");  // The lower arrow, at the shortest time.
    EXPECT_EQ(author.drawing().countdown, 3);
    author.pause_and("exit");
    author.answer("save_changes_b3");
    EXPECT_EQ(levels.load("hill")->mode, LevelMode::trick);
}

TEST_P(Keeping, LeavingStoresAPhotoThatIsStillOnShow) {
    author.open_level("hill");
    remove_file(levels.picture("hill"));
    author.press("camera.png");
    author->wait(300);
    author.pause_and("exit");
    // The exact listing shows both that leaving stored the photo and that no capture file was left
    // beside it.
    EXPECT_EQ(list_folder(levels.file("hill").parent_path()), (std::vector<std::string>{"hill", "hill.jpg"}));
}

TEST_P(Keeping, AChangeOfTheWindowsShapeKeepsTheUnsavedDrawingItsViewAndItsUndo) {
    author.open_level("hill");
    author->drag({200, 200}, {300, 200});
    author->drag({200, 300}, {300, 300});
    const Level drawn = author.drawing();
    ASSERT_EQ(drawn.track.size(), 2u);
    author->resize({1024, 768});
    author->wait(500);
    EXPECT_EQ(author->where(), "editor");
    EXPECT_EQ(author.drawing().track.size(), 2u);
    EXPECT_NEAR(author.drawing().view->origin.x, drawn.view->origin.x, 1e-6);
    EXPECT_FALSE(author->gWS().level_sav) << "still unsaved";
    author->resize({800, 480});
    author->wait(500);
    // Two lines were drawn, so one undo that leaves one line shows that the history outlived both
    // changes of shape.
    author.undo();
    EXPECT_EQ(author.drawing().track.size(), 1u);
    author.pause_and("exit");
    author.answer("save_changes_b3");
    EXPECT_EQ(levels.load("hill")->track.size(), 1u);
}

TEST_P(Keeping, TheCaptureStaysHalfASecondBesideTheStoredPicture) {
    author.open_level("hill");
    remove_file(levels.picture("hill"));
    author.press("camera.png");
    // Stops at the frame in which the picture appears, so that the waits below count from there:
    // the capture is still present after 480 ms and gone after 520.
    for (int frame = 0; frame < 200 && !levels.has_picture("hill"); ++frame) author->frames(1);
    ASSERT_TRUE(levels.has_picture("hill"));
    const Path capture = levels.picture("hill").concat("2");
    EXPECT_TRUE(file_exists(capture));
    author->wait(480);
    EXPECT_TRUE(file_exists(capture));
    author->wait(40);
    EXPECT_FALSE(file_exists(capture));
}

INSTANTIATE_TEST_SUITE_P(On, Keeping, testing::Values("desktop", "phone"));

TEST(TestRide, GivesUpWhenThePictureCannotBeWritten) {
    Author author;
    author.start();
    author.open_level("hill");
    remove_file(author.levels().picture("hill"));
    // A folder with something in it takes the picture's path, so the photo that the ride waits for
    // can't be stored.
    make_folder(author.levels().picture("hill") / "in the way");
    author->key("p");
    author->wait(2800);
    EXPECT_TRUE(author.sees(author.text_of("picture_level")));
    EXPECT_EQ(author->where(), "editor");
}

}  // namespace
}  // namespace kestrane::test
