/*
 * Gathers what is to be drawn into three lists: solid meshes, see-through meshes and flat ones.
 * Meshes are split by section and by whether each copy is solid, and billboards become quads that
 * go through AddFlat like other flat meshes. Textures for the billboard shapes are computed at
 * first use and shared by all lists.
 */
#include "platform/render/DrawList.h"

#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace {

constexpr int DiscSize = 64;

PerRun<std::map<BillboardShape, Ref<Texture2D>>> discs;

/// Brightness and alpha at a point from (-1, -1) to (1, 1).
Vec2 DiscAt(BillboardShape shape, Vec2 point) {
    const float radius = glm::length(point);
    if (shape == BillboardShape::SoftDisc) return {1, SmoothStep(1, 0, radius)};
    // A pixel is 1/32 wide here, so this is the distance to the rim in pixels, less a half. Alpha
    // is 0 up to half a pixel inside the rim and 1 from one and a half.
    const float alpha = Clamp01((1 - radius) * DiscSize / 2 - 0.5f);
    if (shape == BillboardShape::HardDisc) return {1, alpha};
    // Treats the point as lying on a unit ball. The max keeps the root valid in the corners,
    // outside the disc.
    const Vec3 normal(point, std::sqrt(std::max(0.0f, 1 - radius * radius)));
    return {Lerp(0.72f, 1.0f, 0.25f + glm::dot(normal, Vec3(-0.35f, 0.6f, 0.5f))), alpha};
}

Ref<Texture2D> TextureOf(BillboardShape shape) {
    if (shape == BillboardShape::Square) return {};
    Ref<Texture2D>& texture = (*discs)[shape];
    if (texture) return texture;
    texture = DataAsset::Make<Texture2D>();
    Bitmap& bitmap = texture->EditPixels() = Bitmap::Blank(DiscSize, DiscSize);
    for (int y = 0; y < DiscSize; ++y) {
        for (int x = 0; x < DiscSize; ++x) {
            // Samples at pixel centres: x = 0 gives 0.5 / 32 - 1, about -0.98.
            const Vec2 value = DiscAt(shape, (Vec2(x, y) + 0.5f) * (2.0f / DiscSize) - 1.0f) * 255.0f;
            std::fill_n(bitmap.At(x, y), 3, static_cast<uint8_t>(value.x));
            bitmap.At(x, y)[3] = static_cast<uint8_t>(value.y);
        }
    }
    return texture;
}

}  // namespace

void DrawList::AddMesh(const Mesh& mesh, std::span<const MeshInstance> instances, const Surface& surface,
                       std::optional<int> slot) {
    if (surface.dissolve >= 1) return;
    // Colour goes with the instance, so that things which differ only in it are drawn together.
    Surface shared = surface;
    shared.color = Color::White();
    for (const Mesh::Section& section : mesh.sections) {
        if (slot && *slot != section.slot) continue;
        // This call's copies share one entry for each kind. Each list grows at most once per
        // section here, so the pointers stay valid.
        MeshEntry* solid = nullptr;
        MeshEntry* seeThrough = nullptr;
        for (MeshInstance instance : instances) {
            instance.color = instance.color * surface.color;
            if (instance.color.a <= 0) continue;
            const bool isSolid =
                surface.blend == Blend::Opaque && !section.translucent && instance.color.a >= 1;
            MeshEntry*& entry = isSolid ? solid : seeThrough;
            // Only solids join entries from earlier calls; merging see-through ones would disturb
            // their order from far to near.
            if (!entry && isSolid) {
                const auto found = std::ranges::find_if(solids, [&](const MeshEntry& other) {
                    return other.mesh == &mesh && other.section.first == section.first &&
                           other.surface == shared;
                });
                if (found != solids.end()) entry = &*found;
            }
            if (!entry) entry = &(isSolid ? solids : blended).emplace_back(MeshEntry{&mesh, section, shared});
            entry->instances.push_back(instance);
        }
    }
}

void DrawList::AddBillboards(std::span<const Billboard> billboards, const BillboardStyle& style) {
    const Quat facing = camera->Owner()->Rotation();
    const FlatMesh::Style flatStyle{.texture = style.texture ? style.texture : TextureOf(style.shape),
                                    .blend = style.blend};
    FlatMesh mesh;
    mesh.vertices.reserve(billboards.size() * 6);
    for (const Billboard& billboard : billboards) {
        const float turn = glm::radians(billboard.rotation);
        // Only the part of `along` across the line of sight counts. Seen end-on nothing is left,
        // and `rotation` decides: 0 points up, 90 to the left.
        Vec2 up = Normalized(Vec2(glm::conjugate(facing) * billboard.along));
        if (up == Vec2(0)) up = {-std::sin(turn), std::cos(turn)};
        const Vec3 width = facing * Vec3(up.y, -up.x, 0) * billboard.size.x;
        const Vec3 height = facing * Vec3(up, 0) * billboard.size.y;
        const auto corner = [&](float u, float v) {
            return FlatMesh::Vertex{
                billboard.position + width * (u - 0.5f) + height * (v - 0.5f), {u, v}, billboard.color};
        };
        mesh.AddQuad(flatStyle, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
    AddFlat(std::move(mesh));
}

void DrawList::AddFlat(FlatMesh mesh, const Mat4& placement, int order, bool onTop) {
    // An empty mesh has no centre; the mean below would divide by zero.
    if (mesh.vertices.empty()) return;
    Vec3 sum;
    for (const FlatMesh::Vertex& vertex : mesh.vertices) sum += vertex.position;
    // Must be worked out before the mesh is moved away.
    const Vec3 center = placement * Vec4(sum / static_cast<float>(mesh.vertices.size()), 1);
    flats.push_back({std::move(mesh), placement, order, onTop, center});
}
