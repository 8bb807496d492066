/*
 * Works out a rectangle from anchors, pivot and `sizeDelta`, and keeps the object's local position
 * in step. `Size` and `AnchorPoint` depend on the parent rectangle, so changes above reach an
 * object when `Place` runs on it. `Place` records the position it sets in `placedAt`;
 * `AnchoredPosition` compares the two to notice a move from outside and turns that into a new
 * offset. Code here must therefore take in such a move before it overwrites `placedAt`.
 */
#include "platform/interface/RectTransform.h"

#include "platform/content/Type.h"
#include "platform/interface/Insets.h"
#include "platform/render/Camera.h"

namespace {

/// A name, `[x, y]` or `[left, bottom, right, top]`, all as fractions.
Rect ReadAnchors(const Node& node, Reader& reader) {
    static const std::map<std::string_view, Vec4> named = {
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"stretch", {0, 0, 1, 1}},    {"top", {0.5, 1, 0.5, 1}},
        {"bottom", {0.5, 0, 0.5, 0}},     {"left", {0, 0.5, 0, 0.5}},   {"right", {1, 0.5, 1, 0.5}},
        {"top-left", {0, 1, 0, 1}},       {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},   {"top-edge", {0, 1, 1, 1}},   {"bottom-edge", {0, 0, 1, 0}},
        {"left-edge", {0, 0, 0, 1}},      {"right-edge", {1, 0, 1, 1}}, {"row", {0, 0.5, 1, 0.5}},
        {"column", {0.5, 0, 0.5, 1}}};
    // Both corners get the same point, so this form never stretches.
    if (node.items.size() == 2) return {reader.Read<Vec2>(node), reader.Read<Vec2>(node)};
    const auto found = named.find(node.text);
    if (node.IsScalar() && found == named.end()) {
        std::vector<std::string_view> names;
        names.reserve(named.size());
        for (const auto& [name, sides] : named) names.push_back(name);
        node.Fail("there is no anchor \"{}\"{}", node.text, Suggestion(node.text, names));
    }
    const Vec4 sides = node.IsScalar() ? found->second : reader.Read<Vec4>(node);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

// A key with an explicit null counts as not given.
const Node* Given(const Node& map, std::string_view key) {
    const Node* node = map.Find(key);
    return node && !node->IsNull() ? node : nullptr;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin).Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot).Field("sizeDelta", &RectTransform::sizeDelta);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("size", &RectTransform::Size).ShortForm(ReadShortForm);
}

/// Changes only what is given, so that the user of a template can adjust its rectangle.
bool RectTransform::ReadShortForm(RectTransform& rect, const Node& node, Reader& reader) {
    if (node.text == "RectTransform") return true;
    // A bare list is a size and anything else an anchor: `[200, 80]` reads as `size`, `top` as
    // `anchor`.
    if (!node.IsMap())
        return ReadShortForm(rect, Node::Map().Add(node.IsList() ? "size" : "anchor", node), reader);
    const auto has = [&](const char* key) { return node.Find(key) != nullptr; };
    // The full field names belong to the long form, so this declines before it has changed
    // anything.
    if (std::ranges::any_of(std::array{"anchorMin", "anchorMax", "sizeDelta", "anchoredPosition"}, has))
        return false;
    node.ExpectKeys("a rect", {"id", "anchor", "at", "size", "width", "height", "margin", "pivot"});

    // Looks at the anchors afresh on each call, because the steps below change them.
    const auto isStretched = [&](int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; };
    const Node* anchor = Given(node, "anchor");
    if (anchor) {
        const Rect anchors = ReadAnchors(*anchor, reader);
        rect.anchorMin = anchors.min;
        rect.anchorMax = anchors.max;
        rect.anchoredPosition = {};
        for (const int axis : {0, 1}) {
            // A named anchor also sets the pivot, so that the rectangle lies inside the parent:
            // `top-right` gives pivot (1, 1), `top-edge` gives (0.5, 1). This comes before `pivot`
            // and `at` are read, so that they can override it.
            rect.pivot[axis] = anchor->IsScalar() && !isStretched(axis) ? anchors.min[axis] : 0.5f;
            if (isStretched(axis)) rect.sizeDelta[axis] = 0;
        }
    }
    reader.ReadKey(rect.pivot, node, "pivot");
    reader.ReadKey(rect.anchoredPosition, node, "at");

    const Node* size = Given(node, "size");
    const Node* margin = Given(node, "margin");
    for (const int axis : {0, 1}) {
        const Node* length = Given(node, axis == 0 ? "width" : "height");
        // A size given without an anchor ends the stretching and centres the anchors: `[200, 80]`
        // on a rectangle that fills its parent makes it 200 by 80. With a stretching anchor given,
        // the size is ignored on that axis.
        if ((size || length) && !anchor && isStretched(axis))
            rect.anchorMin[axis] = rect.anchorMax[axis] = 0.5f;
        if (!isStretched(axis)) {
            if (size)
                rect.sizeDelta[axis] =
                    size->IsScalar() ? reader.Read<float>(*size) : reader.Read<Vec2>(*size)[axis];
            // Read after `size`, so `width` or `height` wins on its own axis.
            if (length) rect.sizeDelta[axis] = reader.Read<float>(*length);
        } else if (margin) {
            const auto insets = reader.Read<Insets>(*margin);
            rect.sizeDelta[axis] = -insets.Total()[axis];
            // Replaces `at` on this axis. With 10 on the left, 30 on the right and pivot 0.5,
            // `sizeDelta` is -40 and the offset 10 - 40 * 0.5 = -10; in a parent 200 wide that
            // spans -90 to 70 about its middle.
            rect.anchoredPosition[axis] = insets.low[axis] - insets.Total()[axis] * rect.pivot[axis];
        }
    }
    return true;
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner()->Parent();
    return parent ? parent->GetInParents<RectTransform>() : nullptr;
}

