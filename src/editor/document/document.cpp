/*
 * Keeps the items in slots that are emptied but never removed, so an `ItemId` is a slot's index
 * and stays valid as long as the document. Each added item also enters the list and the count of
 * its kind, and its tool goes on the undo list. Undo pops a tool, finds the kind it makes and
 * takes the last entry of that kind's list. Adding, replacing and erasing all end in `announce`,
 * which reports the item first and the edit second.
 */
#include "editor/document/document.h"

#include "editor/document/level_items.h"

namespace kestrane::editor {
namespace {

constexpr Vec2 kDefaultStart{50, 50};

constexpr std::size_t index_of(ItemId id) {
    return static_cast<std::size_t>(id);
}

LevelSettings settings_of(const Level& level, LevelForm form) {
    LevelSettings settings;
    settings.background = level.background.value_or(settings.background);
    // An object takes only its background from the level; the rest stays at the defaults.
    if (form == LevelForm::object) return settings;
    settings.game_mode = level.mode.value_or(settings.game_mode);
    settings.bomb_time = level.countdown.value_or(settings.bomb_time);
    settings.sel_veh_n = level.vehicle.value_or(settings.sel_veh_n);
    // The level may pair trick mode with a vehicle that is not allowed there.
    settings.keep_vehicle_allowed();
    return settings;
}

}  // namespace

Document::Document(const Level& level, LevelForm form)
    : form_(form),
      start_((is_object() ? level.anchor : level.start).value_or(kDefaultStart)),
      finish_(level.finish),
      settings_(settings_of(level, form)) {
    if (level.view) camera = {level.view->origin, level.view->zoom};
    for (const Item& item : items_of(level)) add(item);
}

Level Document::to_level() const {
    Level level;
    (is_object() ? level.anchor : level.start) = start_;
    level.finish = finish_;
    level.view = {camera.position, camera.zoom};
    // Slots are in order of creation, so each block of the level keeps that order.
    for (const Slot& slot : slots_) {
        if (slot.item) add_to(level, *slot.item);
    }
    level.vehicle = settings_.sel_veh_n;
    level.mode = settings_.game_mode;
    level.countdown = settings_.bomb_time;
    level.background = settings_.background;
    return level;
}

const Item* Document::find(ItemId id) const {
    const std::optional<Item>& item = slots_.at(index_of(id)).item;
    return item ? &*item : nullptr;
}

std::vector<ItemId> Document::items_in(const Box& area) const {
    std::vector<ItemId> found;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // An erased slot keeps its old bounds, so the item itself must be checked too.
        if (slots_[i].bounds.overlaps(area) && slots_[i].item) found.push_back(ItemId{i});
    }
    return found;
}

bool Document::is_last_of_its_kind(ItemId id) const {
    const Item* item = find(id);
    // An erased item stays at the back of its list until undo reaches it, and until then no other
    // item of the kind is the last.
    return item && lists_[index_of(item->kind)].back() == id;
}

ItemId Document::add(const Item& item, std::optional<Tool> made_by) {
    const ItemId id{slots_.size()};
    slots_.push_back({item, item.bounds()});
    lists_[index_of(item.kind)].push_back(id);
    ++counts_[index_of(item.kind)];
    undo_list_.push(made_by.value_or(tool_that_makes(item.kind)));
    announce(id);
    return id;
}

void Document::replace(ItemId id, const Item& item) {
    Slot& slot = slots_.at(index_of(id));
    // An erased item cannot be brought back this way, and an equal one causes no signals.
    if (!slot.item || slot.item == item) return;
    slot = {item, item.bounds()};
    announce(id);
}

void Document::erase(ItemId id) {
    std::optional<Item>& item = slots_.at(index_of(id)).item;
    if (!item) return;
    // The kind has to be read before the reset below. The early return above keeps a second erase
    // from lowering the count twice.
    --counts_[index_of(item->kind)];
    item.reset();
    announce(id);
}

void Document::undo() {
    const std::optional<Tool> tool = undo_list_.pop();
    if (const auto kind = tool ? kind_made_by(*tool) : std::nullopt) drop_last(*kind);
}

void Document::take_back(ItemKind kind) {
    if (lists_[index_of(kind)].empty()) return;
    undo_list_.pop();
    drop_last(kind);
}

void Document::drop_last(ItemKind kind) {
    std::vector<ItemId>& list = lists_[index_of(kind)];
    if (list.empty()) return;
    const ItemId last = list.back();
    // Shortened before `erase` sends its signals, so listeners already see the new last item. If
    // stars 0 and 1 exist and 1 was erased by hand, the first undo only drops its entry and the
    // second takes star 0.
    list.pop_back();
    erase(last);
}

void Document::set_start(Vec2 start) {
    start_ = start;
    edited.emit();
}

void Document::set_finish(Vec2 finish) {
    finish_ = finish;
    edited.emit();
}

void Document::set_settings(const LevelSettings& settings) {
    // `std::exchange` hands back the old settings, so setting the same ones again is no edit.
    if (std::exchange(settings_, settings) != settings) edited.emit();
}

void Document::announce(ItemId id) {
    item_changed.emit(id);
    edited.emit();
}

}  // namespace kestrane::editor
