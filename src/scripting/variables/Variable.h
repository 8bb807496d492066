#pragma once

#include <optional>
#include <string>

#include "platform/content/Type.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Value.h"
#include "platform/render/Texture2D.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Variables {

/// A named value of one of a few kinds. This is also its saved form, which is why every kind has a slot.
struct Variable {
    NESTED_ENUM(DataType, Null, String, Number, Bool, Color, Vector2, Vector3, Texture2D, Sprite,
                SceneObject);
    NESTED_ENUM(VarType, GlobalVariable, LocalVariable, ListVariable);

    /// A slot.
    template <class T, DataType Kind>
    struct Generic {
        static void Describe(Type<Generic>& type) { type.Field("value", &Generic::value); }
        static DataType GetDataType() { return Kind; }
        static bool CanSave() { return Variable::CanSave(Kind); }

        T value{};
    };

    Variable() = default;
    Variable(std::string name, DataType type, const Value& value, bool save = true);

    static void Describe(Type<Variable>& type);
    /// Reads `{name, type, value, save}`, for the types that hold one variable too.
    static bool ReadShortForm(Variable& variable, const Node& node, Reader& reader);

    /// A copy without the tags.
    Variable Clone() const;

    Value Get() const;
    template <class T>
    T Get() const {
        return Get().As<T>();
    }

    void Set(DataType newType, const Value& value);
    /// Keeps the type. Raises `InvalidCast`, and keeps the old value, for a value of another kind.
    void Update(const Value& value);

    static bool CanSave(DataType type) { return type >= DataType::String && type <= DataType::Sprite; }
    bool CanSave() const { return CanSave(type); }

    std::string name;
    bool save = true;
    DataType type = DataType::Null;
    /// Bit i stands for global tag i.
    int tags = 0;

    Generic<std::optional<std::string>, DataType::String> varStr;
    Generic<float, DataType::Number> varNum;
    Generic<bool, DataType::Bool> varBol;
    Generic<Color, DataType::Color> varCol{Color::White()};
    Generic<Vec2, DataType::Vector2> varVc2;
    Generic<Vec3, DataType::Vector3> varVc3;
    Generic<Ref<Texture2D>, DataType::Texture2D> varTxt;
    Generic<Ref<Sprite>, DataType::Sprite> varSpr;
    Generic<Ref<SceneObject>, DataType::SceneObject> varObj;
};

using VariableStr = decltype(Variable::varStr);
using VariableNum = decltype(Variable::varNum);
using VariableBol = decltype(Variable::varBol);
using VariableCol = decltype(Variable::varCol);
using VariableVc2 = decltype(Variable::varVc2);
using VariableVc3 = decltype(Variable::varVc3);
using VariableTxt = decltype(Variable::varTxt);
using VariableSpr = decltype(Variable::varSpr);
using VariableObj = decltype(Variable::varObj);

}  // namespace Tessarin::Variables
