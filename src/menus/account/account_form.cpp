/*
 * Shows the form for nick and password in one of two shapes, chosen by load_pc when it is built: a
 * pop-up steered by keys, or boxes above a row of two buttons. Both live in panel_, whose alpha
 * doubles as the open state, with 0 for closed. Touches and keys change the text in boxes_ or the
 * focus, and the buttons pass an AccountAction to on_submit_. When gWS.off is set, neither shape
 * gets boxes, and boxes_ stays empty.
 */
#include "menus/account/account_form.h"

#include <cctype>

#include "platform/display/stage.h"
#include "platform/input/events.h"
#include "shell/scene.h"
#include "shell/store/names.h"
#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::menus {
namespace {

constexpr double kTabletScale = 0.7;
constexpr double kFocusedScale = 0.8;
constexpr double kFadeMs = 100;
constexpr double kButtonGap = 10;
/// From the boxes' lower edge to the middle of the row.
constexpr double kRowDrop = 40;

constexpr Vec2 kPopUpSize{340, 240};
constexpr double kPopUpBoxesTop = 138;
constexpr Vec2 kPopUpRegister{400, 290}, kPopUpSignIn{400, 328};

}  // namespace

Vec2 account_row(const Layout& layout) {
    return layout.bottom_left(layout.tablet ? Vec2{20, 408} : Vec2{20, 368});
}

Button add_account_button(Game& game, const Group& parent, std::string_view picture, Vec2 left, Button::Action action) {
    const Vec2 size{picture == "register.png" ? 127.0 : 110.0, 40};
    const double scale = game.gWS.ipad ? kTabletScale : 1;
    // The image is placed by its centre, so half of its drawn width is added to the left edge: a
    // 110 wide button at x = 20 gets its centre at 75, or at 58.5 at tablet scale.
    const Image image = parent->add_image(game.language.get_btn(picture), left + Vec2{size.x * scale / 2, 0}, size);
    image->set_scale(scale);
    return Button(image, std::move(action), [image](bool pressed) { image->color = pressed ? kPink : kWhite; });
}

// Members are initialised in the order of their declaration, so cover_ must be declared before
// panel_, which may come from it. The callbacks made during building capture this, so the form has
// to stay at its address while they can run.
AccountForm::AccountForm(Scene& scene, std::function<void(AccountAction)> on_submit)
    : scene_(scene),
      on_submit_(std::move(on_submit)),
      cover_(scene),
      panel_(scene.game().gWS.load_pc ? cover_.renew() : scene.view()->add_group()),
      keyboard_(scene),
      pop_up_(scene.game().gWS.load_pc) {
    panel_->alpha = 0;
    const GameState& gWS = scene.game().gWS;
    if (pop_up_) {
        build_pop_up();
    } else if (!gWS.off) {
        build_beside_menu();
    }
}

void AccountForm::build_beside_menu() {
    Game& game = scene_.game();
    const Vec2 row = account_row(Layout(game));
    const double scale = game.gWS.ipad ? kTabletScale : 1;
    // Goes up from the button row by the boxes' height and the drop, both scaled, to reach the
    // boxes' top edge.
    add_boxes(row - Vec2{0, CredentialBoxes::kSize.y + kRowDrop} * scale, scale);

    const Button cancelb = add_account_button(game, panel_, "cancel.png", row, [this] { close(); });
    // Measured from the finished cancel button, so the gap stays the same at either scale.
    const Vec2 next{cancelb.node()->screen_bounds().right + kButtonGap, row.y};
    // mode_ is read at the touch, not here, so one button serves whichever action open_for set
    // last.
    add_account_button(game, panel_, "okay.png", next, [this] { on_submit_(mode_); });
}

void AccountForm::build_pop_up() {
    Game& game = scene_.game();
    panel_->block_touches();
    add_cover(panel_, kBlack.with_alpha(0.8));
    panel_->add_rect(kScreenCentre, kPopUpSize);
    // What remains is the dark cover with a bare panel, which still blocks touches.
    if (game.gWS.off) return;

    add_boxes({kScreenCentre.x - CredentialBoxes::kSize.x * kTabletScale / 2, kPopUpBoxesTop}, kTabletScale);
    regb_ = add_account_button(game, panel_, "register.png", {}, [this] { on_submit_(AccountAction::registration); });
    loginb_ = add_account_button(game, panel_, "login.png", {}, [this] { on_submit_(AccountAction::sign_in); });
    // Replaces the place computed from the left edge by a centre; the scale is set by focus below.
    regb_.node()->position = kPopUpRegister;
    loginb_.node()->position = kPopUpSignIn;
    // Comes last because focus uses the boxes and both buttons.
    focus(Place::nick);
}

