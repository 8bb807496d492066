/*
 * Answers yes or no about the game at large: a fixed value, a repeating pattern, a loaded scene, a
 * saved profile, a key or a mouse button. Each class overrides one form of Check, and only the
 * profile test takes the invoker, because it has a property to resolve. The key and mouse tests
 * share KeyState and IsIn. Checking ConditionPattern changes it, so how often it is asked matters.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/input/Input.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ConditionSimple final : public ICondition {
public:
    bool satisfied = true;

    static void Describe(Type<ConditionSimple>& type) {
        using C = ConditionSimple;
        type.Field("satisfied", &C::satisfied).ShortForm(MainField<&C::satisfied>);
    }

    bool Check() override { return satisfied; }
};

/// Each check gives the pattern's next answer, round and round.
class ConditionPattern final : public ICondition {
public:
    NESTED_ENUM(Value, True, False);

    std::vector<Value> pattern{Value::True, Value::False};
    // The entry that the next check will use. It is a described field, so a pattern can begin in
    // the middle.
    int patternIndex = 0;

    static void Describe(Type<ConditionPattern>& type) {
        using C = ConditionPattern;
        type.Field("pattern", &C::pattern).Field("patternIndex", &C::patternIndex);
        type.ShortForm(MainField<&C::pattern>);
    }

    bool Check() override {
        const int size = static_cast<int>(pattern.size());
        // An empty pattern fails here, before the modulo below would divide by zero.
        if (size == 0) return false;
        // The index can be set from outside and the pattern can be shortened, so it is checked
        // before each use.
        if (patternIndex < 0 || patternIndex >= size)
            throw Error("the pattern has no entry {}", patternIndex);
        // Stores the following index and reads with the old one. With the default pattern, index 0
        // gives true and stores 1; index 1 gives false and stores (1 + 1) % 2 = 0.
        return pattern[std::exchange(patternIndex, (patternIndex + 1) % size)] == Value::True;
    }
};

class ConditionSceneLoaded final : public ICondition {
public:
    std::string sceneName;

    static void Describe(Type<ConditionSceneLoaded>& type) {
        using C = ConditionSceneLoaded;
        type.Field("sceneName", &C::sceneName).ShortForm(MainField<&C::sceneName>);
    }

    bool Check() override { return Scenes::IsLoaded(sceneName); }
};

class ConditionHasSaveGame final : public ICondition {
public:
    NumberProperty profile;

    static void Describe(Type<ConditionHasSaveGame>& type) {
        type.Field("profile", &ConditionHasSaveGame::profile);
    }

    // Holds if the save manager has information on the profile; the number is resolved as an
    // integer for this invoker.
    bool Check(Ref<SceneObject> invoker) override {
        return SaveLoadManager::Instance()->GetProfileInfo(profile.GetInt(invoker)).has_value();
    }
};

DESCRIBED_ENUM(KeyState, BeingPressed, JustPressed, JustReleased);

// Shared by keys and mouse buttons. A state that is neither of the two pressed ones is taken as
// JustReleased.
bool IsIn(KeyState state, KeyCode key) {
    if (state == KeyState::BeingPressed) return Input::IsHeld(key);
    return state == KeyState::JustPressed ? Input::WentDown(key) : Input::WentUp(key);
}

class ConditionInputKey final : public ICondition {
public:
    using STATE = KeyState;

    KeyCode key = KeyCode::Space;
    STATE state = STATE::JustReleased;

    static void Describe(Type<ConditionInputKey>& type) {
        type.Field("key", &ConditionInputKey::key).Field("state", &ConditionInputKey::state);
    }

    bool Check() override { return IsIn(state, key); }
};

class ConditionInputMouse final : public ICondition {
public:
    // The order matters: Check casts the enumerator to int and passes that number to MouseButton.
    NESTED_ENUM(MOUSE_BUTTON, LeftButton, RightButton, MiddleButton);

    MOUSE_BUTTON button = MOUSE_BUTTON::LeftButton;
    KeyState state = KeyState::BeingPressed;

    static void Describe(Type<ConditionInputMouse>& type) {
        type.Field("button", &ConditionInputMouse::button).Field("state", &ConditionInputMouse::state);
    }

    bool Check() override { return IsIn(state, MouseButton(static_cast<int>(button))); }
};

}  // namespace

void RegisterGameConditions(TypeRegistry& types) {
    types.Add<ConditionSimple, ICondition>("ConditionSimple");
    types.Add<ConditionPattern, ICondition>("ConditionPattern");
    types.Add<ConditionSceneLoaded, ICondition>("ConditionSceneLoaded");
    types.Add<ConditionHasSaveGame, ICondition>("ConditionHasSaveGame");
    types.Add<ConditionInputKey, ICondition>("ConditionInputKey");
    types.Add<ConditionInputMouse, ICondition>("ConditionInputMouse");
}

}  // namespace Tessarin::Core
