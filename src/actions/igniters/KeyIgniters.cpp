/*
 * Fires igniters by polling keys and mouse buttons in each frame. The test is a template argument,
 * so going down, going up and being held can share one class body, and the leaves merely pick a
 * test. Mouse buttons take the same route, since their values are key codes. The hold igniter gets
 * its timing from KeyHoldIgniter and adds just a default key.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "actions/igniters/KeyHoldIgniter.h"
#include "platform/content/TypeRegistry.h"
#include "platform/input/Input.h"
#include "scripting/triggers/Igniter.h"

namespace Tessarin::Core {
namespace {

using KeyTest = bool (*)(KeyCode);

/// Fires in each frame in which its key passes the test.
template <KeyTest Test>
class KeyIgniter : public Igniter {
public:
    KeyCode keyCode = KeyCode::Space;

    static void Describe(Type<KeyIgniter>& type) {
        type.template Base<Igniter>().Field("keyCode", &KeyIgniter::keyCode);
        type.ShortForm(MainField<&KeyIgniter::keyCode>);
    }

    void EachFrame() override {
        if (Test(keyCode)) ExecuteTrigger();
    }

protected:
    KeyIgniter() = default;
};

// A leaf of its own gives each test a distinct type to register; fields and short form come from
// the template.
class IgniterKeyDown final : public KeyIgniter<Input::WentDown> {};
class IgniterKeyUp final : public KeyIgniter<Input::WentUp> {};

// Fires again in each frame while the key stays down. It stands apart from KeyIgniter because its
// field is described as `key`, not `keyCode`.
class IgniterWhileKeyDown final : public Igniter {
public:
    KeyCode key = KeyCode::Space;

    static void Describe(Type<IgniterWhileKeyDown>& type) {
        type.Field("key", &IgniterWhileKeyDown::key).ShortForm(MainField<&IgniterWhileKeyDown::key>);
    }

    void EachFrame() override {
        if (Input::IsHeld(key)) ExecuteTrigger();
    }
};

/// The same for a mouse button, anywhere on the screen.
template <KeyTest Test>
class MouseIgniter : public Igniter {
public:
    /// Valued as key codes.
    NESTED_ENUM(MouseButton, Left = 323, Right, Middle);

    MouseButton mouseButton = MouseButton::Left;

    static void Describe(Type<MouseIgniter>& type) {
        type.template Base<Igniter>().Field("mouseButton", &MouseIgniter::mouseButton);
    }

    void EachFrame() override {
        // The cast works because the enum counts on from Left: Right is 324 and Middle 325, and
        // the test receives those values as key codes.
        if (Test(static_cast<KeyCode>(mouseButton))) ExecuteTrigger();
    }

protected:
    MouseIgniter() = default;
};

class IgniterMouseDown final : public MouseIgniter<Input::WentDown> {};
class IgniterMouseUp final : public MouseIgniter<Input::WentUp> {};
class IgniterWhileMouseDown final : public MouseIgniter<Input::IsHeld> {};

class IgniterKeyHold final : public KeyHoldIgniter {
public:
    IgniterKeyHold() : KeyHoldIgniter(KeyCode::Space) {}
};

}  // namespace

void RegisterKeyIgniters(TypeRegistry& types) {
    types.Add<IgniterKeyDown, Igniter>("IgniterKeyDown");
    types.Add<IgniterKeyUp, Igniter>("IgniterKeyUp");
    types.Add<IgniterWhileKeyDown, Igniter>("IgniterWhileKeyDown");
    types.Add<IgniterMouseDown, Igniter>("IgniterMouseDown");
    types.Add<IgniterMouseUp, Igniter>("IgniterMouseUp");
    types.Add<IgniterWhileMouseDown, Igniter>("IgniterWhileMouseDown");
    types.Add<IgniterKeyHold, Igniter>("IgniterKeyHold");
}

}  // namespace Tessarin::Core
