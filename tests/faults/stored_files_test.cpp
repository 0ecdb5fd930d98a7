// Each stored file missing, empty or garbled, and a disk that fills up in play: the game starts and runs on, and
// every other file keeps its bytes.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "platform/files/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/player/player.h"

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
        make_folder((folder / name).parent_path());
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
            {"setting", "1\n0\n0\n2\n0.7\n0\n1\n1\n1\n0\n"},
            {"complete1", "9\n3\n2\n1\n"},
            {"control.json", R"({"ac":"w","br":"s","full":0})"},
            {"st", "1800000000\n"},
            {"R.dat", "1"},
            {"my_favorites", R"(["ann","bob"])"},
            {"c.json", R"(["s1","w2"])"},
            {"customize_temp", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n1\n1\n1\n1\n0\n"},
            {"Game_new/Tutorial 1", "12.500\n"},
            {"records/Hill=ann=_2", "30.250\n1\n"},
            {"userlevels/Hill", "0\n1\n0\n0\n100\n400\n100\n350\n50\n200\n194\n1\n1\n0\n0\n0\n"},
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

struct Damage {
    const char* name;
    /// Nothing for a missing file.
    std::optional<std::string> bytes;
};

const Damage kDamages[] = {
    {"missing", std::nullopt},
    {"empty", ""},
    {"garbled", std::string("\xff\0{[\"\n-1e999\nnan\n../..\n]", 22)},
};

TEST(StoredFiles, EachFileMissingEmptyOrGarbledLeavesTheOthersAlone) {
    const Documents healthy = start_on(played_documents());
    for (const auto& [name, bytes] : played_documents()) {
        if (name == "kestrane.json") continue;  // The settings file has tests of its own, and holds the offline server.
        for (const Damage& damage : kDamages) {
            Documents files = played_documents();
            if (damage.bytes) {
                files[name] = *damage.bytes;
            } else {
                files.erase(name);
            }
            Documents after = start_on(files);
            Documents expected = healthy;
            after.erase(name);
            expected.erase(name);
            EXPECT_EQ(after, expected) << name << " " << damage.name;
        }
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
    double died = 0;
    {
        // What the test itself prints on a full disk can be lost, so it checks only afterwards.
        FullDisk full;
        // The switches are saved on the way out, the window mode at once.
        player->key("space");
        player->key("f");
        player->key("escape");
        player->frames(30);
        // The played files bind the throttle to w; the throttle alone crashes on the lean lesson.
        player.run("ride career Tutorial 3\nframes 300\nkeydown w\nframes 600\nkeyup w\nframes 120");
        died = player->gWS().died;
        player->scene("menu");
        player->frames(30);
        printed = full.printed();
    }
    EXPECT_EQ(died, 13) << "The ride must end in a fall, which counts and saves a death.";
    for (const char* name : {"setting", "control.json", "died"})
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
