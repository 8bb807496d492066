/*
 * Declares the function that adds the animation types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);
