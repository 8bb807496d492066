#include "characters/animation/Playables.h"

#include "platform/core/Time.h"

namespace Tessarin::Characters {

PlayableBase::PlayableBase(std::shared_ptr<Playable> playable, Ref<AvatarMask> mask, float fadeIn,
                           float fadeOut, float speed)
    : input{std::move(playable), 0, mask}, fadeIn(fadeIn), fadeOut(fadeOut) {
    input.playable->speed = speed;
}

PlayableGesture::PlayableGesture(std::shared_ptr<Playable> playable, float length, Ref<AvatarMask> mask,
                                 float fadeIn, float fadeOut, float speed)
    : PlayableBase(std::move(playable), mask, fadeIn, fadeOut, speed) {
    input.playable->duration = length;
    Update();
}

void PlayableGesture::Stretch(float seconds) {
    Playable& playable = *input.playable;
    if (playable.duration - playable.time >= seconds) return;
    playable.speed = 0;
    endFreezeTime = Time::Now() + seconds;
}

void PlayableGesture::Stop(float fade) {
    Playable& playable = *input.playable;
    fadeOut = fade;
    stopWeight = input.weight;
    playable.duration = std::min(playable.time + std::max(fade, 0.0f), playable.duration);
}

bool PlayableGesture::Update() {
    const Playable& playable = *input.playable;
    if (playable.IsDone() || (endFreezeTime >= 0 && Time::Now() > endFreezeTime)) return true;
    const auto share = [](double part, float whole) {
        return whole > 0 ? Clamp01(static_cast<float>(part) / whole) : 1;
    };
    const float fadingOut = share(playable.duration - playable.time, fadeOut);
    // The lesser of the two, so that a short one does not jump from its fade-in to full. One that is stopped
    // fades out from where it was, even while it was still fading in.
    input.weight = stopWeight ? *stopWeight * fadingOut : std::min(fadingOut, share(playable.time, fadeIn));
    return false;
}

PlayableState::PlayableState(std::shared_ptr<Playable> playable, int layer, Ref<AvatarMask> mask,
                             float weight, float fadeIn, float speed, Ref<CharacterState> asset)
    : PlayableBase(std::move(playable), mask, fadeIn, fadeIn, speed),
      layer(layer),
      asset(asset),
      weight(weight) {
    if (fadeIn <= 0) input.weight = weight;
}

void PlayableState::GiveWay(float seconds) {
    if (IsLeaving()) return;
    input.playable->speed = 0;
    holdLeft = fadeOut = seconds;
}

void PlayableState::Stop(float fade) {
    fadeOut = fade;
    isDisposing = true;
    weight = 0;
}

void PlayableState::SetWeight(float value) {
    if (!isDisposing) weight = value;
}

bool PlayableState::Update() {
    if (holdLeft && !isDisposing) {
        if (*holdLeft <= 0) Stop(fadeOut);
        *holdLeft -= Time::Delta();
    }
    const float fade = weight > input.weight ? fadeIn : fadeOut;
    input.weight = fade > 0 ? MoveTowards(input.weight, weight, Time::Delta() / fade) : weight;
    return isDisposing && input.weight <= 0;
}

}  // namespace Tessarin::Characters
