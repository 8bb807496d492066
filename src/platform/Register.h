/*
 * Declares the call that registers the platform's own types.
 */
#pragma once

class TypeRegistry;

void RegisterPlatform(TypeRegistry& types);
