// Signals: listeners in order, changes while firing, listeners tied to a scene object, and a
// signal destroyed by its own listener.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"

namespace {

using engine::Signal;

// Changes a signal's listeners while it is firing, then ends a listener's owner, then the signal
// itself. In this first test, listener a adds a new listener and removes b on every call, so b
// never runs and each addition waits for the next emit. After two emits a and two additions
// remain, which makes three. The second emit also removes b again, which must do no harm.
TEST(SignalTest, ListenersRunInOrderAndNewOnesFromTheNextEmit) {
    Signal<int> signal;
    std::vector<std::string> log;
    int removable = 0;
    signal.AddListener([&](int value) {
        log.push_back("a" + std::to_string(value));
        signal.AddListener([&](int later) { log.push_back("new" + std::to_string(later)); });
        signal.RemoveListener(removable);
    });
    // Assigned after a was added, which is why a captures the id by reference.
    removable = signal.AddListener([&](int value) { log.push_back("b" + std::to_string(value)); });
    signal.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    log.clear();
    signal.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "new2"}));
    EXPECT_EQ(signal.ListenerCount(), 3);
    signal.RemoveAllListeners();
    EXPECT_EQ(signal.ListenerCount(), 0);
}

TEST(SignalTest, AListenerOfADestroyedObjectNoLongerRuns) {
    engine::Engine engine;
    Signal<> signal;
    int kept = 0;
    int owned = 0;
    engine::GameObject& owner = engine::GameObject::Create("owner");
    signal.AddListener(owner, [&] { ++owned; });
    signal.AddListener([&] { ++kept; });
    signal.Invoke();
    engine::DestroyImmediate(owner);
    signal.Invoke();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(kept, 2);
    // The destroyed owner's listener is no longer counted either.
    EXPECT_EQ(signal.ListenerCount(), 1);
}

TEST(SignalTest, FiringStopsWhenAListenerDestroysTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    int later = 0;
    // Resetting the pointer destroys the signal during its own Invoke, so Invoke must not touch
    // its members once this returns.
    signal->AddListener([&] { signal.reset(); });
    signal->AddListener([&] { ++later; });
    signal->Invoke();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(later, 0);
}

}  // namespace
