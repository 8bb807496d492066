#pragma once

#include "minigames/boss/PlayBossMinigame.h"

/// The round in which money lies about the office. `sleepyParticleTemplate` is the pick-up.
class PlayBossMinigameCollectables final : public PlayBossMinigame {
public:
    /// Drawn at random, below `maxQuantity`, unless content gives it.
    int quantity = 0;
    /// How far a pick-up may be moved to where one can walk.
    float maxDistance = 15;

    static void Describe(Type<PlayBossMinigameCollectables>& type);

    int Quantity() override;

private:
    void Initialize() override;
    void ProgressChanged(Ref<SceneObject> invoker) override;
    void SetInitialEffectsToDeskObjectController(Ref<Desk>) override {}
    void OnMoneyPickUpComplete(Ref<SceneObject> pickUp);

    /// Those that are still lying.
    std::vector<Ref<SceneObject>> _moneyParticles;
};
