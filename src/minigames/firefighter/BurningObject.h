#pragma once

#include "minigames/firefighter/Fire.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace Game::Scripts::Firefighter {

/// A prop that lights and spreads the fires below it, and darkens and throbs as the damage rises.
class BurningObject final : public Component {
public:
    /// Not used.
    static constexpr int MAX_EMBERS = 500;

    /// How many times a fire is drawn when it ignites; 0 or less lights all.
    int startFire = 2;
    float burnSpreadInterval = 3;
    /// The least and the most seconds from the start of the game.
    Vec2 startBurningDelay{0.5f, 1};
    Ref<MeshRenderer> target;
    /// The share of the damage from which it throbs.
    float dyingThreshold = 0.3f;
    /// The punch when a fire goes out.
    float tweenDuration = 1;
    int vibrato = 3;
    float elasticity = 0.3f;
    Ease tweenEase = Ease::BackOut;

    static void Describe(Type<BurningObject>& type);

    const std::vector<Ref<Fire>>& Fires() const { return fire; }
    bool IsBurning() const;

    void Ignite();
    /// `cleanUp` also takes its fires away.
    void Heal(bool cleanUp);

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void OnGameStart();
    void OnLevelComplete() {}
    void OnFireExtinguished();
    void OnFireExploded();
    void Punch(float share);
    void ShowDamage(float share);
    void Spread();
    void PutOffSpread();

    std::vector<Ref<Fire>> fire;
    bool expandFire = false;
    double nextFlame = 0;
    Vec3 originalScale;
    /// Never set.
    [[maybe_unused]] double lastColorChange = 0;
    std::string delayId;
    std::string loopId;
};

}  // namespace Game::Scripts::Firefighter
