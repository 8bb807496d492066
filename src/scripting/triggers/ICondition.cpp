/*
 * Joins conditions with a logical and; the "Check" operation passes the list's own object as the
 * invoker.
 */
#include "scripting/triggers/ICondition.h"

#include "platform/content/Type.h"

namespace Tessarin::Core {

void IConditionsList::Describe(Type<IConditionsList>& type) {
    type.Field("conditions", &IConditionsList::conditions);
    type.Operation("Check", [](IConditionsList& list) { return list.Check(list.Owner()); });
    type.ShortForm([](IConditionsList& list, const Node& node, Reader& reader) {
        if (node.IsList()) reader.Read(list.conditions, node);
        return node.IsList();
    });
}

bool IConditionsList::Check(Ref<SceneObject> invoker, const Parameters& parameters) const {
    // Stops at the first condition that fails. Null entries count as holding, so an empty list
    // gives true.
    return std::ranges::all_of(conditions,
                               [&](Ref<ICondition> c) { return !c || c->Check(invoker, parameters); });
}

}  // namespace Tessarin::Core
