/*
 * Declares a fading clip that names a virtual camera, and the track that holds such clips and is
 * bound to the brain they direct.
 */
#pragma once

#include "platform/cameras/VirtualCamera.h"
#include "platform/timeline/TimelineTrack.h"

struct CameraShot : FadingClip {
    Ref<VirtualCamera> camera;

    static void Describe(Type<CameraShot>& type);
    std::shared_ptr<ClipBehaviour> CreatePlayable(Ref<SceneObject> owner) const;
};

/// Directs the `CameraBrain` that it is bound to.
class CameraTrack final : public TrackOf<CameraShot> {
public:
    static constexpr std::string_view DefaultName = "CameraTrack";

    CameraTrack() { name = DefaultName; }
};
