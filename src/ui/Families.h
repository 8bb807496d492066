#pragma once

class TypeRegistry;

// One for each file of components that only content names.
void RegisterWindowButtons(TypeRegistry& types);
void RegisterTimingWidgets(TypeRegistry& types);
void RegisterHelperWidgets(TypeRegistry& types);
void RegisterCoinFlight(TypeRegistry& types);
