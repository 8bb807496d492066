#pragma once

#include "platform/core/SceneObject.h"

/// Measures each absence as the game returns, in whatever scene, and keeps it in the preferences until the
/// menu takes it. Of several, the longest is kept.
class AbsenceRecorder final : public Component {
public:
    /// In seconds, and 0 if none is waiting. Each is given once.
    static double Take();

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnSessionStart();
};
