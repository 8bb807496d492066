#pragma once

class TypeRegistry;

/// The small components that scenes put beside their timeline directors.
void RegisterCutscenes(TypeRegistry& types);
