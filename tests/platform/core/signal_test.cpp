/*
 * Checks that a Signal's listeners may connect, disconnect and end owners while it emits, and that
 * one that throws does not stop the next.
 */
#include "platform/core/signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kestrane {
namespace {

TEST(Signal, ListenersMayChangeTheListInMidDispatch) {
    Signal<> signal;
    LifetimeOwner program, scene;
    Connection removed;
    std::string calls;
    // In the first emit b is disconnected and c's owner ended before their turn, and the new d has
    // to wait. The second emit calls a and that d, but not the d just added: "aad".
    signal.connect(program, [&] {
        calls += 'a';
        removed.disconnect();
        scene.end();
        signal.connect(program, [&] { calls += 'd'; });
    });
    removed = signal.connect(program, [&] { calls += 'b'; });
    signal.connect(scene, [&] { calls += 'c'; });

    signal.emit();
    signal.emit();

    EXPECT_EQ(calls, "aad");
}

TEST(Signal, AnEscapingErrorIsCountedAndStopsNoOtherListener) {
    Signal<int> signal;
    LifetimeOwner owner;
    int received = 0;
    signal.connect(owner, [](int) { throw std::runtime_error("thrown on purpose"); });
    signal.connect(owner, [&](int value) { received = value; });
    const int faults = console::fault_count();

    signal.emit(7);

    EXPECT_EQ(received, 7);
    EXPECT_EQ(console::fault_count(), faults + 1);
}

}  // namespace
}  // namespace kestrane
