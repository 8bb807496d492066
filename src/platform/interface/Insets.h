#pragma once

#include "platform/content/Coding.h"

/// Distances inwards from the edges of a rectangle. Content writes one number, `[sides, ends]` or
/// `[left, top, right, bottom]`.
struct Insets {
    /// Left and bottom.
    Vec2 low;
    /// Right and top.
    Vec2 high;

    Vec2 Total() const { return low + high; }
};

template <>
struct Coding<Insets> : CopiedPlainly<Insets> {
    static void Read(Insets& insets, const Node& node, Reader& reader);
    static Node Write(const Insets& insets, Form form);
};
