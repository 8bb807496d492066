/*
 * Draws a mesh slot by slot with its materials and overrides, and tells listeners when a renderer
 * comes into view or leaves it. Enabling and disabling keep the roster that
 * `SendVisibilityNotices` goes through. Materials made by `OwnMaterial` belong to the renderer:
 * they are destroyed with it, and copied again when it is copied.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Frustum.h"

namespace {

PerRun<Roster<Renderer>> renderers;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::materials)
        .Field("tint", &Renderer::tint)
        .Field("castShadows", &Renderer::castShadows)
        .Property("isVisible", &Renderer::IsVisible)
        .Operation("SetMaterial",
                   [](Renderer& renderer, Ref<Material> material) { renderer.SetMaterial(material); });
}

void Renderer::SendVisibilityNotices() {
    renderers->ForEach([](Renderer& renderer) {
        const SceneObject& object = *renderer.Owner();
        // Listeners are looked for again only when the number of components has changed, which
        // spares a search in every call.
        if (std::exchange(renderer.componentsSearched, object.Components().size()) !=
            object.Components().size())
            renderer.hasListeners = bool(object.Get<IVisibilityListener>());
        // The test against the cameras is made only where somebody listens.
        if (renderer.hasListeners) renderer.SetSeen(renderer.IsVisible());
    });
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    // The bounds are worked out once for all cameras, as a subclass may have to build a path or
    // pose a mesh for them.
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(), [&](Ref<Camera> camera) {
        return camera->cullingMask.Has(Owner()->layer) &&
               Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()).Touches(bounds);
    });
}

void Renderer::SetSeen(bool value) {
    // Only a change goes further, so a listener is not told the same thing twice in a row.
    if (std::exchange(seen, value) == value) return;
    Owner()->Notify([&](Component& component) {
        if (auto* listener = dynamic_cast<IVisibilityListener*>(&component))
            value ? listener->WhenBecameVisible() : listener->WhenBecameInvisible();
    });
}

int Renderer::MaterialCount() const {
    return std::max(SlotCount(), static_cast<int>(materials.size()));
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    const Ref<Material> shared = slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
    // A material that is already the renderer's own is returned as it is, so repeated calls for a
    // slot make no further copies.
    if (shared && std::ranges::find(ownMaterials, shared) != ownMaterials.end()) return shared;
    const Ref<Material> own =
        ownMaterials.emplace_back(shared ? CopyOf(shared) : DataAsset::Make<Material>());
    SetMaterial(own, slot);
    return own;
}

void Renderer::SetMaterial(Ref<Material> material, int slot) {
    if (slot < 0 || slot >= MaterialCount()) throw Error("{} has no material {}", Path(), slot);
    // This never shrinks the list, as `MaterialCount` is at least its length. With one material
    // and three slots, setting slot 2 makes the list three long and leaves slot 1 without one.
    materials.resize(MaterialCount());
    materials[slot] = material;
}

MaterialPropertyBlock Renderer::GetPropertyBlock(int slot) const {
    const auto found = blocks.find(slot);
    return found == blocks.end() ? MaterialPropertyBlock() : found->second;
}

void Renderer::Draw(DrawList& list, const Mesh& mesh, const Mat4& matrix) const {
    const MeshInstance instance{matrix, tint};
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // The list may be shorter than the number of slots, so the index is checked first.
        Surface surface = Surface::Of(slot < std::ssize(materials) ? materials[slot] : nullptr);
        surface.castsShadow = castShadows;
        // The map is ordered by slot and `AllSlots` is -1, so the block for all slots is applied
        // first and the slot's own block then overrides it.
        for (const auto& [blockSlot, block] : blocks) {
            if (blockSlot == AllSlots || blockSlot == slot) surface.Override(block);
        }
        list.AddMesh(mesh, {&instance, 1}, surface, slot);
    }
}

void Renderer::WhenEnabled() {
    Drawable::WhenEnabled();
    renderers->Add(this);
}

void Renderer::WhenDisabled() {
    Drawable::WhenDisabled();
    renderers->Remove(this);
    // Once off the roster, the renderer gets no more visits from `SendVisibilityNotices`, so the
    // notice that it is out of view has to go out here.
    SetSeen(false);
}

void Renderer::WhenDestroyed() {
    for (const Ref<Material> material : ownMaterials) Destroy(material);
}

void Renderer::WhenCopied(const Object& source) {
    // The source's own materials end with it, so the copy needs its own.
    const auto& theirs = static_cast<const Renderer&>(source).ownMaterials;
    // Only materials that the source owned are copied. The others stay shared between both
    // renderers.
    for (Ref<Material>& material : materials) {
        if (material && std::ranges::find(theirs, material) != theirs.end())
            material = ownMaterials.emplace_back(CopyOf(material));
    }
}
