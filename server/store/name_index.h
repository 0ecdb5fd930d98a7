// Every part of three letters or more of each level's name, newest level first, so that a search for a part of a
// name reads its page of levels straight from an index, however many levels the catalogue holds.
#pragma once

#include <string>
#include <vector>

#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

/// The distinct parts of a name, lowered, that a search may ask for: a search text has three letters at least.
std::vector<std::string> name_parts(std::string_view name);

class NameIndex {
public:
    explicit NameIndex(Database& database) : database_(database) {}

    /// The levels whose names hold the text, ignoring case. The text is a name.
    size_t count(std::string_view text);
    /// Up to `count` of those by date, past the `skipped` first. A page deep into the matches reads past those before
    /// it.
    std::vector<Id> page(std::string_view text, Order order, size_t skipped, size_t count);
    /// The newest `count` of those, with their likes, in no order.
    std::vector<std::pair<Id, int>> newest_with_likes(std::string_view text, size_t count);

    void add(Id level, std::string_view name);
    void remove(Id level, std::string_view name);
    /// Fills the index from the levels' table.
    void rebuild();

private:
    Database& database_;
};

}  // namespace kestrane::backend
