/*
 * Drives the object editor by touch, keys and mouse, and checks the drawing in memory, the files
 * on the shelf, the words and pictures on screen and the requests sent. The base fixture starts
 * the game with a new, unnamed object as the one to open; tests and derived fixtures can prepare
 * files, replies and state before enter() opens the scene. Waits stand between the steps because
 * fades, captures and uploads take many frames. The derived fixtures vary the device, the
 * language, the player's experience and the network.
 */
#include <gmock/gmock.h>

#include "editor/shelf/shelf.h"
#include "level_file/level_file.h"
#include "platform/display/bitmap.h"
#include "platform/files/base64.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_client.h"
#include "variants/object_editor/object_editor_scene.h"

namespace kestrane::variants {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Waited after a scene change, an answer or a key that opens something, so that the fade is over
// before the next touch or check.
constexpr double kFadeMs = 450;

TEST(ShortObjectLayout, RoundsColoursToOneDecimalAndEndsAfterTheSaws) {
    Level object{.anchor = Vec2{50, 50}, .view = LevelView{{346, 181}, {1, 1}}};
    object.track = {{.start = {1, 20}, .end = {110, 20}, .color = Color{0.66, 0, 0.04}, .rounded = true}};
    object.scenery = {{.start = {0, 0}, .end = {5, 5}, .thickness = 2.5}};
    object.stars = {{10, 20}};
    object.saws = {{{30, 40}, 90}};
    // Given so that its absence can be checked: the short layout has no place for a mine, and the
    // object read back has none.
    object.mines = {{{1, 2}, 0}};
    const std::string text = format_level(object, LevelForm::object, kShortLevelStyle);

    // The counts of track lines and scenery come first, then the anchor. In the track line, the
    // start 1 is written as 1.1, the red 0.66 as 0.7 and the blue 0.04 as 0.0.
    EXPECT_THAT(text, HasSubstr("1\n1\n50.0\n50.0\n1.1 0.7 0.0 0.0 5 5\n20.0\n110.0\n20.0\n0.0 0.7 0.7 0.7 2.5\n"));
    EXPECT_THAT(text, HasSubstr("z 1\n10.0\n20.0\nc 0\n0\n1\n30.0\n40.0\n90.0\n"));
    EXPECT_TRUE(text.ends_with("90.0\n")) << "nothing follows the saws, and the last line has its line end";

    const Level read = parse_level(text, LevelForm::object);
    EXPECT_EQ(read.track.size(), 1U) << "a line that starts at x = 1 is written so that readers keep it";
    EXPECT_EQ(read.saws, object.saws);
    EXPECT_TRUE(read.mines.empty());
}

// A started player on the chosen device, with the editor not yet open. The name and path "add_obj"
// stand for an object without a name, so that enter() leads to the question for one. A test that
// wants a stored object sets both to that object before it enters.
class ObjectEditor : public testing::Test {
protected:
    explicit ObjectEditor(std::string device = "phone", bool experienced = true, std::string locale = "en-US")
        : player({.device = std::move(device), .experienced = experienced, .driver = {.locale = std::move(locale)}}) {
        player.start();
        player->gWS().nLevel = "add_obj";
        player->gWS().pathLevel = player.folders().documents / "add_obj";
    }

    editor::Shelf objects() const { return {player.folders(), LevelForm::object}; }
    // The cast to a reference throws when another scene is current, so a test that has left the
    // editor by mistake stops here instead of reading the wrong object. Entering again makes a new
    // scene, so the reference should not be kept.
    ObjectEditorScene& scene() { return dynamic_cast<ObjectEditorScene&>(*player->platform().scenes.current()); }

    void enter() {
        player->scene("editor_objects");
        player->wait(kFadeMs);
    }

    // With a keyboard the name is typed and confirmed by enter. Otherwise the letters of the
    // keyboard on screen are tapped one by one, so a name must be made of characters that it
    // shows.
    void name_it(std::string_view name) {
        if (player->gWS().load_pc) {
            player->type(name);
            player->key("enter");
        } else {
            for (const char c : name) player.tap_text(std::string(1, c));
            player.tap_text("OK");
        }
        player->wait(kFadeMs);
    }

