/*
 * Checks how password hashes are computed and how the desk shares out the work: different accounts
 * are hashed in parallel, while one account is held to two hashes at a time and further tries are
 * refused. The tests of the desk let threads start together from a latch and then read the desk's
 * count of the most hashes at once. The last test checks the stored form against libsodium in both
 * directions.
 */
#include "server/api/password_desk.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <atomic>
#include <latch>

#include "server/http/message.h"
#include "server/secrets.h"

namespace kestrane::test {
namespace {

/// Slower than the server's own, so that hashes begun together still overlap on a busy machine.
constexpr backend::HashCost kSlowHash{.passes = 4, .bytes = 32 << 20};

TEST(ServerPasswordDesk, HashesOfManyAccountsRunSideBySide) {
    backend::start_cryptography();
    constexpr int kAccounts = 4;
    backend::PasswordDesk desk(kAccounts);
    const std::string hash = backend::hash_password("secret", kSlowHash);
    std::latch start(kAccounts);
    std::atomic<int> matched = 0;
    {
        std::vector<std::jthread> players;
        for (int i = 0; i < kAccounts; ++i) {
            players.emplace_back([&, i] {
                start.arrive_and_wait();
                // Each thread adds 1 for the right password and 0 for the guess, so four threads
                // must end at exactly 4.
                matched += desk.matches("nick" + std::to_string(i), "secret", hash);
                matched += desk.matches("nick" + std::to_string(i), "guess", hash);
            });
        }
    }
    EXPECT_EQ(matched, kAccounts);
    // Two and not four, since the scheduler need not let all threads overlap.
    EXPECT_GE(desk.most_at_once(), 2);
}

TEST(ServerPasswordDesk, OneAccountTakesTwoThreadsAtMost) {
    backend::start_cryptography();
    constexpr int kTries = 6;
    backend::PasswordDesk desk(kTries);
    const std::string hash = backend::hash_password("secret", kSlowHash);
    std::latch start(kTries);
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> tries;
        for (int i = 0; i < kTries; ++i) {
            tries.emplace_back([&, i] {
                start.arrive_and_wait();
                // `matches` throws when the account has no turn left. The refusal has to be caught
                // inside the thread, as an exception that leaves it would end the whole program.
                try {
                    // Nicks differ in case alone: they name one account.
                    desk.matches(i % 2 ? "Ann" : "ann", "secret", hash);
                } catch (const backend::Refusal& refusal) {
                    EXPECT_EQ(refusal.status, backend::Status::unavailable);
                    ++refused;
                }
            });
        }
    }
    EXPECT_LE(desk.most_at_once(), 2);
    // How many of the six are refused depends on timing, so one is enough.
    EXPECT_GE(refused, 1);
    EXPECT_EQ(desk.matches("ann", "secret", hash), true);  // and the turns are given back
}

TEST(ServerPasswords, HashesAreArgon2idInTheStoredFormBothWays) {
    backend::start_cryptography();
    constexpr backend::HashCost kCost;
    // A hash that libsodium made, as every server stored them before, still matches, and ours read there too.
    char stored[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str_alg(stored, "secret", 6, kCost.passes, kCost.bytes, crypto_pwhash_ALG_ARGON2ID13), 0);
    EXPECT_TRUE(backend::password_matches("secret", stored));
    EXPECT_FALSE(backend::password_matches("secreT", stored));

    const std::string made = backend::hash_password("secret", kCost);
    // The memory cost is given in KiB: 19456 is 19 MiB, here with two passes and one lane.
    EXPECT_TRUE(made.starts_with("$argon2id$v=19$m=19456,t=2,p=1$")) << made;
    EXPECT_EQ(crypto_pwhash_str_verify(made.c_str(), "secret", 6), 0);
    EXPECT_NE(made, backend::hash_password("secret", kCost)) << "each hash has a salt of its own";
    // A stored value that is cut short or names another variant must count as no match and not
    // throw.
    for (const std::string& damaged : {std::string(), made.substr(0, 20), std::string("$argon2i$") + made}) {
        EXPECT_FALSE(backend::password_matches("secret", damaged)) << damaged;
    }
}

}  // namespace
}  // namespace kestrane::test
