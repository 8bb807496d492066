/*
 * Declares the single call that registers all the meta types.
 */
#pragma once

class TypeRegistry;

void RegisterMeta(TypeRegistry& types);
