#include <benchmark/benchmark.h>

#include "app/Register.h"
#include "platform/render/Picture.h"
#include "playtest/Driver.h"

namespace {

/// One frame of game logic in the office with all twenty officers typing.
void FullOffice(benchmark::State& state) {
    const TypeRegistry types = GameTypes();
    Driver game(types, {.scene = "Office", .seed = 1});
    game.Frames(2);
    for (int i = 0; i < 50; ++i) game.Run("call Office OfficeController.AddOrUpgrade");
    game.Wait(4);
    for (auto _ : state) game.Frames();
    Picture::Take();
    state.counters["drawCalls"] = Picture::LastCost().drawCalls;
    state.counters["triangles"] = Picture::LastCost().triangles;
}
BENCHMARK(FullOffice)->Unit(benchmark::kMillisecond);

}  // namespace
