/*
 * Declares the call that enters the scripted interface types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterScriptedInterface(TypeRegistry& types);
