/*
 * Offers the one call that adds the scripting types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterScripting(TypeRegistry& types);
