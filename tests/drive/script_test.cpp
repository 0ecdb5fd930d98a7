/*
 * Feeds single command lines to a driver over temporary folders and checks three kinds of outcome:
 * JSON text for a query, empty text for an action, and std::invalid_argument for a command that
 * can't be read or carried out.
 */
#include "drive/script.h"

#include "tests/support/player/player.h"

namespace kestrane {
namespace {

TEST(Script, AnswersQuestionsAndRefusesBadCommands) {
    test::TempFolders folders;
    Driver driver(folders);
    driver.platform().stage.root()->add_text("say \"hi\"", {52, 30}, 16);
    driver.platform().stage.root()->add_text("off screen", {-500, 30}, 16);
    driver.platform().stage.root()->add_text("edge", {0, 60}, 16);

    EXPECT_EQ(run_command(driver, "  where  # a comment"), R"("logo")");
    // The text at x -500 is left out. Widths come to 8 per character, so the 8 characters of say
    // "hi" give 64.
    EXPECT_EQ(run_command(driver, "texts"),
              R"([{"text":"say \"hi\"","x":52,"y":30,"w":64,"h":16},{"text":"edge","x":0,"y":60,"w":32,"h":16}])");
    EXPECT_EQ(run_command(driver, "set nLevel Tutorial 2"), "");
    EXPECT_EQ(run_command(driver, "key space"), "");
    EXPECT_EQ(driver.gWS().nLevel, "Tutorial 2");
    for (const char* bad :
         {"jump", "frames", "frames -1", "frames 1 2", "tap 1 x", "touch 1 hover 2 3", "scene nowhere", "set nothing 1",
          "mouse 1 2 middle", "resize 0 480", "shot /no/such/folder/a.png", "key jump", "keydown Up"}) {
        EXPECT_THROW(run_command(driver, bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace kestrane
