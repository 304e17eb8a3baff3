/*
 * Times the per-event and per-frame cost of reactive publishing, scheduler ticks and task
 * completion. The publishing cases subscribe before the timed loop and keep the subscriptions
 * until the end, so only delivery is timed. The tick cases build a Scheduler, start tasks that
 * stay suspended, then advance a made-up clock by a sixtieth per Tick. The completion case needs
 * no scheduler and times a whole task from creation to result.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

void BM_SubjectPublishToOneSubscriber(benchmark::State& state) {
    Subject<int> subject;
    int64_t sum = 0;
    Disposable subscription = subject.Subscribe([&](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SubjectPublishToOneSubscriber);

void BM_SubjectPublishToTenSubscribers(benchmark::State& state) {
    Subject<int> subject;
    int64_t sum = 0;
    std::vector<Disposable> subscriptions;
    // All ten handlers add to the same sum, so publishing 1 adds 10 to it.
    for (int i = 0; i < 10; ++i) {
        subscriptions.push_back(subject.Subscribe([&](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SubjectPublishToTenSubscribers);

void BM_ReactivePropertyChange(benchmark::State& state) {
    ReactiveProperty<int> property;
    int64_t sum = 0;
    Disposable subscription = property.Subscribe([&](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        // The value differs on each pass, so every set is a real change.
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReactivePropertyChange);

// Never finishes by itself. It keeps a reference to the caller's counter, which must outlive the
// loop.
Task<> EveryFrame(int64_t& resumes) {
    while (true) {
        co_await NextFrame();
        ++resumes;
    }
}

// One Tick with `range(0)` tasks waiting for the next frame; the counter is the cost per resumed task.
void BM_TickResumingNextFrameWaits(benchmark::State& state) {
    const int64_t taskCount = state.range(0);
    auto scheduler = std::make_unique<Scheduler>();
    int64_t resumes = 0;
    for (int64_t i = 0; i < taskCount; ++i) {
        EveryFrame(resumes).Forget();
    }
    double clock = 0;
    for (auto _ : state) {
        clock += 1.0 / 60.0;
        scheduler->Tick(clock, clock);
    }
    // The rate is tasks times iterations over time, then inverted: 100 tasks over 1000 ticks in
    // 0.01 s give 10 million a second, shown as 100 ns per task.
    state.counters["per_task"] = benchmark::Counter(
        static_cast<double>(taskCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scheduler.reset();  // destroys the waiting loops, outside the timed loop
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_TickResumingNextFrameWaits)->Arg(1)->Arg(100)->Arg(10000);

Task<> WaitLong() {
    co_await Delay(1e9);
}

// One Tick with `range(0)` delays far from due: what idle waits cost every frame.
void BM_TickWithPendingDelays(benchmark::State& state) {
    auto scheduler = std::make_unique<Scheduler>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        WaitLong().Forget();
    }
    double clock = 0;
    for (auto _ : state) {
        clock += 1.0 / 60.0;
        scheduler->Tick(clock, clock);
    }
    scheduler.reset();
}
BENCHMARK(BM_TickWithPendingDelays)->Arg(100)->Arg(10000);

// Takes the source by value, so it lives in the coroutine's frame while the await is suspended.
Task<int> Inner(Task<int> source) {
    co_return co_await std::move(source);
}

// Creating a task that awaits a completion source, completing it and taking the result.
void BM_TaskAwaitAndComplete(benchmark::State& state) {
    int64_t sum = 0;
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        Task<int> task = Inner(source.Task());
        source.SetResult(1);
        // No Tick runs after SetResult, so the result must already have passed through Inner by
        // here.
        sum += task.Result();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_TaskAwaitAndComplete);

}  // namespace
}  // namespace engine
