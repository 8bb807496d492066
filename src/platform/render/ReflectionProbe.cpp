#include "platform/render/ReflectionProbe.h"

#include "platform/core/Time.h"

// A render's id is the frame in which it is finished.

int ReflectionProbe::RenderProbe() {
    return static_cast<int>(Time::Frame() + 1);
}

bool ReflectionProbe::IsFinishedRendering(int renderId) const {
    return Time::Frame() >= renderId;
}
