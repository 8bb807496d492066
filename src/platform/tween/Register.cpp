/*
 * Adds `TweenAnimation` to a type registry under that same name.
 */
#include "platform/tween/Register.h"

#include "platform/content/TypeRegistry.h"
#include "platform/tween/TweenAnimation.h"

void RegisterTweens(TypeRegistry& types) {
    types.Add<TweenAnimation>("TweenAnimation");
}
