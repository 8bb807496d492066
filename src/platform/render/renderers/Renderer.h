#pragma once

#include <map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

struct Mesh;

/// For a component beside a renderer. The notices come whether or not pictures are made.
class IVisibilityListener {
public:
    /// Some camera has the renderer in view, and none had before.
    virtual void WhenBecameVisible() {}
    virtual void WhenBecameInvisible() {}

protected:
    ~IVisibilityListener() = default;
};

/// Shows a mesh, with a material for each of its slots. Disable it to hide it.
class Renderer : public Drawable {
public:
    static void Describe(Type<Renderer>& type);
    /// Once a frame, when the cameras are in place.
    static void SendVisibilityNotices();

    /// By slot, and shared with whoever else names them. A slot without one has the plain material.
    std::vector<Ref<Material>> materials;
    /// Multiplies every colour.
    Color tint = Color::White();
    bool castShadows = true;

    /// Also while it is disabled or its object inactive.
    virtual Bounds WorldBounds() const = 0;
    bool IsVisible() const;

    int MaterialCount() const;
    /// Its own copy of the slot's material, made on first use and destroyed with it. Raises an error for a
    /// slot out of range, as does `SetMaterial`.
    Ref<Material> OwnMaterial(int slot = 0);
    void SetMaterial(Ref<Material> material, int slot = 0);

    /// Values that hold over its materials' without copying them; a slot's own block holds over the block for
    /// all slots.
    static constexpr int AllSlots = -1;
    MaterialPropertyBlock GetPropertyBlock(int slot = AllSlots) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = AllSlots) { blocks[slot] = block; }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenCopied(const Object& source) override;

protected:
    virtual int SlotCount() const { return 1; }
    void Draw(DrawList& list, const Mesh& mesh, const Mat4& matrix) const;

private:
    void SetSeen(bool value);

    std::vector<Ref<Material>> ownMaterials;
    std::map<int, MaterialPropertyBlock> blocks;
    /// How many components its object had when it last looked for listeners.
    size_t componentsSearched = 0;
    bool hasListeners = false;
    bool seen = false;
};
