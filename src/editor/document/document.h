// The level or object being edited: its items, markers, settings, camera and undo list. It knows no display.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "editor/document/camera.h"
#include "editor/document/item.h"
#include "editor/document/level_settings.h"
#include "editor/document/undo_list.h"
#include "platform/core/signal.h"

namespace kestrane::editor {

/// Never reused, and higher for a later item, which lies on top of the earlier ones of its layer.
enum class ItemId : std::size_t {};

class Document {
public:
    /// Every item of the level gets an undo entry, as if it had just been drawn.
    Document(const Level& level, LevelForm form);

    /// All but the version, which is the saver's.
    Level to_level() const;
    LevelForm form() const { return form_; }
    bool is_object() const { return form_ == LevelForm::object; }

    /// Null once the item is gone. The pointer lasts until the next item is added.
    const Item* find(ItemId id) const;
    /// The items whose bounds touch a box of the world, oldest first.
    std::vector<ItemId> items_in(const Box& area) const;
    std::size_t count(ItemKind kind) const { return counts_[index_of(kind)]; }
    /// Whether the next undo of its kind would take this item.
    bool is_last_of_its_kind(ItemId id) const;

    /// The undo entry is `made_by`, or else the kind's own tool.
    ItemId add(const Item& item, std::optional<Tool> made_by = {});
    /// The kind must stay the same.
    void replace(ItemId id, const Item& item);
    /// The item's undo entry stays, and will undo nothing.
    void erase(ItemId id);

    void undo();
    /// Removes the last item of a kind and the newest undo entry, whatever that names.
    void take_back(ItemKind kind);
    UndoList& undo_list() { return undo_list_; }

    /// In an object, the anchor.
    Vec2 start() const { return start_; }
    void set_start(Vec2 start);
    const std::optional<Vec2>& finish() const { return finish_; }
    void set_finish(Vec2 finish);
    /// A run ends at the finish or with the last star.
    bool can_be_finished() const { return finish_ || count(ItemKind::star) > 0; }

    const LevelSettings& settings() const { return settings_; }
    void set_settings(const LevelSettings& settings);

    /// Saved with the rest, but moving it is no edit.
    Camera camera;

    /// An item came, changed or went.
    Signal<ItemId> item_changed;
    /// There is something to save.
    Signal<> edited;

private:
    struct Slot {
        std::optional<Item> item;
        Box bounds;
    };

    void drop_last(ItemKind kind);
    void announce(ItemId id);

    LevelForm form_;
    std::vector<Slot> slots_;  ///< By id.
    /// For each kind, what undo will take, last first; erased items keep their place.
    std::array<std::vector<ItemId>, kItemTraits.size()> lists_;
    std::array<std::size_t, kItemTraits.size()> counts_{};
    UndoList undo_list_;
    Vec2 start_;
    std::optional<Vec2> finish_;
    LevelSettings settings_;
};

}  // namespace kestrane::editor
