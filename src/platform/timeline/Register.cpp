/*
 * Adds the director and the three concrete kinds of track to the type registry, each under the
 * name of its class.
 */
#include "platform/timeline/Register.h"

#include "platform/content/TypeRegistry.h"
#include "platform/timeline/AnimatorTrack.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/CameraTrack.h"
#include "platform/timeline/TimelineDirector.h"

void RegisterTimeline(TypeRegistry& types) {
    types.Add<TimelineDirector>("TimelineDirector");
    types.Add<AnimatorTrack>("AnimatorTrack");
    types.Add<AudioTrack>("AudioTrack");
    types.Add<CameraTrack>("CameraTrack");
}
