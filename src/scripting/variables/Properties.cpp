/*
 * Takes a property's value from a constant or from a global, local or list variable. Reading a
 * node sets optionIndex, and GetValue follows it to the constant or to one of the accessors
 * inherited from VariableAccessors, asking the accessor anew on every call. The templates are
 * defined here and not in the header, so the instantiations at the end decide which value types
 * link.
 */
#include "scripting/variables/Properties.h"

namespace Tessarin::Variables {

template <class T>
void BaseProperty<T>::Describe(Type<BaseProperty>& type) {
    type.template Base<VariableAccessors>();
    type.Field("optionIndex", &BaseProperty::optionIndex).Field("value", &BaseProperty::value);
    type.ShortForm([](BaseProperty& property, const Node& node, Reader& reader) {
        const auto scope = property.ReadVariable(node, reader);
        // A map that names no variable is declined, not read as a constant.
        if (!scope && node.IsMap()) return false;
        if (!scope) reader.Read(property.value, node);
        // PropertyOption has Value in front of the three scopes, hence the shift by one:
        // LocalVariable is 1 and becomes UseLocalVariable, which is 2.
        property.optionIndex = scope ? static_cast<OPTION>(static_cast<int>(*scope) + 1) : OPTION::Value;
        return true;
    });
}

template <class T>
T BaseProperty<T>::GetValue(Ref<SceneObject> invoker) const {
    switch (optionIndex) {
        case OPTION::Value: return value;
        case OPTION::UseGlobalVariable: return global.Get().template As<T>();
        case OPTION::UseLocalVariable: return local.Get(invoker).template As<T>();
        case OPTION::UseListVariable: return list.Get(invoker).template As<T>();
    }
    // Reached for an optionIndex outside the four options.
    return {};
}

template <class T>
T BaseProperty<T>::GetValue() const {
    Log::Warning("GetValue without an invoker is a legacy form");
    return GetValue(nullptr);
}

template <class T>
std::string BaseProperty<T>::GetValueName() const {
    return Value(value).IsNone() ? "(none)" : Value(value).ToString();
}

template <class T>
std::string BaseProperty<T>::ToString() const {
    switch (optionIndex) {
        case OPTION::Value: return GetValueName();
        case OPTION::UseGlobalVariable: return "(Global Variable)";
        case OPTION::UseLocalVariable: return "(Local Variable)";
        case OPTION::UseListVariable: return "(List Variable)";
    }
    return "unknown";
}

template struct BaseProperty<float>;
template struct BaseProperty<bool>;
template struct BaseProperty<Color>;
template struct BaseProperty<std::string>;
template struct BaseProperty<Ref<Sprite>>;
template struct BaseProperty<Ref<Texture2D>>;
template struct BaseProperty<Vec2>;
template struct BaseProperty<Vec3>;
template struct BaseProperty<Ref<SceneObject>>;

}  // namespace Tessarin::Variables
