/*
 * Declares the call that registers the line-up's component types.
 */
#pragma once

class TypeRegistry;

void RegisterLineUp(TypeRegistry& types);
