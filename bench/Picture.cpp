/*
 * Times a frame of game logic together with drawing it and reading the picture back, and reports
 * draw calls and triangles beside the time.
 */
#include "platform/render/Picture.h"

#include <benchmark/benchmark.h>

#include "app/Register.h"
#include "platform/render/Quality.h"
#include "playtest/Driver.h"
#include "playtest/Folders.h"

namespace {

/// One picture of the street at 540x960, read back, at each quality level.
void Street(benchmark::State& state) {
    const TypeRegistry types = GameTypes();
    Driver game(types, {.contentFolders = {TestContentFolder()}, .scene = "Street", .seed = 1});
    Quality::SetLevel(static_cast<int>(state.range(0)));
    game.Wait(2);
    // This picture is not timed, so work that only the first one needs stays out of the result.
    Picture::Take();
    for (auto _ : state) {
        game.Frames();
        benchmark::DoNotOptimize(Picture::Take());
    }
    // The counters describe the last picture taken, not a sum over the passes.
    state.counters["drawCalls"] = Picture::LastCost().drawCalls;
    state.counters["triangles"] = Picture::LastCost().triangles;
}
// Process CPU time takes in the work of other threads, and the number of passes is chosen by wall
// clock time.
BENCHMARK(Street)
    ->DenseRange(0, Quality::Highest)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
