#pragma once

#include <span>
#include <vector>

#include "platform/render/FlatMesh.h"
#include "platform/render/Surface.h"
#include "platform/render/models/Mesh.h"

class Camera;

/// A flat particle that faces the camera.
struct Billboard {
    Vec3 position;
    /// Width and height.
    Vec2 size{1, 1};
    Color color = Color::White();
    /// Degrees about the line of sight.
    float rotation = 0;
    /// If not zero, its height lies along this direction and `rotation` is ignored.
    Vec3 along;
};

/// A `Ball` is a hard disc shaded like a sphere.
DESCRIBED_ENUM(BillboardShape, SoftDisc, HardDisc, Ball, Square);

struct BillboardStyle {
    BillboardShape shape = BillboardShape::SoftDisc;
    /// Takes the place of the shape.
    Ref<Texture2D> texture;
    Blend blend = Blend::Alpha;
};

/// One copy of a mesh. Its colour multiplies the mesh's and the surface's.
struct MeshInstance {
    Mat4 matrix;
    Color color = Color::White();
};

/// What one camera, or the screen, is to show in one picture. Solid things come first; then what is
/// see-through or flat, by rising `order` and within that from far to near. It culls, sorts and merges: equal
/// meshes with equal surfaces are one draw call whoever added them.
class DrawList {
public:
    explicit DrawList(Ref<Camera> camera) : camera(camera) {}

    /// The mesh must stay as it is until the picture is done. With a `slot`, only the parts in it are drawn.
    void AddMesh(const Mesh& mesh, std::span<const MeshInstance> instances, const Surface& surface,
                 std::optional<int> slot = {});
    /// One draw call, in the order given. Needs a camera.
    void AddBillboards(std::span<const Billboard> billboards, const BillboardStyle& style);
    /// `placement` takes the vertices to the world, or for the screen to pixels from the bottom left. Solid
    /// things hide it unless it is `onTop`.
    void AddFlat(FlatMesh mesh, const Mat4& placement = Mat4(1), int order = 0, bool onTop = false);

    struct MeshEntry {
        const Mesh* mesh;
        Mesh::Section section;
        Surface surface;
        std::vector<MeshInstance> instances;
    };

    struct FlatEntry {
        FlatMesh mesh;
        Mat4 placement;
        int order;
        bool onTop;
        Vec3 center;
    };

    /// None for the screen.
    const Ref<Camera> camera;
    std::vector<MeshEntry> solids;
    std::vector<MeshEntry> blended;
    std::vector<FlatEntry> flats;
};
