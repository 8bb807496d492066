#include "actions/Register.h"

#include "actions/Families.h"

void RegisterActions(TypeRegistry& types) {
    using namespace Tessarin::Core;
    RegisterWaitActions(types);
    RegisterFlowActions(types);
    RegisterEventActions(types);
    RegisterDebugActions(types);
}
