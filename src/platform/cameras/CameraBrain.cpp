/*
 * Settles each frame which pose the real camera gets. Priorities give a base pose, with any
 * running blend worked in; shots that are still held are laid over it in the order they began; a
 * solo camera replaces the outcome. The roster of brains and the solo camera are shared by all
 * brains, while the chosen camera, the blend and the shots belong to each one.
 */
#include "platform/cameras/CameraBrain.h"

#include "platform/cameras/LookAtConstraint.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/content/Type.h"
#include "platform/core/Roster.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {
PerRun<Roster<CameraBrain>> brains;
PerRun<Ref<VirtualCamera>> solo;
}  // namespace

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend).Field("customBlends", &CameraBrain::customBlends);
    type.Property("liveCamera", &CameraBrain::LiveCamera).Property("isBlending", &CameraBrain::IsBlending);
}

Ref<CameraBrain> CameraBrain::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner()->Get<CameraBrain>() : nullptr;
}

void CameraBrain::AdvanceAll() {
    // A virtual camera may follow a group's object, so the groups are centred first. A constraint
    // may face a camera's object, so the constraints turn last.
    TargetGroup::AdvanceAll();
    VirtualCamera::AdvanceAll();
    brains->ForEach([](CameraBrain& brain) { brain.Advance(); });
    LookAtConstraint::AdvanceAll();
}

Ref<VirtualCamera> CameraBrain::SoloCamera() {
    return *solo;
}

void CameraBrain::SetSoloCamera(Ref<VirtualCamera> camera) {
    *solo = camera;
}

Ref<VirtualCamera> CameraBrain::LiveCamera() const {
    if (*solo) return *solo;
    const auto top = shots.empty() ? nullptr : shots.back().lock();
    return top ? top->camera : chosen;
}

std::shared_ptr<CameraBrain::Shot> CameraBrain::BeginShot(Ref<VirtualCamera> camera) {
    const auto shot = std::make_shared<Shot>(camera);
    // The list holds only a weak reference. The shot ends when the caller drops its pointer, and
    // `Advance` then erases the entry.
    shots.push_back(shot);
    return shot;
}

void CameraBrain::WhenEnabled() {
    // With no earlier pose, `SwitchTo` has nothing to blend from, so the first camera after
    // enabling is a cut.
    chosen = nullptr;
    chosenPose.reset();
    blend.reset();
    brains->Add(this);
}

void CameraBrain::WhenDisabled() {
    brains->Remove(this);
}

void CameraBrain::Advance() {
    FollowPriorities();
    // Set after `FollowPriorities`, which therefore still sees the state of the frame before. That
    // makes a switch in the first frame after solo a cut.
    wasSolo = bool(*solo);
    std::optional<CameraPose> pose = chosenPose;
    bool directed = bool(chosen);
    std::erase_if(shots, [](const auto& shot) { return shot.expired(); });
    for (const auto& held : shots) {
        const Shot shot = *held.lock();
        if (!shot.camera) continue;
        // With no pose beneath it, the first shot is taken whole, whatever its weight.
        pose = pose ? pose->BlendedTo(shot.camera->Pose(), shot.weight) : shot.camera->Pose();
        directed = true;
    }
    if (*solo) {
        pose = (*solo)->Pose();
    } else if (!directed) {
        // `chosenPose` outlives its camera, so `pose` may be filled here even though no camera is
        // in charge. The object then stays where it is.
        return;
    }

    Owner()->SetPosition(pose->position);
    Owner()->SetRotation(pose->rotation);
    if (const Ref<Camera> camera = Owner()->Get<Camera>()) {
        camera->fieldOfView = pose->lens.fieldOfView;
        camera->orthographicSize = pose->lens.orthographicSize;
    }
}

void CameraBrain::FollowPriorities() {
    const Ref<VirtualCamera> next = VirtualCamera::Foremost();
    if (next != chosen) SwitchTo(next);
    if (!chosen) {
        blend.reset();
        return;
    }
    chosenPose = chosen->Pose();
    if (!blend) return;
    // A `from` that is none or no longer runs leaves `fromPose` frozen at its last value.
    if (blend->from && blend->from->IsRunning()) blend->fromPose = blend->from->Pose();
    blend->elapsed += Time::Delta();
    const float share = blend->definition.ShareAt(blend->elapsed);
    chosenPose = blend->fromPose.BlendedTo(*chosenPose, share);
    if (share >= 1) blend.reset();
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next) {
    // `chosenPose` still holds the last frame's result here, as `FollowPriorities` refreshes it
    // only after this call. A new blend starts from it.
    const Ref<VirtualCamera> last = std::exchange(chosen, next);
    // Going solo and coming back are cuts, also where the solo camera has a priority of its own.
    if (!next || !chosenPose || *solo || wasSolo) {
        blend.reset();
        return;
    }
    // With no last camera the name is empty, so only rules with an empty `from` can fit.
    const std::string lastName = last ? last->Owner()->name : "";
    const auto custom = customBlends ? customBlends->Between(lastName, next->Owner()->name) : std::nullopt;
    // A blend that is cut short goes on from the picture as it stands.
    blend = BlendInProgress{custom.value_or(defaultBlend), blend ? nullptr : last, *chosenPose};
}
