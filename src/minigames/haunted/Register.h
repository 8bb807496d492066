/*
 * Declares the call that registers the haunted house's component types.
 */
#pragma once

class TypeRegistry;

void RegisterHauntedHouse(TypeRegistry& types);
