/*
 * Declares the call that registers the lie detector's component types.
 */
#pragma once

class TypeRegistry;

void RegisterLieDetector(TypeRegistry& types);
