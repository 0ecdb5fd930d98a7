/*
 * Holds and taps tiles and icons in the level and object lobbies and checks what follows on disk:
 * a level's code edited, a level deleted, the vehicle looks reset. The files are put in place
 * before the lobby scene is opened, and the holds last just over a second.
 */
#include "editor/lobby/code_box.h"
#include "platform/files/files.h"
#include "shell/store/level_record.h"
#include "shell/store/setting_file.h"
#include "shell/store/vehicle_look.h"
#include "tests/editor/screen/author.h"

namespace kestrane::test {
namespace {

void hold(Author& author, Vec2 at) {
    author->touch(1, TouchPhase::began, at);
    author->wait(1050);
    author->touch(1, TouchPhase::ended, at);
    author->wait(400);
}

TEST(CodeBox, CutsOnlyAtTheVersionTag) {
    const std::string added(15, '\n');
    // Two line breaks stay after the d9.9 that ends the code, and neither the lone d nor 1d2
    // counts as the tag. Without a tag, the fifteen added breaks go and the code's own last one
    // stays.
    EXPECT_EQ(editor::code_to_store("0\nd\n1d2\nd9.9" + added), "0\nd\n1d2\nd9.9\n\n");
    EXPECT_EQ(editor::code_to_store("0\nd\n1\n" + added), "0\nd\n1\n");
}

TEST(Lobby, HoldingATileOffersItsCodeAndItsDeletion) {
    Author author;
    author.start();
    const editor::Shelf levels = author.levels();
    write_file(levels.file("my hill"), "0\nd9.9");
    LevelRecord{.best = 12.5}.save(author.folders(), "my_hill", BestFormat::plain);
    author->scene("selectlevelEdit");
    EXPECT_TRUE(author.sees("12.5"));

    hold(author, {400, 162});
    // The same key opens the object lobby at the end of the test, so here the open dialog must
    // swallow it, as the code box must swallow the e in the typed text.
    author->key("e");
    author.tap_text("code");
    author->type("c e");
    EXPECT_EQ(author->where(), "selectlevelEdit");
    author.press("okay.png");
    EXPECT_EQ(read_file(levels.file("my_hill")), "c e0\nd9.9\n\n");

    hold(author, {400, 162});
    author.answer("delete_level_my_b2");
    EXPECT_TRUE(levels.names().empty());
    EXPECT_TRUE(LevelRecord::exists(author.folders(), "my_hill"));
    author->key("e");
    EXPECT_EQ(author->where(), "selectobjectEdit");
}

TEST(Lobby, ANewWindowShapeWaitsForTheCodeBoxAndItsEdits) {
    Author author;
    author.start();
    const editor::Shelf levels = author.levels();
    write_file(levels.file("my hill"), "0\nd9.9");
    author->scene("selectlevelEdit");
    hold(author, {400, 162});
    author.tap_text("code");
    author->type("c e");
    author->resize({1024, 768});
    author->wait(1000);
    author.press("okay.png");
    EXPECT_EQ(read_file(levels.file("my_hill")), "c e0\nd9.9\n\n");
}

TEST(Lobby, HoldingTheGarageIconResetsTheLooksInTheLevelLobbyOnly) {
    Author author({.device = "phone"});
    author.start();
    // The object lobby comes first: its round leaves the setting file in place, and the level
    // lobby's round must then remove it.
    for (const bool levels : {false, true}) {
        VehicleLook{.vehicle = 5, .skin = 3}.save(author.folders());
        author->scene(levels ? "selectlevelEdit" : "selectobjectEdit");
        author->touch(1, TouchPhase::began, {540, 425});
        author->wait(1100);
        author->touch(1, TouchPhase::cancelled, {540, 425});
        author->frames(1);
        EXPECT_EQ(VehicleLook::load(author.folders(), 5).skin, levels ? 1 : 3);
        EXPECT_EQ(file_exists(SettingFile::path(author.folders())), !levels);
    }
}

}  // namespace
}  // namespace kestrane::test
