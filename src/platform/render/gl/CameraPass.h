#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/ShadowView.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/Target.h"

/// Draws what one camera sees, once.
class CameraPass {
public:
    /// Asks everything that the camera may see what it shows.
    CameraPass(Device& device, Camera& camera);

    /// Does nothing unless the sun casts shadows. The map must last until `Draw` is done.
    void DrawShadows(const Target& map);
    void Draw(const Target& target);

private:
    /// The copies of an entry that are in view.
    struct Seen {
        const DrawList::MeshEntry* entry;
        std::vector<MeshInstance> instances;
        Bounds bounds;
        /// Of the nearest copy's centre.
        float distance;
    };

    std::vector<Seen> Cull(const std::vector<DrawList::MeshEntry>& entries, const Frustum& frustum) const;
    void FindLights();
    void DrawSky();
    void DrawSeeThrough();
    void DrawLit(const Seen& seen, bool blended);
    unsigned FeaturesOf(const Surface& surface) const;
    void SetLighting(Program& program) const;

    Device& device;
    const Camera& camera;
    const Mat4 worldToClip;
    DrawList list;
    std::vector<Seen> solids;
    Ref<Light> sun;
    std::vector<Ref<Light>> lamps;
    const Target* shadowMap = nullptr;
    ShadowView shadowView;
    /// The programs that already have this pass's lighting.
    std::vector<const Program*> lit;
};
