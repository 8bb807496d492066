/*
 * Declares the call that enters the navigation component types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterNavigation(TypeRegistry& types);
