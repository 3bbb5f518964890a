// The current engine is the most recently created one that still lives, whatever order the
// engines are destroyed in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

struct DestroyOrder {
    const char* name;
    int engines;
    // Indices in creation order.
    std::vector<int> destroyed;
};

// The newest engine not yet destroyed, or -1 when all are gone.
int NewestAlive(const std::vector<std::unique_ptr<engine::Engine>>& engines) {
    for (int i = static_cast<int>(engines.size()) - 1; i >= 0; --i) {
        if (engines[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

TEST(EngineTest, CurrentIsTheNewestLiveEngineWhateverTheDestructionOrder) {
    const std::vector<DestroyOrder> orders{
        {"newest first", 2, {1, 0}},
        {"oldest first", 2, {0, 1}},
        {"middle first", 3, {1, 2, 0}},
        {"middle first, then oldest", 3, {1, 0, 2}},
    };
    for (const DestroyOrder& order : orders) {
        SCOPED_TRACE(order.name);
        ASSERT_FALSE(engine::Engine::HasCurrent());
        std::vector<std::unique_ptr<engine::Engine>> engines;
        for (int i = 0; i < order.engines; ++i) {
            engines.push_back(std::make_unique<engine::Engine>());
            EXPECT_EQ(&engine::Engine::Current(), engines.back().get()) << "a new engine becomes current";
        }
        for (int index : order.destroyed) {
            engines[static_cast<std::size_t>(index)].reset();
            int expected = NewestAlive(engines);
            SCOPED_TRACE("after destroying engine " + std::to_string(index));
            if (expected < 0) {
                EXPECT_FALSE(engine::Engine::HasCurrent());
                continue;
            }
            ASSERT_TRUE(engine::Engine::HasCurrent());
            EXPECT_EQ(&engine::Engine::Current(), engines[static_cast<std::size_t>(expected)].get());
        }
    }
}

}  // namespace