    /// Taps the topmost visible picture, opening the left or the right panel for it if need be.
    void press(std::string_view picture) {
        // A toggle is tapped only while the picture is still out of sight: first the left panel,
        // then the right, then the left again. The search after the loop covers the last tap,
        // which the check inside no longer sees.
        for (const Vec2 toggle : {Vec2{43, 440}, Vec2{757, 440}, Vec2{43, 440}}) {
            if (find(picture)) break;
            player->tap(toggle);
            player->wait(200);
        }
        const std::optional<Vec2> at = find(picture);
        // A failed assertion leaves this helper but not the test that called it, so the later
        // steps of the test still run.
        ASSERT_TRUE(at) << "No " << picture << " to press";
        player->tap(*at);
    }

    // Looks at the stage as it is and opens no panel, unlike press(). Children are visited in
    // order and a later match replaces an earlier one, which leaves the one drawn on top. A hidden
    // or fully transparent node hides its whole subtree from the search.
    std::optional<Vec2> find(std::string_view name) {
        Stage& stage = player->platform().stage;
        const Picture picture = stage.pictures().get(name);
        std::optional<Vec2> topmost;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (!node->visible || node->alpha <= 0) return;
            if (const Image image = node.as<ImageNode>(); image && image->picture == picture)
                topmost = image->to_screen();
            for (const Node& child : node.as<GroupNode>()->children()) visit(child);
        };
        visit(stage.root());
        return topmost;
    }

    test::Player player;
};

TEST_F(ObjectEditor, AnObjectIsNamedDrawnPhotographedSavedAndReopened) {
    enter();
    name_it("hat");
    ASSERT_TRUE(objects().has("hat"));
    player->drag({300, 200}, {500, 260});
    player->wait(100);
    EXPECT_FALSE(player->gWS().level_sav);

    // The picture has to come before the save, because an object without one is not saved.
    press("camera.png");
    player->wait(2500);
    ASSERT_TRUE(objects().has_picture("hat"));
    press("save.png");
    player->wait(100);
    const std::string text = read_file(objects().file("hat")).value_or("");
    // One track line and no scenery: the drag was stored as a single line.
    EXPECT_TRUE(text.starts_with("1\n0\n")) << text;
    EXPECT_THAT(text, Not(HasSubstr("v "))) << "the short layout has no tags";

    player->tap({757, 440});  // closes the right panel that Save stands on
    player->wait(300);
    player->key("back");
    player->wait(kFadeMs);
    EXPECT_EQ(player->where(), "editor_objects") << "the back key leaves only from the open right panel";
    player->tap({757, 440});
    player->wait(300);
    player->key("back");
    player->wait(kFadeMs);
    EXPECT_EQ(player->where(), "selectobjectEdit") << "a saved object leaves without a question";

    // Opening by name and path, as the lobby would, makes the editor read the stored file instead
    // of asking for a name.
    player->gWS().nLevel = "hat";
    player->gWS().pathLevel = objects().file("hat");
    enter();
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 1U);
    EXPECT_TRUE(player->gWS().level_sav);
}

TEST_F(ObjectEditor, UndoLeavesTheObjectUnsavedAndExitAsks) {
    enter();
    name_it("cap");
    player->drag({300, 200}, {500, 260});
    press("save.png");
    player->wait(100);
    // The flag stays false although Save was pressed; the same press after the capture sets it.
    EXPECT_FALSE(player->gWS().level_sav) << "an object without a picture is not saved";
    press("camera.png");
    player->wait(2500);
    press("save.png");
    player->wait(2500);
    ASSERT_TRUE(player->gWS().level_sav);
    press("undo.png");
    player->wait(100);
    EXPECT_FALSE(player->gWS().level_sav);
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 0U);
    press("p_edit.png");
    press("button/exit_r.png");
    player->wait(kFadeMs);
    // Still being in the editor shows that the exit is held up by the question about unsaved
    // changes.
    EXPECT_EQ(player->where(), "editor_objects");
}

