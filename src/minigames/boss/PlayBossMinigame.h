#pragma once

#include "meta/office/DeskObjectController.h"
#include "minigames/core/MinigameManager.h"
#include "platform/cameras/TargetGroup.h"

namespace Game::Scripts::UI {
class BossWindowController;
}

/// A boss round: officers have fallen asleep at random desks, and the player wakes them. It is spawned into
/// the office, chooses its objectives at once, and lives for one play.
class PlayBossMinigame : public MinigameManager {
public:
    /// The share of the weekly salary that each objective pays.
    float salaryPercent = 0.2f;
    /// The share of the officers to wake.
    float quantityPercent = 0;
    int minQuantity = 0;
    int maxQuantity = 0;
    Utils::SpawnableRef sleepyParticleTemplate;
    Vec3 particleLocalPosition{0, 1, -0.25f};
    Ref<Tessarin::Characters::CharacterState> sleepAnimationClip;
    Ref<Tessarin::Characters::CharacterState> wakeupAnimationClip;
    Ref<Game::Scripts::UI::BossWindowController> windowController;
    /// Holds the objectives that are still open.
    Ref<TargetGroup> targetGroup;
    /// Hears the number of desks.
    Event<int> OnSleepingOfficerReady;
    Event<> OnSleepingAgentAwoken;
    /// Gets the round's pay at its end.
    Tessarin::VariableProperty moneyReward;

    static void Describe(Type<PlayBossMinigame>& type);

    /// The number of objectives that it asks for.
    virtual int Quantity();
    /// For one objective.
    virtual int MoneyReward() const;

protected:
    using Desk = Game::Scripts::OfficeIdle::DeskObjectController;

    virtual void OnDeskControllerCompleted(Ref<Desk>) {}
    virtual void SetInitialEffectsToDeskObjectController(Ref<Desk> desk);

    void Initialize() override;
    void ProgressChanged(Ref<SceneObject> invoker) override;
    void GameStarted() override {}
    void GameEnded() override;

    /// Enables the desk's zone, if it has one.
    static void AddCompletionDetector(Ref<Desk> desk);
    /// Enables the object's zone, if it has one.
    static void EnableCompletionDetector(Ref<SceneObject> objective);
    /// Ends the round at the last of `total`.
    void CountObjective(int total);

private:
    void SetDeskToCompletedVisualEffects(Ref<SceneObject> invoker);

    std::optional<int> quantity;
    std::vector<Ref<Desk>> _deskObjectControllers;
    int _objectivesCompleted = 0;
};

/// The round in which a virus has struck the chosen desks' screens.
class PlayBossBrokenMinigame final : public PlayBossMinigame {
    void SetInitialEffectsToDeskObjectController(Ref<Desk> desk) override;
    void OnDeskControllerCompleted(Ref<Desk> desk) override { desk->SetPCVirusAlertActive(false); }
};
