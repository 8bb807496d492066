/*
 * Treats the props below one object as a single blaze: it lights one at the start, answers whether
 * and how much can burn, and heals them one by one. FirefighterGame relies on these answers for
 * its healing and its win check.
 */
#include "minigames/firefighter/BurningArea.h"

#include "minigames/firefighter/FirefighterGame.h"
#include "platform/content/Type.h"
#include "scripting/services/EventDispatchManager.h"

namespace Game::Scripts::Firefighter {

void BurningArea::Describe(Type<BurningArea>& type) {
    type.Field("timeBetwenHeal", &BurningArea::timeBetwenHeal).Operation("Heal", &BurningArea::Heal);
}

void BurningArea::WhenCreated() {
    // Collected once; props added later are not counted, lit or healed.
    objects = Owner()->GetAllInChildren<BurningObject>();
}

void BurningArea::WhenStarted() {
    // After the props, so that lighting one calls off the delayed ignition that it has just set up.
    Tessarin::EventDispatchManager::Instance()->Subscribe(FirefighterGame::GAME_START,
                                                          {this, &BurningArea::OnGameStart});
}

bool BurningArea::IsSomethingBurning() const {
    return std::ranges::any_of(objects, [](Ref<BurningObject> prop) { return prop->IsBurning(); });
}

int BurningArea::FireCount() const {
    size_t count = 0;
    // Counts fires whether lit or not.
    for (const Ref<BurningObject> prop : objects) count += prop->Fires().size();
    return static_cast<int>(count);
}

void BurningArea::OnGameStart() {
    // An empty list has no index to draw.
    if (!objects.empty()) objects[Random().Range(0, static_cast<int>(objects.size()))]->Ignite();
}

void BurningArea::Heal() {
    Log::Info("Heal Area");
    StartRoutine(HealInTurn());
}

Routine BurningArea::HealInTurn() {
    for (const Ref<BurningObject> prop : objects) {
        prop->Heal(true);
        // With 3 props and 0.5 seconds, they heal at about 0, 0.5 and 1 second.
        co_yield WaitSeconds{timeBetwenHeal};
    }
}

}  // namespace Game::Scripts::Firefighter
