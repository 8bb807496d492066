/*
 * Runs each layer of a controller as a stack of playing states, the last being the current one. In
 * each frame a layer first takes at most one transition, then advances its fades, drops the states
 * that a fully shown one hides, and cross-fades the rest from oldest to newest. The base layer
 * writes straight into the caller's pose, and the others are overlaid on it in order. Layers share
 * the scratch poses, so one layer must be finished before the next begins.
 */
#include "platform/animation/ControllerPlayable.h"

namespace {

/// What a state plays just now: `first`, mixed with `share` of `second`.
struct ClipMix {
    // Lengths blend like the clips do: 1 and 2 seconds at a share of 0.25 give 1.25 seconds.
    // Having no clip counts as one second, so that exit times are still reached.
    float Length() const {
        return !first ? 1 : share > 0 ? Lerp(first->length, second->length, share) : first->length;
    }

    Ref<AnimationClip> first;
    Ref<AnimationClip> second;
    float share = 0;
};

ClipMix MixAt(const AnimatorController::State& state, float value) {
    if (state.clips.empty()) return {state.clip};
    // Relies on points in ascending order of `at`. With points at 0, 2 and 4, a value of 3 stops
    // at 4 and mixes the clips of 2 and 4 by half; a value beyond either end gets that end's clip
    // alone.
    const auto above = std::ranges::find_if(state.clips, [&](const auto& point) { return point.at > value; });
    if (above == state.clips.begin()) return {above->clip};
    if (above == state.clips.end()) return {state.clips.back().clip};
    return {above[-1].clip, above->clip, InverseLerp(above[-1].at, above->at, value)};
}

}  // namespace

ControllerPlayable::ControllerPlayable(Ref<AnimatorController> controller) : controller(controller) {
    for (int index = 0; index < controller->LayerCount(); ++index) {
        // Entering state 0 below means that a layer's stack is never empty, on which `back()` and
        // `size() - 1` depend elsewhere.
        if (controller->LayerAt(index).states.empty()) throw Error("a controller's layer has no states");
        layers.push_back({controller->LayerAt(index).weight});
        Enter(index, 0, 0, 0);
    }
}

void ControllerPlayable::Enter(int layer, int state, float fade, double normalizedTime) {
    // Each state that is still fading out costs a sample, and the oldest hardly shows.
    constexpr size_t MaxFading = 4;
    std::vector<Playing>& playing = layers[layer].playing;
    if (!(fade > 0)) playing.clear();
    // With five entries the oldest goes, so that after the push there are at most the new state
    // and four beneath it.
    if (playing.size() > MaxFading) playing.erase(playing.begin());
    // A stand-by for `CurrentState`, picked as if the blend parameter were 0, until `RunState`
    // finds the heaviest clip.
    const Ref<AnimationClip> clip = MixAt(controller->LayerAt(layer).states[state], 0).first;
    // Without a fade the share starts at 1, which keeps `RunLayer` from dividing by a `fade` of 0.
    playing.push_back({state, normalizedTime, fade > 0 ? 0.0f : 1.0f, fade, clip});
}

bool ControllerPlayable::Play(std::string_view state, float fade, std::optional<float> normalizedTime) {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const int index = controller->LayerAt(layer).IndexOf(state);
        if (index < 0) continue;
        // Compares with the current state alone: one that is merely fading out is entered again
        // from its start.
        if (normalizedTime || layers[layer].playing.back().state != index)
            Enter(layer, index, fade, normalizedTime.value_or(0));
        return true;
    }
    return false;
}

void ControllerPlayable::RequireLayer(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers)) throw Error("the controller has no layer {}", layer);
}

AnimatorStateInfo ControllerPlayable::CurrentState(int layer) const {
    RequireLayer(layer);
    const Playing& current = layers[layer].playing.back();
    return {controller->LayerAt(layer).states[current.state].name, current.heaviest,
            static_cast<float>(current.normalizedTime)};
}

void ControllerPlayable::SetLayerWeight(int layer, float weight) {
    RequireLayer(layer);
    layers[layer].weight = weight;
}

// A value set on this playable wins over the animator's, and that over the controller's default;
// an undeclared name reads as 0.
float ControllerPlayable::Parameter(const PlayContext& context, const std::string& name) const {
    if (const float* value = own.Find(name)) return *value;
    if (const float* value = context.parameters.Find(name)) return *value;
    const auto declared = controller->parameters.find(name);
    return declared == controller->parameters.end() ? 0 : declared->second;
}