TEST_F(ObjectEditor, DecliningToReplaceAnotherObjectAsksForANameAgain) {
    // The stored star makes the file differ from an empty object, so an overwrite would show in
    // the comparison.
    objects().save("hat", {.anchor = Vec2{50, 50}, .stars = {{5, 5}}});
    const std::string before = read_file(objects().file("hat")).value_or("");
    enter();
    name_it("hat");
    player.tap_text(player->game().language.get_text("overwrite_level_b1"));
    player->wait(kFadeMs);
    EXPECT_TRUE(player.sees(player->game().language.get_text("enter name:")));
    EXPECT_TRUE(player.sees("hat")) << "with the name typed so far";
    EXPECT_EQ(read_file(objects().file("hat")), before) << "the other object is untouched";
    // Declining must also leave the piece unnamed, or the next save would go to the other object's
    // file.
    EXPECT_FALSE(scene().piece().is_named());
}

TEST_F(ObjectEditor, TheMenusOfferNoMinesPortalsOrWays) {
    enter();
    name_it("box");
    press("Bomb_b.png");
    // The first press chooses the tool, whose picture changes to the selected one, and the second
    // press opens its menu.
    press("Bomb_b_s.png");
    // A picture that should be there is checked first: it proves that the menu is open, without
    // which the missing ones below would prove nothing.
    EXPECT_TRUE(find("Saw_b.png"));
    EXPECT_FALSE(find("Min_b.png"));
    press("checkpoint_i.png");
    press("checkpoint_i_s.png");
    EXPECT_TRUE(find("grav_b.png"));
    EXPECT_FALSE(find("portal_b.png"));
    EXPECT_FALSE(find("way_b.png"));
    EXPECT_FALSE(find("rotate_b.png"));
}

TEST_F(ObjectEditor, TakesItsPictureAtThreeHundredByOneHundredEighty) {
    enter();
    name_it("hat");
    press("camera.png");
    player->wait(2500);
    const std::optional<PixelSize> size = picture_size(read_file(objects().picture("hat")).value_or(""));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 180);
}

TEST_F(ObjectEditor, ABentBrushStrokeCommitsElevenLinesTheLastTwoOverTheSameSpan) {
    player->gWS().sav_tool = {"tool:brush", static_cast<int>(editor::Tool::brush)};
    enter();
    name_it("arc");
    // Chosen again once the name is given, so that the stroke starts with the brush whatever the
    // entry and the naming did to the tool.
    player->gWS().sav_tool = {"tool:brush", static_cast<int>(editor::Tool::brush)};
    player->drag({300, 200}, {500, 200});
    // The first drag lays the stroke down and the second, 180 points upwards, bends it. Only then
    // are its lines committed to the document.
    player->drag({400, 300}, {400, 120});
    player->wait(100);
    const std::vector<LevelLine> track = scene().document().to_level().track;
    ASSERT_EQ(track.size(), 11U);
    EXPECT_EQ(track[9].start, track[10].start);
    EXPECT_EQ(track[9].end, track[10].end);
    EXPECT_NE(track[8].end, track[0].start) << "the line is bent";
    // Eleven undos for eleven lines: were the stroke undone as one, the first would already empty
    // the track, but fewer steps than lines must not be needed for it to end empty.
    for (int i = 0; i < 11; ++i) press("undo.png");
    player->wait(100);
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 0U) << "each line has its own undo";
}

// A touch that ends where it began is a tap and draws nothing; one that moves on draws a line,
// although the eraser is the tool shown before and after. Each case starts a new object under
// another name, so that the second is not asked to replace the first.
TEST_F(ObjectEditor, TheTouchThatClosesTheHelpDrawsALineAndKeepsTheToolLabel) {
    const struct {
        Vec2 to;
        std::size_t lines;
    } cases[] = {{{300, 200}, 0}, {{500, 260}, 1}};
    for (const auto& touch : cases) {
        SCOPED_TRACE(touch.lines);
        player->gWS().nLevel = "add_obj";
        player->gWS().pathLevel = player.folders().documents / "add_obj";
        enter();
        name_it(touch.lines == 0 ? "tap" : "drag");
        press("215.png");  // the eraser
        press("208.png");  // help
        player->wait(kFadeMs);
        ASSERT_TRUE(player.sees("take a picture of the object"));
        touch.to == Vec2{300, 200} ? player->tap(touch.to) : player->drag({300, 200}, touch.to);
        player->wait(kFadeMs);
        EXPECT_FALSE(player.sees("take a picture of the object"));
        EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), touch.lines);
        EXPECT_TRUE(player.sees("tool:eraser"));
    }
}

