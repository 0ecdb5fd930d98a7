/*
 * Checks that files on disk are whole whatever interrupts a write, and that settings and locale
 * names are read with sensible fallbacks. write_file works through a neighbour named
 * ".unfinished", which list_folder hides and all_names shows, so the tests use the first for what
 * the game sees and the second for leftovers. The settings tests write the player's own
 * kestrane.json into the documents folder and compare the result with the shipped settings.
 */
#include "platform/files/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "platform/core/console.h"
#include "platform/files/settings.h"
#include "platform/files/system.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

/// Every name in the folder, unfinished files included.
std::vector<std::string> all_names(const Path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const test::TempFolders folders;
    const Path file = folders.documents / "progress";
    // The length is given because the text holds a null byte, at which a plain literal would end.
    const std::string old("o\0ld", 4);
    ASSERT_TRUE(write_file(file, old));
    // A folder that takes the name of the unfinished file makes the write fail before it can touch
    // the old one.
    fs::create_directory(folders.documents / "progress.unfinished");

    EXPECT_FALSE(write_file(file, "new"));
    EXPECT_EQ(read_file(file), old);
    EXPECT_FALSE(write_file(folders.documents / "missing" / "file", "text"));
    EXPECT_EQ(read_file(folders.documents), std::nullopt);
}

TEST(Files, AWriteThatTheDiskCutsShortKeepsTheOldFileAndSaysSo) {
    const test::TempFolders folders;
    const Path file = folders.documents / "progress";
    ASSERT_TRUE(write_file(file, "old\n"));

    bool written[2];
    std::string printed;
    {
        // What the test itself prints on a full disk can be lost, so it checks only afterwards.
        test::FullDisk full(64);
        written[0] = write_file(file, std::string(1000, 'n'));
        // One byte more than the 64 given to FullDisk, so a write that falls short by a single
        // byte must count as failed too.
        written[1] = write_file(folders.documents / "other", std::string(65, 'n'));
        printed = full.printed();
    }
    EXPECT_THAT(written, testing::Each(false));
    EXPECT_THAT(printed, testing::HasSubstr("Cannot write " + file.string()));
    EXPECT_EQ(read_file(file), "old\n");
    // Neither failed write may leave an unfinished file behind.
    EXPECT_THAT(all_names(folders.documents), testing::ElementsAre("progress"));
    EXPECT_TRUE(write_file(file, std::string(1000, 'n')));
}

TEST(Files, AKillInMidWriteLeavesTheOldFileOrTheNewWhole) {
    const test::TempFolders folders;
    const Path file = folders.documents / "progress";
    // Large enough that a kill often lands inside a write.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string((1 << 20) + 7, 'b')};
    ASSERT_TRUE(write_file(file, versions[0]));
    // A fixed seed gives the same pauses in each run, though where the kill lands still depends on
    // the machine.
    std::mt19937 random(16);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the kill ends it.
            for (std::size_t count = 0;; ++count) write_file(file, versions[count % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is gone, so that nothing changes the file while it is read.
        waitpid(writer, &status, 0);

        const std::optional<std::string> left = read_file(file);
        ASSERT_TRUE(left == versions[0] || left == versions[1])
            << "round " << round << ": " << (left ? left->size() : 0) << " bytes";
        EXPECT_THAT(list_folder(folders.documents), testing::ElementsAre("progress"));
    }
    // The next save also clears what a kill left unfinished.
    ASSERT_TRUE(write_file(file, "after"));
    EXPECT_EQ(read_file(file), "after");
    EXPECT_THAT(all_names(folders.documents), testing::ElementsAre("progress"));
}

TEST(Files, ListingsAreSortedAndHoldOnlyFinishedFiles) {
    const test::TempFolders folders;
    for (const char* name : {"b", "a.jpg", "Z", "a", "c.unfinished"}) write_file(folders.documents / name, "");
    make_folder(folders.documents / "folder");

    // The order goes by bytes, which puts the capital Z before a. The folder and the unfinished
    // file are left out.
    EXPECT_THAT(list_folder(folders.documents), testing::ElementsAre("Z", "a", "a.jpg", "b"));
    EXPECT_THAT(list_folder(folders.documents / "missing"), testing::IsEmpty());
}

TEST(Settings, ThePlayersFileOverridesKeyByKey) {
    const test::TempFolders folders;
    const Settings shipped = load_settings(folders);
    EXPECT_EQ(shipped.probe_address(), "http://127.0.0.1:8157/game/");

    write_file(folders.documents / "kestrane.json",
               R"({"server": "https://example.org/game", "device": "ios", "links": {"chat": "irc://x"}})");
    const Settings own = load_settings(folders);
    // The address gets its closing slash when the player's file lacks one, and the probe then goes
    // to the player's server and not to the shipped address.
    EXPECT_EQ(own.server, "https://example.org/game/");
    EXPECT_EQ(own.probe_address(), own.server);
    EXPECT_EQ(own.device, Device::ios);
    EXPECT_EQ(own.link("chat"), "irc://x");
    // The links are merged by name: chat replaces the shipped link of that name, and the others
    // stay.
    EXPECT_EQ(own.links.size(), shipped.links.size());
    EXPECT_EQ(own.user_agent, shipped.user_agent);
}

TEST(Settings, AKeyThatIsNoSettingIsPassedOverAndTheOthersStand) {
    const test::TempFolders folders;
    // The unknown theme alone would do no harm, but links must not be a number, and one bad value
    // drops the whole file, its valid server included.
    write_file(folders.documents / "kestrane.json",
               R"({"server": "https://example.org/game/", "theme": "dark", "device": "phone", "links": 3})");
    EXPECT_EQ(load_settings(folders).server, shipped_settings(folders.resources).server) << "a bad value spoils all";

    write_file(folders.documents / "kestrane.json",
               R"({"server": "https://example.org/game/", "theme": "dark", "device": "phone", "later": {}})");
    const Settings own = load_settings(folders);
    EXPECT_EQ(own.server, "https://example.org/game/");
    EXPECT_EQ(own.device, Device::phone);
}

TEST(Settings, AMalformedFileIsIgnoredWhole) {
    const test::TempFolders folders;
    const int faults = console::fault_count();
    // The last three texts hold a valid probe next to a bad value, so an empty probe proves that
    // nothing was taken over from them.
    for (const char* text : {"{", "[]", R"({"probe": "a:1", "device": "toaster"})", R"({"probe": "a:1", "server": 3})",
                             R"({"probe": "a:1", "probe_timeout": 0})"}) {
        write_file(folders.documents / "kestrane.json", text);
        EXPECT_EQ(load_settings(folders).probe, "") << text;
    }
    // A player's mistake in the file is not counted as a fault of the game.
    EXPECT_EQ(console::fault_count(), faults);
}

TEST(System, EveryRussianLocaleHasOneName) {
    for (const char* locale : {"ru", "ru_UA.UTF-8", "ru-RU"}) EXPECT_EQ(interface_locale(locale), "ru-RU");
    // Only the language before the separator counts: rue merely begins with ru, and de_RU has
    // Russia as its region but German as its language.
    for (const char* locale : {"", "C", "rue_SK", "de_RU"}) EXPECT_EQ(interface_locale(locale), "en-US");
}

}  // namespace
}  // namespace kestrane
