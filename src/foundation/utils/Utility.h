#pragma once

#include "platform/content/Type.h"

/// Reaches the one instance of a class that content names. The class describes the way to it, and what is
/// read from it:
///
///     type.Static("Instance", &DispatchData::Instance).Property("WeekSalary", &DispatchData::WeekSalary);
namespace Utils::Utility {

// These give none if the class, its instance or the member is missing.
Value ReadSingletonMember(const std::string& dataType, std::string_view member, std::string_view instance);
Value CallSingletonMethod(const std::string& dataType, std::string_view method, std::string_view instance,
                          std::span<const Value> parameters);

/// An empty `T` for none, and an error for a value of another kind. A record comes as a `std::shared_ptr`.
template <class T>
T ResultAs(const Value& result) {
    return result.IsNone() ? T{} : result.As<T>();
}

template <class T>
T GetSingletonPropertyResult(const std::string& dataType, std::string_view propertyName,
                             std::string_view singletonInstancePropertyName = "Instance") {
    return ResultAs<T>(ReadSingletonMember(dataType, propertyName, singletonInstancePropertyName));
}

template <class T>
T GetSingletonFieldResult(const std::string& dataType, std::string_view fieldName,
                          std::string_view singletonInstancePropertyName = "Instance") {
    return GetSingletonPropertyResult<T>(dataType, fieldName, singletonInstancePropertyName);
}

template <class T>
T GetSingletonMethodResult(const std::string& dataType, std::string_view methodName,
                           std::string_view singletonInstancePropertyName = "Instance",
                           const std::vector<Value>& parameters = {}) {
    return ResultAs<T>(CallSingletonMethod(dataType, methodName, singletonInstancePropertyName, parameters));
}

/// The described types that are a `parentType`, by name.
std::vector<const TypeInfo*> GetTypes(const TypeInfo& parentType, bool ignoreBaseClass);
std::vector<std::string> GetTypesNames(const TypeInfo& parentType, bool ignoreBaseClass);

template <class T>
std::vector<const TypeInfo*> GetTypes(bool ignoreBaseClass) {
    return GetTypes(TypeOf<T>(), ignoreBaseClass);
}

template <class T>
std::vector<std::string> GetTypesNames(bool ignoreBaseClass) {
    return GetTypesNames(TypeOf<T>(), ignoreBaseClass);
}

}  // namespace Utils::Utility
