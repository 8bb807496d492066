/*
 * Declares the call that adds the tween component to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTweens(TypeRegistry& types);
