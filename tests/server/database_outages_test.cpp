// Servers on a PostgreSQL cluster of the test's own, which the test stops, restarts, kills and stalls under them.
// Skipped where PostgreSQL is not installed.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include "platform/files/files.h"
#include "server/store/postgresql_database.h"
#include "tests/support/server/postgresql.h"
#include "tests/support/server/raw_client.h"
#include "tests/support/server/server_process.h"
#include "tests/support/server/test_client.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr const char* kDeaths = "scr/get_died.php?";
// Needs no database, so the tests expect 200 from it while the cluster is stopped or a table is
// locked.
constexpr const char* kVersion = "scr/get_ver.php?";
constexpr const char* kNewest = "scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30";

/// How long the request took, and its status.
struct Timed {
    int status;
    Clock::duration took;
};

Timed timed_post(TestClient& client, const std::string& path) {
    const auto start = Clock::now();
    const int status = client.post(path).status;
    return {status, Clock::now() - start};
}

Timed timed_get(TestClient& client, const std::string& path) {
    const auto start = Clock::now();
    const int status = client.get(path).status;
    return {status, Clock::now() - start};
}

/// Asks again and again until the answer is 200, for as long as `within` from now.
bool answers_within(TestClient& client, const std::string& path, Clock::duration within) {
    // The time is checked only between tries, so a last slow request can run past `within`.
    // Callers pass a path that only reads, as each try would otherwise count again.
    for (const auto start = Clock::now(); Clock::now() - start < within;) {
        if (client.post(path).ok()) return true;
        std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
}

int port_of(const std::string& address) {
    // The last colon counts, and stoi stops at the first character that is no digit: "host:8080"
    // gives 8080. Without a colon, npos + 1 wraps to 0 and the whole text is parsed.
    const size_t colon = address.rfind(':');
    return std::stoi(address.substr(colon + 1));
}

// Each test gets a cluster, a database and a data folder of its own. The servers are locals of the
// test bodies, so they are gone before the fixture takes the cluster down.
class OutagesOfTheDatabase : public testing::Test {
protected:
    void SetUp() override {
        // A skip here also keeps the test's body from running, which is why the bodies use
        // `cluster_` without checking that it holds one.
        if (!postgresql_installed()) GTEST_SKIP() << "PostgreSQL is not installed";
        cluster_.emplace();
        database_ = cluster_->fresh_database("kestrane");
        // Written before any server starts. One test signs up 17 players in a row, which the
        // hourly limit has to allow.
        write_file(folders_.documents / "server.json", R"({"sign_ups_per_hour": 100})");
    }

    // The folder is a parameter so that two servers can share one database while each has its own
    // data folder.
    std::vector<std::string> arguments(const TempFolders& folders) const {
        return {"--data", folders.documents, "--database", database_};
    }
    ServerProcess start_server(const TempFolders& folders) const { return ServerProcess(arguments(folders)); }

    std::optional<PostgresqlCluster> cluster_;
    std::string database_;
    const TempFolders folders_;
};

TEST_F(OutagesOfTheDatabase, AreAnsweredWith503AndOutlivedByTheServer) {
    ServerProcess server = start_server(folders_);
    TestClient ann(server.address());
    ann.sign_up("ann");
    ASSERT_TRUE(ann.post("scr/add_died.php?").ok());

    cluster_->restart();
    ASSERT_TRUE(answers_within(ann, kDeaths, seconds(10))) << "no answer within 10 s of a restart";

    cluster_->stop();
    // Asked once and not in a loop: with the cluster down the server has to refuse promptly, not
    // leave the client hanging.
    const Timed stopped = timed_post(ann, "scr/add_died.php?");
    EXPECT_EQ(stopped.status, 503);
    EXPECT_LT(stopped.took, seconds(5));
    const Timed signed_in = timed_post(ann, "/add_global_score.php?n=ann&s=1");  // its sign-in is looked up
    EXPECT_EQ(signed_in.status, 503);
    EXPECT_LT(signed_in.took, seconds(5));
    EXPECT_TRUE(ann.get(kVersion).ok()) << "what needs no database is served";
    // Read as raw text, since the Retry-After header is checked along with the status.
    RawClient raw("127.0.0.1", port_of(server.address()));
    raw.send("POST /game/scr/get_died.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    const std::string refusal = raw.receive(seconds(5));
    EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(refusal, testing::HasSubstr("Retry-After: "));

    cluster_->start();
    EXPECT_TRUE(answers_within(ann, kDeaths, seconds(10))) << "no answer within 10 s of a start";

    cluster_->kill_and_start();
    EXPECT_TRUE(answers_within(ann, kDeaths, seconds(10))) << "no answer within 10 s of a killed postmaster";
    EXPECT_TRUE(ann.post("scr/add_died.php?").ok());
    // One death from before the outages and one from after them. The one refused with 503 must not
    // be counted, and the first has to survive the kill.
    EXPECT_EQ(ann.post(kDeaths).body, "2");
}

TEST_F(OutagesOfTheDatabase, BeforeTheServerStartsAreWaitedFor) {
    cluster_->stop();
    // Declared before the thread that fills it, so the thread is joined before the server is
    // destroyed, however the test ends.
    std::optional<ServerProcess> server;
    std::jthread starting([&] { server.emplace(arguments(folders_)); });
    std::this_thread::sleep_for(seconds(1));  // it tries and waits meanwhile, not listening yet
    cluster_->start();
    // Until the join, the other thread may still be writing `server`, so nothing reads it earlier.
    starting.join();
    ASSERT_FALSE(server->address().empty()) << "the server ended";
    TestClient visitor(server->address());
    EXPECT_EQ(visitor.post(kDeaths).body, "0");
    EXPECT_EQ(server->stop(SIGTERM), 0);
}

/// Holds a lock of a whole table in a connection of its own, as long as it lives.
class TableLocked {
public:
    /// `lock` is the statement that takes it.
    TableLocked(const std::string& database, backend::Sql lock) {
        // Carries the outcome from the holding thread to the constructor, which returns only once
        // the table is locked.
        std::promise<void> locked;
        std::future<void> holding = locked.get_future();
        holder_ = std::jthread([this, database, lock, locked = std::move(locked)]() mutable {
            bool told = false;
            try {
                backend::PostgresqlDatabase connection(database, {.statement = {}, .lock = {}});
                connection.transaction([&] {
                    // PostgreSQL keeps a table lock until its transaction ends, so the wait below
                    // has to stay inside the transaction. LOCK TABLE without a mode shuts out
                    // readers too.
                    connection.run_script(lock);
                    locked.set_value();
                    told = true;
                    std::unique_lock lock(mutex_);
                    // The predicate covers a wakeup without cause, and a release that came before
                    // the wait began.
                    let_go_.wait(lock, [this] { return released_; });
                });
            } catch (...) {
                // Only a failure before the lock was held is passed on. Setting the promise a
                // second time would throw out of the thread and end the process.
                if (!told) locked.set_exception(std::current_exception());
            }
        });
        // Rethrows what kept the lock from being taken, so a test never goes on without it.
        holding.get();
    }

    ~TableLocked() {
        {
            // The flag changes under the mutex, so it cannot slip in between the holder's check
            // and its sleep and leave the holder waiting forever.
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        let_go_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable let_go_;
    bool released_ = false;
    // Last, so it is destroyed first: its join waits for the transaction to end while the mutex
    // and the condition are still alive. Once the destructor is done, the table is free.
    std::jthread holder_;
};

TEST_F(OutagesOfTheDatabase, ThatStallTheStartOfAServerAreWaitedFor) {
    start_server(folders_).stop(SIGTERM);  // which makes the tables
    std::optional<ServerProcess> server;
    std::jthread starting;
    {
        // Past the bound of a lock's wait: the server looks at its starter levels, and waits again.
        const TableLocked lock(database_, "LOCK TABLE counters");
        starting = std::jthread([&] { server.emplace(arguments(folders_)); });
        std::this_thread::sleep_for(seconds(4));
    }
    // Joined only after the block has let the lock go; inside it, the join could wait on a start
    // that the lock itself holds up.
    starting.join();
    ASSERT_FALSE(server->address().empty()) << "the server ended";
    TestClient visitor(server->address());
    EXPECT_EQ(visitor.post(kDeaths).body, "0");
}

TEST_F(OutagesOfTheDatabase, OfOneTableStallOnlyTheRequestsThatNeedIt) {
    constexpr int kLikers = 16;  // fewer than the server's connections, as many as wait on the lock at once
    constexpr auto kLocked = seconds(20);
    ServerProcess server = start_server(folders_);
    TestClient ann(server.address());
    ann.sign_up("ann");
    ann.publish("Hillside");
    std::vector<TestClient> likers;
    for (int i = 0; i < kLikers; ++i) likers.emplace_back(server.address()).sign_up(fmt::format("liker{}", i));

    std::atomic<int> liked = 0, refused = 0, slowest_like_ms = 0;
    {
        // Destruction runs backwards: the liking threads are joined first, and the table is let go
        // last. Every like they send thus ends under the lock, which is what lets the test expect
        // none to pass.
        const TableLocked lock(database_, "LOCK TABLE likes");
        std::atomic<bool> locked = true;
        std::vector<std::jthread> liking;
        for (TestClient& liker : likers) {
            // `liker` is itself a reference, so the capture reaches the client in the vector and
            // outlasts the iteration. The vector must not grow from here on, as that would move
            // the clients.
            liking.emplace_back([&] {
                while (locked) {
                    const Timed like = timed_post(liker, "scr/add_likes.php?n=Hillside");
                    ++(like.status == 200 ? liked : refused);
                    const int ms = static_cast<int>(std::chrono::duration_cast<milliseconds>(like.took).count());
                    // A failed exchange loads the value that is there into `slowest`, and the
                    // comparison runs again. With 900 ms against 700, 900 is stored; if another
                    // thread has put 1200 there meanwhile, the loop ends and 1200 stays.
                    for (int slowest = slowest_like_ms; ms > slowest && locked;) {
                        if (slowest_like_ms.compare_exchange_weak(slowest, ms)) break;
                    }
                }
            });
        }
        // Throughout the lock, as the likes that wait on it come and go.
        for (const auto start = Clock::now(); Clock::now() - start < kLocked;) {
            const Timed list = timed_post(ann, kNewest);
            EXPECT_EQ(list.status, 200);
            EXPECT_LT(list.took, seconds(2));
            const Timed version = timed_get(ann, kVersion);
            EXPECT_EQ(version.status, 200);
            EXPECT_LT(version.took, seconds(1));
            std::this_thread::sleep_for(milliseconds(250));
        }
        // Each thread finishes the request it is in and then leaves its loop.
        locked = false;
    }
    EXPECT_EQ(liked, 0) << "no like passes the lock";
    EXPECT_GT(refused, 0);
    EXPECT_LT(slowest_like_ms, 5000) << "a like waits for the lock a bounded time";
    EXPECT_TRUE(likers.front().post("scr/add_likes.php?n=Hillside").ok()) << "and goes through once it is let go";
}

TEST_F(OutagesOfTheDatabase, LeaveNoConnectionWithAClientThatHasGone) {
    constexpr int kConnections = 2;
    // Replaces the fixture's settings before the server starts. The doubled braces come out as
    // single ones: {"sign_ups_per_hour": 100, "database_connections": 2}.
    write_file(folders_.documents / "server.json",
               fmt::format(R"({{"sign_ups_per_hour": 100, "database_connections": {}}})", kConnections));
    ServerProcess server = start_server(folders_);
    TestClient ann(server.address());
    ann.sign_up("ann");
    ann.publish("Hillside");
    const std::string like = "POST /game/scr/add_likes.php?n=Hillside HTTP/1.1\r\nHost: x\r\nCookie: " +
                             sign_in_cookie(port_of(server.address()), "ann", kTestPassword) +
                             "\r\nContent-Length: 0\r\n\r\n";

    // Held to the end of the test, so a connection can come free only because its client left, not
    // because the table was unlocked.
    const TableLocked lock(database_, "LOCK TABLE likes");
    {
        // Each takes a connection and waits on the lock with it, until its client hangs up.
        std::vector<std::unique_ptr<RawClient>> leaving;
        for (int i = 0; i < kConnections; ++i) {
            leaving.push_back(std::make_unique<RawClient>("127.0.0.1", port_of(server.address())));
            leaving.back()->send(like);
        }
        // Time for both likes to reach the lock; the end of the block then destroys the clients,
        // which hangs up.
        std::this_thread::sleep_for(milliseconds(300));
    }
    std::this_thread::sleep_for(milliseconds(200));
    // Well within the lock's bound of the statements, which would free them otherwise.
    const Timed list = timed_post(ann, kNewest);
    // Two likes held both connections, so the list gets one only if the server has given up the
    // likes of the clients that left.
    EXPECT_EQ(list.status, 200);
    EXPECT_LT(list.took, milliseconds(1000));
}

TEST_F(OutagesOfTheDatabase, LoseNoDeathOfTwoServersAtOnce) {
    constexpr int kClients = 8, kDeathsEach = 50;  // half of the clients on each server
    const TempFolders other_folders;
    // The fixture wrote settings only into its own folder.
    write_file(other_folders.documents / "server.json", R"({"sign_ups_per_hour": 100})");
    ServerProcess first = start_server(folders_), second = start_server(other_folders);
    std::atomic<int> failed = 0;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            // `i` is copied because it changes while the threads run. Even ones go to the first
            // server and odd ones to the second, four each.
            clients.emplace_back([&, i] {
                TestClient client((i % 2 == 0 ? first : second).address());
                for (int death = 0; death < kDeathsEach; ++death) failed += !client.post("scr/add_died.php?").ok();
            });
        }
    }
    // The block above has joined all clients, so the count is final.
    EXPECT_EQ(failed, 0);
    for (const ServerProcess* server : {&first, &second}) {
        // Both servers have to report 8 * 50 = 400, including the 200 deaths that were sent to the
        // other one.
        EXPECT_EQ(TestClient(server->address()).post(kDeaths).body, std::to_string(kClients * kDeathsEach));
    }
}

}  // namespace
}  // namespace kestrane::test
