/*
 * Declares the call that registers the firefighter minigame's component types.
 */
#pragma once

class TypeRegistry;

void RegisterFirefighter(TypeRegistry& types);
