#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

/// Coloured triangles. For the corners a, b, c of one, cross(b - a, c - a) points outwards.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
        /// From 0 for lit to 1 for its own colour whatever the light.
        float glow = 0;
    };

    /// A run of `indices` that is drawn with one material.
    struct Section {
        int slot = 0;
        bool translucent = false;
        uint32_t first = 0;
        uint32_t count = 0;
    };

    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;
    /// Tells this state of this mesh from every other.
    uint64_t stamp = 0;

    /// Call after any change: it renews the bounds and the stamp.
    void Finish();
};
