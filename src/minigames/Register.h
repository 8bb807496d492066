/*
 * Declares the single entry point through which the minigames' types are registered.
 */
#pragma once

class TypeRegistry;

void RegisterMinigames(TypeRegistry& types);