TEST_F(ObjectEditor, AResizeLeavesTheHelpThePauseMenuOrTheStampPickerOpenAsItWas) {
    objects().save("kite", {.anchor = Vec2{50, 50}});
    // With the kite these make 14 objects, enough for a second page in the picker. The test turns
    // to that page, so that a picker rebuilt at its first page would be noticed.
    for (int i = 10; i < 23; ++i) objects().save("obj_" + std::to_string(i), {});
    const struct {
        const char* overlay;
        std::function<void()> open;
        std::function<bool()> stands_open;
    } cases[] = {
        {"help", [this] { press("208.png"); }, [this] { return player.sees("take a picture of the object"); }},
        {"pause menu", [this] { press("p_edit.png"); }, [this] { return find("button/resume_l.png").has_value(); }},
        {"stamp picker",
         [this] {
             press("sel_obj.png");
             player->drag({400, 240}, {300, 240});
         },
         [this] { return player.sees("2/2"); }},
    };
    for (const auto& [overlay, open, stands_open] : cases) {
        SCOPED_TRACE(overlay);
        player->gWS().nLevel = "kite";
        player->gWS().pathLevel = objects().file("kite");
        // Puts the picker back to its first page, so that the drag in the last case leads to
        // "2/2".
        player->gWS().sdv_sel_obj = 1;
        enter();
        open();
        player->wait(kFadeMs + 200);
        ASSERT_TRUE(stands_open());
        // The window changes shape and then returns to its first size, so the overlay has to
        // outlast two rebuilds of the screen.
        for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
            player->resize(window);
            player->wait(300);
            EXPECT_TRUE(stands_open());
        }
    }
}

/// An object of one's own, open on a desktop at 100% with its origin in the corner.
class DesktopObjectEditor : public ObjectEditor {
protected:
    DesktopObjectEditor() : ObjectEditor("desktop") {
        // A view at 0, 0 and a zoom of 1 gives the camera tests round numbers to start from. The
        // picture written next makes the kite a complete object.
        objects().save("kite", {.anchor = Vec2{50, 50}, .view = LevelView{{0, 0}, {1, 1}}});
        write_file(objects().picture("kite"), test::grey_picture());
        player->gWS().nLevel = "kite";
        player->gWS().pathLevel = objects().file("kite");
        enter();
    }

    // A reference into the open document, so a value to compare with later has to be copied, as
    // the panning test does.
    const editor::Camera& camera() { return scene().document().camera; }
};

TEST_F(DesktopObjectEditor, KeysAndTheMouseDoWhatTheColumnLeavesOut) {
    EXPECT_FALSE(find("undo.png"));
    EXPECT_FALSE(find("move_cam_b.png"));
    player->drag({300, 200}, {500, 260});
    player->wait(100);
    ASSERT_EQ(scene().document().count(editor::ItemKind::track_line), 1U);
    player.run("keydown leftControl\nkey z\nkeyup leftControl\nframes 1");
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 0U) << "Ctrl+Z undoes";
    // The same key press must not reach the snap as well while Ctrl is held.
    EXPECT_FALSE(player->gWS().on_snap) << "and leaves the snap as it was";

    player.run("mouse 400 240\nwheel 1\nframes 1");
    EXPECT_NEAR(camera().zoom.x, 0.9, 1e-9) << "the wheel zooms";
    EXPECT_TRUE(player.sees("90%"));
    const Vec2 zoomed = camera().position;
    // The right button goes down at 400, 240 and comes up at 470, 250. The camera moves by exactly
    // these 70 and 10 points, although the zoom is 0.9: the pan is not divided by it.
    player.run("mouse 400 240 right\nmouse 450 260 right\nmouse 470 250 right\nmouse 470 250\nframes 1");
    EXPECT_EQ(camera().position, (zoomed + Vec2{70, 10})) << "a right-drag pans";
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 0U) << "and draws nothing";
    EXPECT_FALSE(player->gWS().level_sav) << "the undo was an edit";
}

