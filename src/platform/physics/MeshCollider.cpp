/*
 * Builds a collider's shape from the triangles of a model, placed in the world. `ModelInUse` picks
 * the model both for the shape and for the dimensions that tell when to rebuild it.
 */
#include "platform/content/Type.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/MeshRenderer.h"

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Field("model", &MeshCollider::model);
}

Ref<Model> MeshCollider::ModelInUse() const {
    if (model) return model;
    const Ref<MeshRenderer> renderer = Owner()->Get<MeshRenderer>();
    return renderer ? renderer->model : nullptr;
}

Collider::Dimensions MeshCollider::CurrentDimensions() const {
    const Ref<Model> used = ModelInUse();
    // Not a size: the model's id goes here so that a change of model, even on the renderer, makes
    // the dimensions differ.
    return {.size = Vec3(used ? static_cast<float>(used->InstanceId()) : 0)};
}

Shape MeshCollider::MakeShape(const SceneObject& object) const {
    std::vector<Triangle> triangles;
    if (const Ref<Model> used = ModelInUse()) {
        const Mesh& mesh = used->GetMesh();
        const auto corner = [&](size_t i) {
            return object.ToWorldPoint(mesh.vertices[mesh.indices[i]].position);
        };
        // Leftover indices are dropped: 7 of them make two triangles.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return Shape::Mesh(std::move(triangles));
}
