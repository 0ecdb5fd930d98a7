/*
 * Keeps the followed authors as an ordered list and stores it as a JSON array of strings. `add`
 * and `load` both admit only safe server names and no duplicates, while `add` and `remove` change
 * just the list in memory: a change reaches the disk when `save` is called.
 */
#include "shell/store/subscriptions.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/files/json.h"
#include "shell/store/documents.h"
#include "shell/store/names.h"

namespace kestrane {

constexpr std::string_view kFileName = "my_favorites";

bool Subscriptions::contains(std::string_view nick) const {
    return std::find(nicks.begin(), nicks.end(), nick) != nicks.end();
}

void Subscriptions::add(std::string_view nick) {
    if (is_safe_server_name(nick) && !contains(nick)) nicks.emplace(nicks.begin(), nick);
}

void Subscriptions::remove(std::string_view nick) {
    std::erase(nicks, nick);
}

Subscriptions Subscriptions::load(const Folders& folders) {
    Subscriptions subscriptions;
    const Json json = Json::parse(read_file(folders.documents / kFileName, kLargestStateFile).value_or(""));
    for (const Json& entry : json.items()) {
        const std::string nick = entry.as_text().value_or("");
        // Appending keeps the file's order, which is already the most recent first. Of a repeated
        // nick the first place counts.
        if (is_safe_server_name(nick) && !subscriptions.contains(nick)) subscriptions.nicks.push_back(nick);
    }
    return subscriptions;
}

bool Subscriptions::save(const Folders& folders) const {
    return write_file(folders.documents / kFileName, Json(Json::Array(nicks.begin(), nicks.end())).dump());
}

std::optional<Path> Subscriptions::picture(const Folders& folders, std::string_view nick) {
    // The nick becomes part of a file name, so it is checked before the path is built.
    if (!is_safe_server_name(nick)) return std::nullopt;
    return document_in(folders, folder::kAuthorPictures, std::string(nick) + ".jpg");
}

}  // namespace kestrane
