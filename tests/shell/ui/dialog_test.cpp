/*
 * Drives alerts, toasts and the help box on a blank screen with simulated touches, keys and
 * frames. Answers are collected in a list as tag plus button number, counted from one, so 12 means
 * the second button of the request tagged 10. The waits step past opening and closing, and the
 * expected results depend on their lengths.
 */
#include "shell/ui/dialog.h"

#include "shell/ui/help_box.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/toast.h"
#include "tests/shell/ui/blank_screen.h"

namespace kestrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSecondOfTwo{484, 274};

class DialogTest : public test::BlankScreen {
protected:
    /// Answers are noted as `tag` plus the button's number.
    void ask(int tag, const std::vector<std::string>& labels = {"cancel", "yes"}) {
        game.dialog.show_alert(scene().scope(), "Well?", labels,
                               [=, this](int index) { answers.push_back(tag + index); });
    }
    // Waits for the box to finish opening before the tap, and afterwards for the answer to be
    // delivered.
    void choose_second() {
        wait(400);
        tap(kSecondOfTwo);
        wait(200);
    }

    std::vector<int> answers;
};

TEST_F(DialogTest, KeepsTouchesAndKeysFromTheScreenUntilItIsAnswered) {
    int reached_screen = 0;
    // This button fills the content area, so the tap at 50, 50 would hit it if the dialog let the
    // touch through.
    Button(scene().view()->add_rect(kScreenCentre, kContentSize), [&] { ++reached_screen; });
    game.Kn.start_button_init(scene().scope(), {.key_down = [&](std::string_view) { ++reached_screen; }});

    ask(10);
    tap({50, 50});
    wait(400);
    for (const char* name : {"right", "right", "space"}) key(name);
    wait(300);
    EXPECT_THAT(answers, ElementsAre(12));
    EXPECT_EQ(reached_screen, 0);

    // The same tap and a key now arrive, one count each, which proves that the zero above was the
    // dialog's doing.
    tap({50, 50});
    key("up");
    EXPECT_EQ(reached_screen, 2);
}

TEST_F(DialogTest, EscapeChoosesTheCancelLabelOrNothing) {
    ask(10, {"no", "yes"});
    wait(400);
    key("escape");
    wait(200);
    EXPECT_TRUE(game.dialog.is_open());

    // Escape goes by the label's text, not its position: the cancel text is second here, giving 20
    // + 2. With no such label, as above, the box stays open.
    ask(20, {"leave", game.language.get_text("start_over_b1"), "save"});
    wait(400);
    key("escape");
    wait(200);
    EXPECT_THAT(answers, ElementsAre(22));
}

TEST_F(DialogTest, ASecondRequestReplacesTheFirstExceptWhileThatSpringsOpen) {
    // At 50 ms and at 400 ms the second request wins (20 + 2); at 200 and 270 ms it is dropped and
    // the first one is answered (10 + 2).
    for (const auto& [delay, expected] : {std::pair{50, 22}, {200, 12}, {270, 12}, {400, 22}}) {
        answers.clear();
        ask(10);
        wait(delay);
        ask(20);
        choose_second();
        EXPECT_THAT(answers, ElementsAre(expected)) << delay;
    }
}

TEST_F(DialogTest, AListenerMayAskAgainButIsNotCalledOnceItsSceneIsGone) {
    game.dialog.confirm(scene().scope(), "delete_level_my", [&] { ask(10); });
    choose_second();
    EXPECT_TRUE(game.dialog.is_open());

    // The listener belonged to the scene that goes away here, so the later tap must add no answer.
    change_scene();
    choose_second();
    EXPECT_FALSE(game.dialog.is_open());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DialogTest, AToastGoesByItselfOrWithItsScreen) {
    const auto toasts = [&] { return game.lGroup->children().size(); };
    ask(10, {"okay"});
    ask(10, {});
    wait(2200);
    EXPECT_EQ(toasts(), 1u);
    wait(200);
    EXPECT_EQ(toasts(), 0u);
    EXPECT_THAT(answers, IsEmpty());

    // The change is requested but not yet carried out, so the toast belongs to the arriving scene
    // and outlives this change, going only with the next one.
    platform.scenes.change("blank");
    game.toast.show("For the next screen");
    wait(500);
    EXPECT_EQ(toasts(), 1u);
    change_scene();
    wait(50);
    EXPECT_EQ(toasts(), 0u);
}

TEST_F(DialogTest, TheHelpBoxShowsUntilItIsTappedOnce) {
    game.setting = HelpFlags::load_or_create(folders);
    add_help(scene(), "Draw a line.", scene().view(), &HelpFlags::h_editor, {300, 100});
    wait(600);
    tap({10, 10});
    // Loading afresh from the folder shows that the tap saved the flag, not just set it in memory.
    EXPECT_EQ(HelpFlags::load_or_create(folders).h_editor, Help::seen);

    change_scene();
    add_help(scene(), "Draw a line.", scene().view(), &HelpFlags::h_editor, {300, 100});
    EXPECT_THAT(scene().view()->children(), IsEmpty());
}

}  // namespace
}  // namespace kestrane
