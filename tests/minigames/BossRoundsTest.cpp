#include "minigames/boss/PlayBossMinigameCollectables.h"
#include "support/GameTest.h"

namespace {

using BossRounds = GameTest;

TEST_F(BossRounds, AskForAShareOfTheOfficersWithinTheirBounds) {
    // Left inactive, so that none of them begins.
    Start(R"(
- {name: Desks, active: false, children: [{repeat: {each: [0, 1, 2]}, name: Round,
   components: [PlayBossMinigame: {quantityPercent: 0.5, minQuantity: 2, maxQuantity: 5}]}]}
- {name: Cash, active: false, children: [{repeat: {each: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]},
   name: Pile, components: [PlayBossMinigameCollectables: {minQuantity: 2, maxQuantity: 5}]}]}
)");
    // The count holds for the whole round, so each case asks a round of its own.
    const std::tuple<int, int, int> cases[] = {{0, 2, 2}, {1, 7, 3}, {2, 12, 5}};
    for (const auto& [round, officers, desks] : cases) {
        while (OfficeIdleData::Instance()->AvailableUnits() < officers) OfficeIdleData::Instance()->AddNew();
        EXPECT_EQ(Find("Desks")->Child(round)->Get<PlayBossMinigame>()->Quantity(), desks) << officers;
    }

    std::set<int> piles;
    for (const auto pile :
         Find("Cash")->GetAllInChildren<PlayBossMinigameCollectables>(Search::IncludeInactive))
        piles.insert(pile->Quantity());
    EXPECT_THAT(piles, ElementsAre(2, 3, 4));
}

}  // namespace