TEST_F(DesktopObjectEditor, KeysOfToolsThatObjectsLackDoNothing) {
    // The eraser serves as a marker: a key that chose some other tool would replace it.
    player->key("e");
    ASSERT_EQ(scene().document().count(editor::ItemKind::track_line), 0U);
    ASSERT_EQ(player->gWS().sav_tool.number, static_cast<int>(editor::Tool::eraser));
    for (const std::string_view key : {"r", "space", "9", "0"}) {
        SCOPED_TRACE(key);
        player->key(key);
        EXPECT_EQ(player->gWS().sav_tool.number, static_cast<int>(editor::Tool::eraser));
    }
    // The number keys on both sides of the gap are tried too, 1 and 8, so that the test would
    // notice if number keys did nothing at all.
    player->key("1");
    EXPECT_EQ(player->gWS().sav_tool.number, static_cast<int>(editor::Tool::bomb));
    player->key("8");
    EXPECT_EQ(player->gWS().sav_tool.number, static_cast<int>(editor::Tool::change_gravity));

    // The key sheet's row of number keys ends with the last that works.
    player->key("f1");
    player->wait(kFadeMs);
    const std::vector<VisibleText> texts = player->texts();
    // The texts come in the order of the stage, so the one after the dots is the upper end of the
    // range on the key sheet.
    const auto joint = std::ranges::find(texts, std::string("..."), &VisibleText::text);
    ASSERT_NE(joint, texts.end());
    ASSERT_NE(std::next(joint), texts.end());
    EXPECT_EQ(std::next(joint)->text, "8");
}

class ObjectEditorOn : public ObjectEditor, public testing::WithParamInterface<const char*> {
protected:
    // Runs for a phone and a desktop alike: name_it() picks the way of typing, and each test
    // starts with a named, empty object.
    ObjectEditorOn() : ObjectEditor(GetParam()) {
        enter();
        name_it("hat");
    }
};

TEST_P(ObjectEditorOn, TheCentreToolIsCalledSo) {
    press("startplayerb.png");
    player->wait(100);
    EXPECT_TRUE(player.sees("tool:center"));
    EXPECT_EQ(player->gWS().sav_tool.label, "tool:center");
}

TEST_P(ObjectEditorOn, TheHelpKeepsItsHintsBesideTheButtons) {
    press("208.png");
    player->wait(kFadeMs);
    for (const std::string_view hint : {"Hold the button on the screen", "to save custom colors",
                                        "Double click on centr", "moves the camera to him", "save object"}) {
        EXPECT_TRUE(player.sees(hint)) << hint;
    }
}

TEST_P(ObjectEditorOn, TheCaptureStaysHalfASecondBesideTheStoredPicture) {
    press("camera.png");
    // Stepping a frame at a time finds the moment at which the picture is stored, from which the
    // half second is measured. The limit of 200 frames ends the wait if no picture ever comes.
    for (int frame = 0; frame < 200 && !objects().has_picture("hat"); ++frame) player->frames(1);
    ASSERT_TRUE(objects().has_picture("hat"));
    // The capture has the path of the stored picture with a 2 put straight after it, in the same
    // folder.
    const Path capture = objects().picture("hat").concat("2");
    EXPECT_TRUE(file_exists(capture));
    // Looked at 480 ms and again 520 ms after the picture, so the removal has to fall within 20 ms
    // of the half second.
    player->wait(480);
    EXPECT_TRUE(file_exists(capture));
    player->wait(40);
    EXPECT_FALSE(file_exists(capture));
}

INSTANTIATE_TEST_SUITE_P(On, ObjectEditorOn, testing::Values("phone", "desktop"));

class ObjectEditorWords : public ObjectEditor, public testing::WithParamInterface<const char*> {
protected:
    ObjectEditorWords() : ObjectEditor("desktop", true, GetParam()) {}

    void type_name(std::string_view name) {
        // The box keeps the name typed so far when a name is refused, so it is emptied first. Ten
        // presses are more than the names used here need.
        for (int i = 0; i < 10; ++i) player->key("backspace");
        player->type(name);
        player->key("enter");
        player->wait(kFadeMs);
    }

    // Starts and ends with the pause menu closed, so that calls can follow one another. The entry
    // is found by its picture in the player's language. If it is missing, the tap goes to the
    // corner and the check of the question fails.
    void ask_and_decline(std::string_view entry, std::string_view question) {
        player->key("escape");
        player->wait(kFadeMs);
        player->tap(find(player->game().language.get_btn(entry)).value_or(Vec2{}));
        player->wait(kFadeMs);
        EXPECT_TRUE(player.sees(question)) << entry;
        player.tap_text("cancel");
        player->wait(kFadeMs);
        player->key("escape");
        player->wait(kFadeMs);
    }
};