void AccountForm::add_boxes(Vec2 top_left, double scale) {
    const Texts& texts = scene_.game().language;
    const auto on_touched = [this](Credential which) {
        // Outside the pop-up a touched box is edited through keyboard_; in the pop-up a touch just
        // moves the focus, and on_key does the typing.
        if (!scene_.game().gWS.load_pc) return keyboard_.edit(*boxes_, which);
        focus(which == Credential::nick ? Place::nick : Place::password);
    };
    boxes_.emplace(panel_, top_left, scale, texts.get_text("nickname:"), texts.get_text("password:"), on_touched);
}

void AccountForm::open_for(AccountAction action) {
    mode_ = action;
    login_menu_ = false;
    // A fade still running would go on changing alpha after it is set here.
    scene_.scope().cancel_tweens(panel_);
    panel_->alpha = 1;
}

void AccountForm::open_by_key() {
    // A panel that is fading out still counts as open, so the call does nothing until the fade has
    // ended.
    if (is_open()) return;
    // Lets the pause key close the form, which open_for rules out.
    login_menu_ = true;
    scene_.scope().tween(panel_, {.time = kFadeMs, .alpha = 1});
}

void AccountForm::close() {
    scene_.scope().cancel_tweens(panel_);
    panel_->alpha = 0;
}

bool AccountForm::is_open() const {
    return panel_->alpha > 0;
}

void AccountForm::fill(const AccountFile& account) {
    if (boxes_) boxes_->set_account(account);
}

void AccountForm::on_key(const KeyEvent& key, bool busy) {
    // Tracked ahead of the visibility test, so that a shift pressed or let go while the form is
    // hidden is not missed.
    if (key.name == "leftShift" || key.name == "rightShift") nagat_leftShift_ = !key.released();
    // Keys are ignored until a fade in is complete, and again as soon as a fade out has begun to
    // lower alpha.
    if (panel_->alpha < 1) return;

    // Stands before the test for boxes_, so that a pop-up without boxes can be closed too.
    if (key.released() && key.name == keys::pause && login_menu_) {
        scene_.scope().tween(panel_, {.time = kFadeMs, .alpha = 0});
    }
    if (!boxes_) return;
    if (key.released()) {
        // Switches between the two boxes; from a button it goes to the nick.
        if (key.name == "enter") focus(cursor_ == Place::nick ? Place::password : Place::nick);
        return;
    }

    // Stepping by one relies on Place having consecutive values, with nick the lowest and
    // sign_in_button the highest.
    const int place = static_cast<int>(cursor_);
    if (key.name == keys::up && cursor_ != Place::nick) focus(static_cast<Place>(place - 1));
    if (key.name == keys::down && cursor_ != Place::sign_in_button) focus(static_cast<Place>(place + 1));
    if (key.name == keys::yes && key.pressed() && !busy) {
        if (cursor_ == Place::register_button) on_submit_(AccountAction::registration);
        if (cursor_ == Place::sign_in_button) on_submit_(AccountAction::sign_in);
    }
    type(key);
}

void AccountForm::type(const KeyEvent& key) {
    const std::optional<Credential> box = focused_box();
    if (!box) return;

    std::string text = boxes_->text(*box);
    // pop_back on an empty string is undefined, hence the second condition.
    if (key.name == "backspace" && !text.empty()) {
        // Takes off one byte.
        text.pop_back();
    } else if (key.name.size() == 1 && key.pressed()) {
        // A key name of one character is the letter itself, while longer names add nothing.
        // toupper is undefined for negative values, which a plain char may have.
        const auto letter = static_cast<unsigned char>(key.name.front());
        text += static_cast<char>(nagat_leftShift_ ? std::toupper(letter) : letter);
    }
    // The filter runs over the whole text and not just the new letter.
    boxes_->set_text(*box, filter_name(text));
}

void AccountForm::focus(Place place) {
    cursor_ = place;
    // focused_box reads cursor_, so cursor_ has to be set first.
    boxes_->set_frame(focused_box());

    const auto paint = [](const Button& button, bool focused) {
        button.node()->color = focused ? kPink : kWhite;
        button.node()->set_scale(focused ? kFocusedScale : kTabletScale);
    };
    // Both buttons are painted at every change, so the one that loses the focus returns to white
    // and to 0.7.
    paint(regb_, place == Place::register_button);
    paint(loginb_, place == Place::sign_in_button);
}

std::optional<Credential> AccountForm::focused_box() const {
    if (cursor_ == Place::nick) return Credential::nick;
    if (cursor_ == Place::password) return Credential::password;
    // On a button there is no box, and type then drops the key.
    return std::nullopt;
}

}  // namespace kestrane::menus
