#pragma once

#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/AvatarMask.h"

/// Values for the slots of a `PoseBinding`. Each has a weight, which is 0 where nothing drives the slot, so
/// that what lies beneath shows through.
struct Pose {
    struct Entry {
        /// A rotation is a quaternion here.
        Vec4 value;
        float weight = 0;
    };

    std::vector<Entry> entries;
};

/// Ties clips to one object and those below it: each channel that a clip drives gets a slot, which remembers
/// the value that it had at rest. All posing goes through one of these. A track whose object or component is
/// missing is passed over.
class PoseBinding {
public:
    explicit PoseBinding(Ref<SceneObject> root = {}) : root(root) {}

    /// Poses the objects as `clip` has them at `time`, at once.
    void Show(Ref<AnimationClip> clip, double time);

    /// From now on every `Apply` sets the object's position and rotation, driven or not, so that whatever
    /// else bends it lasts one frame.
    void Hold(Ref<SceneObject> object);

    /// Replaces `pose` with that of the clip.
    void Sample(const AnimationClip& clip, double time, Pose& pose);
    /// Moves `pose` towards `other` by `share`. What `other` does not drive fades out.
    void CrossFade(Pose& pose, const Pose& other, float share) const;
    /// Lays `other` over `pose`. What it does not drive, or the mask leaves out, stays.
    void Overlay(Pose& pose, const Pose& other, float weight, Ref<AvatarMask> mask = {}) const;
    /// Writes it to the objects. A slot that is no longer driven goes back to rest, and is then left alone.
    void Apply(const Pose& pose, AnimatorParameters* parameters = nullptr);

private:
    struct Slot {
        Ref<SceneObject> object;
        Ref<Object> holder;
        Channel channel;
        std::string parameter;
        Vec4 rest;
        bool driven = false;
        bool held = false;
    };

    /// A slot for each track, or -1.
    const std::vector<int>& SlotsOf(const AnimationClip& clip);
    int SlotOf(Ref<SceneObject> object, const Channel& channel, const std::string& parameter = "");
    void Mix(Pose::Entry& entry, float kept, Vec4 value, float added, size_t slot) const;

    Ref<SceneObject> root;
    std::vector<Slot> slots;
    /// By the clip's instance id.
    std::unordered_map<int, std::vector<int>> clipSlots;
};

/// What a track's `path` means below `root`; none if there is no such object.
Ref<SceneObject> FindAnimated(Ref<SceneObject> root, std::string_view path);
