/*
 * Keeps the tree of scene objects and works out where each one is. Only the local position,
 * rotation and scale are set directly; the world matrix and rotation are a cache, which a change
 * marks stale on the whole subtree and the next reading recomputes through the parents. Setters
 * for world values convert into the parent's space and go on to the local setters, so they mark
 * the cache too. Attach and Detach only edit the tree, and SetParent calls Lifecycle::Settle once
 * the object is in its new place.
 */
#include "platform/core/SceneObject.h"

#include "platform/content/Type.h"
#include "platform/core/Error.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scenes.h"
#include "platform/text/Strings.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    using S = SceneObject;
    type.Field("name", &S::name).Field("tag", &S::tag).Field("layer", &S::layer);
    type.Property("active", &S::IsActiveSelf, &S::SetActive);
    type.Property("position", &S::Position, &S::SetPosition);
    type.Property("eulerAngles", &S::EulerAngles, &S::SetEulerAngles);
    type.Property("localPosition", &S::LocalPosition, &S::SetLocalPosition);
    type.Property("localEulerAngles", &S::LocalEulerAngles, &S::SetLocalEulerAngles);
    type.Property("localScale", &S::LocalScale, &S::SetLocalScale);
    type.Operation("SetActive", &S::SetActive);
}

Ref<SceneObject> SceneObject::Make(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Lifecycle::MakeObject(parent, Scenes::Active());
    object.name = std::move(name);
    Lifecycle::Settle(object);
    return &object;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Lifecycle::Settle(*this);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= std::ssize(children)) throw Error("{} has no child {}", Path(), index);
    return children[index];
}

// Takes the first child of each name and never goes back: if two children are called Hud, only the
// first is searched for Money.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    Ref<SceneObject> reached = const_cast<SceneObject*>(this);
    for (const std::string_view step : Split(path, '/')) {
        const auto& below = reached->children;
        const auto found = std::ranges::find_if(below, [&](Ref<SceneObject> c) { return c->name == step; });
        if (found == below.end()) return {};
        reached = *found;
    }
    return reached;
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    if (newParent == parent || ending) return;
    if (newParent && (newParent->IsWithin(this) || newParent->IsTemplate() != IsTemplate())) {
        throw Error("{} cannot become a child of {}", Path(), newParent->Path());
    }
    // Read before Attach, after which these would be worked out from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Attach(newParent, scene);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    Lifecycle::Settle(*this);
}

// The error comes before any change, so a refused object stays where it was. Detach must run while
// parent and scene still hold the old values, as Siblings picks the list by them. An object
// without a scene is in no list yet.
void SceneObject::Attach(Ref<SceneObject> newParent, Ref<Scene> newScene) {
    if (newParent && newParent->ending) throw Error("{} is being destroyed", newParent->Path());
    if (scene) Detach();
    parent = newParent;
    if (parent) newScene = parent->scene;
    if (scene != newScene) Walk([&](SceneObject& object) { object.scene = newScene; });
    Siblings().emplace_back(this);
    MarkMoved();
}

// The object must be in the list. The search runs from the back, and base() points one past the
// match: for B in [A, B, C] it points at C, so one less is B.
void SceneObject::Detach() {
    auto& siblings = Siblings();
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts without the object itself: moving A to 2 in [A, B, C, D] gives [B, C, A, D].
void SceneObject::SetSiblingIndex(int index) {
    Detach();
    auto& siblings = Siblings();
    siblings.emplace(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

// Can stop at an object already marked, as all below it are marked too. WorldMatrix keeps this
// true by clearing the flag on the parents first.
void SceneObject::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (const Ref<SceneObject> child : children) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Unit length lets the conjugate serve as the inverse in SetRotation and ToLocalPoint.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!moved) return worldMatrix;
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    worldMatrix = {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                   Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1)};
    worldRotation = localRotation;
    if (const SceneObject* above = parent.Get()) {
        // This call also brings the parent's worldRotation up to date, so it must come before the
        // next line.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * localRotation;
    }
    moved = false;
    ++placementVersion;
    return worldMatrix;
}

// The version rises on recomputing, not on marking, so the matrix has to be brought up to date
// first. Several moves between two readings count as one.
uint32_t SceneObject::PlacementVersion() const {
    WorldMatrix();
    return placementVersion;
}

Quat SceneObject::Rotation() const {
    WorldMatrix();
    return worldRotation;
}

// Projects each matrix column on its turned axis rather than taking its length, so a root's scale
// of -2 stays -2.
Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])),
            glm::dot(axes[2], Vec3(matrix[2]))};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

// Undoes position, rotation and scale level by level from the root down, without inverting a
// matrix. For an unturned root at x = 1 with scale 2, world x = 7 gives (7 - 1) / 2 = 3.
Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->ToLocalPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    Component& component = Lifecycle::MakeComponent(*this, type);
    Lifecycle::Settle(component);
    return &component;
}

Ref<Component> SceneObject::Get(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components, [&](Ref<Component> c) { return type.Includes(*c); });
    return found == components.end() ? nullptr : *found;
}
