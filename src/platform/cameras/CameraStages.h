#pragma once

#include "platform/cameras/VirtualCamera.h"

/// One frame of a virtual camera, as its stages see it.
struct CameraStep {
    const VirtualCamera& camera;
    float delta;
    /// The camera was not running in the last frame, so it jumps to where it belongs.
    bool fresh;

    /// The share of the way to go in this frame, for a move that takes `damping` seconds to settle.
    float Share(float damping) const;
};

/// Changes the pose of the virtual camera on its object.
class CameraStage : public Component {
public:
    /// In this order. Moving and aiming move the camera's object too; a final touch does not.
    enum class Turn { Move, Aim, Touch };

    virtual Turn TakesTurn() const = 0;
    virtual void Apply(CameraPose& pose, const CameraStep& step) = 0;
};

/// Keeps the camera at an offset from its `follow` object.
class CameraFollow final : public CameraStage {
public:
    Vec3 offset{0, 0, -10};
    /// With `Self`, the offset turns with the followed object.
    Space space = Space::World;
    /// Seconds to catch up along each axis.
    Vec3 damping{0};

    static void Describe(Type<CameraFollow>& type);
    Turn TakesTurn() const override { return Turn::Move; }
    void Apply(CameraPose& pose, const CameraStep& step) override;
};

/// Keeps the camera's facing, and stands as far back as it takes to see all of the `TargetGroup` that it
/// follows.
class CameraFraming final : public CameraStage {
public:
    /// The share of the picture that the group may fill.
    float fill = 0.8f;
    float minDistance = 5;
    float maxDistance = 100;
    float damping = 1;

    static void Describe(Type<CameraFraming>& type);
    Turn TakesTurn() const override { return Turn::Move; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    float size = 0;
};

/// Turns the camera so that its `lookAt` object is at a place on the screen.
class CameraComposer final : public CameraStage {
public:
    /// From the object to the point that is watched, in world axes.
    Vec3 trackedOffset{0};
    /// Fractions of the screen from its bottom left.
    float screenX = 0.5f;
    float screenY = 0.5f;
    float damping = 0;

    static void Describe(Type<CameraComposer>& type);
    Turn TakesTurn() const override { return Turn::Aim; }
    void Apply(CameraPose& pose, const CameraStep& step) override;
};

/// Shifts the camera along its own axes, after it has aimed.
class CameraOffset final : public CameraStage {
public:
    Vec3 offset{0};

    static void Describe(Type<CameraOffset>& type);
    Turn TakesTurn() const override { return Turn::Touch; }
    void Apply(CameraPose& pose, const CameraStep& step) override;
};

/// Sways or shakes the camera.
class CameraNoise final : public CameraStage {
public:
    float amplitudeGain = 0;
    /// Swings a second.
    float frequency = 14;
    /// The furthest swing at a gain of 1, in degrees and in world units.
    Vec3 angles{0.6f, 0.6f, 0.4f};
    Vec3 shift{0};

    static void Describe(Type<CameraNoise>& type);
    Turn TakesTurn() const override { return Turn::Touch; }
    void Apply(CameraPose& pose, const CameraStep& step) override;

private:
    float phase = 0;
};
