#pragma once

#include <functional>

#include "platform/interface/Rect.h"
#include "platform/render/FlatMesh.h"

struct ShownGraphic;

/// Where a graphic puts its shapes. It takes them in the graphic's own space, and moves, cuts and tints them
/// into its canvas's mesh.
class Drawing {
public:
    /// The side of a line that `inwards` points to.
    struct HalfPlane {
        Vec2 point;
        Vec2 inwards;
    };

    /// A line round a rounded rectangle, `inset` inside its edge.
    struct Contour {
        float inset;
        Color color;
    };

    Drawing(FlatMesh& mesh, const ShownGraphic& shown, float pixelsPerCanvasUnit);

    Vec2 offset;
    /// Replaces every colour, keeping only the shapes.
    std::optional<Color> solid;

    /// One screen pixel in the graphic's units.
    float Pixel() const { return pixel; }
    /// Multiplies the colours that follow: by `bottom` at the foot of `rect`, fading to nothing at its top.
    void Shade(const Rect& rect, Color bottom) { shading = {rect.min.y, rect.max.y, bottom}; }

    void Quad(const Rect& rect, Color color, Ref<Texture2D> texture = {},
              const Rect& uv = {Vec2(0), Vec2(1)});
    /// `edge` is the value of the distance field at which the letter ends.
    void Letter(const Rect& rect, Color color, Ref<Texture2D> field, const Rect& uv, float edge);
    /// Blends from each contour to the next, outermost first, and fills the last one.
    void Rounded(const Rect& rect, float radius, const std::vector<Contour>& contours);

    /// Keeps only what `draw` puts inside both.
    void Within(HalfPlane first, HalfPlane second, const std::function<void()>& draw);
    /// The same for a wedge of `rect`. Degrees run clockwise from straight up, as if `rect` were square.
    void WithinSector(const Rect& rect, Vec2 center, float start, float sweep,
                      const std::function<void()>& draw);

private:
    using Polygon = std::vector<FlatMesh::Vertex>;

    struct Shading {
        float low = 0;
        float high = 0;
        Color bottom = Color::White();
    };

    void Add(FlatMesh::Style style, Polygon convex);

    FlatMesh& mesh;
    const ShownGraphic& shown;
    float pixel;
    Shading shading;
    std::vector<HalfPlane> cuts;
};
