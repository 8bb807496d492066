#pragma once

#include "minigames/firefighter/BurningObject.h"

namespace Game::Scripts::Firefighter {

/// Starts the blaze in one of the props below it, and heals them in turn at the end.
class BurningArea final : public Component {
public:
    float timeBetwenHeal = 0.5f;

    static void Describe(Type<BurningArea>& type);

    bool IsSomethingBurning() const;
    int FireCount() const;
    void Heal();

    void WhenCreated() override;
    void WhenStarted() override;

private:
    void OnGameStart();
    Routine HealInTurn();

    std::vector<Ref<BurningObject>> objects;
};

}  // namespace Game::Scripts::Firefighter
