/*
 * Turns clips into poses, and poses into values on objects. Each animated channel or parameter
 * gets a slot, and a pose lists a value and a weight by slot index. Sampling and mixing touch only
 * these lists; `Apply` then writes to the objects, making up any weight short of 1 with the slot's
 * rest value. New slots are appended, so older indices keep their meaning and a shorter pose just
 * lacks the later ones.
 */
#include "platform/animation/Pose.h"

namespace {

using Kind = Channel::Kind;

Vec4 Numbers(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Rotation(Vec4 numbers) {
    // The constructor takes w first, while the vector keeps it last.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

Ref<SceneObject> FindBelow(const SceneObject& object, std::string_view path) {
    if (const Ref<SceneObject> found = object.Find(path)) return found;
    for (const Ref<SceneObject> child : object.Children()) {
        if (const Ref<SceneObject> found = FindBelow(*child, path)) return found;
    }
    return {};
}

}  // namespace

Ref<SceneObject> FindAnimated(Ref<SceneObject> root, std::string_view path) {
    return !root || path == "." ? root : FindBelow(*root, path);
}

int PoseBinding::SlotOf(Ref<SceneObject> object, const Channel& channel, const std::string& parameter) {
    const Ref<Object> holder = channel.HolderOn(object);
    if (!holder) return -1;
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i].holder == holder && slots[i].channel == channel && slots[i].parameter == parameter)
            return i;
    }
    Slot& slot = slots.emplace_back(Slot{object, holder, channel, parameter});
    // Rest is whatever the object holds at this moment, so the slot has to be made before anything
    // poses the channel.
    if (parameter.empty())
        slot.rest = channel.kind == Kind::Rotation ? Numbers(object->LocalRotation()) : channel.Get(*holder);
    return static_cast<int>(slots.size()) - 1;
}

const std::vector<int>& PoseBinding::SlotsOf(const AnimationClip& clip) {
    const auto [entry, isNew] = clipSlots.try_emplace(clip.InstanceId());
    if (!isNew) return entry->second;
    for (const AnimationTrack& track : clip.tracks.all) {
        // A -1 is kept too, since `Sample` pairs these indices with the clip's tracks by position.
        entry->second.push_back(SlotOf(FindAnimated(root, track.path), track.channel, track.parameter));
    }
    return entry->second;
}

// Held slots are written by every `Apply`, so the object returns to rest even when no clip drives
// it.
void PoseBinding::Hold(Ref<SceneObject> object) {
    if (!object) return;
    for (const Kind kind : {Kind::Position, Kind::Rotation}) {
        const int index = SlotOf(object, {kind});
        slots[index].held = true;
    }
}

void PoseBinding::Show(Ref<AnimationClip> clip, double time) {
    Pose pose;
    if (clip) Sample(*clip, time, pose);
    Apply(pose);
}

void PoseBinding::Sample(const AnimationClip& clip, double time, Pose& pose) {
    // Must come before the pose is sized, as it may add slots.
    const std::vector<int>& indices = SlotsOf(clip);
    const float at = clip.Wrap(time);
    pose.entries.assign(slots.size(), {});
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0) continue;
        const AnimationTrack& track = clip.tracks.all[i];
        const Vec4 rest = slots[indices[i]].rest;
        Vec4 value = track.Evaluate(at, clip.loop ? clip.length : 0);
        if (track.channel.kind == Kind::Rotation) {
            // Multiplying on the right turns the bone in the axes of its rest rotation.
            value = Numbers(track.relative ? Rotation(rest) * FromEuler(value) : FromEuler(value));
        } else if (track.relative) {
            value += rest;
        }
        pose.entries[indices[i]] = {value, 1};
    }
}

/// Makes the entry the mean of its own value and `value`, by the weights `kept` and `added`.
void PoseBinding::Mix(Pose::Entry& entry, float kept, Vec4 value, float added, size_t slot) const {
    entry.weight = kept + added;
    if (added <= 0) return;
    // An entry without weight has no value worth mixing, so the new one replaces it.
    if (kept <= 0) {
        entry.value = value;
    } else if (slots[slot].channel.kind == Kind::Rotation) {
        entry.value =
            glm::normalize(entry.value * kept + value * (glm::dot(entry.value, value) < 0 ? -added : added));
    } else {
        // With 0.6 kept and 0.2 added, the value moves 0.2 / 0.8 = 0.25 of the way.
        entry.value = glm::mix(entry.value, value, added / entry.weight);
    }
}

void PoseBinding::CrossFade(Pose& pose, const Pose& other, float share) const {
    pose.entries.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Pose::Entry next = i < other.entries.size() ? other.entries[i] : Pose::Entry();
        // Slots that `other` lacks fade out: at a share of 0.25, a weight of 1 becomes 0.75 and
        // the value stays.
        Mix(pose.entries[i], pose.entries[i].weight * (1 - share), next.value, next.weight * share, i);
    }
}

void PoseBinding::Overlay(Pose& pose, const Pose& other, float weight, Ref<AvatarMask> mask) const {
    pose.entries.resize(slots.size());
    for (size_t i = 0; i < other.entries.size(); ++i) {
        const float cover = other.entries[i].weight * weight;
        // Unlike in a cross-fade, slots that `other` does not drive keep their full weight.
        if (cover <= 0 || (mask && !mask->Covers(slots[i].object))) continue;
        Mix(pose.entries[i], pose.entries[i].weight * (1 - cover), other.entries[i].value, cover, i);
    }
}

void PoseBinding::Apply(const Pose& pose, AnimatorParameters* parameters) {
    // By index and by copy: setting a channel may run hooks that sample further clips.
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        Pose::Entry entry = i < pose.entries.size() ? pose.entries[i] : Pose::Entry();
        // A slot that has just lost its last clip is written once more, which puts it back to rest
        // instead of leaving it at its last value.
        const bool wasDriven = std::exchange(slot.driven, entry.weight > 0);
        Object* holder = slot.holder.Get();
        if (!holder || !(slot.driven || wasDriven || slot.held)) continue;

        // An entry of weight 0.4 takes the other 0.6 from rest.
        if (entry.weight < 1) Mix(entry, entry.weight, slot.rest, 1 - entry.weight, i);
        if (!slot.parameter.empty()) {
            if (parameters) parameters->Set(slot.parameter, entry.value.x);
        } else if (slot.channel.kind == Kind::Rotation) {
            slot.object->SetLocalRotation(Rotation(entry.value));
        } else {
            Channel(slot.channel).Set(*holder, entry.value);
        }
    }
}
