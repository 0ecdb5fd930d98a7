/*
 * Runs the game through a driver on a temporary documents folder, and finds what to tap by the
 * texts and pictures on show. The constructor writes the settings, `launch` or `start` then
 * creates the driver, and the other actions need that driver to exist. Lookups read the current
 * scene afresh on each call, so their results hold only until the game moves on.
 */
#include "tests/support/player/player.h"

#include "drive/script.h"
#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane::test {
namespace {

constexpr int kLogoFrames = 181;
constexpr int kFadeFrames = 20;
/// From a tile's title down to the middle of its picture, in points.
constexpr double kTilePictureBelowTitle = 60;

void collect_pictures(const Node& node, const Picture& picture, Box in_view, std::vector<Box>& boxes) {
    // Hiding a group hides its whole subtree, so its children are not visited.
    if (!node->visible || node->alpha <= 0) return;
    if (const Group group = node.as<GroupNode>()) {
        // `in_view` is a copy, so the narrower clip holds for this group's descendants and not for
        // its siblings.
        if (group->clip) in_view = in_view.clipped(group->screen_bounds());
        for (const Node& child : group->children()) collect_pictures(child, picture, in_view, boxes);
    } else if (const Image image = node.as<ImageNode>(); image && image->picture == picture) {
        const Box bounds = image->screen_bounds();
        const Box shown = bounds.clipped(in_view);
        // The clipped box only decides whether the picture counts; a copy that merely touches the
        // edge of the view has no width or height left and is passed over.
        if (shown.width() > 0 && shown.height() > 0) boxes.push_back(bounds);
    }
}

}  // namespace

// The count is taken here because it covers the whole process; faults from before this player must
// not fail its test.
Player::Player(PlayerOptions options) : options_(std::move(options)), faults_before_(console::fault_count()) {
    const Json settings = Json::Object{{"device", options_.device}, {"server", options_.server}};
    write_file(folders_.documents / "kestrane.json", settings.dump());
    if (options_.experienced) HelpFlags::all_seen().save(folders_);
}

Player::~Player() {
    // The driver goes first, so that faults during its shutdown still count and its folders
    // outlive it.
    driver_.reset();
    EXPECT_EQ(console::fault_count(), faults_before_) << "The game reported a fault: see the console lines above.";
}

Player& Player::start() {
    launch();
    driver_->frames(kLogoFrames + kFadeFrames);
    return *this;
}

Player& Player::launch() {
    // Destroys a running driver before it builds the next. The folders stay, so a restarted game
    // finds what the earlier run saved.
    driver_.emplace(folders_, options_.driver);
    return *this;
}

void Player::run(std::string_view script) {
    run_script(**this, script);
}

testing::AssertionResult Player::sees(std::string_view part) {
    std::string shown;
    for (const VisibleText& visible : (*this)->texts()) {
        if (visible.text.find(part) != std::string::npos) return testing::AssertionSuccess() << visible.text;
        shown += " [" + visible.text + "]";
    }
    return testing::AssertionFailure() << "the scene " << (*this)->where() << " shows" << shown;
}

void Player::tap_text(std::string_view text) {
    const auto texts = (*this)->texts();
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](const auto& visible) { return visible.text == text; });
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(found, texts.rend()) << "No text \"" << text << "\" to tap: " << sees(text).message();
    (*this)->tap(found->centre);
}

void Player::tap_tile(std::string_view title) {
    const auto texts = (*this)->texts();
    const auto found = std::ranges::find(texts, title, &VisibleText::text);
    ASSERT_NE(found, texts.end()) << "No tile \"" << title << "\" to tap: " << sees(title).message();
    (*this)->tap(found->centre + Vec2{0, kTilePictureBelowTitle});
}

std::vector<Vec2> Player::pictures(std::string_view name) {
    std::vector<Vec2> centres;
    for (const Box& box : picture_boxes(name)) centres.push_back(box.centre());
    return centres;
}

std::vector<Box> Player::picture_boxes(std::string_view name) {
    Stage& stage = (*this)->platform().stage;
    std::vector<Box> boxes;
    // A name that is not found gives an empty list, the same as a picture that is not on show.
    if (const Picture picture = stage.pictures().find(name))
        collect_pictures(stage.root(), picture, stage.view(), boxes);
    return boxes;
}

testing::AssertionResult Player::sees_picture(std::string_view name) {
    if (!pictures(name).empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the scene " << (*this)->where() << " does not show " << name;
}

void Player::tap_picture(std::string_view name) {
    const std::vector<Vec2> centres = pictures(name);
    ASSERT_FALSE(centres.empty()) << sees_picture(name).message();
    (*this)->tap(centres.back());
}

bool Player::wait_for_picture(std::string_view name, double ms) {
    // The picture is looked for before each frame, so one already on show costs no time. The check
    // after the loop also counts what the last frame brought.
    for (double waited = 0; waited < ms && !sees_picture(name); waited += kFrameMs) (*this)->frames(1);
    return sees_picture(name);
}

}  // namespace kestrane::test
