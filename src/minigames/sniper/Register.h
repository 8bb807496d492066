/*
 * Declares the call that adds the sniper components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterSniper(TypeRegistry& types);
