#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/render/models/Mesh.h"

struct ModelShape;

/// Coloured parts, merged into one mesh when it is first needed. Models with the same parts share that mesh.
/// See docs/picture.md for how one is written.
class Model final : public DataAsset {
public:
    static void Describe(Type<Model>& type);

    /// A part that names a bone lies in that bone's own space.
    const Mesh& GetMesh() const;
    Bounds LocalBounds() const { return GetMesh().bounds; }

    /// One more than the highest material slot that a part names.
    int SlotCount() const;
    /// In the order in which the parts first name them.
    const std::vector<std::string>& BoneNames() const;
    const std::vector<std::string>& BlendShapeNames() const;
    /// -1 if it has no such blend shape.
    int BlendShapeIndex(std::string_view name) const;

    /// Fills `posed` with the mesh as these bones and weights (0 to 100) have it. A part with no bone, or
    /// with one beyond the list, is moved by `unboned`.
    void Pose(const std::vector<Mat4>& bones, const Mat4& unboned, const std::vector<float>& weights,
              Mesh& posed) const;

    void WhenCopied(const Object& source) override;

private:
    ModelShape& Shape() const;

    mutable std::shared_ptr<ModelShape> shape;
};
