/*
 * Checks how the shell's documents survive loading, saving and damage. Most tests write raw text
 * into a temporary documents folder, load it through a store type, save it again and compare the
 * exact text, so a change of line order or number format shows up as a failure. Damaged input has
 * its own rule for each kind of file: some fall back as a whole, some line by line. The name
 * filter tests at the end need no folder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "shell/store/documents.h"
#include "shell/store/help_flags.h"
#include "shell/store/key_bindings.h"
#include "shell/store/level_record.h"
#include "shell/store/medal_file.h"
#include "shell/store/names.h"
#include "shell/store/rider_look.h"
#include "shell/store/setting_file.h"
#include "shell/store/subscriptions.h"
#include "shell/store/touch_layout.h"
#include "shell/store/vehicle_look.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

// GoogleTest builds a new fixture object for each test, so no document written by one test is seen
// by the next.
class StoreTest : public testing::Test {
protected:
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    void put(const Path& name, std::string_view text) { ASSERT_TRUE(write_file(folders.documents / name, text)); }
    std::optional<std::string> get(const Path& name) { return read_file(folders.documents / name); }

    test::TempFolders folders;
};

TEST_F(StoreTest, SettingsPassThroughAndEndAtTheFirstBadValue) {
    const std::string text = "5\n1\n0\n3\n1.2\n0\n1\n0\n1\n1\n";
    put("setting", text);
    SettingFile::load(folders).save(folders);
    EXPECT_EQ(get("setting"), text);
    EXPECT_EQ(SettingFile::load(folders).language_set, Language::russian);

    // The x on line three ends the reading. The lines after it take their defaults even though
    // they are readable: the theme 3 comes back as 0, and 0.4 as 1.
    put("setting", "1\n1\nx\n3\n0.4\n0\n0\n0\n0\n1\n");
    SettingFile::load(folders).save(folders);
    EXPECT_EQ(get("setting"), "1\n1\n0\n0\n1\n1\n1\n1\n1\n");

    // A theme without pictures reads as none.
    for (const char* theme : {"7", "-1", "1e9"}) {
        put("setting", fmt::format("1\n0\n0\n{}\n", theme));
        EXPECT_EQ(SettingFile::load(folders).theme_n, 0) << theme;
    }
}

TEST_F(StoreTest, TheTouchLayoutKeepsToTheVisibleEdges) {
    const TouchLayout layout = TouchLayout::after_reset(false, {-26.5, 0});
    layout.save(folders);
    // The two pairs of buttons mirror each other about x = 400: 736.5 and 63.5 add up to 800, as
    // do 606.5 and 193.5.
    EXPECT_EQ(get("control"), "736.5\n400\n606.5\n400\n63.5\n400\n193.5\n400\n0.6\n0.6\n0.6\n0.6\n0");
    EXPECT_EQ(TouchLayout::load(folders, {}), layout);

    // Ten values instead of the thirteen that a save writes: the layout passed in is returned
    // whole, with none of the ten mixed into it.
    put("control", "1\n2\n3\n4\n5\n6\n7\n8\n0.5\n0.5");
    EXPECT_EQ(TouchLayout::load(folders, layout), layout);
}

TEST_F(StoreTest, AnObjectReplacesTheKeyBindingsWhole) {
    // The number given for "l" is dropped, and bindings that the object doesn't name are not
    // filled in from the defaults, so just two keys are saved. Text that is not an object, as
    // below, leaves the defaults standing.
    put("control.json", R"({"full": 1, "br": "x", "l": 5})");
    KeyBindings::load(folders).save(folders);
    EXPECT_EQ(get("control.json"), R"({"br":"x","full":1})");

    put("control.json", "[1]");
    EXPECT_EQ(KeyBindings::load(folders).ac, "up");
}

TEST_F(StoreTest, AHelpFlagThatTheFileLacksStaysUnknown) {
    put("config_h.json", R"({"h_main": 1, "h_b4": 0, "stray": 1})");
    const HelpFlags flags = HelpFlags::load_or_create(folders);
    EXPECT_EQ(flags.h_game, Help::unknown);
    flags.save(folders);
    // A flag still unknown is left out rather than written as 0, so the next load finds it unknown
    // again. The stray key is not carried over.
    EXPECT_EQ(get("config_h.json"), R"({"h_main":1,"h_b4":0})");
}

TEST_F(StoreTest, OnlyItsOwnerCanReadTheAccount) {
    using std::filesystem::perms;
    // The file exists beforehand with ordinary permissions, so saving has to narrow those too, not
    // just set them on a new file.
    put("myname", "old\nreadable\n");
    AccountFile{"ann", "secret"}.save(folders);
    EXPECT_EQ(get("myname"), "ann\nsecret\n");
    EXPECT_EQ(status(AccountFile::path(folders)).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StoreTest, MedalsAddUpAndProgressNeverFalls) {
    put("complete1", "5\n2\n1\n1\n");
    put("complete2", "1\n0\n0\n2");
    // Medals weigh three, two and one points: 2*3 + 1*2 + 1*1 = 9 from the first world and 2*1 = 2
    // from the second.
    EXPECT_EQ(stored_medal_points(folders), 11);

    // Level 3 lies below the open level 5, and 7 lies past the limit of 6 passed in. Neither
    // changes the file; 7 is not cut down to 6.
    for (const int level : {3, 7}) raise_open_level(folders, 1, level, 6);
    EXPECT_EQ(get("complete1"), "5\n2\n1\n1\n");
    raise_open_level(folders, 1, 6, 6);
    EXPECT_EQ(get("complete1"), "6\n2\n1\n1\n");
}

TEST_F(StoreTest, AMedalFileThatDoesNotFitItsWorldCountsNothing) {
    // World 13 has six levels.
    for (const std::string_view damaged :
         {"0\n7\n0\n0\n", "6\n3\n3\n1\n", "1\n-4\n1e30\n2", "x\n6\n0\n0\n", "0\n2.5\n0\n0\n", "\xff\xfe\x00\x07"}) {
        put("complete13", damaged);
        EXPECT_EQ(MedalFile::load(folders, 13), MedalFile()) << damaged;
        EXPECT_EQ(stored_medal_points(folders), 0) << damaged;
    }
    put("complete13", "4\n6\n");
    EXPECT_EQ(MedalFile::load(folders, 13), (MedalFile{.OpenLev = 4, .medal1 = 6})) << "A short file is whole so far.";
}

TEST_F(StoreTest, RecordsKeepTheirSpellingAndTheirFolder) {
    LevelRecord{12.3, true}.save(folders, "Hill=ann=_2", BestFormat::clock);
    // The record already exists, so this call must leave its time and its like untouched.
    LevelRecord::create_if_missing(folders, "Hill=ann=_2");
    EXPECT_EQ(get("records/Hill=ann=_2"), "12.300\n1\n");
    EXPECT_TRUE(LevelRecord::load(folders, "Hill=ann=_2").liked);
    CareerBest{4200}.save(folders, "The Pit", BestFormat::plain);
    EXPECT_EQ(get("Game_new/The Pit"), "4200\n");

    // From the records folder, "../died" would lead to this file. A best of 0 instead of 7, and
    // the unchanged text at the end, show that the name was refused before any file was touched.
    put("died", "7\n1\n");
    for (const char* name : {"../died", "a.b=ann=", "", ".."}) {
        EXPECT_FALSE(LevelRecord::reset(folders, name)) << name;
        EXPECT_EQ(LevelRecord::load(folders, name).best, 0) << name;
    }
    EXPECT_EQ(get("died"), "7\n1\n");
}

TEST_F(StoreTest, ASkinHidesTheCustomLookWithoutLosingIt) {
    const std::string text = "1 0 0 0 1 0 0 0 1 0.5 0.5 0.5 0.25 0 0 0 0 0.125\n30\n5\ns2\n1\n4\n";
    put("customize_new", text);
    RiderLook look = RiderLook::load(folders);
    look.save(folders, LookCopy::try_on);
    EXPECT_EQ(get("customize_temp"), text);
    // The first line holds six colours of three numbers each; this is the fifth triple.
    EXPECT_EQ(look.colors.arm_color_b, (Color{0.25, 0, 0}));
    EXPECT_EQ(look.parts_in_effect(), (RiderParts{"s4", "s4", "s4", "s4"}));
    EXPECT_EQ(look.preview_colors(), kSkinColors);
    // A numbered skin changes the parts and the preview colours, but the ride keeps the rider's
    // own colours. Only the stickman skin below replaces those as well.
    EXPECT_EQ(look.ride_colors(), look.colors);

    look.skin = kStickmanSkin;
    EXPECT_EQ(look.parts_in_effect(), RiderParts());
    EXPECT_EQ(look.ride_colors(), kStickmanColors);
    look.skin = kCustomRiderSkin;
    // The 5 in the file survives saving, yet it does not come into effect as a part; 1 is used
    // instead.
    EXPECT_EQ(look.parts_in_effect(), (RiderParts{"30", "1", "s2", "1"}));
}

TEST_F(StoreTest, DamagedLookLinesReadAsTheirDefaults) {
    // Each bad line falls back alone, unlike in the settings file: the s3 after four unusable
    // lines is still taken.
    put("customize_new", "0\n../x\ns\n\ns3\n29\n");
    EXPECT_EQ(RiderLook::load(folders), (RiderLook{.colors = kStickmanColors, .custom = {.legs = "s3"}}));

    // The vehicle number comes from the call, not from the file, so the 7 is ignored and the look
    // stays that of vehicle 3.
    put("veh3", "7\n../x\n12\n0\n");
    const VehicleLook look = VehicleLook::load(folders, 3);
    EXPECT_EQ(look, (VehicleLook{3, "s1", "12", 0}));
    EXPECT_EQ(look.wheel_in_effect(), "12");
    EXPECT_EQ(VehicleLook::load(folders, 5), VehicleLook{5});
    EXPECT_EQ(VehicleLook::load(folders, 0), VehicleLook{1});
}

TEST_F(StoreTest, PreparingTheDocumentsLosesNoLook) {
    put("veh2", "2\n3\n4\n0\n");
    put("add", "edited");
    put("customize_new", "");
    prepare_documents(folders, 1, HelpFlags::load(folders));
    EXPECT_EQ(get("veh2"), "2\n3\n4\n0\n");
    EXPECT_EQ(get("veh9"), "9\ns1\ns1\n1\n");
    EXPECT_NE(get("add"), "edited");
    EXPECT_NE(get("customize_new"), "");

    // The veh file exists from here on, though damaged. Preparing again then repairs veh alone and
    // does not bring back the removed veh5.
    remove_file(folders.documents / "veh5");
    for (const char* damaged : {"10\ns1\ns1\n1\n", "2.5\ns1\ns1\n1\n", "2\ns1\ns1\nx\n"}) {
        put("veh", damaged);
        prepare_documents(folders, 1, HelpFlags::load(folders));
        EXPECT_EQ(get("veh"), "1\ns1\ns1\n1\n") << damaged;
    }
    EXPECT_EQ(get("veh5"), std::nullopt);
}

TEST_F(StoreTest, SubscriptionsHoldSafeNicksNewestFirst) {
    put("my_favorites", R"(["ann", "../x", "a','b", null, "cy"])");
    Subscriptions subscriptions = Subscriptions::load(folders);
    // New nicks go to the front, but one already listed keeps its place: ann stays behind bob
    // although she is added after him.
    for (const char* nick : {"bob", "ann", "a/b"}) subscriptions.add(nick);
    subscriptions.remove("cy");
    subscriptions.save(folders);
    EXPECT_EQ(get("my_favorites"), R"(["bob","ann"])");
    EXPECT_EQ(Subscriptions::picture(folders, "../x"), std::nullopt);
}

TEST(Names, TheFilterCutsBeforeItCleans) {
    // The cut to ten bytes leaves "user_name1", and only then is the underscore dropped. Cleaning
    // first would have kept the final 2.
    EXPECT_EQ(filter_name("user_name12"), "username1");
    EXPECT_EQ(filter_name("Аня77"), "77");
}

TEST(Names, ALevelsNameKeepsLettersDigitsAndBlanksOfTheFirstTenBytes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ab cd", "ab_cd"}, {"a-b_c!", "abc"}, {"abcdefghijkl", "abcdefghij"}, {"a!!!!!!!!!bcd", "a"}, {"горка", ""}};
    for (const auto& [typed, name] : cases) EXPECT_EQ(filter_name(typed, Blanks::as_underscores), name);
    EXPECT_EQ(filter_name("ab cd"), "abcd");
}

}  // namespace
}  // namespace kestrane
