#include <gtest/gtest.h>

#include <utility>

#include "engine/tasks/Resumer.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

// Deep enough to overflow the stack if every continuation nested inside the previous one (g++ at -O0 and under
// AddressSanitizer does not turn symmetric transfer into tail calls).
constexpr int kChainLength = 100'000;

Task<int> AddOne(Task<int> inner) {
    co_return co_await std::move(inner) + 1;
}

Task<int> AfterNextFrame() {
    co_await NextFrame();
    co_return 0;
}

Task<int> BuildChain(Task<int> innermost) {
    Task<int> chain = std::move(innermost);
    for (int i = 0; i < kChainLength; ++i) {
        chain = AddOne(std::move(chain));
    }
    return chain;
}

TEST(LongChainTest, CompletionSourceResumesAHundredThousandAwaitsWithoutDeepStacks) {
    TaskCompletionSource<int> source;
    Task<int> chain = BuildChain(source.Task());
    EXPECT_FALSE(chain.IsCompleted());
    source.SetResult(0);
    ASSERT_TRUE(chain.IsCompleted()) << "queued continuations are drained before SetResult returns";
    EXPECT_EQ(chain.Result(), kChainLength);
    EXPECT_EQ(detail::Resumer::QueuedCount(), 0u);
}

TEST(LongChainTest, SchedulerTickResumesAHundredThousandAwaitsWithoutDeepStacks) {
    Scheduler scheduler;
    Task<int> chain = BuildChain(AfterNextFrame());
    scheduler.Tick(1, 1);
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.Result(), kChainLength);
}

Task<int> AddOneNamed(Task<int> inner) {
    // Awaited by name, so every frame keeps its finished child until the whole chain is freed.
    co_return co_await inner + 1;
}

TEST(LongChainTest, FreeingAChainOfFinishedFramesDoesNotRecurse) {
    TaskCompletionSource<int> source;
    Task<int> chain = source.Task();
    for (int i = 0; i < kChainLength; ++i) {
        chain = AddOneNamed(std::move(chain));
    }
    source.SetResult(0);
    EXPECT_EQ(chain.Result(), kChainLength);
    chain = Task<int>();
}

TEST(LongChainTest, GivingUpAWaitingChainDoesNotRecurse) {
    auto scheduler = std::make_unique<Scheduler>();
    Task<int> chain = BuildChain(AfterNextFrame());
    scheduler.reset();
    EXPECT_FALSE(chain.IsValid());
}

}  // namespace
}  // namespace engine
