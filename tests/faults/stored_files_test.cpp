// Each stored file missing, empty or garbled, and a disk that fills up in play: the game starts and runs on, and
// every other file keeps its bytes.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <regex>
#include <string>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "tests/support/full_disk.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_client.h"
#include "tests/support/stopwatch.h"
#include "tests/support/wall_clock.h"

namespace kestrane::test {
namespace {

namespace fs = std::filesystem;

/// Every file under the documents folder, by its path there, with its bytes.
using Documents = std::map<std::string, std::string>;

Documents read_documents(const Path& folder) {
    Documents files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = read_file(entry.path()).value();
    }
    return files;
}

void lay_out(const Path& folder, const Documents& files) {
    for (const auto& [name, bytes] : files) {
        const Path parent = (folder / name).parent_path();
        if (file_exists(parent)) remove_file(parent);  // What the player's fixture wrote, where a folder goes.
        make_folder(parent);
        ASSERT_TRUE(write_file(folder / name, bytes)) << name;
    }
}

/// What a player's folder holds after some play: the files of a first start, and those that later play writes.
const Documents& played_documents() {
    static const Documents kFiles = [] {
        Player player;
        player.start();
        Documents files = read_documents(player.folders().documents);
        const Documents later_play = {
            {"died", "12\n340\n"},
            {"control", "700\n370\n590\n370\n80\n370\n210\n370\n0.6\n0.6\n0.6\n0.6\n0"},
            {"setting", "1\n0\n0\n2\n0.7\n0\n1\n1\n1\n0\n"},
            {"complete1", "9\n3\n2\n1\n"},
            {"control.json", R"({"ac":"w","br":"s","full":0})"},
            {"st", "1800000000\n"},
            {"R.dat", "1"},
            {"my_favorites", R"(["ann","bob"])"},
            {"c.json", R"(["s1","w2"])"},
            {"l1.json", R"([2,3,{"name":"Hill","name_f":"Hill=ann=","user":"ann","like":0}])"},
            {"customize_temp", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n1\n1\n1\n1\n0\n"},
            {"Game_new/Tutorial 1", "12.500\n"},
            {"records/Hill=ann=_2", "30.250\n1\n"},
            {"userlevels/Flat", format_level(flat_level())},
            {"userlevels/Flat.jpg", grey_picture()},
        };
        for (const auto& [name, bytes] : later_play) files[name] = bytes;
        return files;
    }();
    return kFiles;
}

/// Starts the game on `files`, plays a little in the menu, and returns what the folder then holds.
Documents start_on(const Documents& files) {
    Player player;
    lay_out(player.folders().documents, files);
    player.start();
    player->frames(120);
    return read_documents(player.folders().documents);
}

/// A folder that holds one file stands in for the file: it can be neither read nor replaced.
constexpr std::string_view kFolderInPlace = "/in a folder";

struct Damage {
    const char* name;
    /// Nothing for a missing file.
    std::optional<std::string> bytes;
};

const Damage kDamages[] = {
    {"missing", std::nullopt},
    {"empty", ""},
    {"garbled", std::string("\xff\0{[\"\n-1e999\nnan\n../..\n]", 22)},
    {"a folder", std::string(kFolderInPlace)},
};

/// The files of `documents` but `name`, and but what a folder in its place holds.
Documents all_but(Documents documents, const std::string& name) {
    std::erase_if(documents,
                  [&](const auto& file) { return file.first == name || file.first.starts_with(name + "/"); });
    return documents;
}

/// Without the marker of the current touch layout, a start renews the layout on purpose, as after an older build.
bool renews_on_purpose(const std::string& damaged, const Damage& damage, const std::string& other) {
    return damaged == "C2.dat" && other == "control" && (!damage.bytes || damage.bytes == kFolderInPlace);
}

TEST(StoredFiles, EachFileMissingEmptyGarbledOrAFolderLeavesTheOthersAlone) {
    const Documents healthy = start_on(played_documents());
    for (const auto& [name, bytes] : played_documents()) {
        if (name == "kestrane.json") continue;  // The settings file has tests of its own, and holds the offline server.
        for (const Damage& damage : kDamages) {
            Documents files = played_documents();
            files.erase(name);
            if (damage.bytes == kFolderInPlace) {
                files[name + std::string(kFolderInPlace)] = "";
            } else if (damage.bytes) {
                files[name] = *damage.bytes;
            }
            const Documents after = all_but(start_on(files), name);
            for (const auto& [other, bytes_before] : all_but(healthy, name)) {
                if (renews_on_purpose(name, damage, other)) continue;
                EXPECT_EQ(after.contains(other) ? after.at(other) : "(gone)", bytes_before)
                    << other << ", after " << name << " was " << damage.name;
            }
        }
    }
}

/// The first visible text in `box`, or after the text `label`.
std::string text_in(Player& player, const Box& box) {
    for (const VisibleText& shown : player->texts()) {
        if (box.contains(shown.centre)) return shown.text;
    }
    return "(none)";
}

std::string text_after(Player& player, std::string_view label) {
    const std::vector<VisibleText> texts = player->texts();
    const auto found = std::ranges::find(texts, label, &VisibleText::text);
    return found != texts.end() && found + 1 != texts.end() ? found[1].text : "(none)";
}

TEST(StoredFiles, ACountPastTheBoundIsDamagedAndTheOtherCountStays) {
    struct Case {
        const char* died;
        const char* coins_shown;
        const char* deaths_shown;
    };
    for (const auto& [died, coins, deaths] : {Case{"12\n1e308\n", "0", "12"},
                                              {"1e300\n340\n", "340", "0"},
                                              {"7\n-20\n", "-20", "7"},
                                              {"3\n100000000000001\n", "100000000000001", "3"}}) {
        Player player;
        lay_out(player.folders().documents, {{"died", died}});
        player.start();
        player.run("scene selectAccount\nwait 1500");
        EXPECT_EQ(text_in(player, kHudCoinBox), coins) << died;
        EXPECT_EQ(text_after(player, "You died:"), deaths) << died;
        EXPECT_EQ(read_file(player.folders().documents / "died"), died) << "Nothing is written before the player acts.";
    }
}

/// The first visible text that spells a number with an exponent, as "1e+308", or nothing.
std::optional<std::string> number_with_exponent(Player& player) {
    for (const VisibleText& shown : player->texts()) {
        if (std::regex_search(shown.text, std::regex("[0-9]e[-+]?[0-9]"))) return shown.text;
    }
    return std::nullopt;
}

TEST(StoredFiles, ABestThatNoRideCouldGiveIsDamagedAndABestShowsInWholeDigits) {
    // The tutorial's bests, each damaged its own way but two, which stand at the ends of what a best can be.
    const Documents bests = {
        {"Game_new/Tutorial 1", "1e308\n"},   {"Game_new/Tutorial 2", "-12.5\n"},
        {"Game_new/Tutorial 3", "0.00001\n"}, {"Game_new/Pyramid", "1e300\n"},
        {"Game_new/The Pit", "0.001\n"},      {"Game_new/Tooth", "100000200000100\n"},
        {"records/Flat", "1e308\n1\n"},       {"userlevels/Flat", format_level(flat_level())},
    };
    Player player;
    lay_out(player.folders().documents, bests);
    player.start();
    player->gWS().NomerWorld = 1;
    player.run("scene selectlevelGame\nwait 500");
    EXPECT_EQ(number_with_exponent(player), std::nullopt);
    EXPECT_TRUE(player.sees("0.001"));
    EXPECT_TRUE(player.sees("100000200000100"));
    // Of the two bests that stand, the quickest time wins a gold and the largest is past every medal; a best finer
    // than the clock's step would have been a second gold.
    EXPECT_EQ(read_file(player.folders().documents / "complete1"), "0\n1\n0\n0\n");

    // A ride reads a damaged best as none.
    for (const char* ride : {"ride career Tutorial 1", "ride own Flat"}) {
        player.run(std::string(ride) + "\nframes 60");
        EXPECT_EQ(number_with_exponent(player), std::nullopt) << ride;
        EXPECT_TRUE(player.sees("best: 0")) << ride;
    }
    for (const auto& [name, bytes] : bests) {
        EXPECT_EQ(read_file(player.folders().documents / name), bytes) << name << " is left as it was found.";
    }
}

long peak_memory_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(StoredFiles, AFileFarLargerThanItsKindIsDamagedAndNotRead) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{512} << 20;
    constexpr long kMoreMemoryKib = 64 << 10;
    for (const char* name : {"setting", "myname"}) {
        // Online, so that the saved player is signed in from `myname`.
        Player player({.driver = {.prepare = [](Platform& platform) { HttpStub::install(platform.network); }}});
        const Path file = player.folders().documents / name;
        ASSERT_TRUE(write_file(file, ""));
        fs::resize_file(file, kHuge);  // Sparse: it takes no room on the disk.
        const long memory_before = peak_memory_kib();
        const Stopwatch start;
        player.start();
        EXPECT_LT(start.elapsed(), in_this_build(std::chrono::seconds(2))) << name;
        EXPECT_LT(peak_memory_kib() - memory_before, kMoreMemoryKib) << name;
        EXPECT_EQ(player->where(), "menu") << name;
        EXPECT_EQ(fs::file_size(file), kHuge) << name << " is left for the player to look at.";
    }
}

TEST(StoredFiles, AFullDiskLosesNoFileAndTheGameRunsOn) {
    Player player;
    lay_out(player.folders().documents, played_documents());
    player.start();
    const Documents before = read_documents(player.folders().documents);
    player->scene("setting");
    player->frames(30);

    std::string printed;
    testing::AssertionResult told = testing::AssertionFailure();
    {
        // What the test itself prints on a full disk can be lost, so it checks only afterwards.
        FullDisk full;
        // The switches are saved on the way out, the window mode at once.
        player->key("space");
        player->key("f");
        player->key("escape");
        player->frames(30);
        // The ride keeps the level's record. The played files bind the throttle to w.
        player.run("ride own Flat\nframes 300\nkeydown w\nframes 600\nkeyup w\nframes 120");
        // An edit of the player's own level, saved with Ctrl+S.
        player->scene("selectlevelEdit");
        player->frames(30);
        player->tap({400, 170});
        player->frames(30);
        player->drag({300, 300}, {400, 250});
        player->key_down("leftControl");
        player->key("s");
        player->key_up("leftControl");
        player->frames(30);
        told = player.sees("Could not save! The old file is unchanged.");
        player->scene("menu");
        player->frames(30);
        printed = full.printed();
    }
    EXPECT_TRUE(told);
    for (const char* name : {"setting", "control.json", "records/Flat", "userlevels/Flat"})
        EXPECT_THAT(printed, testing::HasSubstr("Cannot write " + (player.folders().documents / name).string()));
    EXPECT_EQ(read_documents(player.folders().documents), before);

    // With room again, the same switch is saved.
    player->scene("setting");
    player->frames(30);
    player->key("space");
    player->key("escape");
    player->frames(5);
    EXPECT_NE(read_file(player.folders().documents / "setting"), before.at("setting"));
}

}  // namespace
}  // namespace kestrane::test
