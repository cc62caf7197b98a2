/*
 * Checks how a task gets its one final state and how the main-thread queue runs posted callbacks.
 * A TaskSource is the answering side and the Task taken from it is the watching side; both see the
 * same state. The queue collects posts from any thread and runs them on the thread that calls
 * Drain, one batch at a time, until Close ends it.
 */
#include "platform/task/MainThreadQueue.h"
#include "platform/task/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(Task, FirstAnswerWinsAndLaterOnesAreIgnored) {
    TaskSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_EQ(task.State(), TaskState::Running);
    EXPECT_FALSE(task.Done());

    // The return value tells whether this call settled the task. The two later calls return false
    // and leave both the result and the empty error text alone.
    EXPECT_TRUE(source.Complete(7));
    EXPECT_FALSE(source.Fault("late"));
    EXPECT_FALSE(source.Complete(8));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(task.Error(), "");
}

TEST(Task, FaultCarriesItsText) {
    TaskSource<void> source;
    Task<void> task = source.GetTask();
    source.Fault("timeout");
    EXPECT_TRUE(task.Done());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.Error(), "timeout");
}

TEST(Task, CancelOnlyMarksUntilTheAnswerArrives) {
    TaskSource<std::string> source;
    Task<std::string> task = source.GetTask();
    task.Cancel();
    EXPECT_FALSE(task.Done()) << "the state changes only when the pump applies the answer";
    // Complete still returns true, since it is the first answer, but the earlier mark turns the
    // outcome into cancelled instead of completed.
    EXPECT_TRUE(source.Complete("value"));
    EXPECT_TRUE(task.IsCancelled());

    TaskSource<int> done;
    Task<int> finished = done.GetTask();
    done.Complete(1);
    finished.Cancel();
    EXPECT_TRUE(finished.IsCompleted()) << "cancelling a finished task changes nothing";
}

TEST(Task, EmptyTaskIsDoneSoWaitsNeverHang) {
    // A default-made task has no source that could ever answer, so a loop waiting on Done would
    // never end if it reported Running.
    Task<int> task;
    EXPECT_FALSE(task.Valid());
    EXPECT_TRUE(task.Done());
    EXPECT_TRUE(task.IsCancelled());
}

TEST(MainThreadQueue, DrainsPostsFromManyThreadsInPerThreadOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPosts = 200;
    // Needs no lock: the callbacks that fill it all run in Drain on this thread, after the posting
    // threads have been joined.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop changes its own copy while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& th : threads) th.join();
    // 4 threads × 200 posts = 800 callbacks. Order is promised only within one thread, so each row
    // is checked by itself.
    EXPECT_EQ(queue.Drain(), static_cast<std::size_t>(kThreads * kPosts));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadQueue, PostsMadeDuringADrainWaitForTheNextOne) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // Posted while the batch is running, so it isn't counted in the first Drain, which returns
        // 2. A callback that keeps reposting itself therefore can't trap a frame.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, ThrowingCallbackIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    MainThreadQueue queue;
    int ran = 0;
    // The exception must not leave Drain, or the second callback would be lost with it.
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ++ran; });
    queue.Drain();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(MainThreadQueue, CloseDropsWaitingAndLaterPosts) {
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    // Close returns how many waiting callbacks it dropped. A later Post is accepted quietly but
    // never runs, so threads that finish late need no check of their own.
    EXPECT_EQ(queue.Close(), 1u);
    queue.Post([&] { ++ran; });
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace platform
