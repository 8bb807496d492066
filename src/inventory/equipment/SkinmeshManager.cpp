#include "inventory/equipment/SkinmeshManager.h"

#include "characters/animation/CharacterAnimator.h"
#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"

namespace Tessarin::Inventory::SkinmeshManager {

namespace {

using Bones = std::map<std::string, Ref<SceneObject>>;

Ref<SceneObject> SkeletonOf(Ref<Characters::Character> character) {
    // Found afresh: an item may be put on before the character's first hook.
    const auto part = character ? character->Owner()->Get<Characters::CharacterAnimator>() : nullptr;
    return part && part->animator ? part->animator->Owner() : nullptr;
}

std::string WornName(const SceneObject& template_) {
    return fmt::format(GARMENT_NAME, template_.name);
}

void AddSkinnedMesh(const SkinnedMeshRenderer& source, Ref<SceneObject> garment, Bones& bones) {
    const auto renderer = SceneObject::Make(source.Owner()->name, garment)->Add<SkinnedMeshRenderer>();
    renderer->model = source.model;
    renderer->materials = source.materials;
    if (!source.model) return;
    // The model knows its bones' names, so a garment needs no skeleton of its own.
    for (const std::string& name : source.model->BoneNames()) renderer->bones.push_back(bones[name]);
}

}  // namespace

Ref<SceneObject> Wear(Ref<SceneObject> template_, Ref<Characters::Character> character) {
    const Ref<SceneObject> root = SkeletonOf(character);
    if (!template_ || !root) return {};
    Bones bones;
    root->Walk([&](SceneObject& node) { bones[node.name] = &node; });

    const Ref<SceneObject> garment = CopyOf(template_);
    const auto sources = garment->GetAllInChildren<SkinnedMeshRenderer>();
    garment->SetParent(root);
    for (const Ref<SceneObject> child : std::vector(garment->Children())) {
        // Out of the skeleton at once, or a second garment in this frame would take them for bones.
        child->SetParent(nullptr);
        Destroy(child);
    }
    for (const Ref<SkinnedMeshRenderer> source : sources) {
        AddSkinnedMesh(*source, garment, bones);
        source->SetEnabled(false);
    }
    garment->name = WornName(*template_);
    return garment;
}

Ref<SceneObject> TakeOff(Ref<SceneObject> template_, Ref<Characters::Character> character) {
    const Ref<SceneObject> root = SkeletonOf(character);
    if (const Ref<SceneObject> garment = template_ && root ? root->Find(WornName(*template_)) : nullptr) {
        // It lasts to the end of the frame, and must not be found a second time.
        garment->SetActive(false);
        garment->SetParent(nullptr);
        Destroy(garment);
    }
    return {};
}

}  // namespace Tessarin::Inventory::SkinmeshManager
