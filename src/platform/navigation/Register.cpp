/*
 * Adds the navigation components to the registry under the names given as strings.
 */
#include "platform/navigation/Register.h"

#include "platform/content/TypeRegistry.h"
#include "platform/navigation/NavigationAgent.h"

void RegisterNavigation(TypeRegistry& types) {
    types.Add<NavigationMesh>("NavigationMesh");
    types.Add<NavigationAgent>("NavigationAgent");
}
