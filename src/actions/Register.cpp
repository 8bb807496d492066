#include "actions/Register.h"

#include "actions/Families.h"

void RegisterActions(TypeRegistry& types) {
    using namespace Tessarin::Core;
    RegisterAudioActions(types);
    RegisterLanguageActions(types);
    RegisterWaitActions(types);
    RegisterFlowActions(types);
    RegisterEventActions(types);
    RegisterDebugActions(types);
}
