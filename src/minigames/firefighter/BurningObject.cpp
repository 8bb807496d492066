/*
 * Drives one prop through the blaze. The start of the game heals it and sets up a delayed
 * ignition, which lights some of its fires; from then on each frame shows the game's damage on the
 * prop and, when due, lights another fire. Fires going out or exploding shake it. Delayed call and
 * throb are tracked by tween ids, so either can be stopped from several places.
 */
#include "minigames/firefighter/BurningObject.h"

#include "minigames/firefighter/FirefighterGame.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "scripting/services/EventDispatchManager.h"

namespace Game::Scripts::Firefighter {
namespace {

/// The last one created; nothing reads it.
PerRun<Ref<BurningObject>> instance;

}  // namespace

void BurningObject::Describe(Type<BurningObject>& type) {
    using Self = BurningObject;
    type.Field("startFire", &Self::startFire)
        .Field("burnSpreadInterval", &Self::burnSpreadInterval)
        .Field("startBurningDelay", &Self::startBurningDelay)
        .Field("target", &Self::target)
        .Field("dyingThreshold", &Self::dyingThreshold)
        .Field("tweenDuration", &Self::tweenDuration)
        .Field("vibrato", &Self::vibrato)
        .Field("elasticity", &Self::elasticity)
        .Field("tweenEase", &Self::tweenEase);
    type.Operation("Ignite", &Self::Ignite).Operation("Heal", &Self::Heal);
}

void BurningObject::WhenCreated() {
    *instance = this;
    fire = Owner()->GetAllInChildren<Fire>();
    originalScale = Owner()->LocalScale();
    // The ids are built from the target's object, so props must not share a target, or stopping
    // one prop's tweens would stop the other's.
    delayId = fmt::format("delay-{}", target->Owner()->InstanceId());
    loopId = fmt::format("loop-{}", target->Owner()->InstanceId());
    auto& bus = *Tessarin::EventDispatchManager::Instance();
    bus.Subscribe(FirefighterGame::GAME_START, {this, &BurningObject::OnGameStart});
    bus.Subscribe(FirefighterGame::GAME_COMPLETE, {this, &BurningObject::OnLevelComplete});
    bus.Subscribe(Fire::FIRE_EXTINGUISHED, {this, &BurningObject::OnFireExtinguished});
    bus.Subscribe(Fire::FIRE_EXPLODED, {this, &BurningObject::OnFireExploded});
}

void BurningObject::WhenDestroyed() {
    // Neither tween may go on working on a destroyed prop, and the throb would otherwise loop
    // forever.
    Tweens::KillById(delayId);
    Tweens::KillById(loopId);
}

bool BurningObject::IsBurning() const {
    return std::ranges::any_of(fire, [](Ref<Fire> one) { return one->IsBurning(); });
}

void BurningObject::OnGameStart() {
    // Clears what an earlier round left, such as the throb and the dark colour, but keeps the
    // fires in place.
    Heal(false);
    const float delay = Random().Range(startBurningDelay.x, startBurningDelay.y);
    Tweens::DelayedCall(delay, {this, &BurningObject::Ignite}).SetId(delayId);
}

void BurningObject::Ignite() {
    // Ignite can also come early, from BurningArea or a scene; the pending call would then light
    // the prop a second time.
    Tweens::KillById(delayId);
    if (fire.empty()) return;
    // Heal(true) may have switched the fires off.
    for (const Ref<Fire> one : fire) one->Owner()->SetActive(true);
    expandFire = startFire > 0;
    if (!expandFire) {
        for (const Ref<Fire> one : fire) one->Ignite();
        return;
    }
    // All are reset before the first draw, as a later reset would put out a fire that was just
    // lit.
    for (const Ref<Fire> one : fire) one->Reset();
    // The last of several fires is only ever lit by spreading.
    const int last = static_cast<int>(fire.size()) - 1;
    // Draws may repeat and a burning fire ignores Ignite, so a startFire of 2 can light just one.
    // With 4 fires the indices are 0 to 2.
    for (int i = 0; i < startFire; ++i) fire[Random().Range(0, last)]->Ignite();
    PutOffSpread();
}

void BurningObject::Heal(bool cleanUp) {
    if (cleanUp) {
        for (const Ref<Fire> one : fire) one->Owner()->SetActive(false);
    }
    Tweens::KillById(delayId);
    Tweens::KillById(loopId);
    Tweens::MaterialColor(target->OwnMaterial(), Color::White(), 0.5f);
}

void BurningObject::EachFrame() {
    const Ref<FirefighterGame> game = FirefighterGame::Instance();
    // Colour and spreading stand still unless the game runs and this prop has a burning fire.
    if (!game || !game->InProgress() || !IsBurning()) return;
    ShowDamage(game->DamagePercent());
    if (expandFire && Time::ExactNow() > nextFlame) Spread();
}

void BurningObject::ShowDamage(float share) {
    target->OwnMaterial()->SetMainColor(Lerp(Color::White(), Color::Black(), share));
    const bool dying = share >= dyingThreshold;
    // Nothing to do while the throb already matches the damage. With a threshold of 0.3, a share
    // of 0.35 starts it once, and a drop to 0.25 stops it and restores the size.
    if (dying == Tweens::IsTweeningId(loopId)) return;
    if (dying) {
        Tweens::Scale(Owner(), Vec3(originalScale.x + 0.05f), 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetId(loopId);
    } else {
        Tweens::KillById(loopId);
        Owner()->SetLocalScale(originalScale);
    }
}

void BurningObject::Spread() {
    // Put off whatever the draw brings, so a burning or extinguished pick costs a whole interval.
    PutOffSpread();
    const Ref<Fire> next = fire[Random().Range(0, static_cast<int>(fire.size()))];
    // Fire::Ignite would relight an extinguished fire, so the check that keeps it out belongs
    // here.
    if (!next->IsExtinguished()) next->Ignite();
}

void BurningObject::PutOffSpread() {
    nextFlame = Time::ExactNow() + burnSpreadInterval;
}

void BurningObject::OnFireExtinguished() {
    // The handler takes no invoker, so it doesn't ask whose fire went out. Each time, the next
    // spread is a full burnSpreadInterval away.
    PutOffSpread();
    Punch(0.04f);
}

void BurningObject::OnFireExploded() {
    Punch(0.2f);
}

void BurningObject::Punch(float share) {
    // The punch is relative: a share of 0.04 on a scale of 2 is 0.08. Afterwards the prop eases
    // back to its original scale, as other tweens may have moved it meanwhile.
    Tweens::PunchScale(Owner(), originalScale * share, tweenDuration, vibrato, elasticity)
        .SetEase(tweenEase)
        .OnComplete({this, [this] { Tweens::Scale(Owner(), originalScale, 0.1f); }});
}

}  // namespace Game::Scripts::Firefighter
