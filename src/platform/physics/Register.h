/*
 * Declares the call that enters the physics types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterPhysics(TypeRegistry& types);