void ControllerPlayable::TakeTransition(PlayContext& context, int index) {
    const AnimatorController::Layer& layer = controller->LayerAt(index);
    const Playing current = layers[index].playing.back();
    const auto holds = [&](const auto& condition) {
        return condition.Holds(Parameter(context, condition.parameter));
    };
    const auto isTrigger = [&](const auto& condition) { return controller->IsTrigger(condition.parameter); };

    const auto take = [&](const Transition& transition, bool fromAnyState) {
        if (transition.exitTime || transition.when.empty()) {
            // The time is not wrapped, so an exit time of 0.9 stays met from the first pass on,
            // and 2.5 waits for the middle of the third.
            if (current.normalizedTime < transition.exitTime.value_or(1)) return false;
        }
        if (!std::ranges::all_of(transition.when, holds)) return false;
        const int target = layer.IndexOf(transition.to);
        // A condition that stays true would start the state again in every frame.
        if (fromAnyState && target == current.state && std::ranges::none_of(transition.when, isTrigger))
            return false;
        // Reached only when all conditions hold, so a transition that is refused uses up no
        // trigger.
        for (const auto& condition : transition.when) {
            if (isTrigger(condition)) context.parameters.MarkUsed(condition.parameter);
        }
        Enter(index, target, transition.fade, 0);
        return true;
    };
    for (const Transition& transition : layer.anyState) {
        if (take(transition, true)) return;
    }
    for (const Transition& transition : layer.states[current.state].transitions) {
        if (take(transition, false)) return;
    }
}

void ControllerPlayable::RunState(PlayContext& context, const State& state, Playing& playing, double step,
                                  float weight, Pose& pose) {
    const ClipMix mix = MixAt(state, state.clips.empty() ? 0 : Parameter(context, state.blend));
    const double before = playing.normalizedTime;
    // Both clips share one normalised time, which keeps them in step. For clips of 1 and 2 seconds
    // mixed by half, a step of 0.3 adds 0.3 / 1.5 = 0.2, which is 0.2 seconds into the first and
    // 0.4 into the second.
    if (mix.Length() > 0) playing.normalizedTime += step * state.speed / mix.Length();
    playing.heaviest = mix.share > 0.5f ? mix.second : mix.first;

    // The scratch pose may still hold another state's entries. A state without clips leaves it
    // empty, so that fading to it lets go of the bones.
    pose.entries.clear();
    if (!mix.first) return;
    context.binding.Sample(*mix.first, playing.normalizedTime * mix.first->length, pose);
    if (mix.share > 0) {
        context.binding.Sample(*mix.second, playing.normalizedTime * mix.second->length, blendPose);
        context.binding.CrossFade(pose, blendPose, mix.share);
    }
    // Clips in step have the same events, which would otherwise come twice.
    const AnimationClip& heard = *playing.heaviest;
    context.NoteEvents(heard, before * heard.length, playing.normalizedTime * heard.length,
                       weight * std::max(mix.share, 1 - mix.share));
}

void ControllerPlayable::RunLayer(PlayContext& context, int layer, double step, float weight, Pose& pose) {
    TakeTransition(context, layer);
    std::vector<Playing>& playing = layers[layer].playing;
    for (Playing& each : playing) {
        // Fades take the size of the step, so playing backwards still completes them. With a fade
        // of 0.5 seconds, a step of 0.1 adds 0.2.
        if (each.share < 1) each.share = Clamp01(each.share + static_cast<float>(std::abs(step)) / each.fade);
    }
    // Searches from the newest down, since a state at full share hides all beneath it. The bottom
    // one has nothing beneath it and needs no test.
    for (size_t i = playing.size() - 1; i > 0; --i) {
        if (playing[i].share < 1) continue;
        playing.erase(playing.begin(), playing.begin() + static_cast<ptrdiff_t>(i));
        break;
    }

    const std::vector<State>& states = controller->LayerAt(layer).states;
    for (size_t i = 0; i < playing.size(); ++i) {
        // The bottom state counts as whole whatever its own share. Above it, shares of 0.5 and 0.2
        // give final weights of 0.4, 0.4 and 0.2, matching the cross-fades below.
        float shown = i == 0 ? weight : weight * playing[i].share;
        for (size_t later = i + 1; later < playing.size(); ++later) shown *= 1 - playing[later].share;
        RunState(context, states[playing[i].state], playing[i], step, shown, i == 0 ? pose : statePose);
        if (i > 0) context.binding.CrossFade(pose, statePose, playing[i].share);
    }
}

void ControllerPlayable::Evaluate(PlayContext& context, double step, float weight, Pose& pose) {
    RunLayer(context, 0, step, weight, pose);
    for (int layer = 1; layer < std::ssize(layers); ++layer) {
        const float cover = Clamp01(layers[layer].weight);
        // Runs even with a cover of 0, so that the layer's clocks and transitions keep going while
        // it is hidden.
        RunLayer(context, layer, step, weight * cover, layerPose);
        context.binding.Overlay(pose, layerPose, cover, controller->LayerAt(layer).mask);
    }
}
