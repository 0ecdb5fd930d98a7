/*
 * Translates SDL's scancodes, gamepad buttons and axis directions into the names of keys, so that
 * a gamepad control reaches the game as if it were a key. A keyboard key is looked up in a short
 * table first and otherwise takes SDL's own name with small changes, while gamepad names are
 * fixed. The check for a known name runs these same functions over SDL's whole ranges, so it
 * follows any change to them by itself.
 */
#include "platform/window/key_names.h"

#include "platform/window/known_keys.h"

#include <cctype>
#include <utility>

namespace kestrane {
namespace {

// These go before SDL's names, which would give "return" and "numPadEnter" for the two enter keys,
// and "left Shift" with a space.
constexpr std::pair<SDL_Scancode, std::string_view> kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, "enter"},      {SDL_SCANCODE_KP_ENTER, "enter"},    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_RSHIFT, "rightShift"}, {SDL_SCANCODE_LCTRL, "leftControl"}, {SDL_SCANCODE_RCTRL, "rightControl"},
    {SDL_SCANCODE_LALT, "leftAlt"},      {SDL_SCANCODE_RALT, "rightAlt"},     {SDL_SCANCODE_LGUI, "leftCommand"},
    {SDL_SCANCODE_RGUI, "rightCommand"}, {SDL_SCANCODE_AC_BACK, "back"},
};

// The names are literals, so callers can keep the views. A button that is not listed has an empty
// name.
constexpr std::pair<SDL_GameControllerButton, std::string_view> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
    {SDL_CONTROLLER_BUTTON_A, "space"},
    {SDL_CONTROLLER_BUTTON_B, "escape"},
    {SDL_CONTROLLER_BUTTON_X, "c"},
    {SDL_CONTROLLER_BUTTON_Y, "r"},
    {SDL_CONTROLLER_BUTTON_START, "escape"},
    {SDL_CONTROLLER_BUTTON_BACK, "f"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "q"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "e"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "l"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "d"},
};

}  // namespace

std::string key_name(SDL_Scancode key) {
    for (const auto& [code, name] : kNamedKeys) {
        if (code == key) return std::string(name);
    }
    // SDL's names need only a small first letter: "A", "Escape", "PageUp", "F1", "Keypad 1".
    std::string name = SDL_GetScancodeName(key);
    constexpr std::string_view kKeypad = "Keypad ";
    // "Keypad 1" becomes "numPad1".
    if (name.starts_with(kKeypad)) return "numPad" + name.substr(kKeypad.size());
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string_view key_name(SDL_GameControllerButton button) {
    for (const auto& [code, name] : kButtons) {
        if (code == button) return name;
    }
    return {};
}

std::string_view key_name(SDL_GameControllerAxis axis, bool positive) {
    // SDL's vertical axis grows downward, so its positive end is "down". Triggers rest at 0 and
    // move only toward the positive end, so the other end has no name.
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return positive ? "right" : "left";
        case SDL_CONTROLLER_AXIS_LEFTY: return positive ? "down" : "up";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return positive ? "up" : "";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return positive ? "down" : "";
        default: return {};
    }
}

bool is_key_name(std::string_view name) {
    // Scancodes without a name give an empty one, which would otherwise match here. Case counts:
    // "pageUp" is known and "PageUp" is not.
    if (name.empty()) return false;
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        if (key_name(static_cast<SDL_Scancode>(key)) == name) return true;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        if (key_name(static_cast<SDL_GameControllerButton>(button)) == name) return true;
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        for (const bool positive : {false, true})
            if (key_name(static_cast<SDL_GameControllerAxis>(axis), positive) == name) return true;
    return false;
}

}  // namespace kestrane
