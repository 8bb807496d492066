/*
 * Moves an upright capsule among the solids near it and tells listeners on its object what it ran
 * into. `Move` builds a `Passage`, which gathers the obstacles once, and then pushes the capsule
 * out of overlaps and takes it up, sideways and down, adding to one shift. The object itself is
 * moved after all that, so each sweep works from the starting shape plus the shift so far.
 * Listeners are called once position and `grounded` are set, but before `velocity` is.
 */
#include "platform/physics/CapsuleMover.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"

namespace {

/// One move of a capsule among the solids near it. Where it has got to is kept as a shift from its start.
class Passage {
public:
    Passage(const CapsuleMover& mover, Vec3 motion)
        : capsule(mover.WorldShape()),
          stepOffset(std::max(mover.stepOffset, 0.0f)),
          leastLevel(std::cos(glm::radians(mover.slopeLimit)) - 1e-4f) {
        const float aside = glm::length(Vec2(motion.x, motion.z));
        // Sliding along a slope turns sideways motion into height but does not lengthen it, so the
        // climb is at most `aside`. Going 1 sideways and 0.5 down with a step of 0.3 gives an
        // upward reach of 1.8.
        const Vec3 reach(aside, aside + std::abs(motion.y) + stepOffset, aside);
        const Bounds region{capsule.bounds.center, capsule.bounds.size + 2.0f * (reach + 0.05f)};
        for (const Ref<Collider> collider : Collider::All()) {
            const Shape& shape = collider->WorldShape();
            if (!shape.bounds.Intersects(region) || !collider->IsSolid() || !mover.Meets(*collider)) continue;
            // Leaves out what belongs to the mover's own object, or the capsule would be stopped
            // by itself.
            if (collider->Owner()->IsWithin(mover.Owner())) continue;
            shape.ForEachConvexPiece(region,
                                     [&](const Shape& piece) { obstacles.emplace_back(piece, collider); });
        }
    }

    // Rising comes first so that a jump can clear an edge before going sideways, and falling last
    // so that the ground is sought where the capsule ends up. A step is tried only when something
    // steep was in the way and the mover is not rising.
    void Run(Vec3 motion) {
        PushOut();
        if (motion.y > 0) Advance(Axis::Up * motion.y);
        const Vec3 aside(motion.x, 0, motion.z);
        const Vec3 start = shift;
        if (!Slide(aside) && motion.y <= 0) TryStep(start, aside);
        if (motion.y < 0) Fall(-motion.y);
    }

    Vec3 shift;
    bool grounded = false;
    std::vector<RayHit> hits;

private:
    // `leastLevel` is a little under the cosine of the limit, so a slope of just that angle passes
    // despite rounding. At 45 degrees the normal's y must be about 0.707.
    bool IsWalkable(Vec3 normal) const { return normal.y >= leastLevel; }

    void PushOut() {
        for (const auto& [piece, collider] : obstacles) {
            const Separation apart = Separate(capsule, shift, piece);
            // Overlap is a negative distance, so at -0.02 this shifts by 0.02 along the normal.
            // Overlaps up to 0.001 are left, and later pieces are tested from the new shift.
            if (apart.distance < -1e-3f) shift -= apart.normal * apart.distance;
        }
    }

    /// Goes by `motion` up to the first thing in the way.
    std::optional<RayHit> Advance(Vec3 motion) {
        std::optional<RayHit> first;
        for (const auto& [piece, collider] : obstacles) {
            const auto hit = Sweep(capsule, shift, motion, piece);
            if (hit && (!first || hit->distance < first->distance)) first = {*hit, collider};
        }
        shift += first ? Normalized(motion) * first->distance : motion;
        if (first) hits.push_back(*first);
        return first;
    }

    /// False if something too steep was in the way.
    bool Slide(Vec3 motion) {
        const Vec3 wanted = motion;
        bool unhindered = true;
        // Stops once what is left no longer leads the wanted way, so a corner cannot send the
        // capsule back. A zero motion skips the loop and counts as unhindered.
        for (int turn = 0; turn < 4 && glm::dot(motion, wanted) > 1e-10f; ++turn) {
            const auto hit = Advance(motion);
            if (!hit) break;
            Vec3 normal = hit->normal;
            if (!IsWalkable(normal)) {
                unhindered = false;
                // Something too steep is treated as an upright wall; with its real normal the
                // capsule would slide up it.
                normal = Normalized(Vec3(normal.x, 0, normal.z));
            }
            motion -= Normalized(motion) * hit->distance;
            // With (0.6, 0, 0) left and a normal of (-0.6, 0, 0.8), this leaves (0.384, 0, 0.288),
            // which runs along the wall.
            motion -= normal * glm::dot(motion, normal);
        }
        return unhindered;
    }

