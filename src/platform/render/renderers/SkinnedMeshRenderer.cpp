/*
 * Poses a model by its bones and blend shapes and draws the result. Loading fills in missing bones
 * by name, and `Posed` then turns their world matrices and the weights into a mesh in world space,
 * which serves both the bounds and the drawing.
 */
#include "platform/render/renderers/SkinnedMeshRenderer.h"

#include "platform/content/Type.h"

namespace {

// Searches everything under `from`, then under its parent, and so on up to the root. The first
// match in the order of the walk wins, and the result is empty if there is none.
Ref<SceneObject> NearestNamed(Ref<SceneObject> from, const std::string& name) {
    Ref<SceneObject> found;
    for (; from && !found; from = from->Parent()) {
        from->Walk([&](SceneObject& object) {
            if (!found && object.name == name) found = &object;
        });
    }
    return found;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights)
        .Operation("SetBlendShapeWeight", &SkinnedMeshRenderer::SetBlendShapeWeight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    RequireBlendShape(index);
    // The list of weights may be shorter than the model's blend shapes; those beyond its end count
    // as 0.
    return index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    RequireBlendShape(index);
    blendShapeWeights.resize(model->BlendShapeNames().size());
    blendShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::RequireBlendShape(int index) const {
    if (!model || index < 0 || index >= std::ssize(model->BlendShapeNames()))
        throw Error("{} has no blend shape {}", Path(), index);
}

void SkinnedMeshRenderer::DrawInWorld(DrawList& list) {
    if (model) Draw(list, Posed(), Mat4(1));
}

void SkinnedMeshRenderer::WhenLoaded() {
    if (!model || !bones.empty()) return;
    for (const std::string& name : model->BoneNames()) bones.push_back(NearestNamed(Owner(), name));
}

// Each call poses afresh into the one `posed` mesh, so a reference from an earlier call shows the
// new pose.
const Mesh& SkinnedMeshRenderer::Posed() const {
    const Mat4& own = Owner()->WorldMatrix();
    std::vector<Mat4> matrices;
    for (const Ref<SceneObject> bone : bones) matrices.push_back(bone ? bone->WorldMatrix() : own);
    if (model) {
        model->Pose(matrices, own, blendShapeWeights, posed);
    } else {
        posed = {.bounds = {Owner()->Position()}};
    }
    return posed;
}
