#include "platform/files/files.h"

#include <gmock/gmock.h>

#include "platform/core/console.h"
#include "platform/files/settings.h"
#include "platform/files/system.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const test::TempFolders folders;
    const Path file = folders.documents / "progress";
    const std::string old("o\0ld", 4);
    ASSERT_TRUE(write_file(file, old));
    fs::create_directory(folders.documents / "progress.unfinished");

    EXPECT_FALSE(write_file(file, "new"));
    EXPECT_EQ(read_file(file), old);
    EXPECT_FALSE(write_file(folders.documents / "missing" / "file", "text"));
    EXPECT_EQ(read_file(folders.documents), std::nullopt);
}

TEST(Files, ListingsAreSortedAndHoldOnlyFinishedFiles) {
    const test::TempFolders folders;
    for (const char* name : {"b", "a.jpg", "Z", "a", "c.unfinished"}) write_file(folders.documents / name, "");
    make_folder(folders.documents / "folder");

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
    EXPECT_EQ(own.server, "https://example.org/game/");
    EXPECT_EQ(own.probe_address(), own.server);
    EXPECT_EQ(own.device, Device::ios);
    EXPECT_EQ(own.link("chat"), "irc://x");
    EXPECT_EQ(own.links.size(), shipped.links.size());
    EXPECT_EQ(own.user_agent, shipped.user_agent);
}

TEST(Settings, AMalformedFileIsIgnoredWhole) {
    const test::TempFolders folders;
    const int faults = console::fault_count();
    for (const char* text : {"{", "[]", R"({"probe": "a:1", "device": "toaster"})", R"({"probe": "a:1", "server": 3})",
                             R"({"probe": "a:1", "probe_timeout": 0})"}) {
        write_file(folders.documents / "kestrane.json", text);
        EXPECT_EQ(load_settings(folders).probe, "") << text;
    }
    EXPECT_EQ(console::fault_count(), faults);
}

TEST(System, EveryRussianLocaleHasOneName) {
    for (const char* locale : {"ru", "ru_UA.UTF-8", "ru-RU"}) EXPECT_EQ(interface_locale(locale), "ru-RU");
    for (const char* locale : {"", "C", "rue_SK", "de_RU"}) EXPECT_EQ(interface_locale(locale), "en-US");
}

}  // namespace
}  // namespace kestrane
