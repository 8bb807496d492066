/*
 * Stops the moving bar at a given place and checks the chance, the verdict and the result that
 * follow from it. Each case starts the scene afresh.
 */
#include "platform/interface/controls/Slider.h"
#include "support/PlayTest.h"

namespace {

class RescuePlay : public PlayTest {
protected:
    /// Taps when the handle is there along the bar, and again a little later, which must change nothing.
    void StopAt(float place) {
        StartIn("Rescue");
        Wait(1);
        StopTheBarAt(place);
        Wait(0.3);
        game->Tap({0.5f, 0.4f});
    }
};

TEST_F(RescuePlay, TheOutcomeFollowsTheZone) {
    const struct {
        float place;
        const char* chance;
        const char* verdict;
        bool wins;
    } cases[] = {{0.5f, "Aim: 100%", "PERFECT!", true},
                 {0.65f, "Aim: 70%", "JUST MADE IT!", true},
                 {0.15f, "Aim: 0%", "MISSED!", false}};
    for (const auto& [place, chance, verdict, wins] : cases) {
        SCOPED_TRACE(verdict);
        StopAt(place);
        // The level is read after the bar has stopped but before the verdict, so the win is still
        // to come; at the end "wins" adds 1 or 0 to it.
        const int level = Level();
        EXPECT_TRUE(Shows(chance));
        EXPECT_TRUE(game->WaitUntil([&] { return Shows(verdict); }));
        EXPECT_EQ(Won(), wins);
        EXPECT_EQ(Level(), level + wins);
    }
}

}  // namespace
