#include "server/store/drafts.h"

namespace kestrane::backend {
namespace {

constexpr UnixTime kDraftLifetime = 10 * 60;  // the editor gives up after five minutes
constexpr int kDraftsPerAuthor = 8;

}  // namespace

Draft Drafts::load(Id author, std::string_view name, UnixTime now) {
    Draft draft{.level = {.name = std::string(name), .author = author}};
    Rows row = database_.query(
        "SELECT vehicle, confirmed, text, picture FROM drafts WHERE author = ? AND name = ? AND changed_at > ?", author,
        name, now - kDraftLifetime);
    if (row.next()) {
        draft.level.vehicle = static_cast<int>(row.integer(0));
        draft.confirmed = row.integer(1) != 0;
        draft.level.text = row.text(2);
        draft.level.picture = row.text(3);
    }
    return draft;
}

void Drafts::save(const Draft& draft, UnixTime now) {
    const NewLevel& level = draft.level;
    if (draft.confirmed && !level.text.empty()) {
        levels_.add(level, now);
        database_.run("DELETE FROM drafts WHERE author = ? AND name = ?", level.author, level.name);
        return;
    }
    database_.transaction([&] {
        database_.run("REPLACE INTO drafts VALUES (?, ?, ?, ?, ?, ?, ?)", level.author, level.name, now, level.vehicle,
                      draft.confirmed, Blob{level.text}, Blob{level.picture});
        database_.run(
            "DELETE FROM drafts WHERE changed_at <= ? OR rowid IN "
            "(SELECT rowid FROM drafts WHERE author = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            now - kDraftLifetime, level.author, kDraftsPerAuthor);
    });
}

}  // namespace kestrane::backend
