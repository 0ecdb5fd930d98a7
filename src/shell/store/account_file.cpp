/*
 * Stores the nick and password as two lines, nick first, and reads them back in that order.
 */
#include "shell/store/account_file.h"

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane {

Path AccountFile::path(const Folders& folders) {
    return folders.documents / "myname";
}

AccountFile AccountFile::load(const Folders& folders) {
    const std::optional<std::string> text = read_file(path(folders), kLargestStateFile);
    // Without a readable file the nobody defaults stay, whereas an empty file gives an empty nick,
    // for which `is_nobody()` is false.
    if (!text) return {};
    TextReader reader(*text);
    return {.nick = reader.read_line().value_or(""), .password = reader.read_line().value_or("")};
}

bool AccountFile::save(const Folders& folders) const {
    return write_file(path(folders), nick + '\n' + password + '\n', FileAccess::owner_only);
}

}  // namespace kestrane
