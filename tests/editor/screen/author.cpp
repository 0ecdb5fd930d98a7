/*
 * Plays the editor through the driver's taps, keys and waits, and finds what to tap by searching
 * the stage for pictures or texts. On a phone, press opens side panels until the picture shows,
 * and the menu helpers build on it. Desktop and phone part ways where a real keyboard stands in
 * for on-screen keys. The waits let fades finish before the next step.
 */
#include "tests/editor/screen/author.h"

#include "editor/screen/editor_scene.h"
#include "platform/files/files.h"
#include "tests/support/server/test_client.h"

namespace kestrane::test {
namespace {

constexpr Vec2 kToggles[] = {{43, 440}, {757, 440}};
constexpr double kFadeMs = 450;

// Walks the tree depth first and overwrites the result at each match, so the last match in child
// order wins. A hidden or fully transparent node ends the walk for its whole subtree.
void find_picture(const Node& node, const Picture& picture, std::optional<Vec2>& topmost) {
    if (!node->visible || node->alpha <= 0) return;
    if (const Image image = node.as<ImageNode>(); image && image->picture == picture) topmost = image->to_screen();
    const Group group = node.as<GroupNode>();
    for (const Node& child : group->children()) find_picture(child, picture, topmost);
}

}  // namespace

// Tiles stand three to a row, 220 points apart: tile 5 gives column (5 - 1) % 3 = 1, so x is 400,
// and y is 307 for the second row.
void Author::open_tile(int number, std::string_view lobby) {
    (*this)->scene(lobby);
    (*this)->wait(200);
    (*this)->tap({180.0 + 220 * ((number - 1) % 3), number > 3 ? 307.0 : 162.0});
    (*this)->wait(kFadeMs);
    ASSERT_EQ((*this)->where(), "editor");
}

void Author::open_level(const std::string& name) {
    levels().save(name, {.finish = Vec2{700, 100}, .view = LevelView{}});
    write_file(levels().picture(name), grey_picture());
    (*this)->gWS().nLevel = name;
    (*this)->gWS().pathLevel = levels().file(name);
    (*this)->scene("editor");
}

void Author::enter_name(std::string_view name) {
    (*this)->wait(kFadeMs);
    // Ten deletions empty the prompt, as the on-screen keyboard stops at ten characters.
    for (int i = 0; i < 10; ++i) on_desktop() ? (*this)->key("backspace") : tap_text("DEL");
    if (on_desktop()) {
        (*this)->type(name);
        (*this)->key("enter");
    } else {
        for (const char c : name) tap_text(c == ' ' ? "[                 ]" : std::string(1, c));
        tap_text("OK");
    }
    (*this)->wait(kFadeMs);
}

std::optional<Vec2> Author::find(std::string_view picture) {
    Stage& stage = (*this)->platform().stage;
    std::optional<Vec2> found;
    find_picture(stage.root(), stage.pictures().get(picture), found);
    return found;
}

void Author::press(std::string_view picture) {
    // Looks again before each tap, so the tapping stops as soon as the picture shows.
    for (const Vec2 toggle : {kToggles[0], kToggles[1], kToggles[0], kToggles[0]}) {
        if (find(picture) || on_desktop()) break;
        (*this)->tap(toggle);
        (*this)->wait(200);
    }
    const std::optional<Vec2> at = find(picture);
    ASSERT_TRUE(at) << "No " << picture << " to press";
    (*this)->tap(*at);
}

void Author::pick(std::string_view menu_picture, std::string_view item_picture) {
    press("Line_ic.png");  // Any other tool, so that the menu shows its plain picture.
    press(std::string(menu_picture) + ".png");
    press(std::string(menu_picture) + "_s.png");
    press(std::string(item_picture) + ".png");
    press(std::string(item_picture) + "_s.png");
}

void Author::undo() {
    if (!on_desktop()) return press("undo.png");
    run("keydown leftControl\nkey z\nkeyup leftControl\nframes 1");
}

void Author::pause_and(std::string_view entry) {
    const bool desktop = on_desktop();
    // A visible rename button means that the menu is open already.
    if (!find("button/rename.png")) desktop ? (*this)->key("escape") : press("p_edit.png");
    if (entry == "rename") press("button/rename.png");
    if (entry == "delete") press(desktop ? "button/delete_level_l.png" : "button/delete_level.png");
    if (entry == "exit") press(desktop ? "button/quit.png" : "button/exit_r.png");
}

void Author::answer(std::string_view label_key) {
    (*this)->wait(kFadeMs);
    tap_text(text_of(label_key));
    (*this)->wait(200);
}

Level Author::drawing() {
    // The cast to a reference throws std::bad_cast if another scene is current.
    return dynamic_cast<editor::EditorScene&>(*(*this)->platform().scenes.current()).document().to_level();
}

}  // namespace kestrane::test
