/*
 * Measures what one frame costs while many position tweens run at once on a stage that starts out
 * empty.
 */
#include <benchmark/benchmark.h>

#include "Stage.h"
#include "platform/tween/Tweens.h"

namespace {

void PositionTweens(benchmark::State& state) {
    Stage stage("[]");
    for (int i = 0; i < state.range(0); ++i) {
        // Looping forever keeps the tweens from finishing, so the last measured frame still has as
        // many of them to move as the first.
        Tweens::Move(SceneObject::Make("Mover"), {i, 1, 2}, 2).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    for (auto _ : state) stage->Frames();
}
BENCHMARK(PositionTweens)->Name("Tweens")->Arg(10'000)->Unit(benchmark::kMicrosecond);

void WalkingFigures(benchmark::State& state) {
    Stage stage(
        fmt::format("[{{repeat: {{count: {}}}, template: templates/figures/Figure, with: {{clip: Walk}}}}]",
                    state.range(0)));
    for (auto _ : state) stage->Frames();
}
BENCHMARK(WalkingFigures)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
