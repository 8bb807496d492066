/*
 * Hangs scene objects on the bones of the character's current model and records each one's bone
 * and local placement, so that a change of model can hang them up again the same way. Attach asks
 * the current animator for the bone, so SetAnimator has to come first. Both ways of letting go end
 * in Release, which takes the records out before it touches the objects or raises events.
 */
#include "characters/body/CharacterAttachments.h"

#include "platform/content/Copy.h"
#include "platform/core/Error.h"

namespace Tessarin::Characters {

void CharacterAttachments::SetAnimator(Ref<Animator> model) {
    animator = model;
    for (const Attachment& attachment : attachments) {
        const Ref<SceneObject> bone = model->Bone(attachment.bone);
        // An object whose bone the new model lacks stays where it is but keeps its record, so a
        // later model that has the bone takes it up.
        if (!attachment.instance || !bone) continue;
        attachment.instance->SetParent(bone, false);
        attachment.instance->SetLocalPosition(attachment.locPosition);
        attachment.instance->SetLocalRotation(attachment.locRotation);
    }
}

Ref<SceneObject> CharacterAttachments::Attach(HumanBone bone, Ref<SceneObject> template_, Vec3 position,
                                              Quat rotation, Space space) {
    if (!template_) return {};
    const Ref<SceneObject> parent = animator->Bone(bone);
    if (!parent) throw Error("The model has no bone {}", EnumName(bone));
    const Ref<SceneObject> instance = template_->IsTemplate() ? CopyOf(template_, parent) : template_;
    instance->SetParent(parent);
    if (space == Space::Self) {
        instance->SetLocalPosition(position);
        instance->SetLocalRotation(rotation);
    } else {
        instance->SetPosition(position);
        instance->SetRotation(rotation);
    }
    // Each instance has one record: attaching the same scene object again replaces its old one.
    // Records whose instance is gone are dropped on the way.
    std::erase_if(attachments,
                  [&](const Attachment& old) { return !old.instance || old.instance == instance; });
    // The local placement is read back rather than taken from the arguments, since these may be in
    // world space and SetAnimator needs it relative to the bone.
    attachments.push_back({bone, template_, instance, instance->LocalPosition(), instance->LocalRotation()});
    onAttach.Raise({instance, bone});
    return instance;
}

std::vector<Ref<SceneObject>> CharacterAttachments::Release(std::optional<HumanBone> bone,
                                                            Ref<SceneObject> instance, bool destroy) {
    // When a bone is given, `instance` is ignored.
    const auto stays = [&](const Attachment& one) {
        return bone ? one.bone != *bone : one.instance != instance;
    };
    const auto leaving = std::ranges::stable_partition(attachments, stays);
    // Copied and erased before the loop, so a listener of `onDetach` that attaches or detaches
    // something cannot disturb the iteration.
    const std::vector<Attachment> gone(leaving.begin(), leaving.end());
    attachments.erase(leaving.begin(), leaving.end());

    std::vector<Ref<SceneObject>> released;
    for (const Attachment& attachment : gone) {
        if (!attachment.instance) continue;
        attachment.instance->SetParent(nullptr);
        if (destroy) Destroy(attachment.instance);
        released.push_back(attachment.instance);
        onDetach.Raise({attachment.instance, attachment.bone, destroy});
    }
    return released;
}

}  // namespace Tessarin::Characters
