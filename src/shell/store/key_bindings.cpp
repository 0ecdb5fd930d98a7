/*
 * Reads and writes the keys through one table, so a key added there is handled in both directions.
 * The window mode stays outside it, being stored as a number and not as text.
 */
#include "shell/store/key_bindings.h"

#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane {
namespace {

constexpr std::string_view kFileName = "control.json";

struct Binding {
    std::string_view name;
    std::string KeyBindings::*key;
};

constexpr Binding kBindings[] = {
    {"ac", &KeyBindings::ac}, {"br", &KeyBindings::br},     {"l", &KeyBindings::l},
    {"r", &KeyBindings::r},   {"rest", &KeyBindings::rest}, {"c", &KeyBindings::c},
};

}  // namespace

KeyBindings KeyBindings::load(const Folders& folders) {
    KeyBindings bindings;
    const Json json = Json::parse(read_file(folders.documents / kFileName, kLargestStateFile).value_or(""));
    // Only here do the defaults survive; past this line each key is overwritten.
    if (!json.is_object()) return bindings;
    // A value that is not text leaves its key unbound, just as a missing one does.
    for (const Binding& binding : kBindings) bindings.*binding.key = json[binding.name].text().value_or("");
    bindings.full = json["full"].number() == 1.0;
    return bindings;
}

bool KeyBindings::save(const Folders& folders) const {
    Json::Object members;
    for (const Binding& binding : kBindings) {
        // An unbound key is left out, and since a missing name loads as unbound, it stays so.
        if (const std::string& key = this->*binding.key; !key.empty()) members.emplace_back(binding.name, key);
    }
    members.emplace_back("full", full ? 1 : 0);
    return write_file(folders.documents / kFileName, Json(members).dump());
}

}  // namespace kestrane
