/*
 * Turns lists of parts into shapes that models share, and merges the parts of a shape into one
 * mesh on the first request. A cache keyed by the text of the parts gives equal descriptions the
 * same shape. Names and slots are gathered at once, while geometry waits for GetMesh. Merging also
 * records which run of vertices came from which part, and Pose relies on those runs to move a copy
 * of the mesh piece by piece.
 */
#include "platform/render/models/Model.h"

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/render/models/Parts.h"

/// What all the models with the same parts share.
struct ModelShape {
    /// The vertices of one part.
    struct Run {
        size_t first;
        size_t count;
        // An index into `boneNames`, or NoBone.
        size_t bone;
        /// How far each vertex moves, by the index of the blend shape.
        std::map<size_t, std::vector<Vec3>> shifts;
    };

    std::vector<Part> parts;
    std::vector<std::string> boneNames;
    std::vector<std::string> blendShapeNames;
    int slotCount = 1;

    // Empty until Merge fills it together with `runs`.
    std::optional<Mesh> mesh;
    std::vector<Run> runs;
};

namespace {

// Larger than the size of any bone list, so the range check in Pose sends such a run to `unboned`.
constexpr size_t NoBone = SIZE_MAX;

PerRun<std::unordered_map<std::string, std::shared_ptr<ModelShape>>> shapesByText;

/// Adds the name if it is new.
size_t IndexIn(std::vector<std::string>& names, const std::string& name) {
    // For a name that is absent this is the size of the list, which is also the index it gets when
    // added.
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return index;
}

std::shared_ptr<ModelShape> ShapeWith(std::vector<Part> parts) {
    auto shape = std::make_shared<ModelShape>();
    for (const Part& part : parts) {
        if (!part.bone.empty()) IndexIn(shape->boneNames, part.bone);
        for (const auto& [name, placement] : part.morphs) IndexIn(shape->blendShapeNames, name);
        shape->slotCount = std::max(shape->slotCount, part.slot + 1);
    }
    shape->parts = std::move(parts);
    return shape;
}

/// Turns normals as `matrix` turns points, even if it flattens them. It does not keep their length.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // The cofactors are the inverse transpose times the determinant, found without dividing. A
    // scale of (2, 1, 0) therefore still works: the only column left is (0, 0, 2), and normals
    // point along z. With a negative determinant they come out reversed, hence the change of sign
    // below.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

void Transform(std::span<Mesh::Vertex> vertices, const Mat4& matrix) {
    const glm::mat3 normals = NormalMatrix(matrix);
    for (Mesh::Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normals * vertex.normal;
        // The lower limit keeps a normal of zero length at zero instead of dividing by zero.
        vertex.normal = normal / std::max(glm::length(normal), 1e-20f);
    }
}

/// Coloured and tapered, but still at the origin.
Mesh BuildUnplaced(const Part& part) {
    Mesh mesh = part.build();
    // The slope and heights below need the bounds, which Finish sets.
    mesh.Finish();
    const Vec2 slope = (part.taper - 1.0f) / std::max(mesh.bounds.size.y, 1e-6f);
    for (Mesh::Vertex& vertex : mesh.vertices) {
        const float height = InverseLerp(mesh.bounds.Min().y, mesh.bounds.Max().y, vertex.position.y);
        vertex.color = Lerp(part.color, part.colorTop.value_or(part.color), height);
        vertex.glow = part.glow;

        // Goes from 1 at the bottom to the taper at the top. The lower limit lets a shape taper to
        // a point without dividing its normals by zero.
        const Vec2 width = glm::max(Lerp(Vec2(1), part.taper, height), 1e-3f);
        const Vec2 flat(vertex.position.x, vertex.position.z);
        const Vec2 normal = Vec2(vertex.normal.x, vertex.normal.z) / width;
        // As the width changes with height, side normals must tilt. On a cylinder of radius 1 and
        // height 2 with a taper of 0.5, the slope is -0.25, so a side normal (1, 0, 0) at the
        // bottom becomes (1, 0.25, 0). This uses the untapered position, so it comes before the
        // next line. Transform restores the length.
        vertex.normal = {normal.x, vertex.normal.y - glm::dot(normal, slope * flat), normal.y};
        vertex.position *= Vec3(width.x, 1, width.y);
    }
    return mesh;
}

void Merge(ModelShape& shape) {
    Mesh& merged = shape.mesh.emplace();
    std::map<std::pair<int, bool>, std::vector<uint32_t>> sections;
    for (const Part& part : shape.parts) {
        Mesh mesh = BuildUnplaced(part);
        ModelShape::Run run{merged.vertices.size(), mesh.vertices.size(),
                            part.bone.empty() ? NoBone : IndexIn(shape.boneNames, part.bone)};
        for (const auto& [name, placement] : part.morphs) {
            std::vector<Vec3>& shifts = run.shifts[IndexIn(shape.blendShapeNames, name)];
            // Taken before Transform, while the vertices are still unplaced. Adding the whole
            // shift to a placed vertex puts it where the blend shape's placement would: if the
            // part is moved by 1 along x and the blend shape by 3, each shift is (2, 0, 0).
            for (const Mesh::Vertex& vertex : mesh.vertices)
                shifts.emplace_back((placement - part.placement) * Vec4(vertex.position, 1));
        }
        Transform(mesh.vertices, part.placement);
        // A mirroring placement turns triangles inside out. Reversing the whole list reverses each
        // group of three, and so makes them face outwards again.
        if (glm::determinant(part.placement) < 0) std::ranges::reverse(mesh.indices);

        const bool translucent = part.color.a < 1 || part.colorTop.value_or(part.color).a < 1;
        std::vector<uint32_t>& section = sections[{part.slot, translucent}];
        for (uint32_t& index : mesh.indices) index += static_cast<uint32_t>(run.first);
        // Later parts mostly lie on earlier ones. Drawn first, they spare the shading of what they cover.
        section.insert(translucent ? section.end() : section.begin(), mesh.indices.begin(),
                       mesh.indices.end());
        merged.vertices.insert(merged.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        shape.runs.push_back(std::move(run));
    }
    // The map is sorted by slot and then by translucency, so the opaque section of a slot precedes
    // its translucent one.
    for (const auto& [key, indices] : sections) {
        merged.sections.push_back({key.first, key.second, static_cast<uint32_t>(merged.indices.size()),
                                   static_cast<uint32_t>(indices.size())});
        merged.indices.insert(merged.indices.end(), indices.begin(), indices.end());
    }
    merged.Finish();
}

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.ShortForm([](Model& model, const Node& node, Reader& reader) {
        // A lone part is wrapped in a list, so it shares its cache entry with a list that holds
        // just that part.
        const Node parts = node.IsMap() ? Node::List({node}) : node;
        std::shared_ptr<ModelShape>& known = (*shapesByText)[WriteJson(parts)];
        // If reading throws, the entry stays null, and the next model with this text tries again.
        if (!known) known = ShapeWith(ReadParts(parts, reader));
        model.shape = known;
        return true;
    });
}

const Mesh& Model::GetMesh() const {
    // Shape() comes first because it creates a missing shape, which the next line dereferences.
    // The merge happens once for all the models that share it.
    if (!Shape().mesh) Merge(*shape);
    return *shape->mesh;
}

int Model::SlotCount() const {
    return Shape().slotCount;
}

const std::vector<std::string>& Model::BoneNames() const {
    return Shape().boneNames;
}

const std::vector<std::string>& Model::BlendShapeNames() const {
    return Shape().blendShapeNames;
}

int Model::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(BlendShapeNames(), name);
    return found == BlendShapeNames().end() ? -1 : static_cast<int>(found - BlendShapeNames().begin());
}

void Model::Pose(const std::vector<Mat4>& bones, const Mat4& unboned, const std::vector<float>& weights,
                 Mesh& posed) const {
    // Starts from the mesh at rest, so successive poses do not add up.
    posed = GetMesh();
    for (const ModelShape::Run& run : shape->runs) {
        const auto vertices = std::span(posed.vertices).subspan(run.first, run.count);
        for (const auto& [blendShape, shifts] : run.shifts) {
            // A weight that is not given counts as 0.
            if (blendShape >= weights.size()) continue;
            for (size_t i = 0; i < run.count; ++i)
                vertices[i].position += shifts[i] * (weights[blendShape] / 100);
        }
        // Follows the blend shapes, because their shifts are in the space the part has before its
        // bone moves it.
        Transform(vertices, run.bone < bones.size() ? bones[run.bone] : unboned);
    }
    posed.Finish();
}

void Model::WhenCopied(const Object& source) {
    shape = static_cast<const Model&>(source).shape;
}

ModelShape& Model::Shape() const {
    // A model that was never read gets an empty shape of its own, with one slot and no vertices.
    if (!shape) shape = ShapeWith({});
    return *shape;
}
