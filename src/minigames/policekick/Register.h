/*
 * Declares the call that adds the kick gauge to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterPoliceKick(TypeRegistry& types);
