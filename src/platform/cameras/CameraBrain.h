#pragma once

#include "platform/cameras/CameraBlend.h"
#include "platform/cameras/VirtualCamera.h"

/// Gives the `Camera` on its object the pose of the foremost virtual camera, and blends when that changes.
/// A timeline's shots come before priorities, and the solo camera before everything.
class CameraBrain : public Component {
public:
    struct Shot {
        Ref<VirtualCamera> camera;
        float weight = 1;
    };

    CameraBlend defaultBlend;
    Ref<CameraBlends> customBlends;

    static void Describe(Type<CameraBrain>& type);

    /// The main camera's brain, or none.
    static Ref<CameraBrain> Main();
    /// Moves the groups, the virtual cameras, the real ones and the look-at constraints, in that order.
    static void AdvanceAll();

    /// Every brain cuts to it at once, and back when it is set to none.
    static Ref<VirtualCamera> SoloCamera();
    static void SetSoloCamera(Ref<VirtualCamera> camera);

    /// The camera that is shown, or is being blended to.
    Ref<VirtualCamera> LiveCamera() const;
    bool IsBlending() const { return blend.has_value(); }

    /// Lays a camera over the picture for as long as the caller keeps the result. Later shots lie over
    /// earlier ones.
    [[nodiscard]] std::shared_ptr<Shot> BeginShot(Ref<VirtualCamera> camera);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct BlendInProgress {
        CameraBlend definition;
        /// While this one runs it keeps `fromPose` moving.
        Ref<VirtualCamera> from;
        CameraPose fromPose;
        float elapsed = 0;
    };

    void Advance();
    void SwitchTo(Ref<VirtualCamera> next);
    void FollowPriorities();

    Ref<VirtualCamera> chosen;
    /// The pose by priorities alone; nothing until there has been a camera.
    std::optional<CameraPose> chosenPose;
    std::optional<BlendInProgress> blend;
    std::vector<std::weak_ptr<Shot>> shots;
    bool wasSolo = false;
};
