#include "platform/scenes/scene_manager.h"

#include "platform/display/stage.h"

namespace kestrane {
namespace {

constexpr double kFadeMs = 300;
/// A window whose edge is being dragged changes shape at every frame; its scene is built again once the shape
/// has held this long, and not for every frame between.
constexpr double kReshapeHoldMs = 150;

}  // namespace

SceneBase::SceneBase(SceneManager& manager) : view_(manager.layer_->add_group()), scope_(manager.scope_.clock()) {}

SceneBase::~SceneBase() {
    view_->remove();
}

void SceneBase::keep(std::unique_ptr<SceneBase> companion) {
    kept_.push_back(std::move(companion));
}

void SceneBase::end() {
    scope_.end();
    for (const std::unique_ptr<SceneBase>& companion : kept_) companion->end();
}

SceneManager::SceneManager(const Group& root, Clock& clock) : layer_(root->add_group()), scope_(clock) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::change(std::string_view name, SceneEffect effect) {
    if (is_changing()) return;
    if (!has(name)) return console::fault("No such scene: " + std::string(name));
    pending_ = Change{std::string(name), effect};
    if (current_) current_->end();
}

void SceneManager::relayout() {
    if (current_) reshaped_ms_ = scope_.clock().now_ms();
}

void SceneManager::rebuild_if_reshaped() {
    if (pending_ || !current_ || !reshaped_ms_ || scope_.clock().now_ms() - *reshaped_ms_ < kReshapeHoldMs) return;
    const Reshaping reshaping = current_->reshaping();
    if (reshaping == Reshaping::later) return;
    reshaped_ms_.reset();
    if (reshaping == Reshaping::in_place) return;
    pending_ = Change{current_name_, SceneEffect::crossfade, true};
    current_->end();
}

void SceneManager::settle() {
    rebuild_if_reshaped();
    if (!pending_) return;
    // A scene changed to is built at the new shape anyway.
    reshaped_ms_.reset();
    carrying_ = pending_->in_place;
    // Still pending while the old scene is destroyed, so that its destructor cannot redirect the change.
    current_.reset();
    const Change change = *std::exchange(pending_, {});
    current_name_ = change.name;
    console::guarded([&] { current_ = factories_.at(change.name)(); });
    carrying_ = false;
    carried_.clear();
    if (change.in_place && !pending_ && current_) rebuilt.emit();
    if (pending_ && current_) current_->end();
    if (!pending_ && change.effect == SceneEffect::fade) fade_in();
}

void SceneManager::close() {
    current_.reset();
    current_name_.clear();
    pending_.reset();
    veil_->remove();
}

void SceneManager::fade_in() {
    veil_ = layer_->add_rect(kScreenCentre, kContentSize * 10, kBlack);
    veil_->block_touches();
    scope_.fade_out_and_remove(veil_, kFadeMs);
}

}  // namespace kestrane
