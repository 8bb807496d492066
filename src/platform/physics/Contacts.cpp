/*
 * Runs a physics step and turns the contacts and trigger overlaps found into notices of entering,
 * staying and leaving. `Physics::Step` gathers the pairs of this step, compares them with
 * `reported`, which lasts from step to step, and tells first of those that ended, then of the
 * rest. The map's key holds each pair once and sets the order of the notices. Gathering is
 * finished before the first handler runs, so handlers cannot disturb it.
 */
#include "platform/physics/Contacts.h"

#include <map>

#include "platform/core/PerRun.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulation.h"

namespace {

// The values index the arrays of hooks in `Tell`, so both arrays must keep this order.
enum class Phase { Entered, Stayed, Exited };

/// By the enable orders of the two, the lower first, and whether it is an overlap with a trigger.
using Pairs = std::map<std::tuple<int, int, bool>, Touching>;

PerRun<Simulation> simulation;
PerRun<Pairs> reported;

void AddPair(Pairs& pairs, Touching touching) {
    if (touching.first->EnableOrder() > touching.second->EnableOrder()) {
        std::swap(touching.first, touching.second);
        // The normal points from the second towards the first, so it turns round when they swap.
        touching.normal = -touching.normal;
    }
    // If two colliders touch at several points, the first one added stands for the pair.
    pairs.try_emplace({touching.first->EnableOrder(), touching.second->EnableOrder(), touching.isTrigger},
                      touching);
}

void AddTriggerOverlaps(Pairs& pairs) {
    const std::vector<Ref<Collider>>& all = Collider::All();
    // Without a trigger there is nothing to find, which spares the shapes and the double loop.
    if (std::ranges::none_of(all, [](Ref<Collider> collider) { return collider->isTrigger; })) return;
    std::vector<const Shape*> shapes;
    shapes.reserve(all.size());
    for (const Ref<Collider> collider : all) shapes.push_back(&collider->WorldShape());

    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->isTrigger) continue;
        const Ref<RigidBody> body = all[i]->Body();
        for (size_t j = 0; j < all.size(); ++j) {
            if (!shapes[i]->bounds.Intersects(shapes[j]->bounds)) continue;
            const Ref<Collider> other = all[j];
            // Two triggers would be found from both sides, so the pair is taken only where `j` is
            // the later; this also drops a trigger's overlap with itself. A solid is met from the
            // trigger's side alone, so its place does not matter.
            if ((other->isTrigger && j <= i) || !all[i]->Meets(*other)) continue;
            // Parts of one body, or two that have none, do not set each other off.
            if (other->Body() == body && (body || !other.As<CapsuleMover>())) continue;
            if (Overlap(*shapes[i], *shapes[j]))
                AddPair(pairs, {.first = all[i], .second = other, .isTrigger = true});
        }
    }
}

// Tells the listeners of `first` about `second`. `TellBoth` calls it twice with the two swapped,
// so that each side hears of the other.
void Tell(Phase phase, const Touching& touching) {
    if (touching.isTrigger) {
        constexpr std::array Hooks{&TriggerListener::WhenTriggerEntered, &TriggerListener::WhileInTrigger,
                                   &TriggerListener::WhenTriggerExited};
        NotifyListeners<TriggerListener>(*touching.first, [&](TriggerListener& listener) {
            (listener.*Hooks[static_cast<size_t>(phase)])(touching.second);
        });
        return;
    }
    constexpr std::array Hooks{&CollisionListener::WhenCollisionEntered, &CollisionListener::WhileColliding,
                               &CollisionListener::WhenCollisionExited};
    const Ref<RigidBody> body = touching.second->Body();
    const Collision collision{touching.second, body ? body->Owner() : touching.second->Owner(),
                              touching.point, touching.normal};
    NotifyListeners<CollisionListener>(*touching.first, [&](CollisionListener& listener) {
        (listener.*Hooks[static_cast<size_t>(phase)])(collision);
    });
}

void TellBoth(Phase phase, const Touching& touching) {
    // A pair may outlive its colliders in `reported`; once one is destroyed there is nobody to
    // tell or nothing to name.
    if (!touching.first || !touching.second) return;
    Tell(phase, touching);
    Tell(phase, {touching.second, touching.first, touching.point, -touching.normal, touching.isTrigger});
}

}  // namespace

std::array<Ref<SceneObject>, 2> Detail::ListeningObjects(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    // The second place stays empty if the body is on the collider's own object, or listeners there
    // would hear twice.
    return {collider.Owner(), body && body->Owner() != collider.Owner() ? body->Owner() : nullptr};
}

void Physics::Step() {
    Pairs now;
    for (const Touching& touching : simulation->Step(Gravity())) AddPair(now, touching);
    AddTriggerOverlaps(now);

    Pairs& known = *reported;
    for (auto pair = known.begin(); pair != known.end();) {
        if (now.contains(pair->first)) {
            ++pair;
            continue;
        }
        // Carries the point and normal of the last step in which the pair was told of, as there
        // are no newer ones.
        TellBoth(Phase::Exited, pair->second);
        pair = known.erase(pair);
    }
    // A new pair that is skipped here does not enter `known`, so no exit follows an entry that
    // nobody heard of.
    for (const auto& [key, touching] : now) {
        // An earlier handler may have switched one off.
        if (!touching.first->IsRunning() || !touching.second->IsRunning()) continue;
        // True only if the key was not there before; for a known pair it renews the point and
        // normal.
        const bool isNew = known.insert_or_assign(key, touching).second;
        TellBoth(isNew ? Phase::Entered : Phase::Stayed, touching);
    }
}
