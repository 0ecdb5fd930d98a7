// Holds the one current scene and changes to another by name.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {

class SceneManager;

/// How a scene follows a change of the window's shape.
enum class Reshaping {
    /// Built anew in place, as it would be if opened at the new shape. What the player did on it goes over through
    /// `SceneManager::carried` and the game's own memory of cursors and places.
    rebuild,
    /// Lays itself out again on `Stage::reshaped`: a ride, whose run must go on, or a screen whose building has
    /// effects (a payment, a sign-in, an edit not yet saved) that must not happen twice.
    in_place,
    /// Not yet, e.g. while a dialog whose listener the scene holds is open: asked again at the next settle.
    later,
};

/// A screen. Its constructor builds it; its display objects and everything started through its scope go with it.
class SceneBase {
public:
    explicit SceneBase(SceneManager& manager);
    SceneBase(const SceneBase&) = delete;
    SceneBase& operator=(const SceneBase&) = delete;
    virtual ~SceneBase();

    const Group& view() const { return view_; }
    Scope& scope() { return scope_; }
    virtual Reshaping reshaping() const { return Reshaping::rebuild; }

    /// Keeps a screen that was built outside the manager for as long as this one lasts: its scope ends with this
    /// one's, and it is destroyed with this one.
    void keep(std::unique_ptr<SceneBase> companion);
    /// Ends this scene's scope and those of the screens that it keeps.
    void end();

private:
    Group view_;
    Scope scope_;
    std::vector<std::unique_ptr<SceneBase>> kept_;
};

enum class SceneEffect {
    crossfade,  ///< At once.
    fade,       ///< The new scene fades in from black.
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<SceneBase>()>;

    /// Scenes lie below whatever is added to `root` afterwards.
    SceneManager(const Group& root, Clock& clock);
    ~SceneManager();

    /// Replaces an earlier scene of that name.
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const { return factories_.contains(name); }

    /// Ends the current scene's scope now, and swaps the scenes as soon as the running handler is done (so the
    /// caller may go on using its scene). Changing to the current name builds that scene anew. Ignored while
    /// another change is under way.
    void change(std::string_view name, SceneEffect effect = SceneEffect::crossfade);
    bool is_changing() const { return pending_ || veil_; }

    /// Has the current scene built anew for the window's new shape, as `SceneBase::reshaping` asks, once the shape
    /// has held for a moment.
    void relayout();
    /// While a scene is built anew in place: what the parts of the old one left in their destructors, by key, for
    /// the same parts of the new one to take up as they are built. Null at any other time.
    std::map<std::string, std::any, std::less<>>* carried() { return carrying_ ? &carried_ : nullptr; }
    /// What was left under `key`, if it is a `Value`; null at any time but a rebuild.
    template <class Value>
    Value* carried_as(std::string_view key) {
        const auto found = carrying_ ? carried_.find(key) : carried_.end();
        return found == carried_.end() ? nullptr : std::any_cast<Value>(&found->second);
    }
    /// After the current scene was built anew in place, for what outlives scenes and goes with the one showing.
    Signal<> rebuilt;

    const std::string& current_name() const { return current_name_; }
    SceneBase* current() const { return current_.get(); }

    /// Carries out a requested change. The frame loop calls it where no handler is running.
    void settle();
    /// Destroys the current scene and forgets any change under way.
    void close();

private:
    friend class SceneBase;

    struct Change {
        std::string name;
        SceneEffect effect;
        bool in_place = false;
    };

    void rebuild_if_reshaped();
    void fade_in();

    Group layer_;
    Scope scope_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::optional<Change> pending_;
    Shape veil_;
    std::string current_name_;
    std::unique_ptr<SceneBase> current_;
    /// When the window last changed shape under the current scene, if it has not been built again since.
    std::optional<double> reshaped_ms_;
    bool carrying_ = false;
    std::map<std::string, std::any, std::less<>> carried_;
};

}  // namespace kestrane
