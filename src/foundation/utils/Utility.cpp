/*
 * Looks up a class by name, obtains its instance through a described static operation, and then
 * reads a member or calls a method on it. `FindInstance` is the shared first step, and a failed
 * lookup at any stage ends in an empty value. The type listings walk the same registry.
 */
#include "foundation/utils/Utility.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"

namespace Utils::Utility {
namespace {

Ref<Object> FindInstance(const std::string& dataType, std::string_view instance) {
    const TypeInfo* type = Application::Types().Find(dataType);
    if (!type) return {};
    for (const auto& [in, operation] : type->FindOperations(instance)) {
        // Overloads that are not static or that need arguments are passed over, since the call has
        // neither an object nor arguments to give.
        if (operation->isStatic && operation->parameters.empty()) {
            return operation->invoke(nullptr, {}).As<Ref<Object>>();
        }
    }
    return {};
}

}  // namespace

Value ReadSingletonMember(const std::string& dataType, std::string_view member, std::string_view instance) {
    const Ref<Object> object = FindInstance(dataType, instance);
    if (!object) return {};
    // The member is sought on the type the object reports, not on the one named by `dataType`.
    const auto [in, found] = object->GetType().FindMember(member);
    return found ? found->Get(in->PartOf(*object)) : Value();
}

Value CallSingletonMethod(const std::string& dataType, std::string_view method, std::string_view instance,
                          std::span<const Value> parameters) {
    const Ref<Object> object = FindInstance(dataType, instance);
    if (!object) return {};
    for (const auto& [in, operation] : object->GetType().FindOperations(method)) {
        // Overloads are told apart by the number of parameters alone; the first with the right
        // number is called, whatever the kinds of the values.
        if (operation->parameters.size() != parameters.size()) continue;
        return operation->invoke(in->PartOf(*object), parameters);
    }
    return {};
}

std::vector<const TypeInfo*> GetTypes(const TypeInfo& parentType, bool ignoreBaseClass) {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Application::Types().All()) {
        // The flag decides only about the parent type itself; every other type is judged by `IsA`.
        if (type == &parentType ? !ignoreBaseClass : type->IsA(parentType)) types.push_back(type);
    }
    return types;
}

std::vector<std::string> GetTypesNames(const TypeInfo& parentType, bool ignoreBaseClass) {
    std::vector<std::string> names;
    for (const TypeInfo* type : GetTypes(parentType, ignoreBaseClass)) names.push_back(type->name);
    return names;
}

}  // namespace Utils::Utility
