#pragma once

class TypeRegistry;

// One for each file of leaves.
namespace Tessarin::Core {

void RegisterAudioActions(TypeRegistry& types);
void RegisterLanguageActions(TypeRegistry& types);
void RegisterWaitActions(TypeRegistry& types);
void RegisterFlowActions(TypeRegistry& types);
void RegisterEventActions(TypeRegistry& types);
void RegisterDebugActions(TypeRegistry& types);

}  // namespace Tessarin::Core
