/*
 * Plays the tutorial as a player would: a test calls introduce with a step's name, sends taps or
 * keys, and checks the text on screen, the hooks called and the help flags saved. Pupil holds what
 * the tests work with: the hooks handed to introduce and the string in which those hooks note
 * their calls in order. A step is first typed out, then ended by input, and its end may call a
 * hook or lead on to another step, so the waits between inputs matter.
 */
#include "shell/tutorial/tutorial.h"

#include "shell/tutorial/lessons.h"
#include "tests/support/player/player.h"

namespace kestrane::tutorial {
namespace {

/// A player on the main menu who has had no lesson yet, and hooks that note their calls.
class Pupil : public test::Player {
public:
    explicit Pupil(std::string device = "desktop") : Player({.device = std::move(device)}) {
        start();
        game().setting = {};
        // The owner is the scope of the scene on show now, so a change of scene ends the hooks
        // too. They capture this, so a Pupil must stay where it was built.
        hooks = {.owner = (*this)->platform().scenes.current()->scope(),
                 .start = [this] { calls += "start "; },
                 .start1 = [this] { calls += "start1 "; },
                 .start2 = [this] { calls += "start2 "; },
                 .start_run = [this] { calls += "start_run "; }};
    }

    Game& game() { return (*this)->game(); }
    bool in_lesson() { return game().gWS.tutorial_show; }
    // Read from the player's folders, so a test sees what was saved and not what the game holds in
    // memory.
    HelpFlags saved_flags() { return HelpFlags::load_or_create(folders()); }

    /// Ends the step with a tap on the menu's settings button, which must not notice.
    void go_on() { run("tap 687 378\n wait 400"); }
    void answer(std::string_view label) {
        tap_text(label);
        (*this)->wait(300);
    }
    // Waits until the typing must be over: at 20 ms a letter, 3500 ms is enough for 175 letters.
    testing::AssertionResult reads(std::string_view step) {
        (*this)->wait(3500);
        return sees(lesson_text(step, game().gWS.language, game().gWS.load_pc));
    }

