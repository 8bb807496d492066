#include <random>

#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/interface/Interface.h"
#include "platform/tween/Tweens.h"
#include "support/PlayTest.h"

namespace {

/// A number from the environment, or `fallback`.
int64_t Setting(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoll(text) : fallback;
}

/// Plays the real game by chance: taps, double taps, drags, leaving and coming back, and the wall clock going
/// either way. Every so often it stops and finds its way back to the menu by touches alone. The same seed
/// plays the same game. MONKEY_FRAMES and MONKEY_SEED change how long its single run plays and what; a table
/// of seeds plays longer.
class Monkey : public PlayTest {
protected:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(chance); }
    float Fraction() { return std::uniform_real_distribution(0.0f, 1.0f)(chance); }

    /// Mostly a control that a tap would reach, else anywhere.
    Vec2 Somewhere() {
        const auto controls = Interface::ReachableControls();
        if (controls.empty() || Between(0, 9) < 4) return {Fraction(), Fraction()};
        const Vec2 jitter = Vec2(Fraction() - 0.5f, Fraction() - 0.5f) * 0.02f;
        const auto picked = std::next(controls.begin(), Between(0, static_cast<int>(controls.size()) - 1));
        return glm::clamp(picked->point / Screen::Size() + jitter, 0.0f, 1.0f);
    }

    void Act() {
        switch (Between(0, 11)) {
            case 0:
            case 1:
            case 2:
            case 3: game->Tap(Somewhere()); break;
            case 4: {
                const Vec2 point = Somewhere();
                game->Tap(point);
                Frames(Between(0, 6));
                game->Tap(point);
                break;
            }
            case 5:
            case 6: {
                Vec2 point = Somewhere();
                game->Down(point);
                const Vec2 step = Vec2(Fraction() - 0.5f, Fraction() - 0.5f) * 0.1f;
                for (int i = Between(1, 40); i > 0; --i) {
                    point = glm::clamp(point + step, 0.0f, 1.0f);
                    game->Move(point);
                }
                game->Up();
                break;
            }
            case 7:
                Ask("focus off");
                Frames(Between(0, 30));
                if (Between(0, 1) == 0) Ask(fmt::format("clock {}", ClockJump()));
                Ask("focus on");
                break;
            case 8: Ask(fmt::format("clock {}", ClockJump())); break;
            default: Frames(Between(1, 120));
        }
    }

    /// From a minute to a fortnight, forwards or backwards.
    int ClockJump() {
        const int seconds = Between(60, 14 * 24 * 3600);
        return Between(0, 2) == 0 ? -seconds : seconds;
    }

    /// Closes, answers, goes on and goes home until the menu can take a call.
    void BackToMenu() {
        static const char* const ways[] = {"Advert/Close", "Privacy/Column/Allow",
                                           "Close",        "Continue",
                                           "Later",        "Claim",
                                           "Done",         "Back",
                                           "Skip",         "Home"};
        // Counted in the frames that the test runs: the game's own count stands still while something
        // covers it.
        const int64_t since = game->FramesRun();
        while (Scenes::Active()->Name() != "Menu" || !CanPress("Answer")) {
            if (game->FramesRun() - since > 90 * Time::FramesPerSecond)
                throw Error("the way back to the menu is lost in {} among {}", Scenes::Active()->Name(),
                            Ask("buttons"));
            const auto way = std::ranges::find_if(ways, [&](const char* path) { return CanPress(path); });
            // A way that goes away while it pops up is no way: the next round looks again.
            way == std::end(ways) ? Wait(0.5) : void(PressIfItStays(*way));
        }
    }

    /// Plays that many frames with that seed, and goes back to the menu at the end.
    void Play(uint32_t seed, int64_t frames) {
        chance.seed(seed);
        options.seed = seed;
        Boot();
        const int64_t start = game->FramesRun();
        int64_t nextReturn = start;
        int returns = 0;
        try {
            while (game->FramesRun() - start < frames) {
                if (game->FramesRun() >= nextReturn) {
                    BackToMenu();
                    ++returns;
                    nextReturn = game->FramesRun() + Between(600, 2400);
                    // The catalogue announces each level with a warning.
                    ASSERT_THAT(Problems(), testing::Each("Instantiating level"))
                        << "seed " << seed << ", frame " << game->FramesRun() - start;
                }
                Act();
            }
            BackToMenu();
        } catch (const Error& error) {
            FAIL() << "seed " << seed << ", frame " << game->FramesRun() - start << ": " << error.what();
        }
        RecordProperty("returns", returns + 1);
    }

    std::mt19937 chance;
};

TEST_F(Monkey, AControlThatGoesAwayAsItIsReachedForIsNamed) {
    Start(R"(
- template: templates/ui/Canvas
  children:
    - {template: templates/ui/Button, name: Fleeting}
    - {template: templates/ui/Button, name: Staying, rect: {at: [0, 120]}}
)");
    Frames(2);
    const Ref<SceneObject> fleeting = Find("Fleeting");
    const auto hide = [&] { Tweens::DelayedCall(0.2f, {fleeting, [=] { fleeting->SetActive(false); }}); };
    hide();
    EXPECT_FALSE(PressIfItStays("Fleeting"));
    fleeting->SetActive(true);
    hide();
    const std::string error = ErrorOf([&] { Press("Fleeting"); });
    EXPECT_THAT(error, HasSubstr("\"Fleeting\" went away in Test among [{\"path\":"));
    EXPECT_THAT(error, HasSubstr("Staying"));
}

TEST_F(Monkey, AnswersThePrivacyChoiceOnItsWayBack) {
    Boot();
    // The choice covers the game, and nothing else on it can be pressed.
    for (const char* control : {"Open Settings", "Panel/Privacy"}) Press(control);
    ASSERT_TRUE(CanPress("Privacy/Column/Allow"));
    BackToMenu();
    EXPECT_FALSE(CanPress("Privacy/Column/Allow"));
}

TEST_F(Monkey, PlaysByChanceAndAlwaysFindsTheMenuAgain) {
    Play(static_cast<uint32_t>(Setting("MONKEY_SEED", 1)), Setting("MONKEY_FRAMES", 4000));
}

/// Seeds that once lost their way within a row's length. 113 and 120 still reach for a control that goes away
/// as it pops up; the privacy choice has a test of its own, as no row meets it now.
class MonkeySeeds : public Monkey, public testing::WithParamInterface<uint32_t> {};

TEST_P(MonkeySeeds, PlayLongAndFindTheMenuAgain) {
    Play(GetParam(), 15000);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeeds, testing::Values(8, 113, 120, 124, 133),
                         [](const testing::TestParamInfo<uint32_t>& row) {
                             return fmt::format("Seed{}", row.param);
                         });

}  // namespace
