/*
 * Adds the ghost vacuum's two components to the registry, each under its class name.
 */
#include "minigames/vacuum/Register.h"

#include "minigames/vacuum/ParticleAspiratorController.h"
#include "platform/content/TypeRegistry.h"

void RegisterGhostVacuum(TypeRegistry& types) {
    types.Add<ParticleAspiratorController>("ParticleAspiratorController");
    types.Add<AspiratorController>("AspiratorController");
}
