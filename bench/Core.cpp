/*
 * Times work that repeats a great deal: resuming coroutines, running action lists that wait,
 * parsing a long record, and copying and destroying a template. The bare coroutines and the
 * waiting lists are both run at 10,000, so their times can be set side by side. Each benchmark
 * builds its input before its timed loop, which leaves only the repeated work in the result.
 */
#include <benchmark/benchmark.h>

#include "Stage.h"
#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "platform/content/Node.h"
#include "platform/core/Lifecycle.h"

namespace {

/// The least that a coroutine can be, as a yardstick.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Creating a coroutine runs none of its body; the first resume does.
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    // Nothing here frees the frame by itself, and copies of a Bare share it, so the holder must
    // destroy it exactly once.
    std::coroutine_handle<> frame;
};

Bare Count() {
    // The loop has no end, so the frame never reaches its final suspension, after which a resume
    // would be undefined.
    for (int count = 0;; ++count) {
        benchmark::DoNotOptimize(count);
        co_await std::suspend_always{};
    }
}

void BareRoutines(benchmark::State& state) {
    std::vector<Bare> routines(state.range(0));
    std::ranges::generate(routines, Count);
    for (auto _ : state) {
        for (const Bare& routine : routines) routine.frame.resume();
    }
    for (const Bare& routine : routines) routine.frame.destroy();
}
BENCHMARK(BareRoutines)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void WaitingLists(benchmark::State& state) {
    Stage stage(
        fmt::format("[{{repeat: {{count: {}}}, components: [Trigger: {{do: [ActionWait: {{waitTime: 0.1}}, "
                    "ActionRestartActions]}}]}}]",
                    state.range(0)));
    // A second of play before timing takes the lists past their start and into the cycle of 0.1
    // second waits.
    stage->Wait(1);
    for (auto _ : state) stage->Frames();
}
BENCHMARK(WaitingLists)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// A record of many keys, such as a long-played profile: reading one must stay linear in its size.
void ReadRecord(benchmark::State& state) {
    std::string record = "{";
    for (int64_t i = 0; i < state.range(0); ++i) record += fmt::format(R"("key{}": {}, )", i, i);
    // The last entry repeats key0, so the parser meets a duplicate key, with a string where the
    // first had a number. It also closes the object after the trailing comma that the loop leaves.
    record += R"("key0": "last"})";
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(record));
    // Reporting bytes makes the two sizes comparable: if reading is linear, the rate stays about
    // level from 10,000 keys to 100,000.
    state.SetBytesProcessed(state.iterations() * int64_t(record.size()));
}
BENCHMARK(ReadRecord)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void CopyTemplate(benchmark::State& state) {
    Stage stage("[]");
    // One copy is a root with 19 leaves, so 20 objects that each hold one component.
    stage.content.Write("templates/Tree.yaml",
                        "object: {components: [ActionWait], children: [{repeat: {count: 19}, name: Leaf, "
                        "components: [ActionWait]}]}");
    const auto tree = Content::Load<SceneObject>("templates/Tree");
    for (auto _ : state) {
        Destroy(CopyOf(tree));
        // Carrying out the pending destruction inside the loop charges it to the pass that caused
        // it and keeps the copies from piling up.
        Lifecycle::DestroyPending();
    }
}
BENCHMARK(CopyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
