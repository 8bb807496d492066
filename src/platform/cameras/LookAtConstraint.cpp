/*
 * Keeps a roster of the enabled constraints and turns the active ones towards their sources.
 * `CameraBrain::AdvanceAll` calls this after the cameras have moved.
 */
#include "platform/cameras/LookAtConstraint.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/core/Roster.h"

namespace {
PerRun<Roster<LookAtConstraint>> constraints;
}

void LookAtConstraint::Source::Describe(Type<Source>& type) {
    type.Field("object", &Source::object).Field("weight", &Source::weight);
}

void LookAtConstraint::Describe(Type<LookAtConstraint>& type) {
    type.Field("sources", &LookAtConstraint::sources)
        .Field("constraintActive", &LookAtConstraint::constraintActive)
        .Field("rotationOffset", &LookAtConstraint::rotationOffset);
}

void LookAtConstraint::AdvanceAll() {
    constraints->ForEach([](LookAtConstraint& constraint) {
        if (constraint.constraintActive) constraint.Turn();
    });
}

void LookAtConstraint::WhenEnabled() {
    constraints->Add(this);
}

void LookAtConstraint::WhenDisabled() {
    constraints->Remove(this);
}

void LookAtConstraint::Turn() {
    Vec3 facing{0};
    for (const Source& source : sources) {
        // The sum needs no division by the total weight, as only its direction matters. Sources 4
        // to the right and 2 to the left, of equal weight, sum to 2 to the right, the same way as
        // their middle at 1.
        if (source.object) facing += (source.object->Position() - Owner()->Position()) * source.weight;
    }
    if (Normalized(facing) != Vec3(0)) Owner()->SetRotation(LookRotation(facing) * rotationOffset);
}