    Hooks hooks;
    std::string calls;
};

TEST(Tutorial, TheEditorTourWorksTheMenusOnlyOnATouchScreen) {
    // The calls are compared as one string, so their order and number count as well. The desktop
    // lacks the calls of start and start1, which work the menus on the phone.
    for (const auto& [device, calls] :
         {std::pair{"desktop", "start2 start_run "}, {"phone", "start start1 start2 start1 start_run "}}) {
        Pupil pupil(device);
        introduce(pupil.game(), "editor 3", pupil.hooks);
        pupil.go_on();
        // A question follows the first step; this answer leads on to editor 4, where a no would
        // end the tour.
        pupil.answer("sure");
        for (const char* step : {"editor 4", "editor 5", "editor 6", "editor 7", "editor 8"}) {
            ASSERT_TRUE(pupil.reads(step)) << step;
            pupil.go_on();
        }
        EXPECT_FALSE(pupil.in_lesson()) << "the photo is being taken";
        // Editor 9 comes by itself after the pause, with no new introduce.
        pupil->wait(2500);
        ASSERT_TRUE(pupil.reads("editor 9"));
        pupil.go_on();
        EXPECT_EQ(pupil.calls, calls);
        EXPECT_EQ(pupil->where(), "menu");

        introduce_ride(pupil.game(), "any level");
        EXPECT_TRUE(pupil.reads("editor 10"));
        EXPECT_EQ(pupil.saved_flags().h_editor, Help::seen);
    }
}

TEST(Tutorial, TheGarageTourTakesItsKeysAndShowsOnce) {
    Pupil pupil;
    introduce(pupil.game(), "customize 1", pupil.hooks);
    pupil.run("key space\n wait 400\n key right\n key space\n wait 400");
    const std::pair<const char*, const char*> keys[] = {{"customize 2", "space"}, {"customize 3", "space"},
                                                        {"customize 4", "f"},     {"customize 5", "c"},
                                                        {"customize 6", "down"},  {"customize 7", "space"}};
    for (const auto& [step, key] : keys) {
        // A key that the step does not ask for must leave it on show, or the text would be missing
        // below.
        pupil->key("x");
        ASSERT_TRUE(pupil.reads(step)) << step;
        pupil->key(key);
        pupil->wait(100);
    }
    EXPECT_EQ(pupil.calls, "start start2 ");
    introduce(pupil.game(), "customize 1", pupil.hooks);
    EXPECT_FALSE(pupil.in_lesson());
}

TEST(Tutorial, ANoEndsTheEditorTourForGood) {
    Pupil pupil("phone");
    introduce(pupil.game(), "editor 3", pupil.hooks);
    pupil.go_on();
    pupil.answer("  no  ");
    // The step already seen, the ones before it and the ride are all tried again, and none may
    // open a lesson.
    for (const char* step : {"editor", "editor 2", "editor 3"}) introduce(pupil.game(), step, pupil.hooks);
    introduce_ride(pupil.game(), "any level");
    EXPECT_FALSE(pupil.in_lesson());
    EXPECT_EQ(pupil.saved_flags().h_editor, Help::seen);
}

TEST(Tutorial, AStepEndsOnceAndNeverCallsIntoAScreenThatIsGone) {
    Pupil pupil("phone");
    introduce(pupil.game(), "editor 9", pupil.hooks);
    // Replaces the step on show, whose own hook must then stay silent.
    introduce(pupil.game(), "editor", pupil.hooks);
    // A finger and a key both ask for the end of one step, yet start may be noted only once.
    pupil.run("touch 1 down 9 9\n touch 1 up 9 9\n keydown space\n keyup space\n wait 300");
    EXPECT_EQ(pupil.calls, "start ") << "the replaced step has no end";

    introduce(pupil.game(), "editor 4", pupil.hooks);
    // The new scene ends the owner of the hooks. The step still shows and ends, but calls nothing.
    pupil->scene("setting");
    EXPECT_TRUE(pupil.reads("editor 4"));
    pupil.go_on();
    EXPECT_EQ(pupil.calls, "start ");
    EXPECT_FALSE(pupil.in_lesson());
}

TEST(Tutorial, TypesWholeLettersAtFiftyASecond) {
    for (const Language language : {Language::english, Language::russian}) {
        Pupil pupil;
        pupil->gWS().language = language;
        const std::string_view lesson = lesson_text("customize 7", language, true);
        // In UTF-8 every byte of a letter after its first has the form 10xxxxxx, so masking with
        // 0xC0 leaves 0x80.
        const auto is_tail_byte = [](char byte) { return (byte & 0xC0) == 0x80; };
        // One tick is 20 ms. In Russian only a letter's first byte takes a tick, so 100 Cyrillic
        // letters are 200 bytes but 2 s; in English every byte counts.
        const auto ticks =
            std::ssize(lesson) -
            (language == Language::russian ? std::count_if(lesson.begin(), lesson.end(), is_tail_byte) : 0);

        introduce(pupil.game(), "customize 7");
        int frames = 0;
        // The limit of 600 frames ends the loop if the text never gets complete.
        for (; !pupil.sees(lesson) && frames < 600; ++frames) {
            const std::string typed = pupil->texts().back().text;
            // If the next byte of the lesson is a tail byte, the text on screen stops inside a
            // letter.
            ASSERT_FALSE(lesson.starts_with(typed) && is_tail_byte(lesson[typed.size()])) << typed;
            pupil->frames(1);
        }
        EXPECT_NEAR(frames * kFrameMs, 20.0 * static_cast<double>(ticks), kFrameMs + 1);
    }
}

TEST(Tutorial, TheSpotlightFollowsItsControl) {
    Pupil pupil;
    const Stage& stage = pupil->platform().stage;
    const Group view = pupil->platform().scenes.current()->view();
    // A white ground makes brightness tell the light from the shade: near 1 inside the spotlight,
    // below 0.45 outside.
    view->add_rect(kScreenCentre, kContentSize, kWhite);
    pupil.hooks.icon2p = view->add_rect({100, 100}, {60, 60}, kWhite);
    introduce(pupil.game(), "editor", pupil.hooks);
    EXPECT_GT(stage.sample({100, 100}).r, 0.95);

    // Only the control is moved; the light has to follow within one frame, without another
    // introduce.
    pupil.hooks.icon2p->position.y = 250;
    pupil->frames(1);
    EXPECT_LT(stage.sample({100, 100}).r, 0.45);
    EXPECT_GT(stage.sample({100, 250}).r, 0.95);
}

}  // namespace
}  // namespace kestrane::tutorial
