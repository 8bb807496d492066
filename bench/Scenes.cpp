#include "platform/core/Scenes.h"

#include <benchmark/benchmark.h>

#include "Stage.h"

namespace {

void Enter(Stage& stage, const std::string& scene) {
    Scenes::Load(scene);
    stage->Frames(2);
}

/// Game logic alone, from the second to the tenth second of play, with a finger on the screen.
void FrameIn(benchmark::State& state, const std::string& scene) {
    Stage stage("[]");
    Enter(stage, scene);
    stage->Wait(2);
    stage->Down({0.5f, 0.55f});
    for (auto _ : state) stage->Frames();
}

/// The slowest case: from the menu, with none of the scene's own files read yet.
void FirstLoadOf(benchmark::State& state, const std::string& scene) {
    std::optional<Stage> stage;
    for (auto _ : state) {
        state.PauseTiming();
        Enter(stage.emplace("[]"), scene == "Menu" ? "Bench" : "Menu");
        state.ResumeTiming();
        Enter(*stage, scene);
    }
}

const bool registered = [] {
    constexpr int EightSeconds = 480;
    for (const std::string scene : {"Menu", "Office", "Firefighter", "LineUp", "PoliceKick", "Sniper", "Cpr",
                                    "GhostVacuum", "Rescue", "LieDetector", "Bomb", "BloodSample",
                                    "HauntedHouse", "NightFire", "LineUpLookalikes", "CprBeach"}) {
        benchmark::RegisterBenchmark(("FrameIn/" + scene).c_str(), FrameIn, scene)
            ->Iterations(EightSeconds)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("FirstLoadOf/" + scene).c_str(), FirstLoadOf, scene)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    // Boot goes on to the menu at once, so only its loading counts.
    benchmark::RegisterBenchmark("FirstLoadOf/Boot", FirstLoadOf, "Boot")
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
