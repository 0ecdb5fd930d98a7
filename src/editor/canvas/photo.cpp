/*
 * Takes a picture of the subject, shows it over a veil for a moment and then stores it.
 * press_shutter() starts a countdown in frames, capture() writes the picture to a side file, and
 * store() writes the real file and clears the display through discard(). Until store() runs,
 * discard() can still drop the picture without touching the real file.
 */
#include "editor/canvas/photo.h"

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"

namespace kestrane::editor {
namespace {

// The controls are hidden when the shutter is pressed, and these frames give the screen time to be
// drawn without them.
constexpr int kFramesToCapture = 10;
constexpr double kShownMs = 1400;
/// The capture stays beside the picture a little after the picture is stored.
constexpr double kCaptureKeptMs = 500;

}  // namespace

Photo::Photo(Game& game, Node subject, Group veil_layer, Group top_layer, PixelSize picture_size, Hooks hooks)
    : game_(game),
      subject_(std::move(subject)),
      veil_layer_(std::move(veil_layer)),
      top_layer_(std::move(top_layer)),
      picture_size_(picture_size),
      hooks_(std::move(hooks)),
      scope_(game.platform.clock) {
    scope_.each_frame([this] {
        // Zero means that no shot is due. From 10 the count reaches 0 on the tenth frame, and
        // capture() runs just once.
        if (frames_to_capture_ > 0 && --frames_to_capture_ == 0) capture();
    });
}

Photo::~Photo() {
    store();
    remove_stored_capture();
}

void Photo::press_shutter() {
    // A picture still on show is stored first, so a quick second shot does not lose it.
    store();
    game_.sounds.play_on(channel::kShutter, game_.sounds.hik);
    hooks_.show_controls(false);
    frames_to_capture_ = kFramesToCapture;
}

void Photo::finish() {
    // A shot still counting down is taken at once, so that store() has something to write.
    if (std::exchange(frames_to_capture_, 0) > 0) capture();
    store();
}

void Photo::discard() {
    // The countdown had hidden the controls, and with the shot called off capture() will not bring
    // them back.
    if (std::exchange(frames_to_capture_, 0) > 0) hooks_.show_controls(true);
    storing_.cancel();
    veil_->remove();
    shown_->remove();
    if (!capture_file_.empty()) remove_file(std::exchange(capture_file_, {}));
}

void Photo::remove_stored_capture() {
    removing_.cancel();
    if (!stored_capture_.empty()) remove_file(std::exchange(stored_capture_, {}));
}

void Photo::capture() {
    const Stage& stage = game_.platform.stage;
    const Vec2 on_screen = kContentSize / stage.points_per_pixel();
    // One pixel for each pixel of the screen: at half a point per pixel, a width of 400 points
    // gives 800 pixels. The stored picture is captured separately at its own size.
    const PixelSize sharp{static_cast<int>(on_screen.x), static_cast<int>(on_screen.y)};
    const Picture shown = make_picture(stage.capture(subject_, kContentArea, sharp));
    const std::string jpeg = encode_jpeg(stage.capture(subject_, kContentArea, picture_size_));
    hooks_.show_controls(true);

    // A capture of the same name, stored a moment ago, is about to be written over.
    remove_stored_capture();
    const Path file = hooks_.picture_file().concat("2");
    // If encoding or writing fails, capture_file_ stays empty: the picture is still shown, but
    // store() then writes nothing.
    if (!jpeg.empty() && write_file(file, jpeg)) {
        capture_file_ = file;
        jpeg_ = jpeg;
    }
    veil_ = veil_layer_->add_rect(kScreenCentre, stage.view().size(), kBlack.with_alpha(0.6));
    shown_ = top_layer_->add_image(shown, kScreenCentre, kContentSize);
    storing_ = scope_.after(kShownMs, [this] { store(); });
}

void Photo::store() {
    // With nothing shown and no file waiting there is nothing to do, so repeated calls do no harm.
    if (!shown_ && capture_file_.empty()) return;
    if (!capture_file_.empty() && write_file(hooks_.picture_file(), jpeg_)) {
        // Moving the name out of capture_file_ keeps discard() below from deleting the side file
        // at once; the timer does that later.
        stored_capture_ = std::exchange(capture_file_, {});
        removing_ = scope_.after(kCaptureKeptMs, [this] { remove_stored_capture(); });
    }
    jpeg_.clear();
    discard();
}

}  // namespace kestrane::editor
