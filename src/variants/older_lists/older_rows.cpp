/*
 * Splits identifiers of the form "name=author=..." into rows, and reads the server's list of
 * published levels through that same splitter. The list's first non-blank line is a count, which
 * limits how many of the lines after it become rows. A reply that is cut short gives fewer rows.
 */
#include "variants/older_lists/older_rows.h"

#include <algorithm>

#include "platform/files/number_text.h"
#include "shell/server/replies.h"

namespace kestrane::variants {

OlderRow row_of(std::string_view identifier) {
    OlderRow row;
    const std::size_t first = identifier.find('=');
    const std::size_t second = first == identifier.npos ? identifier.npos : identifier.find('=', first + 1);
    row.name = server_text(identifier.substr(0, first));
    if (first != identifier.npos) row.author = server_text(identifier.substr(first + 1, second - first - 1));
    // "Hill=Ann=_3x" makes the key "Hill=Ann=_3" and the vehicle 3. Without a second "=" the whole
    // identifier is the key and the vehicle stays 0.
    std::string key(identifier.substr(0, second == identifier.npos ? identifier.size() : second + 1));
    std::erase(key, '/');
    const std::string_view rest = second == identifier.npos ? "" : identifier.substr(second + 1);
    if (rest.size() >= 2 && rest.front() == '_') {
        key += rest.substr(0, 2);
        row.vehicle = whole_number(parse_number(rest.substr(1, 1))).value_or(0);
    }
    row.key = std::move(key);
    return row;
}

OwnLevels parse_own_levels(std::string_view reply, bool signed_in) {
    // Skips blank lines, so an empty result means that the reply is used up.
    const auto next_line = [&reply] {
        std::string_view line;
        while (line.empty() && !reply.empty()) {
            const std::size_t end = std::min(reply.find('\n'), reply.size());
            line = reply.substr(0, end);
            if (line.ends_with('\r')) line.remove_suffix(1);
            reply.remove_prefix(std::min(end + 1, reply.size()));
        }
        return line;
    };
    OwnLevels own;
    const std::string_view first = next_line();
    if (first.empty()) return own;
    const int count = signed_in ? whole_number(parse_number(first)).value_or(0) : 0;
    // Only as many lines as the count says are read, and no more than any player has levels.
    while (std::ssize(own.rows) < std::min(count, kMostOwnLevels)) {
        const std::string_view line = next_line();
        if (line.empty()) break;
        OlderRow row = row_of(line.substr(1));
        // The name and author leave out the line's first character; the key is taken from the
        // whole line and keeps it.
        row.key = row_of(line).key;
        own.rows.push_back(std::move(row));
    }
    own.count = static_cast<int>(own.rows.size());
    return own;
}

}  // namespace kestrane::variants
