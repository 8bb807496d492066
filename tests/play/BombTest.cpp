/*
 * Plays the bomb level by tapping parts of the bomb and reading the icons in the step slots. A
 * test taps either the part that flashes, a wrong one, or nothing until the time is up, and then
 * looks at the outcome and the level number. The last test needs no level: it builds a bare
 * controller to see how it copes without steps.
 */
#include <set>

#include "minigames/bomb/BombSequenceController.h"
#include "platform/interface/graphics/Image.h"
#include "support/PlayTest.h"

namespace {

class BombLevel : public PlayTest {
protected:
    void Begin() {
        StartIn("Bomb");
        Wait(2);
    }

    void Use(Ref<SceneObject> part) {
        game->Tap(part->Path());
        Wait(0.7);
    }

    static std::string Shown(int slot) {
        return Get<Image>(fmt::format("Steps/Slot {}/Icon", slot))->sprite->contentPath;
    }
};

TEST_F(BombLevel, IsDefusedByTappingWhatFlashesWhateverTheOrder) {
    std::set<std::string> used;
    for (int seed = 1; seed <= 4; ++seed) {
        options.seed = seed;
        Begin();
        const int level = Level();
        for (int step = 1; step <= 5; ++step) {
            const auto flashing = BombParts(true);
            ASSERT_EQ(flashing.size(), 1);
            const std::string name = flashing[0]->Parent()->name;
            used.insert(name);
            EXPECT_THAT(Shown(step), HasSubstr(name.ends_with("Cable") ? "cable" : "button"));
            // The fifth slot is the last, so there is no next one to look at.
            if (step < 5) EXPECT_THAT(Shown(step + 1), HasSubstr("unknown"));
            EXPECT_EQ(Level(), level);
            Use(flashing[0]);
            EXPECT_THAT(Shown(step), HasSubstr("check"));
        }
        EXPECT_TRUE(Won());
        EXPECT_EQ(Level(), level + 1);
    }
    // Four seeds of five steps make 20 taps, which together must have reached seven different
    // parts.
    EXPECT_EQ(used.size(), 7);
}

TEST_F(BombLevel, AWrongPartSetsItOff) {
    Begin();
    // The tap goes to a place on the screen, so the part must lie on the side with the smaller z
    // than the bomb's own.
    const auto facesUs = [](Ref<SceneObject> part) {
        return part->Position().z < Find("Bomb")->Position().z;
    };
    const auto others = BombParts(false);
    Use(*std::ranges::find_if(others, facesUs));
    EXPECT_FALSE(Won());
    EXPECT_EQ(Level(), 1);
}

TEST_F(BombLevel, GoesOffWhenTheClockHasGoneRound) {
    Begin();
    Wait(28);
    EXPECT_TRUE(Find("Bomb")->IsActive());
    EXPECT_FALSE(Won());
}

using BombRules = GameTest;

TEST_F(BombRules, WithoutStepsItLogsAnErrorAndStaysInactive) {
    Start("[{name: Bomb, components: [BombSequenceController]}]");
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("no steps")));
    const auto bomb = Get<BombSequenceController>("Bomb");
    bomb->SetActive(true);
    bomb->ValidateSequence(0);
    EXPECT_FALSE(bomb->Active());
}

}  // namespace
