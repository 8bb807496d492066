/*
 * Declares the function that registers the CPR slider components.
 */
#pragma once

class TypeRegistry;

void RegisterCpr(TypeRegistry& types);
