#include "tests/support/player/player.h"

#include "drive/script.h"
#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane::test {
namespace {

constexpr int kLogoFrames = 181;
constexpr int kFadeFrames = 20;

}  // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)), faults_before_(console::fault_count()) {
    const Json settings = Json::Object{{"device", options_.device}, {"server", options_.server}};
    write_file(folders_.documents / "kestrane.json", settings.dump());
    if (options_.experienced) HelpFlags::all_seen().save(folders_);
}

Player::~Player() {
    driver_.reset();
    EXPECT_EQ(console::fault_count(), faults_before_) << "The game reported a fault: see the console lines above.";
}

Player& Player::start() {
    driver_.emplace(folders_, options_.driver);
    driver_->frames(kLogoFrames + kFadeFrames);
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
    ASSERT_NE(found, texts.rend()) << "No text \"" << text << "\" to tap: " << sees(text).message();
    (*this)->tap(found->centre);
}

}  // namespace kestrane::test
