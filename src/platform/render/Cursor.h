#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Texture2D.h"

DESCRIBED_ENUM(CursorLockMode, None, Locked, Confined);

/// The mouse pointer. The window, if there is one, follows it.
struct Cursor {
    static Cursor& Current();

    /// None restores the system's pointer.
    static void Set(Ref<Texture2D> texture, Vec2 hotspot = {}) {
        Current().texture = texture;
        Current().hotspot = hotspot;
    }

    Ref<Texture2D> texture;
    /// From the texture's top left.
    Vec2 hotspot;
    CursorLockMode lockMode = CursorLockMode::None;
    bool visible = true;

    bool operator==(const Cursor&) const = default;
};
