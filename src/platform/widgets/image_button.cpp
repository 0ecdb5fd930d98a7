/*
 * Builds an image whose touch listener owns the button's data, swaps its pictures and calls its
 * handlers.
 */
#include "platform/widgets/image_button.h"

namespace kestrane {

Image add_image_button(const Group& parent, ImageButton button) {
    if (button.pressed_picture.empty()) button.pressed_picture = button.picture;
    Image image = parent->add_image(button.picture, button.position, button.size);
    image->on_tap([](const TapEvent&) { return true; });
    image->on_touch([image, button = std::move(button)](const TouchEvent& event) {
        // Focus keeps the touch with this button, so sliding off shows the normal picture and
        // sliding back the pressed one.
        if (event.phase == TouchPhase::began) event.take_focus();
        // A finger that came down elsewhere only passes over the button.
        if (event.phase != TouchPhase::cancelled && *event.focus != image) return false;

        const bool inside = image->covers(image->to_local(event.position));
        image->set_picture(inside && !event.is_over() ? button.pressed_picture : button.picture);
        if (event.phase == TouchPhase::began && button.on_press) button.on_press();
        // A cancelled touch, or one that ends outside, gets no `on_release` although `on_press`
        // has run.
        if (event.phase == TouchPhase::ended && inside && button.on_release) button.on_release();
        return true;
    });
    return image;
}

}  // namespace kestrane
