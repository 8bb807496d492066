#pragma once

#include "platform/core/SceneObject.h"

/// Turns its object's forward axis to the weighted middle of its sources, after the cameras have moved.
class LookAtConstraint : public Component {
public:
    struct Source {
        Ref<SceneObject> object;
        float weight = 1;

        static void Describe(Type<Source>& type);
    };

    std::vector<Source> sources;
    bool constraintActive = true;
    /// A further turn, such as [0, 180, 0] for a sign that is read from behind.
    Quat rotationOffset;

    static void Describe(Type<LookAtConstraint>& type);
    static void AdvanceAll();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Turn();
};
