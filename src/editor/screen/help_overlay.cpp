/*
 * Draws the help sheet once, in the constructor, and afterwards only changes the opacity of the
 * whole view. With gWS.load_pc set, KeySheet lays out columns of buttons and keys; otherwise
 * draw_touch_sheet() lays out large icons and hints. Both take their wording through words_of(),
 * so the style decides in one place between an object's words, the words as written and the text
 * table. toggle() and close() share one fade, and open_ records where that fade is heading. The
 * destructor passes that state to the next screen, whose constructor reads it back.
 */
#include "editor/screen/help_overlay.h"

#include "editor/screen/desktop_input.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/look.h"

namespace kestrane::editor {
namespace {

constexpr double kFadeMs = 400;
constexpr std::string_view kCarriedKey = "editor help";

// text_key is both the key in the text table and the English wording that is shown when the style
// wants words as written.
struct ButtonHelp {
    std::string_view icon, text_key;
    std::string_view for_object;  ///< Untranslated; empty for a button that objects do not have.
    bool objects_have = false;
};

constexpr ButtonHelp kUpload{"upload.png", "upload your track", ""};
constexpr ButtonHelp kCamera{"camera.png", "take a picture of the level", "take a picture of the object", true};
constexpr ButtonHelp kRun{"start.png", "save level and run", ""};
constexpr ButtonHelp kSave{"save.png", "save level", "save object", true};
constexpr ButtonHelp kGrid{"setka.png", "on/off grid shaping", "", true};
constexpr ButtonHelp kVehicle{"sel_v_0.png", "vehicle which is allowed\nto racing", ""};

constexpr std::string_view kColorHint = "Hold the button on the screen\n to save custom colors";
constexpr std::string_view kCentreHint = "Double click on centr\n moves the camera to him";
constexpr std::string_view kEndsHint = "Double click on start or finish\n moves the camera to them";

/// The words of a button or a hint, as the style wants them.
std::string words_of(const Texts& language, const HelpStyle& style, std::string_view key,
                     std::string_view for_object = {}) {
    // An object's own wording wins over the text table, whatever the language. The save button
    // thus reads "save object" for an object, while the grid button, whose for_object is empty,
    // goes on to the next line.
    if (style.for_object && !for_object.empty()) return std::string(for_object);
    return style.words_as_written ? std::string(key) : language.get_text(key);
}

/// A key, or two with a word between them.
struct KeyHelp {
    // With joint empty the row has one key. {"1", "bonus", "...", kLastNumberKey} is drawn as chip
    // 1, three dots, the chip of the last number key that works, then the words for "bonus".
    std::string_view key, text_key, joint, second_key;
};

/// Stands for the last number key that works in the editor at hand.
constexpr std::string_view kLastNumberKey = "last number";

constexpr KeyHelp kToolKeys[] = {
    {"q", "lines"},
    {"w", "brush"},
    {"s", "line type", "or", "shift"},
    {"1", "bonus", "...", kLastNumberKey},
    {"e", "eraser"},
    {"ctrl", "snap"},
    {"f", "objects"},
    {"g", "grid"},
    {"p", "test level"},
    {"t", "take a picture"},
    {"r", "rotate object"},
    {"space", "select/move object"},
};

constexpr KeyHelp kShortcuts[] = {
    {"ctrl", "undo", "+", "z"}, {"right mouse", "move camera"}, {"ctrl", "save level", "+", "s"}};

/// The three columns of a desktop.
class KeySheet {
public:
    // Holds references to the language and the style, so a sheet must not outlive either; it is
    // made and drawn within one statement.
    KeySheet(const Texts& language, Group sheet, const HelpStyle& style)
        : language_(language), sheet_(std::move(sheet)), style_(style) {}

    void draw() {
        begin_column(50, "buttons:");
        for (const ButtonHelp& button : {kUpload, kCamera, kRun, kSave, kGrid, kVehicle}) add_button(button);
        // An object's column is short enough to keep the hints of its touch sheet.
        if (style_.for_object) add_hints();
        begin_column(310, "tools:");
        for (const KeyHelp& help : kToolKeys) {
            if (style_.for_object && help.text_key == "test level") continue;
            // An editor whose tools move no items has no use for the keys that rotate and select
            // them.
            if (!style_.tools.moves_items && (help.key == "r" || help.key == "space")) continue;
            add_keys(help);
        }
        begin_column(540, "shortcuts:");
        for (const KeyHelp& help : kShortcuts) add_keys(help);
    }

private:
    static constexpr double kTextSize = 12;
    static constexpr double kGap = 6;

    // Below the readouts in the top left corner and the saving message at the top, which the backdrop only darkens.
    void begin_column(double x, std::string_view heading) {
        add_text(sheet_, language_.get_text(heading), {x, 95}, 16, kPink, Align::left);
        // Each column starts its rows afresh at y 132; the add_ methods draw at row_ and then move
        // it down themselves.
        row_ = {x, 132};
    }

    void add_button(const ButtonHelp& button) {
        // Returns before row_ moves, so a skipped button leaves no gap. For an object only camera,
        // save and grid remain, at y 132, 176 and 220, and the hints start 6 below 264.
        if (style_.for_object && !button.objects_have) return;
        sheet_->add_image(button.icon, row_ + Vec2{16, 6}, Vec2{32, 32});
        add_words(words_of(language_, style_, button.text_key, button.for_object), row_ + Vec2{40, 6});
        row_.y += 44;
    }

    void add_hints() {
        row_.y += kGap;
        for (const std::string_view key : {kColorHint, kCentreHint}) {
            // The column starts at x 50, so a width of 250 ends at 300, just short of the next
            // column at 310.
            add_text(sheet_, words_of(language_, style_, key), row_ + Vec2{0, 8}, kTextSize, kWhite, Align::left)
                ->fit_width = 250;
            row_.y += 44;
        }
    }

