#pragma once

#include "scripting/variables/Accessors.h"

namespace Tessarin::Variables {

DESCRIBED_ENUM(PropertyOption, Value, UseGlobalVariable, UseLocalVariable, UseListVariable);

/// A field that holds either a constant or a reference to a variable.
template <class T>
struct BaseProperty : VariableAccessors {
    using OPTION = PropertyOption;

    BaseProperty() = default;
    explicit BaseProperty(T value) : value(std::move(value)) {}

    static void Describe(Type<BaseProperty>& type);

    /// Raises `InvalidCast` for a variable of another kind, and for a missing one unless `T` can be empty.
    T GetValue(Ref<SceneObject> invoker) const;
    /// Logs a warning.
    T GetValue() const;

    /// Rounded down.
    int GetInt(Ref<SceneObject> invoker) const
        requires std::same_as<T, float>
    {
        return FloorToInt(GetValue(invoker));
    }

    std::string GetValueName() const;
    std::string ToString() const;

    OPTION optionIndex = OPTION::Value;
    T value{};
};

using NumberProperty = BaseProperty<float>;
using BoolProperty = BaseProperty<bool>;
using ColorProperty = BaseProperty<Color>;
using StringProperty = BaseProperty<std::string>;
using SpriteProperty = BaseProperty<Ref<Sprite>>;
using Texture2DProperty = BaseProperty<Ref<Texture2D>>;
using Vector2Property = BaseProperty<Vec2>;
using Vector3Property = BaseProperty<Vec3>;
using SceneObjectProperty = BaseProperty<Ref<SceneObject>>;

}  // namespace Tessarin::Variables
