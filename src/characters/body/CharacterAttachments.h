#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Characters {

/// The objects that hang on a character's bones.
class CharacterAttachments final : public Component {
public:
    struct Attachment {
        HumanBone bone;
        Ref<SceneObject> template_;
        Ref<SceneObject> instance;
        Vec3 locPosition;
        Quat locRotation;
    };

    struct EventData {
        Ref<SceneObject> attachment;
        HumanBone bone;
        bool isDestroy = false;
    };

    Event<EventData> onAttach;
    Event<EventData> onDetach;

    /// Moves what is attached to the same bones of that model.
    void SetAnimator(Ref<Animator> model);

    /// An object of a scene is itself attached; of a template, a copy. Gives what was attached. Raises an
    /// error for a bone that the model lacks.
    Ref<SceneObject> Attach(HumanBone bone, Ref<SceneObject> template_, Vec3 position = {},
                            Quat rotation = {}, Space space = Space::Self);
    /// These leave the objects in the scene, and give them.
    std::vector<Ref<SceneObject>> Detach(HumanBone bone) { return Release(bone, {}, false); }
    std::vector<Ref<SceneObject>> Detach(Ref<SceneObject> instance) { return Release({}, instance, false); }
    /// These destroy them.
    void Remove(HumanBone bone) { Release(bone, {}, true); }
    void Remove(Ref<SceneObject> instance) { Release({}, instance, true); }

    const std::vector<Attachment>& Attachments() const { return attachments; }

private:
    std::vector<Ref<SceneObject>> Release(std::optional<HumanBone> bone, Ref<SceneObject> instance,
                                          bool destroy);

    Ref<Animator> animator;
    std::vector<Attachment> attachments;
};

}  // namespace Tessarin::Characters
