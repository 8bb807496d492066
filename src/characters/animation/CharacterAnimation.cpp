#include "characters/animation/CharacterAnimation.h"

#include "platform/core/Error.h"

namespace Tessarin::Characters {

namespace {

std::shared_ptr<Playable> Playing(Ref<AnimationClip> clip) {
    if (!clip) throw Error("missing clip");
    return std::make_shared<ClipPlayable>(clip);
}

std::shared_ptr<ControllerPlayable> Playing(Ref<AnimatorController> controller,
                                            const CharacterAnimation::Parameters& parameters) {
    auto playable = std::make_shared<ControllerPlayable>(controller);
    for (const auto& [id, value] : parameters) playable->SetFloat(id, value);
    return playable;
}

template <class T>
void UpdateAll(std::vector<T>& playables) {
    std::erase_if(playables, [](T& playable) { return playable.Update(); });
}

}  // namespace

void CharacterAnimation::Setup(Ref<Animator> target, Ref<AnimatorController> controller) {
    if (!controller && !target->controller) throw Error("{}", ERR_NORTC);
    if (controller && controller != target->controller) target->SetController(controller);
    animator = target;
    animator->SetOutput(graph);
    Connect();
}

void CharacterAnimation::Update() {
    UpdateAll(states);
    UpdateAll(gestures);
    Connect();
}

void CharacterAnimation::Connect() {
    if (!animator) return;
    std::vector<LayerMixer::Input>& inputs = graph->inputs;
    inputs.clear();
    inputs.push_back({animator->OwnPlayable()});
    for (const PlayableState& state : states) inputs.push_back(state.Input());
    for (const PlayableGesture& gesture : gestures) inputs.push_back(gesture.Input());
}

void CharacterAnimation::Add(PlayableState state, float transition) {
    const auto place = std::ranges::upper_bound(states, state.layer, {}, &PlayableState::layer);
    if (place != states.begin() && std::prev(place)->layer == state.layer)
        std::prev(place)->GiveWay(transition);
    states.insert(place, std::move(state));
    Connect();
}

void CharacterAnimation::Add(PlayableGesture gesture, float fadeIn) {
    if (!gestures.empty()) gestures.back().Stretch(fadeIn);
    gestures.push_back(std::move(gesture));
    Connect();
}

void CharacterAnimation::SetState(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer) {
    Add(PlayableState(Playing(clip), static_cast<int>(layer), mask, weight, transition, speed), transition);
}

void CharacterAnimation::SetState(Ref<AnimatorController> controller, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer, bool syncTime,
                                  const Parameters& parameters) {
    const auto playable = Playing(controller, parameters);
    if (syncTime && animator)
        playable->Play(playable->CurrentState().name, 0, animator->CurrentState().normalizedTime);
    Add(PlayableState(playable, static_cast<int>(layer), mask, weight, transition, speed), transition);
}

void CharacterAnimation::SetState(Ref<CharacterState> state, Ref<AvatarMask> mask, float weight,
                                  float transition, float speed, Layer layer, const Parameters& parameters) {
    const auto playable = Playing(state->GetRuntimeAnimatorController(), parameters);
    Add(PlayableState(playable, static_cast<int>(layer), mask, weight, transition, speed, state), transition);
    state->StartState(*this);
}

void CharacterAnimation::CrossFadeGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn,
                                          float fadeOut, float speed) {
    const auto playable = Playing(clip);
    Add(PlayableGesture(playable, clip->length, mask, fadeIn, fadeOut, speed), fadeIn);
}

void CharacterAnimation::CrossFadeGesture(Ref<AnimatorController> controller, Ref<AvatarMask> mask,
                                          float fadeIn, float fadeOut, float speed,
                                          const Parameters& parameters) {
    const auto playable = Playing(controller, parameters);
    Add(PlayableGesture(playable, controller->LongestClip(), mask, fadeIn, fadeOut, speed), fadeIn);
}

void CharacterAnimation::PlayGesture(Ref<AnimationClip> clip, Ref<AvatarMask> mask, float fadeIn,
                                     float fadeOut, float speed) {
    gestures.clear();
    CrossFadeGesture(clip, mask, fadeIn, fadeOut, speed);
}

void CharacterAnimation::ResetState(float time, Layer layer) {
    for (PlayableState& state : states) {
        if (state.layer != static_cast<int>(layer)) continue;
        if (state.asset && !state.IsLeaving()) state.asset->ExitState(*this);
        state.Stop(time);
    }
}

void CharacterAnimation::ChangeStateWeight(Layer layer, float weight) {
    for (PlayableState& state : states) {
        if (state.layer == static_cast<int>(layer)) state.SetWeight(weight);
    }
}

Ref<CharacterState> CharacterAnimation::GetState(Layer layer) const {
    const auto onLayer = std::ranges::equal_range(states, static_cast<int>(layer), {}, &PlayableState::layer);
    return onLayer.empty() ? nullptr : onLayer.back().asset;
}

void CharacterAnimation::StopGesture(float fadeOut) {
    for (PlayableGesture& gesture : gestures) gesture.Stop(fadeOut);
}

}  // namespace Tessarin::Characters
