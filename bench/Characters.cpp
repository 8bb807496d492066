/*
 * Measures frames of game logic in which a row of characters is steered anew before each frame.
 */
#include <benchmark/benchmark.h>

#include "Stage.h"
#include "characters/Character.h"
#include "platform/core/Scenes.h"

namespace {

/// Each runs in a small circle, on a floor with as many desks.
void RunningCharacters(benchmark::State& state) {
    // Doubled braces come out of fmt::format as single ones, and {0} is used twice so that desks
    // and characters share one count. The floor is 1 thick and centred at -0.5, so its top lies at
    // height 0.
    Stage stage(fmt::format(R"(
- {{name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {{size: [400, 1, 20]}}]}}
- {{name: Desk, repeat: {{count: {0}, step: [5, 0, 0]}}, position: [0, 0.5, 2], components: [BoxCollider]}}
- {{template: templates/figures/Character, repeat: {{count: {0}, step: [5, 0, 0]}}}})",
                            state.range(0)));
    const auto characters = FindAll<Tessarin::Characters::Character>();
    for (auto _ : state) {
        // The direction is taken from where the character faces now, so it has to be set again for
        // each frame.
        for (const auto character : characters)
            character->characterLocomotion.SetTankDirection(character->Owner()->Forward(), 0.4f);
        stage->Frames();
    }
}
BENCHMARK(RunningCharacters)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
