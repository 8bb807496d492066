#pragma once

#include "platform/cameras/VirtualCamera.h"
#include "platform/timeline/TimelineTrack.h"

/// Shows a virtual camera. To blend two shots, let the second begin `blendIn` seconds before the first ends.
struct CameraShot : TimelineClip {
    Ref<VirtualCamera> camera;
    /// Seconds to come from, and to go back to, what lies under the shot.
    float blendIn = 0;
    float blendOut = 0;

    static void Describe(Type<CameraShot>& type);
    std::shared_ptr<ClipBehaviour> CreatePlayable(Ref<SceneObject> owner) const;
};

/// Directs the `CameraBrain` that it is bound to.
class CameraTrack final : public TrackOf<CameraShot> {
public:
    static constexpr std::string_view DefaultName = "CameraTrack";

    CameraTrack() { name = DefaultName; }
};
