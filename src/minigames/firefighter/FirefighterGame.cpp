/*
 * Keeps the damage of a firefighting round and decides when it is won or lost. The start event
 * lights the props and then the counters are set; each frame burning fires add damage, while water
 * hits and extinguished fires take some off. The last fire put out clears the damage and starts
 * the healing of the area, and the win check in EachFrame does the rest.
 */
#include "minigames/firefighter/FirefighterGame.h"

#include "minigames/firefighter/BurningArea.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "scripting/core/Hooks.h"
#include "scripting/services/EventDispatchManager.h"
#include "scripting/variables/VariablesManager.h"

namespace Game::Scripts::Firefighter {
namespace {

using Tessarin::EventDispatchManager;

// It takes 20 hits to make up for 1 point of damage.
constexpr float HealPerWaterHit = 0.05f;
constexpr float HealOfAllFires = 100;

PerRun<Ref<FirefighterGame>> instance;

}  // namespace

void FirefighterGame::Describe(Type<FirefighterGame>& type) {
    using Self = FirefighterGame;
    type.Field("initialDamage", &Self::initialDamage)
        .Field("maxDamage", &Self::maxDamage)
        .Field("damage", &Self::damage)
        .Field("immortal", &Self::immortal)
        .Field("hose", &Self::hose)
        .Field("burningArea", &Self::burningArea);
    type.Property("InProgress", &Self::InProgress).Property("Progress", &Self::Progress);
    type.Operation("StartGame", &Self::StartGame)
        .Operation("GameOver", &Self::GameOver)
        .Operation("GameComplete", &Self::GameComplete);
}

Ref<FirefighterGame> FirefighterGame::Instance() {
    return *instance;
}

void FirefighterGame::WhenCreated() {
    *instance = this;
    EventDispatchManager& bus = *EventDispatchManager::Instance();
    bus.Subscribe(Fire::FIRE_OFF, {this, &FirefighterGame::OnFireOff});
    bus.Subscribe(Fire::FIRE_EXTINGUISHED, {this, &FirefighterGame::OnFireExtinguished});
    bus.Subscribe(Fire::FIRE_EXPLODED, {this, &FirefighterGame::OnFireExploded});
    bus.Subscribe(START_GAME, {this, &FirefighterGame::OnReceiveEvent});
}

void FirefighterGame::WhenStarted() {
    // Read once; a player must be marked by the time this component starts.
    playerPos = Tessarin::HookPlayer::Marked()->LocalPosition();
    Tessarin::Variables::VariablesManager::SetGlobal(VAR_PLAYER_POS, playerPos);
}

void FirefighterGame::StartGame() {
    if (inProgress) return;
    // Set before the dispatch, so that a listener calling StartGame again is turned away.
    inProgress = true;
    EventDispatchManager::Instance()->Dispatch(GAME_START, Owner());
    // Runs after the listeners of GAME_START, so the round begins from these values whatever they
    // did to the damage.
    OnStartGame();
}

void FirefighterGame::OnStartGame() {
    damage = std::max(1.0f, initialDamage);
    _firesExtinguishedProgress = 0;
    // Shares 100 points among the fires: with 4, each one put out heals 25. The lower bound of 1
    // avoids dividing by 0 in an area without fires.
    heal = HealOfAllFires / static_cast<float>(std::max(1, burningArea->FireCount()));
}

void FirefighterGame::EachFrame() {
    if (!inProgress) return;
    // Counted per frame, not per second: levels are tuned to 60 frames. A frame that stands still, as
    // behind an advert, burns nothing.
    if (Time::Delta() > 0) {
        // A damagePerFrame of 1 adds 0.001 per burning fire, so 3 such fires add about 0.18 in 60
        // frames.
        for (const Ref<Fire> fire : Fire::FireList()) {
            if (fire->IsBurning()) SetDamage(Damage() + fire->Damage());
        }
    }
    // Refreshed before both checks, as the win check reads it.
    progress = 1 - DamagePercent();
    if (GameFailConditions()) GameOver();
    if (GameWinConditions()) GameComplete();
}

bool FirefighterGame::GameFailConditions() const {
    // Compares whole parts for equality: against a maxDamage of 100, 99.9 is not yet lost and
    // 100.4 is.
    return !immortal && TruncateToInt(damage) == TruncateToInt(maxDamage);
}

bool FirefighterGame::GameWinConditions() const {
    // Both halves are needed. Nothing burns before the first ignition either, and a progress of
    // 0.99 truncates to 0, so the damage must be gone as well.
    return !burningArea->IsSomethingBurning() && TruncateToInt(progress) == 1;
}

void FirefighterGame::OnFireOff() {
    SetDamage(Damage() - HealPerWaterHit);
}

void FirefighterGame::OnFireExtinguished() {
    // The fire that sent the event no longer counts as burning, so this holds for the last one.
    if (!burningArea->IsSomethingBurning()) {
        _firesExtinguishedProgress = 1;
        damage = 0;
        burningArea->Heal();
        return;
    }
    // With fires left, only this fire's share is healed.
    SetDamage(Damage() - heal);
    const std::vector<Ref<Fire>>& fires = Fire::FireList();
    const auto out = std::ranges::count_if(fires, [](Ref<Fire> fire) { return fire->IsExtinguished(); });
    // Measured against the enabled fires, not FireCount: 1 out of 4 gives 0.25.
    _firesExtinguishedProgress = InverseLerp(0, static_cast<float>(fires.size()), static_cast<float>(out));
}

void FirefighterGame::End(const char* outcome) {
    // Cleared before the dispatch, so that listeners find the round over and may start a new one.
    inProgress = false;
    EventDispatchManager::Instance()->Dispatch(outcome, Owner());
}

}  // namespace Game::Scripts::Firefighter
