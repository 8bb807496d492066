/*
 * Lets callers register the character types with only TypeRegistry's name declared.
 */
#pragma once

class TypeRegistry;

void RegisterCharacters(TypeRegistry& types);
