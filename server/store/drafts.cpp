/*
 * Keeps unfinished levels in a table until they can be listed. A caller loads the draft, adds the
 * part that has arrived and saves it again; save either hands the level to Levels or stores the
 * draft anew and clears out old ones.
 */
#include "server/store/drafts.h"

namespace kestrane::backend {
namespace {

constexpr UnixTime kDraftLifetime = 10 * 60;  // the editor gives up after five minutes
constexpr int kDraftsPerAuthor = 8;

}  // namespace

Draft Drafts::load(Id author, std::string_view name, UnixTime now) {
    Draft draft{.level = {.name = std::string(name), .author = author}};
    Rows row = database_.query(
        "SELECT vehicle, confirmed, text, picture FROM drafts WHERE author = ?1 AND name = ?2 AND changed_at > ?3",
        author, name, now - kDraftLifetime);
    // With no row, or one 600 seconds old or more, the draft keeps only its name and author.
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
    database_.transaction([&] {
        // Deleting and inserting again gives the draft the highest row number, so the order below
        // is that of the last save.
        database_.run("DELETE FROM drafts WHERE author = ?1 AND name = ?2", level.author, level.name);
        if (draft.complete()) return levels_.add(level, now);

        database_.run(
            "INSERT INTO drafts (author, name, changed_at, vehicle, confirmed, text, picture) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            level.author, level.name, now, level.vehicle, draft.confirmed, Blob{level.text}, Blob{level.picture});
        // Both forms drop everyone's expired drafts and all but the author's eight latest. SQLite
        // accepts OFFSET only after a LIMIT, where -1 means none.
        if (database_.dialect() == Dialect::sqlite) {
            database_.run(
                "DELETE FROM drafts WHERE changed_at <= ?1 OR rowid IN "
                "(SELECT rowid FROM drafts WHERE author = ?2 ORDER BY rowid DESC LIMIT -1 OFFSET ?3)",
                now - kDraftLifetime, level.author, kDraftsPerAuthor);
        } else {
            database_.run(
                "DELETE FROM drafts WHERE changed_at <= ?1 OR id IN "
                "(SELECT id FROM drafts WHERE author = ?2 ORDER BY id DESC OFFSET ?3)",
                now - kDraftLifetime, level.author, kDraftsPerAuthor);
        }
    });
}

}  // namespace kestrane::backend
