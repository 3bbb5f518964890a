/*
 * Checks the queue that carries work from other threads to the thread that calls RunPending.
 * Enqueue only stores the work; RunPending runs what was waiting, in order, on the calling thread.
 * The tests record what ran and where in plain variables, which works because the queued work
 * touches them only inside RunPending.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/platform/MainThreadDispatcher.h"

namespace {

TEST(MainThreadDispatcherTest, RunsWorkFromAnotherThreadInOrderOnRunPending) {
    engine::MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            dispatcher.Enqueue([&ran, &threads, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // After the join the vectors can be read without a race, and nothing may have run on the
    // worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(dispatcher.PendingCount(), 100u);
    dispatcher.RunPending();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    for (const auto& id : threads) EXPECT_EQ(id, mainThread);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST(MainThreadDispatcherTest, WorkQueuedWhileRunningWaitsForTheNextCall) {
    engine::MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    // The first item queues 3 during the run, yet 2 comes next and 3 waits for a second call. Work
    // that queues itself again therefore cannot trap RunPending in an endless loop.
    dispatcher.Enqueue([&] {
        ran.push_back(1);
        dispatcher.Enqueue([&] { ran.push_back(3); });
    });
    dispatcher.Enqueue([&] { ran.push_back(2); });
    dispatcher.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    dispatcher.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    dispatcher.RunPending();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(MainThreadDispatcherTest, ManyThreadsEnqueueSafely) {
    engine::MainThreadDispatcher dispatcher;
    // Needs no atomic: the workers only queue the increments, and the main thread performs them.
    int count = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) dispatcher.Enqueue([&count] { ++count; });
        });
    }
    // The main thread keeps running frames while the workers enqueue.
    while (count < 8 * 500) {
        // Running while the workers still enqueue puts both sides of the queue under contention. A
        // lost item would keep this loop from ending.
        dispatcher.RunPending();
        std::this_thread::yield();
    }
    for (auto& worker : workers) worker.join();
    // Anything left over or queued twice would push the count past 4000 here.
    dispatcher.RunPending();
    EXPECT_EQ(count, 8 * 500);
}

TEST(MainThreadDispatcherTest, EmptyWorkIsIgnored) {
    engine::MainThreadDispatcher dispatcher;
    dispatcher.Enqueue({});
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    dispatcher.RunPending();
}

}  // namespace
