#pragma once

#include "platform/core/SceneObject.h"

namespace Game::Scripts::Firefighter {

class BurningArea;

/// The rules: burning fires add damage and water takes it away. It is won when nothing burns, and lost when
/// the damage is full.
class FirefighterGame final : public Component {
public:
    /// Scene scripts send the first of these bus events, and the rules send the others.
    static constexpr const char* START_GAME = "StartGame";
    static constexpr const char* GAME_START = "GameStart";
    static constexpr const char* GAME_COMPLETE = "GameComplete";
    static constexpr const char* GAME_OVER = "GameOver";
    static constexpr const char* VAR_PLAYER_POS = "player-position";

    float initialDamage = 0;
    float maxDamage = 100;
    bool immortal = false;
    Ref<SceneObject> hose;
    Ref<BurningArea> burningArea;

    static void Describe(Type<FirefighterGame>& type);
    /// The last one created.
    static Ref<FirefighterGame> Instance();

    bool InProgress() const { return inProgress; }
    float Damage() const { return Clamp(damage, 0.0f, maxDamage); }
    void SetDamage(float value) { damage = Clamp(value, 0.0f, maxDamage); }
    float DamagePercent() const { return InverseLerp(0, maxDamage, Damage()); }
    /// The share of the fires that are out.
    float Progress() const { return _firesExtinguishedProgress; }

    void StartGame();
    void GameOver() { End(GAME_OVER); }
    void GameComplete() { End(GAME_COMPLETE); }
    bool GameFailConditions() const;
    bool GameWinConditions() const;

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    void OnReceiveEvent() { StartGame(); }
    void OnStartGame();
    void OnFireOff();
    void OnFireExtinguished();
    void OnFireExploded() {}
    void OnLevelComplete() {}
    void OnGameComplete() {}
    void End(const char* outcome);

    bool inProgress = false;
    float damage = 0;
    /// The damage that each fire takes with it.
    float heal = 0;
    Vec3 playerPos;
    /// 1 with no damage, 0 with all.
    float progress = 0;
    float _firesExtinguishedProgress = 0;
};

}  // namespace Game::Scripts::Firefighter
