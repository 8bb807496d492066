/*
 * Blends single clips and controllers over whatever lies below them in a character's graph. Each
 * state or gesture owns a mixer with two inputs, the graph below and its own playable, and
 * ConnectOver links these mixers into a chain. Their Update methods set the weight of the own
 * playable and return true once it has finished. A gesture takes its weight from how far it has
 * played, while a state moves towards a weight it has been given and stays until it is told to
 * leave.
 */
#include "characters/animation/Playables.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"

namespace Tessarin::Characters {

namespace {

std::shared_ptr<Playable> Playing(Ref<AnimationClip> clip) {
    if (!clip) throw Error("missing clip");
    return std::make_shared<ClipPlayable>(clip);
}

std::shared_ptr<ControllerPlayable> Playing(Ref<AnimatorController> controller,
                                            const std::vector<PlayableGesture::Parameter>& parameters) {
    auto playable = std::make_shared<ControllerPlayable>(controller);
    // Set before the playable is handed on, so that the controller starts out with these values.
    for (const auto& [id, value] : parameters) playable->SetFloat(id, value);
    return playable;
}

/// How much of `whole` seconds `part` is; all of it when there is no time to share.
float Share(double part, float whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / whole) : 1;
}

}  // namespace

PlayableBase::PlayableBase(std::shared_ptr<Playable> playable, Ref<AvatarMask> mask, float fadeIn,
                           float fadeOut, float speed)
    : fadeIn(fadeIn), fadeOut(fadeOut), speed(speed), avatarMask(mask) {
    playable->speed = speed;
    // Input 0 is left empty for ConnectOver to fill. The own playable starts at weight 0, so it
    // does not show before its fade has begun.
    mixer->inputs = {{}, {std::move(playable), 0, mask}};
}

// Returns the mixer so that the caller can pass it on as what lies below the next one.
std::shared_ptr<Playable> PlayableBase::ConnectOver(std::shared_ptr<Playable> below) {
    mixer->inputs[0].playable = std::move(below);
    return mixer;
}

PlayableGesture::PlayableGesture(std::shared_ptr<Playable> playable, float length, Ref<AvatarMask> mask,
                                 float fadeIn, float fadeOut, float speed)
    : PlayableBase(std::move(playable), mask, fadeIn, fadeOut, speed) {
    Own().playable->duration = length;
    // Gives the first weight at once, and needs the duration set above. Without a fade-in that is
    // full weight from the start.
    PlayableGesture::Update();
}

// Makes sure that the gesture lasts at least `seconds` more. With 0.2 left and 0.5 asked for, it
// freezes where it is and ends 0.5 from now; with 1 left, nothing changes.
void PlayableGesture::Stretch(float seconds) {
    Playable& playable = *Own().playable;
    if (playable.duration - playable.time >= seconds) return;
    playable.speed = 0;
    endFreezeTime = Time::Now() + seconds;
}

// Example: with a fade-in of 0.2, stopped at 0.1 with a fade of 0.5, it keeps a weight of 0.5 as
// its ceiling and now ends at 0.6. At 0.35 half of the fade is left, which gives 0.25.
void PlayableGesture::Stop(float fade) {
    Playable& playable = *Own().playable;
    const Stopped before = stopped.value_or(Stopped{1, 1});
    // A second stop keeps the lower of the old and new figures, so it cannot raise the weight
    // again.
    stopped =
        Stopped{std::min(before.fadedIn, Share(playable.time, fadeIn)), std::min(before.weight, weight)};
    fadeOut = fade;
    // The end is only ever moved closer. A negative fade counts as none.
    playable.duration = std::min(playable.time + std::max(fade, 0.0f), playable.duration);
}

bool PlayableGesture::Update() {
    const Playable& playable = *Own().playable;
    if (playable.IsDone() || (endFreezeTime >= 0 && Time::Now() > endFreezeTime)) return true;
    const float fadingOut = Share(playable.duration - playable.time, fadeOut);
    if (stopped) {
        // It fades out from as far as it had faded in, and never rises above the weight that it had: one
        // stopped while it fades in or out would otherwise jump.
        weight = std::min(stopped->weight, stopped->fadedIn * fadingOut);
    } else {
        // The lesser of the two, so that a short one does not jump from its fade-in to full.
        weight = std::min(fadingOut, Share(playable.time, fadeIn));
    }
    Own().weight = weight;
    return false;
}