    /// On an edge the contact's normal is tilted, though the top that the capsule rests on may be level.
    static Vec3 GroundNormal(const RayHit& hit) {
        if (hit.normal.y > 0.9999f) return hit.normal;
        const Vec3 inward = -Normalized(Vec3(hit.normal.x, 0, hit.normal.z));
        // Looks just inside the edge, from 0.05 above the contact to 0.05 below. If nothing is
        // found there, the contact's own normal stands.
        const Ray probe{hit.point + inward * 0.005f + Axis::Up * 0.05f, -Axis::Up};
        const auto top = hit.collider->WorldShape().Raycast(probe, 0.1f);
        return top ? top->normal : hit.normal;
    }

    /// Makes the sideways move again from a step higher, and keeps that if it ends on ground low enough.
    void TryStep(Vec3 start, Vec3 aside) {
        const Vec3 blockedAt = std::exchange(shift, start);
        const size_t hitCount = hits.size();
        Advance(Axis::Up * stepOffset);
        Slide(aside);
        // Comes down by all the height gained, including any climbed while sliding, so without
        // ground it would end level with the start.
        const auto ground = Advance(Axis::Up * (start.y - shift.y));
        // The capsule's foot at the start plus the step: a foot at 1 and a step of 0.3 allow
        // ground up to 1.301.
        const float highest = capsule.bounds.Min().y + start.y + stepOffset + 1e-3f;
        const bool gains = glm::dot(shift - blockedAt, aside) > 1e-7f;
        if (!gains || !ground || ground->point.y > highest || !IsWalkable(GroundNormal(*ground)))
            shift = blockedAt;
        // Drops the hits of the trial whether it is kept or not, so listeners hear of what blocked
        // the first slide.
        hits.resize(hitCount);
    }

    void Fall(float depth) {
        Vec3 motion = -Axis::Up * depth;
        for (int turn = 0; turn < 3 && motion.y < 0; ++turn) {
            const auto hit = Advance(motion);
            if (!hit) return;
            // Listeners and the slope test get the corrected normal, while `hit` keeps the
            // contact's own for the slide below.
            hits.back().normal = GroundNormal(*hit);
            grounded = grounded || hit->normal.y > 0.05f;
            // Resting here, rather than sliding on, keeps the capsule from creeping down slopes
            // that it can walk.
            if (IsWalkable(hits.back().normal)) return;
            motion -= Normalized(motion) * hit->distance;
            motion -= hit->normal * glm::dot(motion, hit->normal);
        }
    }

    const Shape capsule;
    const float stepOffset;
    /// The upward part of the steepest walkable normal.
    const float leastLevel;
    std::vector<std::pair<Shape, Ref<Collider>>> obstacles;
};

}  // namespace

void CapsuleMover::Describe(Type<CapsuleMover>& type) {
    type.Field("slopeLimit", &CapsuleMover::slopeLimit).Field("stepOffset", &CapsuleMover::stepOffset);
    type.Field("detectCollisions", &CapsuleMover::detectCollisions);
    type.Property("isGrounded", &CapsuleMover::IsGrounded).Property("velocity", &CapsuleMover::Velocity);
}

void CapsuleMover::Move(Vec3 motion) {
    if (!IsRunning()) return;
    Passage passage(*this, motion);
    passage.Run(motion);

    SceneObject& object = *Owner();
    if (passage.shift != Vec3()) object.SetPosition(object.Position() + passage.shift);
    grounded = passage.grounded;
    object.Notify([&](Component& component) {
        auto* listener = dynamic_cast<MoverListener*>(&component);
        for (size_t i = 0; listener && i < passage.hits.size(); ++i) listener->WhenMoverHit(passage.hits[i]);
    });
    // Measured from the shift, so pushes and steps count too: 0.1 in 0.02 seconds gives 5. A frame
    // without time gives zero instead of a division by zero.
    velocity = Time::Delta() > 0 ? passage.shift / Time::Delta() : Vec3();
}
