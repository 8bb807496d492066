/*
 * Declares the call that registers the ghost vacuum's component types.
 */
#pragma once

class TypeRegistry;

void RegisterGhostVacuum(TypeRegistry& types);