// The same English words are expected under both locales, since the editor does not translate
// them. The steps follow the order in which the editor refuses things: a name that is too short, a
// name that is taken, a save without a picture and an upload without an account.
TEST_P(ObjectEditorWords, StandAsWrittenInEveryLanguage) {
    objects().save("cap", {.anchor = Vec2{50, 50}});
    enter();
    EXPECT_TRUE(player.sees("enter name:"));
    type_name("ab");
    EXPECT_TRUE(player.sees("Error, name object must be at least 3 characters long."));
    type_name("cap");
    EXPECT_TRUE(player.sees("Are you sure you want to overwrite object with the same name?"));
    player.tap_text("cancel");
    player->wait(kFadeMs);
    type_name("hat");
    EXPECT_TRUE(player.sees("save successful!"));
    player->wait(2500);

    player->drag({300, 200}, {500, 260});
    press("save.png");
    player->wait(500);
    EXPECT_TRUE(player.sees("Please take a picture level."));
    // Takes the picture by key. With it in place, the upload gets as far as the question of the
    // account.
    player->key("t");
    player->wait(2500);
    scene().upload();
    player->wait(500);
    EXPECT_TRUE(player.sees("Please sign in or register in the main menu."));

    ask_and_decline("quit.png", "Do you want to save the changes you made to object?");
    EXPECT_EQ(player->where(), "editor_objects");
    ask_and_decline("delete_level_l.png", "Are you sure you want to remove this object?");
    EXPECT_TRUE(objects().has("hat"));
    player->key("back");
    player->wait(kFadeMs);
    // The back key asks about a "level" where the pause menu asked about an "object", so the two
    // questions are checked apart.
    EXPECT_TRUE(player.sees("Do you want to save the changes you made to level?")) << "the back key asks its own";
    player.tap_text("cancel");
    player->wait(kFadeMs);

    player->key("f1");
    player->wait(kFadeMs);
    for (const std::string_view help : {"take a picture of the object", "save object", "on/off grid shaping"}) {
        EXPECT_TRUE(player.sees(help));
    }

    // The colour picker is the game's, and speaks its language.
    player->key("f1");
    player->wait(kFadeMs);
    player->tap({18, 98});  // the colour swatch, at the top of the left column
    player->wait(100);
    // Unlike the words above, this text is looked up in the player's language and so differs
    // between the two runs.
    EXPECT_TRUE(player.sees(player->game().language.get_text("custom colors:")));
}

INSTANTIATE_TEST_SUITE_P(In, ObjectEditorWords, testing::Values("en-US", "ru-RU"));

class NewObjectEditor : public ObjectEditor {
protected:
    // A player without experience has not yet seen the editor's help, which is what brings the
    // welcome up.
    NewObjectEditor() : ObjectEditor("phone", false) {}
};

TEST_F(NewObjectEditor, TheFirstNamedObjectIsWelcomedOnceAndTheTapPutsTheWelcomeAway) {
    const std::string welcome = "Welcome to editor!";
    enter();
    EXPECT_FALSE(player.sees(welcome)) << "not while the object has no name";
    name_it("hat");
    ASSERT_TRUE(player.sees(welcome));
    // The first drag is used up in closing the welcome, and the same drag a few lines on draws a
    // line.
    player->drag({300, 200}, {500, 260});
    player->wait(100);
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 0U) << "the welcome takes the touches";
    EXPECT_EQ(player->game().setting.h_editor, Help::seen);

    EXPECT_FALSE(player.sees(welcome));
    player->drag({300, 200}, {500, 260});
    player->wait(100);
    EXPECT_EQ(scene().document().count(editor::ItemKind::track_line), 1U);
    // Read back from the folder and not from the running game, which shows that the flag was
    // saved.
    EXPECT_EQ(HelpFlags::load_or_create(player.folders()).h_editor, Help::seen) << "and it stays seen";

    player->gWS().nLevel = "add_obj";
    player->gWS().pathLevel = player.folders().documents / "add_obj";
    enter();
    name_it("cap");
    EXPECT_FALSE(player.sees(welcome));
}

