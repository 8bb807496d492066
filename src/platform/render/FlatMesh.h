#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Material.h"

/// Unlit triangles that are drawn in the order given, from either side: what an interface is made of.
struct FlatMesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color = Color::White();
        /// For a distance field: the value at which the shape ends. Lower is fatter, as for an outline.
        float edge = 0.5f;
    };

    enum class Sampling {
        /// The texture times the vertex colour.
        Tinted,
        /// The vertex colour, in the shape of the texture's alpha.
        Silhouette,
        /// The vertex colour wherever the texture's alpha is above `edge`, smoothed over one pixel.
        DistanceField
    };

    /// What a run of triangles shares. Each change of style costs a draw call.
    struct Style {
        /// None is plain white.
        Ref<Texture2D> texture;
        Sampling sampling = Sampling::Tinted;
        /// Left, bottom, right, top, in the space of the vertices.
        std::optional<Vec4> clip;
        Blend blend = Blend::Alpha;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        /// How many of the vertices, after those of the batches before it.
        uint32_t count = 0;
    };

    /// Three to a triangle.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    void AddTriangle(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c) {
        if (batches.empty() || batches.back().style != style) batches.push_back({style});
        vertices.insert(vertices.end(), {a, b, c});
        batches.back().count += 3;
    }

    /// The corners go round it.
    void AddQuad(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        AddTriangle(style, a, b, c);
        AddTriangle(style, a, c, d);
    }
};
