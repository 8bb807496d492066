/*
 * Flattens a tree of groups and shapes into a list of parts. ReadList and Read call each other
 * through ReadEntry and pass down a Part, from which each level takes its colours, bone and
 * placement before applying its own keys. At a leaf, ShapeOf supplies a function that builds the
 * mesh later. Those functions hold copies of their sizes and points, so they do not depend on the
 * nodes once reading is over.
 */
#include "platform/render/models/Parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/Coding.h"
#include "platform/render/models/Shapes.h"
#include "platform/text/Strings.h"

namespace {

constexpr int MaxSlot = 15;
// Per gap between two points, at a detail of 1.
constexpr int TubeSteps = 4;

const std::vector<std::string_view> ShapeKeys = {"box",   "quad",  "sphere", "cylinder", "capsule", "cone",
                                                 "torus", "lathe", "prism",  "tube",     "parts",   "Model"};
const std::vector<std::string_view> OtherKeys = {
    "at",   "turn", "scale", "position", "rotation",  "mirror", "color",   "colorTop", "glow",
    "slot", "bone", "morph", "round",    "thickness", "detail", "coarsen", "taper"};

class PartReader {
public:
    explicit PartReader(Reader& reader) : reader(reader) {}

    void ReadList(const Node& list, const Part& around) {
        for (const Node& entry : list.AsList()) ReadEntry(entry, around);
    }

    std::vector<Part> parts;

private:
    void ReadEntry(const Node& entry, const Part& around) {
        std::vector<std::string_view> allowed = ShapeKeys;
        allowed.insert(allowed.end(), OtherKeys.begin(), OtherKeys.end());
        entry.ExpectKeys("a part", allowed);
        const auto isGiven = [&](std::string_view key) { return entry.Find(key) != nullptr; };
        if (std::ranges::count_if(ShapeKeys, isGiven) != 1)
            entry.Fail("a part needs exactly one of {}", fmt::join(ShapeKeys, ", "));
        const std::string_view kind = *std::ranges::find_if(ShapeKeys, isGiven);

        Read(entry, kind, around, Mat4(1));
        if (const Node* axis = entry.Find("mirror")) {
            // The length is checked first because "xy" would also be found, at 0. A wrong letter
            // gives npos, which is above 2 as well.
            const size_t index = axis->AsText().size() == 1 ? std::string_view("xyz").find(axis->text) : 3;
            if (index > 2) axis->FailExpecting("x, y or z");
            Mat4 mirror(1);
            mirror[static_cast<int>(index)] *= -1;
            // An index rather than an iterator, since the second reading may reallocate `parts`.
            const size_t first = parts.size();
            // Reads the entry again with everything below it, so a mirrored group yields a
            // reflected copy of each of its parts. Only those copies are renamed, for example from
            // "LeftArm" to "RightArm".
            Read(entry, kind, around, mirror);
            for (Part& part : std::span(parts).subspan(first))
                part.bone = Replace(part.bone, "Left", "Right");
        }
    }

    void Read(const Node& entry, std::string_view kind, const Part& around, const Mat4& mirror) {
        // Works on a copy, so what an entry sets reaches its own children but not its siblings.
        Part part = around;
        reader.ReadKey(part.color, entry, "color");
        reader.ReadKey(part.colorTop, entry, "colorTop");
        reader.ReadKey(part.glow, entry, "glow");
        reader.ReadKey(part.detail, entry, "detail");
        reader.ReadKey(part.coarsen, entry, "coarsen");
        reader.ReadKey(part.bone, entry, "bone");
        if (const Node* slot = entry.Find("slot")) part.slot = static_cast<int>(slot->AsInteger(0, MaxSlot));

        // A repeat writes "position" and "rotation", which so move the part as a whole.
        const Mat4 own = mirror * Moved(entry, "position", "rotation") * Placement(entry);
        // The rightmost factor acts first: the entry's own scale, turn and offset, then the move
        // as a whole, then the mirror, and last the groups around it. A part at x = 2 that is
        // mirrored along x so lands at x = -2 within its group.
        part.placement *= own;
        // Inherited blend shapes hold complete placements, not differences, so they need the same
        // factor. This is how a group's blend shape carries its children along.
        for (auto& [name, placement] : part.morphs) placement *= own;
        if (const Node* morphs = entry.Find("morph")) {
            if (!morphs->IsMap()) morphs->FailExpecting("a map of blend shapes");
            for (size_t i = 0; i < morphs->keys.size(); ++i) {
                morphs->items[i].ExpectKeys("a blend shape", {"at", "turn", "scale"});
                // Starts from the placement at rest, and so replaces a blend shape of the same
                // name from a surrounding group.
                part.morphs[morphs->keys[i]] = part.placement * Placement(morphs->items[i]);
            }
        }

        const Node& value = entry.Require(kind);
        // A group adds no part itself. It hands its values down, and the keys read after this line
        // concern single shapes.
        if (kind == "parts" || kind == "Model") return ReadList(value, part);
        if (const Node* taper = entry.Find("taper")) part.taper = Spread<Vec2>(*taper);
        // A detail of 1 with a coarsen of 2 gives 0.5. Values of `coarsen` below 1 count as 1, so
        // it can never make a part finer.
        part.build = ShapeOf(kind, value, entry, part.detail / std::max(part.coarsen, 1.0f));
        // A sphere is built with a diameter of 1 and gets its size here, which lets three
        // different sizes make an ellipsoid. The blend shapes need the same stretch; otherwise
        // their shifts would also shrink the sphere back towards that unit size.
        if (kind == "sphere") {
            const Mat4 stretch = glm::scale(Mat4(1), Spread<Vec3>(value));
            part.placement *= stretch;
            for (auto& [name, placement] : part.morphs) placement *= stretch;
        }
        parts.push_back(std::move(part));
    }

