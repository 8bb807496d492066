/*
 * Declares the function that adds the career types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterCareer(TypeRegistry& types);
