#include "platform/scenes/scene_manager.h"

#include "platform/display/stage.h"

namespace kestrane {
namespace {

constexpr double kFadeMs = 300;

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
    reshaped_ = current_ != nullptr;
}

void SceneManager::settle() {
    // A change under way builds its scene at the new shape anyway.
    if (!pending_ && reshaped_ && current_) {
        const Reshaping reshaping = current_->reshaping();
        reshaped_ = reshaping == Reshaping::later;
        if (reshaping == Reshaping::rebuild) {
            pending_ = Change{current_name_, SceneEffect::crossfade, true};
            current_->end();
        }
    }
    if (!pending_) return;
    reshaped_ = false;
    carrying_ = pending_->in_place;
    // Still pending while the old scene is destroyed, so that its destructor cannot redirect the change.
    current_.reset();
    const Change change = *std::exchange(pending_, {});
    current_name_ = change.name;
    console::guarded([&] { current_ = factories_.at(change.name)(); });
    carrying_ = false;
    carried_.clear();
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