// The length is guarded as well, because arguments are evaluated in no fixed order and it may be
// read before Playing raises its error for a missing clip.
PlayableGestureClip::PlayableGestureClip(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn,
                                         float fadeOut, float speed)
    : PlayableGesture(Playing(clip), clip ? clip->length : 0, mask, fadeIn, fadeOut, speed) {}

// Lasts as long as the controller's longest clip.
PlayableGestureRTC::PlayableGestureRTC(Ref<AnimatorController> controller,
                                       const std::vector<Parameter>& parameters, Ref<AvatarMask> mask,
                                       float fadeIn, float fadeOut, float speed)
    : PlayableGesture(Playing(controller, parameters), controller->LongestClip(), mask, fadeIn, fadeOut,
                      speed) {}

PlayableState::PlayableState(std::shared_ptr<Playable> playable, int layer, Ref<AvatarMask> mask,
                             float weight, float fadeIn, float speed)
    : PlayableBase(std::move(playable), mask, fadeIn, fadeIn, speed), layer(layer) {
    this->weight = weight;
    // Without a fade it shows from the start rather than after the first Update.
    if (fadeIn <= 0) Own().weight = currentWeight = weight;
}

void PlayableState::GiveWay(float seconds) {
    if (IsLeaving()) return;
    Own().playable->speed = 0;
    holdLeft = fadeOut = seconds;
}

void PlayableState::Stop(float fade) {
    fadeOut = fade;
    isDisposing = true;
    // Just the target: Update brings the actual weight down and reports when it gets there.
    weight = 0;
}

void PlayableState::SetWeight(float value) {
    // A state on its way out cannot be brought back.
    if (!isDisposing) weight = value;
}

bool PlayableState::Update() {
    if (holdLeft && !isDisposing) {
        if (*holdLeft <= 0) Stop(fadeOut);
        *holdLeft -= Time::Delta();
    }
    const float fade = weight > currentWeight ? fadeIn : fadeOut;
    // The fade is the time for a full sweep from 0 to 1, so going from 1 to 0.5 with a fade of 0.2
    // takes 0.1. With no fade it jumps, which also avoids dividing by zero.
    currentWeight = fade > 0 ? MoveTowards(currentWeight, weight, Time::Delta() / fade) : weight;
    Own().weight = currentWeight;
    // A weight of 0 is not enough: a state that was merely turned down stays and can be turned up
    // again.
    return isDisposing && currentWeight <= 0;
}

PlayableStateClip::PlayableStateClip(Ref<AnimationClip> clip, int layer, Ref<AvatarMask> mask, float weight,
                                     float fadeIn, float speed)
    : PlayableState(Playing(clip), layer, mask, weight, fadeIn, speed) {
    animationClip = clip;
}

PlayableStateRTC::PlayableStateRTC(Ref<AnimatorController> controller,
                                   const std::vector<PlayableGesture::Parameter>& parameters, int layer,
                                   Ref<AvatarMask> mask, float weight, float fadeIn, float speed,
                                   std::optional<float> normalizedTime)
    : PlayableState(Playing(controller, parameters), layer, mask, weight, fadeIn, speed) {
    if (!normalizedTime) return;
    // The cast holds because the constructor's call to Playing made a ControllerPlayable.
    ControllerPlayable& playable = static_cast<ControllerPlayable&>(*Own().playable);
    playable.Play(playable.CurrentState().name, 0, normalizedTime);
}

PlayableStateCharacter::PlayableStateCharacter(CharacterAnimation& animation, Ref<CharacterState> state,
                                               const std::vector<PlayableGesture::Parameter>& parameters,
                                               int layer, Ref<AvatarMask> mask, float weight, float fadeIn,
                                               float speed)
    : PlayableState(Playing(state->GetRuntimeAnimatorController(), parameters), layer, mask, weight, fadeIn,
                    speed),
      characterAnimation(animation) {
    characterState = state;
}

}  // namespace Tessarin::Characters
