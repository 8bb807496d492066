/*
 * Moves the clocks of a playable tree and collects the events passed. `Run` hands on the step left
 * after stopping at `duration`, so `Evaluate` can recover the previous time by subtracting it.
 */
#include "platform/animation/Playable.h"

void PlayContext::NoteEvents(const AnimationClip& clip, double from, double to, float weight) {
    if (weight <= 0 || to <= from) return;
    for (const AnimationEvent& event : clip.events) {
        // Finds the first pass that puts the event at or after `from`. With a length of 2 and an
        // event at 0.5, going from 1.9 to 2.6 gives ceil(0.7) = 1 and a time of 2.5. The end is
        // excluded, so the next span picks up an event exactly there.
        const double passes = clip.loop ? std::ceil((from - event.time) / clip.length) : 0;
        const double next = event.time + passes * clip.length;
        if (next >= from && next < to) events.push_back({event, weight});
    }
}

void Playable::Run(PlayContext& context, float delta, float weight, Pose& pose) {
    const double before = time;
    time = std::min(time + double{delta} * speed, duration);
    Evaluate(context, time - before, weight, pose);
}

void ClipPlayable::Evaluate(PlayContext& context, double step, float weight, Pose& pose) {
    pose.entries.clear();
    if (!clip) return;
    context.binding.Sample(*clip, time, pose);
    context.NoteEvents(*clip, time - step, time, weight);
}

void LayerMixer::Evaluate(PlayContext& context, double step, float weight, Pose& pose) {
    pose.entries.clear();
    for (auto input = inputs.begin(); input != inputs.end(); ++input) {
        if (!input->playable) continue;
        float shown = weight * Clamp01(input->weight);
        for (auto above = input + 1; above != inputs.end(); ++above) {
            // A masked input hides only some bones, so it does not lessen the event weight of
            // those below.
            if (above->playable && !above->mask) shown *= 1 - Clamp01(above->weight);
        }
        input->playable->Run(context, static_cast<float>(step), shown, layer);
        context.binding.Overlay(pose, layer, Clamp01(input->weight), input->mask);
    }
}
