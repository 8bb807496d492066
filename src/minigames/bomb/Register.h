/*
 * Declares the one call that adds the bomb's components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterBomb(TypeRegistry& types);
