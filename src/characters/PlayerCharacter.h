#pragma once

#include "characters/Character.h"
#include "platform/core/PerRun.h"
#include "platform/input/KeyCode.h"

namespace Tessarin::Characters {

/// The character that the player steers.
class PlayerCharacter : public Character {
public:
    NESTED_ENUM(INPUT_TYPE, PointAndClick, Directional, FollowPointer, SideScrollX, SideScrollZ, TankControl);
    NESTED_ENUM(MOUSE_BUTTON, LeftClick, RightClick, MiddleClick);

    static inline PerRun<std::optional<OnLoadSceneData>> ON_LOAD_SCENE_DATA;

    INPUT_TYPE inputType = INPUT_TYPE::Directional;
    MOUSE_BUTTON mouseButtonMove = MOUSE_BUTTON::LeftClick;
    LayerMask mouseLayerMask;
    /// For side scrolling.
    bool invertAxis = false;
    KeyCode jumpKey = KeyCode::Space;
    /// A press on the interface moves nothing.
    bool uiConstrained = false;
    /// How fast the input rises to full and falls to nothing, each second.
    bool useAcceleration = true;
    float acceleration = 8;
    float deceleration = 8;
    /// The directional mode always has the touch stick. With this the other modes that use axes do too.
    bool forceDisplayTouchstick = false;

    static void Describe(Type<PlayerCharacter>& type);

    std::string GetUniqueCharacterID() const override { return "player"; }

    void WhenCreated() override;
    void EachFrame() override;

protected:
    virtual void UpdateInputDirectional();
    virtual void UpdateInputTank();
    virtual void UpdateInputPointClick();
    virtual void UpdateInputFollowPointer();
    virtual void UpdateInputSideScroll(Vec3 axis);

private:
    bool UsesTouchStick() const;
    /// The keys or else the stick, eased.
    Vec2 ReadAxes();
    KeyCode MoveButton() const { return MouseButton(static_cast<int>(mouseButtonMove)); }
    /// None while the pointer is on the interface, if that counts.
    std::optional<Ray> PointerRay() const;

    Vec2 axes;
    bool showsStick = false;
};

}  // namespace Tessarin::Characters
