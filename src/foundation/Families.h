#pragma once

#include "platform/content/TypeRegistry.h"

// The families of components that only content names.

void RegisterLanguagePickers(TypeRegistry& types);
void RegisterLifetimeBehaviours(TypeRegistry& types);
void RegisterMotionBehaviours(TypeRegistry& types);
void RegisterDiagnosticBehaviours(TypeRegistry& types);
