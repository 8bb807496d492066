/*
 * Reparents, moves, turns, scales and aims one scene object per ActOn call. ActionTransform
 * applies just the parts that are asked for, with the parent first, so that local values are
 * measured under the new parent. What is asked for comes from flags, which content either spells
 * out through the fields in Describe or implies through the keys that ReadShortForm finds.
 * ActionLookAt turns an object towards a point and then clears chosen local angles.
 */
#include "actions/Families.h"
#include "actions/ObjectAction.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetPosition.h"

namespace Tessarin::Core {
namespace {

class ActionTransform final : public ObjectAction {
public:
    NESTED_ENUM(PARENT, DontChange, ChangeParent, ClearParent);
    NESTED_ENUM(RELATIVE, Local, Global);

    PARENT changeParent = PARENT::DontChange;
    TargetSceneObject newParent;
    bool changePosition = false;
    RELATIVE positionRelativity = RELATIVE::Global;
    TargetPosition position;
    bool changeRotation = false;
    RELATIVE rotationRelativity = RELATIVE::Global;
    Vec3 rotation;
    bool changeScale = false;
    // One value fills all three axes, so this is (1, 1, 1). It replaces the object's local scale
    // and does not multiply it.
    Vec3 scale{1};

    // `target` is inherited, so its default has to be set in the constructor body. An action whose
    // content gives no target acts on the player.
    ActionTransform() { target.target = TargetSceneObject::Target::Player; }

    static void Describe(Type<ActionTransform>& type) {
        using A = ActionTransform;
        type.Field("changeParent", &A::changeParent).Field("newParent", &A::newParent);
        type.Field("changePosition", &A::changePosition).Field("positionRelativity", &A::positionRelativity);
        type.Field("position", &A::position);
        type.Field("changeRotation", &A::changeRotation).Field("rotationRelativity", &A::rotationRelativity);
        type.Field("rotation", &A::rotation);
        type.Field("changeScale", &A::changeScale).Field("scale", &A::scale).ShortForm(ReadShortForm);
    }

    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        if (changeParent == PARENT::ClearParent) object.SetParent(nullptr);
        if (changeParent == PARENT::ChangeParent) {
            // A new parent that resolves to nothing leaves the present one in place; only
            // ClearParent detaches the object.
            if (const Ref<SceneObject> parent = newParent.GetSceneObject(invoker)) object.SetParent(parent);
        }
        if (changePosition) {
            const Vec3 point = position.GetPosition(invoker);
            // Under an unturned, unscaled parent at (5, 0, 0), the point (1, 0, 0) ends at world x
            // 6 as Local and at world x 1 as Global.
            positionRelativity == RELATIVE::Local ? object.SetLocalPosition(point)
                                                  : object.SetPosition(point);
        }
        if (changeRotation) {
            const Quat turn = FromEuler(rotation);
            rotationRelativity == RELATIVE::Local ? object.SetLocalRotation(turn) : object.SetRotation(turn);
        }
        if (changeScale) object.SetLocalScale(scale);
    }

private:
    /// `{target, under, moveTo, turnTo, scaleTo}`: each key that is given also sets its flag.
    static bool ReadShortForm(ActionTransform& action, const Node& node, Reader& reader) {
        // Reads the key into its field and tells whether the node has it. Presence counts, not the
        // value, so a "moveTo" of (0, 0, 0) still moves the object.
        const auto read = [&](std::string_view key, auto& field) {
            reader.ReadKey(field, node, key);
            return node.Find(key) != nullptr;
        };
        // Each result is stored before the test below. Joining the four calls with || would stop
        // at the first key found and leave the rest unread.
        const bool reparents = read("under", action.newParent);
        action.changePosition = read("moveTo", action.position);
        action.changeRotation = read("turnTo", action.rotation);
        action.changeScale = read("scaleTo", action.scale);
        // "target" alone does not make a short form. The flags have by now been set to false,
        // which is also their default.
        if (!reparents && !action.changePosition && !action.changeRotation && !action.changeScale)
            return false;

        // Checked only once the short form is certain, so a node in the long form is not held to
        // this list of keys.
        node.ExpectKeys("a short ActionTransform", {"id", "target", "under", "moveTo", "turnTo", "scaleTo"});
        reader.ReadKey(action.target, node, "target");
        // The short form can set a parent but not clear one. It also leaves both relativity fields
        // alone, so "moveTo" and "turnTo" keep the Global default.
        if (reparents) action.changeParent = PARENT::ChangeParent;
        return true;
    }
};

class ActionLookAt final : public ObjectAction {
public:
    TargetPosition lookAtPosition;
    /// The local angle about each axis that is not 0 here ends as 0.
    Vec3 freezeRotation{1, 0, 1};

    static void Describe(Type<ActionLookAt>& type) {
        using A = ActionLookAt;
        type.Field("lookAtPosition", &A::lookAtPosition).Field("freezeRotation", &A::freezeRotation);
    }

    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        object.LookAt(lookAtPosition.GetPosition(invoker));
        // The angles are read after the full turn, so the order matters. With the default {1, 0,
        // 1}, angles of (20, 135, 0) become (0, 135, 0): the object turns about y but does not
        // tilt.
        Vec3 angles = object.LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            if (!Approximately(freezeRotation[axis], 0)) angles[axis] = 0;
        }
        object.SetLocalEulerAngles(angles);
    }
};

}  // namespace

void RegisterTransformActions(TypeRegistry& types) {
    types.Add<ActionTransform, ObjectAction>("ActionTransform");
    types.Add<ActionLookAt, ObjectAction>("ActionLookAt");
}

}  // namespace Tessarin::Core
