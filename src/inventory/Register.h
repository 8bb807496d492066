/*
 * Declares the function that enters the inventory's types in a TypeRegistry.
 */
#pragma once

class TypeRegistry;

void RegisterInventory(TypeRegistry& types);
