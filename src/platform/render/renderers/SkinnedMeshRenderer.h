#pragma once

#include "platform/render/renderers/MeshRenderer.h"

/// Shows a model whose parts follow bones and blend shapes.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// In the order of the model's `BoneNames`; the parts of a none stay at the renderer's object. If content
    /// leaves it out, each is found by name below the renderer's object, or else below the nearest object
    /// above.
    std::vector<Ref<SceneObject>> bones;
    /// In the order of the model's `BlendShapeNames`, from 0 to 100.
    std::vector<float> blendShapeWeights;

    /// Both raise an error for a blend shape that the model does not have.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override { return Posed().bounds; }
    void DrawInWorld(DrawList& list) override;
    void WhenLoaded() override;

private:
    void RequireBlendShape(int index) const;
    /// In world space.
    const Mesh& Posed() const;

    mutable Mesh posed;
};
