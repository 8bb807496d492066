/*
 * Answers ray and overlap queries by testing the world shape of one collider after another, past a
 * shared filter on layer and trigger state. Each such query walks the whole collider list.
 * ColliderSnapshot makes that walk once, in its constructor, and afterwards casts against its own
 * copies of the shapes, so later movement does not show in it. Gravity is kept here as a setting
 * of the run.
 */
#include "platform/physics/Physics.h"

#include "platform/core/PerRun.h"

namespace {

struct Settings {
    Vec3 gravity{0, -9.81f, 0};
};
PerRun<Settings> settings;

template <class Visit>
void ForEachCollider(LayerMask layers, Triggers triggers, Visit&& visit) {
    for (const Ref<Collider> collider : Collider::All()) {
        if (layers.Has(collider->Owner()->layer) && (triggers == Triggers::Include || !collider->isTrigger))
            visit(collider);
    }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
    std::vector<RayHit> hits;
    ForEachCollider(layers, triggers, [&](Ref<Collider> collider) {
        if (const auto hit = collider->WorldShape().Raycast(ray, maxDistance))
            hits.push_back({*hit, collider});
    });
    // The sort is stable, so equal distances keep the order of Collider::All(). Raycast relies on
    // the order and takes the front.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::Overlapping(const Shape& shape, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    ForEachCollider(layers, triggers, [&](Ref<Collider> collider) {
        if (Overlap(shape, collider->WorldShape())) found.push_back(collider);
    });
    return found;
}

Vec3 Physics::Gravity() {
    return settings->gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    settings->gravity = gravity;
}

ColliderSnapshot::ColliderSnapshot(LayerMask layers, Triggers triggers) {
    ForEachCollider(layers, triggers, [&](Ref<Collider> collider) {
        const Shape& shape = collider->WorldShape();
        boxes.push_back({shape.bounds.Min(), shape.bounds.Max()});
        shapes.emplace_back(shape, collider);
    });
}

std::optional<RayHit> ColliderSnapshot::Cast(Vec3 from, Vec3 to, float radius) const {
    const Vec3 min = glm::min(from, to) - radius;
    const Vec3 max = glm::max(from, to) + radius;
    std::optional<RayHit> first;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // On each axis, how far the two boxes lie apart. A segment over x 0 to 2 and a box over 5
        // to 6 give max(5 - 2, 0 - 6) = 3, so the box is skipped.
        const Vec3 gap = glm::max(boxes[i].min - max, min - boxes[i].max);
        if (std::max({gap.x, gap.y, gap.z}) > 0) continue;
        const float length = glm::distance(from, to);
        // The length is the same for every box, so a zero one ends the loop before the division
        // below.
        if (length == 0) break;
        const auto& [shape, collider] = shapes[i];
        // The nearest hit so far is the limit for the next shape. At equal distance the later
        // collider wins.
        if (const auto hit =
                shape.Raycast({from, (to - from) / length}, first ? first->distance : length, radius))
            first = {*hit, collider};
    }
    return first;
}
