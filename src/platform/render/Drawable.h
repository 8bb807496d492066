#pragma once

#include "platform/core/Component.h"
#include "platform/core/Roster.h"

class DrawList;

/// A component that shows while it runs. It is asked only when a picture is made, which may be never, so
/// drawing must change nothing that the game can see. Overriders of the two hooks call these too.
class Drawable : public Component {
public:
    static Roster<Drawable>& Running();

    /// Once for each camera whose culling mask has its object's layer.
    virtual void DrawInWorld(DrawList& /*list*/) {}
    /// Once, over what all the cameras drew. Only flat meshes show.
    virtual void DrawOnScreen(DrawList& /*list*/) {}

    void WhenEnabled() override { Running().Add(this); }
    void WhenDisabled() override { Running().Remove(this); }
};
