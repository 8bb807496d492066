/*
 * Declares the service registration; a forward declaration of TypeRegistry suffices for the
 * reference.
 */
#pragma once

class TypeRegistry;

void RegisterServices(TypeRegistry& types);