    void add_keys(const KeyHelp& help) {
        // The mouse button is written out as words with a dash, since it is no key to draw as a
        // chip. From here x runs along the row: each piece returns where the next one starts.
        double x = help.key == "right mouse" ? add_words(language_.get_text(help.key) + " -", row_)
                                             : add_chip(help.key, row_.x);
        if (!help.joint.empty()) {
            x = add_words(help.joint == "or" ? language_.get_text(help.joint) : std::string(help.joint), {x, row_.y});
            x = add_chip(help.second_key == kLastNumberKey ? last_number_key(style_.tools) : help.second_key, x);
        }
        // Ctrl+S saves what the Save button saves.
        const bool saves = help.text_key == kSave.text_key;
        add_words(
            saves ? words_of(language_, style_, help.text_key, kSave.for_object) : language_.get_text(help.text_key),
            {x, row_.y});
        row_.y += 29;
    }

    // Both give the x at which the row goes on.
    double add_words(std::string_view words, Vec2 at) {
        return right_edge(add_text(sheet_, words, at, kTextSize, kWhite, Align::left)) + kGap;
    }

    double add_chip(std::string_view key, double x) {
        // Any name longer than one character gets the wide chip. In the column at 310 a "q" fills
        // 310 to 330 and the words follow at 336; "ctrl" fills 310 to 351 and they follow at 357.
        const bool wide = key.size() > 1;
        const Vec2 size{wide ? 41.0 : 20.0, 20};
        const Vec2 centre{x + size.x / 2, row_.y};
        sheet_->add_image(wide ? "button/btn_ln.png" : "button/btn_sm.png", centre, size);
        add_text(sheet_, key, centre - Vec2{0, 1}, kTextSize, kBlack);
        return x + size.x + kGap;
    }

    const Texts& language_;
    Group sheet_;
    const HelpStyle& style_;
    Vec2 row_;
};

void draw_touch_sheet(const Texts& language, const Group& sheet, const HelpStyle& style) {
    Vec2 row{50, 50};
    const auto buttons = style.for_object ? std::vector{kCamera, kSave, kGrid}
                                          : std::vector{kGrid, kVehicle, kUpload, kCamera, kRun, kSave};
    for (const ButtonHelp& button : buttons) {
        sheet->add_image(button.icon, row, Vec2{70, 70});
        // The vehicle text already breaks into two lines, so it is set smaller than the others to
        // fit the row height of 76.
        const double size = button.icon == kVehicle.icon ? 22 : 28;
        const std::string words = words_of(language, style, button.text_key, button.for_object);
        // Words start at x 98 and may run to 498, which keeps them clear of the hints at 520.
        add_text(sheet, words, row + Vec2{48, 0}, size, kWhite, Align::left)->fit_width = 400;
        row.y += 76;
    }
    // Below the pause button in the top right corner.
    Vec2 hint{520, 110};
    for (const std::string_view key : {kColorHint, style.for_object ? kCentreHint : kEndsHint}) {
        add_text(sheet, words_of(language, style, key), hint, 15, kWhite, Align::left)->fit_width = 270;
        hint.y += 76;
    }
}

}  // namespace

HelpOverlay::HelpOverlay(Game& game, const Group& parent, HelpStyle style)
    : game_(game), view_(parent->add_group()), scope_(game.platform.clock) {
    // Added before the sheet, so that it lies beneath the icons and words.
    const Shape backdrop = add_cover(view_, kBlack.with_alpha(0.8));
    if (!style.passes_touches) {
        backdrop->block_touches();
        backdrop->on_tap([this](const TapEvent&) {
            toggle();
            return true;
        });
    }

    const Group sheet = view_->add_group();
    if (game.gWS.load_pc) {
        KeySheet(game.language, sheet, style).draw();
    } else {
        const double scale = game.gWS.ipad ? 0.8 : 1;
        sheet->set_scale(scale);
        // Scaling works from the group's origin, so the sheet is moved to keep the screen's centre
        // in place: at scale 0.8 a point at the centre c lands on 0.8c + 0.2c = c.
        sheet->position = kScreenCentre * (1 - scale);
        draw_touch_sheet(game.language, sheet, style);
    }
    // Only the presence of the entry counts, not its value; the destructor writes it only when the
    // sheet is open.
    open_ = game.platform.scenes.carried_as<bool>(kCarriedKey) != nullptr;
    view_->alpha = open_ ? 1 : 0;
}

HelpOverlay::~HelpOverlay() {
    auto* carried = game_.platform.scenes.carried();
    if (carried && open_) (*carried)[std::string(kCarriedKey)] = true;
}

void HelpOverlay::toggle() {
    // Flipping the opacity relies on it being exactly 0 or 1. In the middle of a fade, at 0.3, the
    // new target would be 0.7 and the sheet would stay half shown.
    if (fade_.active()) return;
    const double alpha = 1 - view_->alpha;
    // Set when the fade begins, so a screen rebuilt during a fade in shows the sheet fully, and
    // one rebuilt during a fade out leaves it hidden.
    open_ = alpha > 0.5;
    fade_ = scope_.tween(view_, {.time = kFadeMs, .alpha = alpha});
}

void HelpOverlay::close() {
    if (!is_shown()) return;
    open_ = false;
    // The running fade must end first, or two transitions would pull the same opacity in different
    // directions.
    fade_.cancel();
    fade_ = scope_.tween(view_, {.time = kFadeMs, .alpha = 0});
}

}  // namespace kestrane::editor
