#pragma once

#include <deque>

#include "platform/render/models/Mesh.h"
#include "platform/render/renderers/Renderer.h"

/// A round cord along a path. Its texture's v runs from 0 at the start to 1 at the end.
class PathRenderer : public Renderer {
public:
    static void Describe(Type<PathRenderer>& type);

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    /// In the world.
    virtual std::vector<Vec3> PathPoints() const = 0;

    Bounds WorldBounds() const override;
    void DrawInWorld(DrawList& list) override;

private:
    Mesh cord;
};

/// Straight from point to point.
class LineRenderer final : public PathRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> points;
    bool useWorldSpace = false;

    std::vector<Vec3> PathPoints() const override;
};

/// A smooth curve through objects.
class CurvedLine final : public PathRenderer {
public:
    static void Describe(Type<CurvedLine>& type);

    std::vector<Ref<SceneObject>> controlPoints;
    /// While this is off, the curve stays as it last was.
    bool autoRefresh = true;

    void Refresh();
    std::vector<Vec3> PathPoints() const override { return curve; }
    void AfterFrame() override;

private:
    std::vector<Vec3> curve;
};

/// Starts at its object and runs back along where that has been.
class TrailRenderer final : public PathRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// How long a point lasts, in seconds of game time.
    float time = 0.5f;
    float minVertexDistance = 0.1f;

    void Clear() { marks.clear(); }
    std::vector<Vec3> PathPoints() const override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    /// Newest first.
    std::deque<Mark> marks;
};
