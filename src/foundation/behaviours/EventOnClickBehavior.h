#pragma once

#include "platform/core/PerRun.h"
#include "platform/physics/Contacts.h"

/// Tells one handler, which all of them share, of a press on its object's collider.
class EventOnClickBehavior final : public Component, public MouseListener {
public:
    static inline PerRun<Callback<Ref<SceneObject>>> handler;

    void WhenMousePressed() override { (*handler)(Owner()); }
};
