/*
 * Lays out a database as an older version left it, starts a real server process on its folder and
 * reads the outcome through the server's replies. The rows are written directly with SqliteWriter
 * and SqliteDatabase, in a block that closes both before the server opens the same file. The
 * expected lists therefore show what the server made of the old rows as it started.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/store/schema.h"
#include "server/store/sqlite_database.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

TEST(ServerUpgrade, ADatabaseOfTheFirstVersionKeepsItsListsAndRanks) {
    const TempFolders folders;
    {
        backend::SqliteWriter writer(folders.documents / "kestrane.sqlite");
        backend::SqliteDatabase database(folders.documents / "kestrane.sqlite", writer);
        // The tables of the first version go with a user_version of 1, the number that marks how
        // old the layout is.
        database.run_script(backend::kSqliteFirstTables);
        database.run_script("PRAGMA user_version = 1");
        database.run_script(
            "INSERT INTO counters VALUES ('starter_levels', 1);"  // it had its starter levels long ago
            "INSERT INTO players (id, nick, password_hash) VALUES (1, 'ann', ''), (2, 'bob', '');"
            "INSERT INTO levels VALUES (1, 'Hills', 1, 1, 0, 0, 1000, 12), (2, 'LalaLake', 2, 1, 0, 0, 2000, 3);"
            "INSERT INTO level_files VALUES (1, 'a', ''), (2, 'b', '');"
            "INSERT INTO records (board, player, value) VALUES ('local/Loop', 1, 20.5), ('local/Loop', 2, 10.5);");
    }
    const ServerProcess server({"--data", folders.documents});
    TestClient visitor(server.address());
    EXPECT_EQ(visitor.post("scr/get_lev_data_anytime.php?t=levels&c=likes&n=DESC&s=0&l=30").body,
              R"([2,["Hills","ann",1,12],["LalaLake","bob",1,3],"0"])");
    EXPECT_EQ(visitor.post("scr/get_lev_data_featured.php?t=levels&c=date&n=DESC&s=0&l=30").body,
              R"([1,["Hills","ann",1,12],"0"])");
    // The search text ALA finds LalaLake, so case does not count and a match may lie inside the
    // name.
    EXPECT_EQ(visitor.post("scr/get_lev_data_find.php?t=levels&f=ALA&c=date&n=DESC&s=0&l=30").body,
              R"([1,["LalaLake","bob",1,3],"0"])");
    EXPECT_EQ(visitor.post("scr/get_lev_data_find_user.php?t=levels&f=bob&c=date&n=DESC&s=0&l=30").body,
              R"([1,["LalaLake","bob",1,3],"0"])");
    // Ascending order puts the lower value first: bob's 10.5 is place 1 of 2 and ann's 20.5 is
    // place 2.
    EXPECT_EQ(visitor.post("/scr/get_table.php?l=Loop&n=ann&b=game_rec&s=ASC").body,
              R"([["bob",10.5,1,2,"0"],["ann",20.5,2,2,"0"]])");
    backend::SqliteWriter writer(folders.documents / "kestrane.sqlite");
    backend::SqliteDatabase database(folders.documents / "kestrane.sqlite", writer);
    EXPECT_EQ(database.text("SELECT group_concat(stored, ' ') FROM players ORDER BY id"), "1 1");  // each its bytes
}

// The first server run only creates the current tables. The script then takes them back to version
// 5 by dropping the later columns and setting user_version.
TEST(ServerUpgrade, ADatabaseOfTheFifthVersionHasItsListsLaidOutAnewAndTakesLikes) {
    const TempFolders folders;
    { const ServerProcess server({"--data", folders.documents}); }
    {
        // The sets sorted by likes of the fifth version keyed a level by its likes above 32 bits of its id.
        backend::SqliteWriter writer(folders.documents / "kestrane.sqlite");
        backend::SqliteDatabase database(folders.documents / "kestrane.sqlite", writer);
        // The node 21474836481 is 5 * 2^32 + 1, which is Hills with its 5 likes; 12884901890 is 3
        // * 2^32 + 2, LalaLake with 3.
        database.run_script(
            "DELETE FROM levels; DELETE FROM level_files; DELETE FROM ranked_nodes; PRAGMA user_version = 5;"
            "ALTER TABLE players DROP COLUMN stored; ALTER TABLE levels DROP COLUMN listed_likes;"
            "INSERT INTO players (id, nick, password_hash) VALUES (101, 'ann', ''), (102, 'bob', '');"
            "INSERT INTO levels (id, name, author, vehicle, trick, starter, listed_at, likes) "
            "VALUES (1, 'Hills', 101, 1, 0, 0, 1000, 5), (2, 'LalaLake', 102, 1, 0, 0, 2000, 3);"
            "INSERT INTO level_files VALUES (1, 'a', ''), (2, 'b', '');"
            "INSERT INTO ranked_nodes (tree, level, node, n) VALUES (2, 0, 21474836481, 1), (2, 0, 12884901890, 1);");
    }
    const ServerProcess server({"--data", folders.documents});
    // Three accounts add one like each, taking LalaLake from 3 to 6 and past the 5 of Hills, so
    // the order itself must change.
    for (int like = 0; like < 3; ++like) {
        TestClient fan(server.address());
        fan.sign_up(fmt::format("fan{}", like));
        ASSERT_TRUE(fan.post("scr/add_likes.php?n=LalaLake").ok());
    }
    TestClient visitor(server.address());
    EXPECT_EQ(visitor.post("scr/get_lev_data_anytime.php?t=levels&c=likes&n=DESC&s=0&l=30").body,
              R"([2,["LalaLake","bob",1,6],["Hills","ann",1,5],"0"])");
}

}  // namespace
}  // namespace kestrane::test
