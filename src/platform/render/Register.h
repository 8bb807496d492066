/*
 * Declares the one call that adds the rendering types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterRender(TypeRegistry& types);