TEST_F(NewObjectEditor, AResizeKeepsTheWelcomeUntilItIsTappedAway) {
    const std::string welcome = "Welcome to editor!";
    enter();
    name_it("hat");
    player->resize({1024, 768});
    player->wait(300);
    ASSERT_TRUE(player.sees(welcome));
    // The tap marks the welcome as seen, and the second resize then has to rebuild the screen
    // without it.
    player->tap({400, 240});
    EXPECT_EQ(player->game().setting.h_editor, Help::seen);
    player->resize({800, 480});
    player->wait(300);
    EXPECT_FALSE(player.sees(welcome));
}

class ObjectUploading : public ObjectEditor {
protected:
    // Signed in, with a complete object and a server that accepts it: "false" to the name check
    // means that the name is free. The poll for the level is answered with 404, and the upload
    // still counts as successful.
    ObjectUploading() : ObjectEditor("desktop") {
        stub = &test::HttpStub::install(player->platform().network);
        stub->answer("level_f.php", "false");
        stub->answer("/new_", "ok");
        stub->answer("/lev/", "", 404);
        player->gWS().login = true;
        player->gWS().nick = "ann";
        objects().save("kite", {.anchor = Vec2{50, 50}, .stars = {{5, 5}}});
        write_file(objects().picture("kite"), test::grey_picture());
        player->gWS().nLevel = "kite";
        player->gWS().pathLevel = objects().file("kite");
        enter();
    }

    // The first wait lets the dialog come up, and the second gives the whole chain of requests
    // time to finish.
    void upload() {
        scene().upload();
        player->wait(kFadeMs);
        player.tap_text("upload");
        player->wait(2000);
    }

    test::HttpStub* stub;
};

TEST_F(ObjectUploading, SendsTheNameCheckBothFilesAndThePollAndThenTellsTheServer) {
    upload();
    // The order matters: the name is checked before a file is sent, and the server is told last.
    // The picture goes by the bare name, the level by the name with its author.
    EXPECT_THAT(stub->paths(), ElementsAre("level_f.php?n=kite", "/new_img.php?n=kite",
                                           "/new_lev.php?n=kite=ann=", "/lev/kite", "/get_data.php"));
    EXPECT_EQ(stub->requests("new_img")[0].body, base64_encode(test::grey_picture()));
    EXPECT_TRUE(player.sees("upload successful!"));
}

// A name already taken, a reply left at its defaults and a status of 500 each stop the chain. The
// stub keeps the requests of the earlier cases, so the check for get_data covers them too.
TEST_F(ObjectUploading, FailsWithoutTellingTheServerUnlessBothFilesWentThrough) {
    const std::string network = "Please try again after checking your network setting.";
    const struct {
        const char* request;
        HttpReply reply;
        std::string notice;
    } cases[] = {{"level_f.php", {200, "true"}, "Please choose a different name."},
                 {"level_f.php", {}, network},
                 {"/new_img", {500}, network},
                 {"/new_lev", {}, network}};
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.request);
        stub->answer_in_turn(failure.request, {failure.reply});
        upload();
        EXPECT_TRUE(stub->requests("get_data").empty());
        EXPECT_TRUE(player.sees("upload was not successful!"));
        EXPECT_TRUE(player.sees(failure.notice));
        // Puts the good answers back, so that the next case fails at its own request and not at
        // this one. The wait lets the notice go, which the next case might otherwise find still on
        // screen.
        stub->answer("level_f.php", "false");
        stub->answer("/new_", "ok");
        player->wait(2000);
    }
}

TEST_F(ObjectUploading, ATestRideSavesAndRidesTheObject) {
    scene().test_ride();
    player->wait(300);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().perexod, Perexod::editor);
    // The ride takes the stored file of the object, not a copy elsewhere.
    EXPECT_EQ(player->gWS().pathLevel, objects().file("kite"));
    EXPECT_TRUE(stub->requests("level_f").empty()) << "a test ride uploads nothing";
}

TEST_F(ObjectUploading, LeavingEndsTheUploadAndItsPoll) {
    // The stub holds its replies back, so the upload is still waiting for the name check when the
    // scene is left. The reply then comes too late, and in the three seconds after it no file and
    // no poll may follow.
    stub->holding = true;
    upload();
    player->scene("selectobjectEdit");
    stub->holding = false;
    player->wait(3000);
    EXPECT_THAT(stub->paths(), ElementsAre("level_f.php?n=kite"));
}

}  // namespace
}  // namespace kestrane::variants
