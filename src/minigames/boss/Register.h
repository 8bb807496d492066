/*
 * Declares the one call that adds the boss components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterBossRounds(TypeRegistry& types);
