/*
 * Feeds raw touches and keys to a running platform and checks who hears them. Each helper call
 * queues one event and runs a frame, and the handlers on shapes, widgets and input signals append
 * to one shared log, so the expected string fixes both who was told and in which order.
 */
#include "platform/widgets/image_button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_box.h"
#include "tests/platform/runtime/running.h"

namespace kestrane {
namespace {

using enum TouchPhase;

class Touches : public Running {
protected:
    /// Logs its name and the phase's first letter for every touch.
    Shape listener(const Group& parent, char name, bool consumes, bool focuses = false) {
        Shape shape = parent->add_rect({100, 100}, {50, 50}, kTransparent);
        shape->on_touch([=, this](const TouchEvent& event) {
            // The phase is used as an index, so the letters must follow the order of the enum's
            // values, with the cancelled touch, 'c', fourth.
            log += {name, "bmec"[static_cast<int>(event.phase)], ' '};
            if (focuses) event.take_focus();
            return consumes;
        });
        return shape;
    }
};

TEST_F(Touches, GoTopDownUntilConsumedAndThenToTheScreen) {
    platform.input.touch.connect(scope, [&](const TouchEvent&) { log += "screen "; });
    listener(root, 'A', false);
    const Shape consumer = listener(root, 'B', true);
    listener(root, 'C', true)->alpha = 0;
    const Shape hidden = listener(root, 'D', false);
    hidden->alpha = 0;
    hidden->hit_testable = true;
    listener(root->add_container({}, {20, 20}), 'E', true);

    finger(began, {100, 100});
    consumer->remove();
    // The finger is where it began, so this move is not sent. The next one, a single point
    // further, passes D and A and reaches the screen.
    finger(moved, {100, 100});
    finger(moved, {101, 100});
    finger(ended, {300, 100});

    EXPECT_EQ(log, "Db Bb Dm Am screen screen ");
}

TEST_F(Touches, FocusIsPerFingerAndEndsWithTheTouch) {
    listener(root, 'A', true, true);
    finger(began, {100, 100}, 1);
    finger(began, {300, 100}, 2);
    finger(moved, {400, 100}, 2);
    // The finger is now outside the shape, which hears of it only because it took the focus at the
    // start.
    finger(ended, {400, 100}, 1);
    finger(began, {400, 100}, 1);
    EXPECT_EQ(log, "Ab Ae ");
}

TEST_F(Touches, TapsAreCountedAndADragGivesNone) {
    platform.input.tap.connect(scope, [&](const TapEvent& event) { log += std::to_string(event.count); });
    tap({10, 10});
    tap({10, 10});
    frames(60);
    tap({10, 10});
    finger(began, {10, 10});
    finger(moved, {40, 10});
    finger(ended, {10, 10});
    EXPECT_EQ(log, "121");
}

TEST_F(Touches, AScrollViewTakesOverADragAndSpringsBackAtItsEnd) {
    ScrollView strip(platform.clock, root, {200, 100}, {400, 200});
    // The strip is 400 wide and its content 450, so the content may rest anywhere from 0 to -50.
    // Dragged to -100, it must come back to -50.
    strip.set_content_width(450);
    listener(strip.content(), 'A', true, true);

    finger(began, {100, 100});
    finger(moved, {97, 100});
    finger(moved, {70, 100});
    EXPECT_EQ(log, "Ab Am Ac ");
    EXPECT_EQ(strip.content_x(), -30);
    finger(moved, {0, 100});
    finger(ended, {0, 100});
    frames(120);
    EXPECT_EQ(strip.content_x(), -50);
}

TEST_F(Touches, AButtonIsReleasedOnlyByTheFingerThatPressedItAndOnlyInside) {
    add_image_button(root, {.picture = "icon.png",
                            .position = {100, 100},
                            .size = {50, 50},
                            .on_press = [&] { log += 'p'; },
                            .on_release = [&] { log += 'r'; }});
    tap({100, 100});
    finger(began, {100, 100});
    finger(ended, {300, 100});
    finger(began, {300, 100});
    finger(ended, {100, 100});
    EXPECT_EQ(log, "prp");
}

TEST_F(Touches, ATextBoxEditsWholeCharactersAndKeepsKeysToItself) {
    platform.input.key.connect(scope, [&](const KeyEvent& event) { log += event.name; });
    {
        TextBox box(platform.clock, platform.input, root, {0, 0, 200, 100}, 12, "да\nno\n");
        // From the start of "да": end goes behind "а", backspace takes that two-byte letter,
        // delete joins the lines to "дno", right passes "n" and enter splits there, so "я" lands
        // before "o".
        for (const char* key : {"end", "backspace", "delete", "right", "enter"}) platform.input.queue(KeyEvent{key});
        platform.input.queue(Input::TypedText{"я"});
        frames(1);
        EXPECT_EQ(box.text(), "дn\nяo\n");
    }
    platform.input.queue(KeyEvent{"q"});
    frames(1);
    EXPECT_EQ(log, "q");
}

}  // namespace
}  // namespace kestrane
