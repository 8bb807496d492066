/*
 * Layers states and gestures over an animator's own controller by linking playables into one
 * chain. From the bottom up it runs from the base playable through the states in order of layer to
 * the gestures in order of arrival, and the last output feeds the animator. Setup must come first
 * to give the chain its two ends. Whenever an entry is added or taken out, Connect links the chain
 * anew, and Update drops the entries that have finished.
 */
#include "characters/animation/CharacterAnimation.h"

#include "platform/core/Error.h"

namespace Tessarin::Characters {

namespace {

/// True if any was finished and taken out.
template <class T>
bool UpdateAll(std::vector<std::unique_ptr<T>>& playables) {
    // The predicate runs exactly once for each element, so this one pass both advances the
    // playables and removes the finished ones.
    return std::erase_if(playables, [](const std::unique_ptr<T>& playable) { return playable->Update(); }) >
           0;
}

}  // namespace

void SectionMixer::Evaluate(PlayContext& context, double step, float weight, Pose& pose) {
    // The pose is emptied first, so a mixer without an input gives no entries instead of stale
    // ones.
    pose.entries.clear();
    if (input) input->Run(context, static_cast<float>(step), weight, pose);
}

void CharacterAnimation::Setup(Ref<Animator> target, Ref<AnimatorController> controller) {
    // A missing controller is accepted if the animator already has one. The throw comes before
    // anything is changed.
    if (!controller && !target->controller) throw Error("{}", ERR_NORTC);
    if (controller && controller != target->controller) target->SetController(controller);
    animator = target;
    runtimeController = animator->controller;
    basePlayable = animator->OwnPlayable();
    statesInput->input = basePlayable;
    gesturesInput->input = statesOutput;
    animator->SetOutput(gesturesOutput);
    Connect();
}

void CharacterAnimation::Update() {
    const bool statesEnded = UpdateAll(states);
    // Kept as a separate statement: joined to the line above with ||, it would be skipped whenever
    // a state ended, and the gestures would miss an update.
    const bool gesturesEnded = UpdateAll(gestures);
    if (statesEnded || gesturesEnded) Connect();
    // The animator starts its own controller afresh after its object has been inactive.
    if (animator && animator->OwnPlayable() != basePlayable) {
        basePlayable = animator->OwnPlayable();
        // The chain above holds `statesInput` and not the base itself, so changing its input is
        // enough and no Connect is needed.
        statesInput->input = basePlayable;
    }
}

// With states A and B and a gesture G, the result is G over B over A over the base. With both
// lists empty, each output takes its input mixer directly and the base passes through unchanged.
void CharacterAnimation::Connect() {
    std::shared_ptr<Playable> below = statesInput;
    for (const auto& state : states) below = state->ConnectOver(below);
    statesOutput->input = below;
    below = gesturesInput;
    for (const auto& gesture : gestures) below = gesture->ConnectOver(below);
    gesturesOutput->input = std::move(below);
}

PlayableState& CharacterAnimation::Add(std::unique_ptr<PlayableState> state, float transition) {
    // Finds the place after the last state of the same layer. With layers 1, 2, 2 and 3, a new 2
    // goes in before the 3, and the second of the old ones gives way to it.
    const auto place =
        std::ranges::upper_bound(states, state->layer, {}, [](const auto& placed) { return placed->layer; });
    if (place != states.begin() && (*std::prev(place))->layer == state->layer)
        (*std::prev(place))->GiveWay(transition);
    // Inserting invalidates `place`, so the state below had to be dealt with first. The reference
    // is to the state itself, not to its slot, so it outlasts later growth of the vector.
    PlayableState& added = **states.insert(place, std::move(state));
    Connect();
    return added;
}

void CharacterAnimation::Add(std::unique_ptr<PlayableGesture> gesture, float fadeIn) {
    if (!gestures.empty()) gestures.back()->Stretch(fadeIn);
    gestures.push_back(std::move(gesture));
    Connect();
}

void CharacterAnimation::SetState(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer) {
    Add(std::make_unique<PlayableStateClip>(clip, static_cast<int>(layer), mask, weight, transition, speed),
        transition);
}

void CharacterAnimation::SetState(Ref<AnimatorController> controller, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer, bool syncTime,
                                  const Parameters& parameters) {
    std::optional<float> startTime;
    // Left empty without `syncTime`, so only a synchronised controller is given the time of the
    // one now playing.
    if (syncTime && animator) startTime = animator->CurrentState().normalizedTime;
    Add(std::make_unique<PlayableStateRTC>(controller, parameters, static_cast<int>(layer), mask, weight,
                                           transition, speed, startTime),
        transition);
}

void CharacterAnimation::SetState(Ref<CharacterState> state, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer, const Parameters& parameters) {
    auto playable = std::make_unique<PlayableStateCharacter>(
        *this, state, parameters, static_cast<int>(layer), mask, weight, transition, speed);
    // Taken before the move, which hands over the pointer but leaves the object in place.
    // StartState is called once the state is linked into the chain.
    const PlayableStateCharacter& added = *playable;
    Add(std::move(playable), transition);
    added.StartState();
}

void CharacterAnimation::CrossFadeGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn,
                                          float fadeOut, float speed) {
    Add(std::make_unique<PlayableGestureClip>(clip, mask, fadeIn, fadeOut, speed), fadeIn);
}

void CharacterAnimation::CrossFadeGesture(Ref<AnimatorController> controller, Ref<AvatarMask> mask,
                                          float fadeIn, float fadeOut, float speed,
                                          const Parameters& parameters) {
    Add(std::make_unique<PlayableGestureRTC>(controller, parameters, mask, fadeIn, fadeOut, speed), fadeIn);
}

void CharacterAnimation::PlayGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn,
                                     float fadeOut, float speed) {
    // Drops the running gestures at once, without a fade. CrossFadeGesture then finds an empty
    // list and has no earlier gesture to stretch.
    gestures.clear();
    Connect();
    CrossFadeGesture(clip, mask, fadeIn, fadeOut, speed);
}

void CharacterAnimation::ResetState(float time, Layer layer) {
    for (const auto& state : states) {
        if (state->layer != static_cast<int>(layer)) continue;
        // A state already on its way out is not told again that it is leaving, but it still gets
        // the new stop time.
        if (!state->IsLeaving()) state->OnExitState();
        state->Stop(time);
    }
}

void CharacterAnimation::ChangeStateWeight(Layer layer, float weight) {
    for (const auto& state : states) {
        if (state->layer == static_cast<int>(layer)) state->SetWeight(weight);
    }
}

Ref<CharacterState> CharacterAnimation::GetState(Layer layer) const {
    Ref<CharacterState> newest;
    for (const auto& state : states) {
        // Within a layer later states stand further on, so the last match is the newest. If that
        // one has no CharacterState the result is none, even if an older one has.
        if (state->layer == static_cast<int>(layer)) newest = state->characterState;
    }
    return newest;
}

void CharacterAnimation::StopGesture(float fadeOut) {
    // The gestures stay in the list while they fade, and Update removes them when they report that
    // they are finished.
    for (const auto& gesture : gestures) gesture->Stop(fadeOut);
}

}  // namespace Tessarin::Characters
