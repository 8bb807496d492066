/*
 * Declares the single call that adds all the action families to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterActions(TypeRegistry& types);
