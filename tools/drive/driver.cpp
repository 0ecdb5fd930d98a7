/*
 * Runs the game offscreen and silent, and plays the person at its keyboard, mouse or touch screen.
 * The constructor prepares the platform before it builds the game on it and launches a start-up.
 * Input goes into the platform's queue, and `frames` moves the game on: `key`, `type`, `tap` and
 * `drag` call it themselves, while after `key_down`, `touch` or `wheel` the caller must. The stage
 * can then be read back as texts or a picture.
 */
#include "drive/driver.h"

#include <cctype>
#include <stdexcept>

#include "app/app.h"
#include "platform/files/files.h"
#include "platform/widgets/text_buffer.h"
#include "platform/window/gl_window.h"
#include "shell/server/server.h"

namespace kestrane {
namespace {

/// What the virtual wall clock reads at the start.
constexpr std::int64_t kStartTime = 1'800'000'000;
constexpr int kHoldFrames = 3;
constexpr int kRestFrames = 3;
constexpr int kDragFrames = 12;
constexpr int kFingerId = 1;

// A hidden or fully transparent node leaves out its whole subtree. `in_view` is a copy, so a
// clipping group narrows it for its own descendants and not for its siblings.
void collect_texts(const Node& node, Box in_view, std::vector<VisibleText>& texts) {
    if (!node->visible || node->alpha <= 0) return;
    if (const Group group = node.as<GroupNode>()) {
        if (group->clip) in_view = in_view.clipped(group->screen_bounds());
        for (const Node& child : group->children()) collect_texts(child, in_view, texts);
    } else if (const Text text = node.as<TextNode>(); text && text->color.a > 0) {
        const Box bounds = text->screen_bounds();
        // The clipped box only decides whether a text is listed; its reported centre and size are
        // of the whole text. One from x 0 to 100 in a view that starts at 80 is listed at 50.
        const Box shown = bounds.clipped(in_view);
        if (!text->text.empty() && shown.width() > 0 && shown.height() > 0)
            texts.push_back({text->text, bounds.centre(), {bounds.width(), bounds.height()}});
    }
}

/// The key that makes a character on a US keyboard; empty when none does.
std::string key_for(unsigned char character) {
    if (character == ' ') return "space";
    if (character == '_') return "-";
    // Both cases of a letter share a key: 'A' gives "a", and `type` adds the shift. A byte from
    // 128 up belongs to a longer UTF-8 character and gets no key.
    return character < 128 ? std::string(1, static_cast<char>(std::tolower(character))) : "";
}

}  // namespace

Driver::Driver(const Folders& folders, const DriverOptions& options)
    : platform_(folders, options.seed, Audio::Output::silent), wait_for_probes_(options.wait_for_probes) {
    platform_.stage.resize(options.size);
    draw_offscreen(platform_.stage);
    platform_.system.locale = interface_locale(options.locale);
    platform_.system.unix_time = [this] { return kStartTime + platform_.clock.frame_number() / kFramesPerSecond; };
    platform_.system.open_link = [](const std::string& address) { console::print("Link: " + address); };
    if (options.prepare) options.prepare(platform_);

    game_ = std::make_unique<Game>(platform_);
    if (!launch(*game_, options.startup)) throw std::invalid_argument("no such start-up: " + options.startup);
}

Driver::~Driver() {
    // Members are destroyed after this body, so the scenes close while `game_` still exists.
    platform_.scenes.close();
}

void Driver::frames(int count) {
    for (int i = 0; i < count && !has_quit(); ++i) {
        // Waiting before each frame keeps what the frame sees from depending on how fast the
        // background work happens to run.
        platform_.network.wait_until_idle();
        platform_.decoder.wait_until_idle();
        if (wait_for_probes_) game_->server.wait_until_idle();
        platform_.run_frame();
    }
}

void Driver::wait(double ms) {
    // Rounded up, so a wait above 0 ms asks for at least one frame, and 0 or less for none.
    frames(static_cast<int>(std::ceil(ms * kFramesPerSecond / 1000)));
}

void Driver::key_down(std::string_view name) {
    platform_.input.queue(KeyEvent{std::string(name), KeyPhase::down});
}

void Driver::key_up(std::string_view name) {
    platform_.input.queue(KeyEvent{std::string(name), KeyPhase::up});
}

void Driver::touch(int id, TouchPhase phase, Vec2 position) {
    platform_.input.queue(Input::RawTouch{id, phase, position});
}

void Driver::mouse(Vec2 position, bool left, bool right) {
    mouse_ = {position, left, right};
    platform_.input.queue(mouse_);
}

void Driver::wheel(double notches) {
    platform_.input.queue(MouseEvent{mouse_.position, mouse_.left, mouse_.right, notches});
}

void Driver::key(std::string_view name) {
    key_down(name);
    frames(kHoldFrames);
    key_up(name);
    frames(kRestFrames);
}

// Goes by whole UTF-8 characters. 'A' takes 7 frames: shift down, the text "A", key "a" held for 3
// and rested for 3, then shift up and 1 more, which parts it from the next character. 'é' has no
// key, so it is text alone and 1 frame.
void Driver::type(std::string_view text) {
    while (!text.empty()) {
        const std::string character(text.substr(0, utf8_offset(text, 1)));
        text.remove_prefix(character.size());
        const auto first = static_cast<unsigned char>(character.front());
        const bool shifted = std::isupper(first) || first == '_';
        const std::string name = key_for(first);

        if (shifted) key_down("leftShift");
        platform_.input.queue(Input::TypedText{character});
        if (!name.empty()) key(name);
        if (shifted) key_up("leftShift");
        frames(1);
    }
}

void Driver::tap(Vec2 position) {
    point(TouchPhase::began, position);
    frames(kHoldFrames);
    point(TouchPhase::ended, position);
    frames(kRestFrames);
}

void Driver::drag(Vec2 from, Vec2 to) {
    point(TouchPhase::began, from);
    for (int step = 1; step <= kDragFrames; ++step) {
        frames(1);
        // From x 0 to 120 the moves go to 10, 20 and so on, and the twelfth lands on `to` itself.
        point(TouchPhase::moved, lerp(from, to, static_cast<double>(step) / kDragFrames));
    }
    frames(kHoldFrames);
    point(TouchPhase::ended, to);
    frames(kRestFrames);
}

void Driver::point(TouchPhase phase, Vec2 position) {
    if (!platform_.system.device.is_desktop()) return touch(kFingerId, phase, position);
    // On a desktop the pointer arrives a frame ahead of the press, as a real mouse would.
    if (phase == TouchPhase::began) {
        mouse(position);
        frames(1);
    }
    mouse(position, phase != TouchPhase::ended);
}

void Driver::resize(PixelSize window) {
    if (window.width <= 0 || window.height <= 0) throw std::invalid_argument("a size above 0 is needed");
    platform_.stage.resize(window);
}

void Driver::scene(std::string_view name) {
    // Checked before closing, so an unknown name leaves the current scene open.
    if (!platform_.scenes.has(name)) throw std::invalid_argument("no such scene: " + std::string(name));
    platform_.scenes.close();
    platform_.scenes.change(name);
    platform_.scenes.settle();
}

std::vector<VisibleText> Driver::texts() const {
    std::vector<VisibleText> texts;
    collect_texts(platform_.stage.root(), platform_.stage.view(), texts);
    return texts;
}

Bitmap Driver::picture() const {
    const Stage& stage = platform_.stage;
    return stage.capture(stage.root(), stage.view(), stage.pixel_size());
}

void Driver::shot(const Path& png_file) const {
    const std::string png = encode_png(picture());
    if (png.empty() || !write_file(png_file, png)) throw std::invalid_argument("cannot save " + png_file.string());
}

}  // namespace kestrane
