/*
 * Starts a small scene for each wait action, runs its list until it is no longer executing and
 * compares the clock with the time it should take.
 */
#include "platform/core/Time.h"
#include "support/GameTest.h"
#include "support/Globals.h"

using Waits = GameTest;

TEST_F(Waits, LastAsLongAsTheySay) {
    Write(GlobalsPath, DefiningGlobals("{name: Slowness, type: Number, value: 3}"));
    // The scalable wait multiplies, 0.5 * 3 = 1.5 s; with a variable that does not exist it ends
    // as early as a plain ActionWait.
    const std::tuple<const char*, float, float> cases[] = {
        {"ActionWait", 0.01f, 0.04f},
        {"ActionWait: {waitTime: 0.5}", 0.5f, 0.55f},
        {"ActionRandomWait: {waitTimeMin: 1, waitTimeMax: 2}", 1, 2.05f},
        {"ActionWaitScalable: {waitTime: 0.5, variable: {global: Slowness}}", 1.5f, 1.55f},
        {"ActionWaitScalable: {waitTime: 0.5, variable: {global: Nobody}}", 0.01f, 0.04f}};
    for (const auto& [action, least, most] : cases) {
        Start(fmt::format("[{{name: a, components: [Actions: [{}]]}}]", action));
        Ask("call a Actions.Execute");
        game->WaitUntil([&] { return Ask("get a IActionsList.isExecuting") == "false"; });
        // Compares the clock itself with the limits, which requires it to begin near zero for
        // every scene.
        EXPECT_TRUE(Time::Now() > least && Time::Now() < most) << action << " took " << Time::Now();
    }
}
