#include "shell/logo_scene.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/career_hand_over.h"
#include "shell/hud.h"
#include "shell/online.h"
#include "shell/screen_shape.h"
#include "shell/sounds.h"
#include "shell/state/career_table.h"
#include "shell/store/counter_files.h"
#include "shell/store/documents.h"
#include "shell/store/setting_file.h"
#include "shell/store/touch_layout.h"
#include "shell/store/vehicle_look.h"

namespace kestrane {
namespace {

/// The first frame is drawn before the player's files are read: on a first start, making them takes longer than
/// opening the window. They are read from this frame on, once they are made.
constexpr int kFilesFrame = 2;
constexpr int kCharacterFrame = 2;
constexpr int kRatingFileFrame = 120;
constexpr int kHandOverFrame = 181;

constexpr std::string_view kGamepadPhoneModel = "R800i";

constexpr std::string_view kLogoPicture = "maker_logo.png";
constexpr Vec2 kLogoSize = {512, 257.5};
constexpr double kSquareScreenScale = 0.8;

/// One of the game's characters may stand beside the logo.
struct Character {
    int number;
    Vec2 offset;  ///< From the logo's centre.
    bool mirrored = false;
};

constexpr Character kCharacters[] = {{2, {-290, 36}, true}, {3, {290, 36}}, {4, {290, 36}}};
constexpr int kCharacterLots = 8;
constexpr double kCharacterScale = 0.2;

/// Makes the marker and the touch layout where they are missing, and gives the keyboard-or-gamepad flag of the
/// layout stored before: an older build's is replaced, but its flag still holds.
int prepare_touch_layout(const Folders& folders, const TouchLayout& initial) {
    const int stored_flag = TouchLayout::load(folders, initial).gamepad;
    const bool is_outdated = !TouchLayoutMarker::exists(folders);
    if (is_outdated) TouchLayoutMarker::create(folders);
    if (is_outdated || !file_exists(TouchLayout::path(folders))) initial.save(folders);
    return stored_flag;
}

/// The defaults that the logo's thread writes where the player has none.
struct Defaults {
    int control_scheme;
    TouchLayout touch_layout;
    HelpFlags help_flags;
};

/// The thread's ends of what it and the logo tell each other, in the order that they are told.
struct MakerTalk {
    std::promise<int> stored_flag;
    std::future<bool> rating_due;
    std::promise<void> rating_made;
    std::future<std::optional<HelpFlags>> help_flags_due;
};

/// The logo's thread: makes the player's files, then the rating file when the logo asks for it, if there was none
/// when it started, and last saves the help flags that the logo hands over with, if it does.
void make_files(const Folders& folders, const Defaults& defaults, MakerTalk talk) {
    const bool had_rating = file_exists(RatingFile::path(folders));
    prepare_documents(folders, defaults.control_scheme, defaults.help_flags);
    talk.stored_flag.set_value(prepare_touch_layout(folders, defaults.touch_layout));
    if (talk.rating_due.get() && !had_rating) RatingFile().save(folders);
    talk.rating_made.set_value();
    if (const std::optional<HelpFlags> help_flags = talk.help_flags_due.get()) help_flags->save(folders);
}

}  // namespace

void LogoScene::decode_ahead(PictureLibrary& pictures) {
    // Drawn alone, at half its size: making its mipmap levels takes longer than decoding it.
    pictures.decode_ahead(kLogoPicture, PictureData::Ahead::mipmap_levels);
}

LogoScene::LogoScene(Game& game) : Scene(game) {
    choose_layout(game);
    start_making_files();
    show_pictures();
    scope().each_frame([this] { on_frame(); });
}

LogoScene::~LogoScene() {
    ready_files();
    if (!rating_asked_) rating_due_.set_value(false);
    if (!help_flags_told_) help_flags_due_.set_value(std::nullopt);
    // The files that the next screens may read are all there as the logo goes; the help flags are read no more.
    rating_made_.wait();
    game_.finish_writing(std::move(maker_));
}

void LogoScene::start_making_files() {
    // The files are made beside the logo's frames, which read none of them: each write waits for the disk. They
    // touch nothing but the folder; what they need of the game is taken here.
    const bool has_gamepad = game_.platform.system.device.model == kGamepadPhoneModel;
    // The help flags as the start-up read them, which are all pending where there is no file.
    Defaults defaults{has_gamepad ? kGamepadScheme : SettingFile().control,
                      TouchLayout::initial(gWS.ipad, game_.platform.stage.origin()), game_.setting};
    MakerTalk talk{.rating_due = rating_due_.get_future(), .help_flags_due = help_flags_due_.get_future()};
    stored_flag_ = talk.stored_flag.get_future();
    rating_made_ = talk.rating_made.get_future();
    maker_ = std::async(std::launch::async, make_files, game_.folders, std::move(defaults), std::move(talk));
}

void LogoScene::ready_files() {
    if (std::exchange(files_ready_, true)) return;
    const int stored_flag = stored_flag_.get();
    load_player_files();
    gWS.gamepad = gWS.load_pc || stored_flag != 0;
}

bool LogoScene::files_made() const {
    // Making them syncs them to the disk, which a busy disk can take a second over: a window's frames go on meanwhile.
    if (!game_.platform.system.frames_keep_time) return true;
    return stored_flag_.valid() && stored_flag_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void LogoScene::load_player_files() {
    const DiedFile totals = DiedFile::load(game_.folders);
    gWS.died = totals.died;
    gWS.money = totals.money;
    game_.hud.get_med();

    const SettingFile settings = SettingFile::load(game_.folders);
    gWS.music = settings.music;
    gWS.sounds = settings.sounds;
    gWS.theme = settings.theme_n;

    gWS.veh = VehicleLook::load_current(game_.folders).value_or(VehicleLook()).vehicle;
}

void LogoScene::ask_for_rating_file() {
    rating_asked_ = true;
    rating_due_.set_value(true);
    // Frame by frame, as in the driver, the next frames come at once: the file is there for them, as in a window.
    if (!game_.platform.system.frames_keep_time) rating_made_.wait();
}

void LogoScene::show_pictures() {
    const Group pictures = view()->add_group(kScreenCentre);
    if (gWS.aspectRatio) pictures->set_scale(kSquareScreenScale);
    pictures->add_image(kLogoPicture, {}, kLogoSize);

    const int lot = game_.platform.random.between(1, kCharacterLots);
    for (const Character& character : kCharacters) {
        if (character.number != lot) continue;
        character_ = pictures->add_image(fmt::format("customize/har_{}.png", lot), character.offset);
        character_->scale = {character.mirrored ? -kCharacterScale : kCharacterScale, kCharacterScale};
        // Decoding it took as long as the rest of the first frame, which the scene's fade from black still covers:
        // it is decoded beside that frame and shows from the next.
        if (!character_->picture) continue;
        character_->visible = false;
        character_->picture->decode_ahead();
    }
}

void LogoScene::go_online() {
    went_online_ = true;
    gWS.off = !*gWS.inet_est;
    if (!gWS.off) sign_in_saved_player(game_);
}

void LogoScene::on_frame() {
    ++frames_;
    if (frames_ == kCharacterFrame && character_) character_->visible = true;
    if (frames_ >= kFilesFrame && (files_made() || frames_ == kRatingFileFrame)) ready_files();
    // The start-up's probe runs beside the logo, whose frames outlast its time-out. The sign-in reads the files.
    if (!went_online_ && files_ready_ && gWS.inet_est) go_online();
    if (frames_ == kRatingFileFrame) ask_for_rating_file();
    // A host that is slower than the time-out keeps the logo up, rather than the menu without its answer.
    if (frames_ >= kHandOverFrame && went_online_ && !handed_over_) {
        handed_over_ = true;
        playgame();
    }
}

void LogoScene::playgame() {
    if (game_.setting.h_main != Help::pending) return change_scene("menu", SceneEffect::fade);

    hand_over_career_level(game_, career_worlds().front(), 1);
    // This one ride has the whole career for its list.
    int number = 0;
    for (const CareerLevel& level : all_title_level()) gWS.NameLev[++number] = level.title;

    // The menu music runs unheard until a later screen fades it in.
    Audio& audio = game_.platform.audio;
    audio.play(game_.sounds.fon, {.channel = channel::kMenuMusic, .loop = true});
    audio.set_volume(channel::kMenuMusic, 0);

    game_.setting.h_main = Help::seen;
    save_help_flags();
    change_scene("game", SceneEffect::fade);
}

/// On the logo's thread, as its other files are: a sync to a busy disk would stand the hand-over's frame still.
void LogoScene::save_help_flags() {
    help_flags_told_ = true;
    help_flags_due_.set_value(game_.setting);
    // Frame by frame the first lesson comes at once, and finds the file saved, as it would in a window.
    if (!game_.platform.system.frames_keep_time) maker_.wait();
}

}  // namespace kestrane
