/*
 * Describes the fields of clips and tracks to the type system, and works out how strongly a fading
 * clip shows.
 */
#include "platform/timeline/TimelineTrack.h"

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("name", &TimelineClip::name)
        .Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration);
}

void FadingClip::Describe(Type<FadingClip>& type) {
    type.Base<TimelineClip>().Field("blendIn", &FadingClip::blendIn).Field("blendOut", &FadingClip::blendOut);
}

float FadingClip::WeightAt(float time) const {
    const auto ramp = [](float gone, float length) {
        return length > 0 ? SmoothStep(0, 1, gone / length) : 1;
    };
    // The smaller ramp wins where both fades overlap. With a blendIn of 1 and no blendOut, 0.5
    // seconds in gives a weight of 0.5.
    return std::min(ramp(time, blendIn), ramp(duration - time, blendOut));
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("name", &TimelineTrack::name).Field("binding", &TimelineTrack::binding);
}