// Climbs only while anchors differ. In a parent 200 wide, anchors 0 and 1 with `sizeDelta` -40
// give 160; without a parent rectangle `sizeDelta` is the whole size.
Vec2 RectTransform::Size() const {
    const Ref<RectTransform> parent = anchorMin == anchorMax ? nullptr : ParentRect();
    return parent ? sizeDelta + parent->Size() * (anchorMax - anchorMin) : sizeDelta;
}

// The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec3 RectTransform::WorldCenter() const {
    return Owner()->ToWorldPoint({LocalRect().Center(), 0});
}

// Between differing anchors, the reference point lies at the pivot's fraction of the way from one
// to the other.
Vec2 RectTransform::AnchorPoint(const RectTransform& parent) const {
    return parent.LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Owner()->LocalPosition();
    // If nothing else moved the object, the stored offset holds even when the parent has changed
    // size; deriving it again would turn that resize into a new offset.
    if (local == placedAt) return anchoredPosition;
    const Ref<RectTransform> parent = ParentRect();
    return parent ? local - AnchorPoint(*parent) : local;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    // `Place` does nothing without a parent rectangle, so the position is set here.
    if (!ParentRect()) Owner()->SetLocalPosition({position, Owner()->LocalPosition().z});
    // Marks the present position as known, or `Place` would take it for an outside move and lose
    // the new offset.
    placedAt = Owner()->LocalPosition();
    Owner()->Walk([](SceneObject& object) {
        if (const auto rect = object.Get<RectTransform>()) rect->Place();
    });
}

void RectTransform::Place() {
    const Ref<RectTransform> parent = ParentRect();
    if (!parent) return;
    const Vec3 local = Owner()->LocalPosition();
    // Must come before `placedAt` changes: a tween's move by 20 is added to the offset here, not
    // undone.
    anchoredPosition = AnchoredPosition();
    placedAt = AnchorPoint(*parent) + anchoredPosition;
    if (placedAt != Vec2(local)) Owner()->SetLocalPosition({placedAt, local.z});
}

// The reverse of `Size` on one axis: a length of 160 across a parent 200 wide, with anchors 0 and
// 1, stores -40.
void RectTransform::SetLength(int axis, float length) {
    const Ref<RectTransform> parent = ParentRect();
    sizeDelta[axis] = length - (parent ? parent->Size()[axis] * (anchorMax - anchorMin)[axis] : 0);
}

// Needs a parent rectangle. It only changes the fields; the object moves at the next `Place`.
void RectTransform::SetSpan(int axis, float start, float length) {
    const RectTransform& parent = *ParentRect();
    // Takes in an outside move first, so that the other axis keeps it.
    anchoredPosition = AnchoredPosition();
    placedAt = Owner()->LocalPosition();
    SetLength(axis, length);
    // In a parent running from -100 to 100, start 10 and length 50 with pivot 0.5 put the pivot at
    // -65; the anchor point is then taken off.
    anchoredPosition[axis] =
        parent.LocalRect().min[axis] + start + length * pivot[axis] - AnchorPoint(parent)[axis];
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Mat4& world = Owner()->WorldMatrix();
    // Solves origin + x * right + y * up = ray.origin + t * ray.direction.
    const glm::mat3 axes(Vec3(world[0]), Vec3(world[1]), -ray.direction);
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
    // `z` is t, so a negative one means that the plane lies behind the camera.
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

void RectTransform::WhenLoaded() {
    // A position from content, such as a repeat's step, is an offset from where the anchors put it.
    if (!ParentRect()) return;
    const Vec3 local = Owner()->LocalPosition();
    anchoredPosition += Vec2(local);
    // The offset now lives in `anchoredPosition`; a position left here could be taken for an
    // outside move.
    Owner()->SetLocalPosition({0, 0, local.z});
}

void RectTransform::WhenCopied(const Object& source) {
    // Without this, a copy's position would look moved from outside, and its offset would be
    // worked out anew from its new parent.
    placedAt = static_cast<const RectTransform&>(source).placedAt;
}