    std::function<Mesh()> ShapeOf(std::string_view kind, const Node& value, const Node& entry, float detail) {
        const auto number = [&](std::string_view key, float fallback) {
            reader.ReadKey(fallback, entry, key);
            return std::max(fallback, 0.0f);
        };
        const auto rounding = [&](float thinnest) {
            // The default is 15% of the thinnest side but no more than 0.06: a side of 0.2 gives
            // 0.03, and from 0.4 upwards it stays at 0.06.
            return number("round", std::min(thinnest * 0.15f, 0.06f));
        };
        const float thickness = number("thickness", 0.1f);

        if (kind == "sphere") return [=] { return Shapes::Sphere(1, detail); };
        if (kind == "box") {
            const auto size = Spread<Vec3>(value);
            const float radius = rounding(std::min({size.x, size.y, size.z}));
            return [=] { return Shapes::Box(size, radius, detail); };
        }
        if (kind == "lathe")
            return [=, profile = Points<Vec2>(value, 2)] { return Shapes::Lathe(profile, detail); };
        if (kind == "prism")
            return [=, outline = Points<Vec2>(value, 3)] { return Shapes::Prism(outline, thickness); };
        if (kind == "tube") {
            const auto points = Points<Vec3>(value, 2);
            // Two points make a straight line, which needs no points in between. A longer path at
            // a detail of 0.5 gets 2 steps per gap.
            const int steps = points.size() > 2 ? std::clamp(RoundToInt(TubeSteps * detail), 1, 32) : 1;
            return [=] { return Shapes::Cord(Shapes::SmoothPath(points, steps), thickness, thickness); };
        }
        // The remaining shapes take two sizes, and a single number serves for both.
        const auto size = Spread<Vec2>(value);
        if (kind == "quad") return [=] { return Shapes::Quad(size); };
        if (kind == "cone") return [=] { return Shapes::Cone(size.x, size.y, detail); };
        if (kind == "torus") return [=] { return Shapes::Torus(size.x, size.y, detail); };
        // The full width is more than Cylinder accepts as a radius, so it cuts it to half the
        // width or height, whichever is less. A capsule 1 wide and 3 high gets 0.5, and thus round
        // ends.
        const float radius = kind == "capsule" ? size.x : rounding(std::min(size.x, size.y));
        return [=] { return Shapes::Cylinder(size.x, size.y, radius, detail); };
    }

    Mat4 Moved(const Node& entry, std::string_view offsetKey, std::string_view turnKey) {
        Vec3 offset;
        Quat turn;
        reader.ReadKey(offset, entry, offsetKey);
        reader.ReadKey(turn, entry, turnKey);
        return glm::translate(Mat4(1), offset) * glm::mat4_cast(turn);
    }

    Mat4 Placement(const Node& entry) {
        const Node* scale = entry.Find("scale");
        // The scale acts before the turn and the offset, so it stretches a part along its own axes
        // and leaves its distance from the origin alone.
        return glm::scale(Moved(entry, "at", "turn"), scale ? Spread<Vec3>(*scale) : Vec3(1));
    }

    /// Sizes: a list, or one number for all.
    template <class Vector>
    Vector Spread(const Node& node) {
        const Vector sizes = node.IsScalar() ? Vector(reader.Read<float>(node)) : reader.Read<Vector>(node);
        if (sizes != glm::abs(sizes)) node.FailExpecting("sizes that are not negative");
        return sizes;
    }

    template <class Point>
    std::vector<Point> Points(const Node& node, size_t least) {
        // Checked while the node is at hand to report it: Lathe and Prism read the ends of their
        // lists without testing for too few points.
        if (node.AsList().size() < least) node.Fail("expected at least {} points", least);
        return reader.Read<std::vector<Point>>(node);
    }

    Reader& reader;
};

}  // namespace

std::vector<Part> ReadParts(const Node& list, Reader& reader) {
    PartReader partReader(reader);
    partReader.ReadList(list, {});
    return std::move(partReader.parts);
}
