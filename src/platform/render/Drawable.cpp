/*
 * Keeps the shared roster that drawables join when enabled and leave when disabled.
 */
#include "platform/render/Drawable.h"

#include "platform/core/PerRun.h"

Roster<Drawable>& Drawable::Running() {
    static PerRun<Roster<Drawable>> running;
    return *running;
}
