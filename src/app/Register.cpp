/*
 * Builds a new registry on each call by passing one TypeRegistry by reference through the
 * registration functions in turn, platform first, and returns it by value, so the caller owns the
 * result.
 */
#include "app/Register.h"

#include "actions/Register.h"
#include "characters/Register.h"
#include "foundation/Register.h"
#include "inventory/Register.h"
#include "meta/Register.h"
#include "minigames/Register.h"
#include "platform/Register.h"
#include "scripting/Register.h"
#include "services/Register.h"
#include "ui/Register.h"

TypeRegistry GameTypes() {
    TypeRegistry types;
    RegisterPlatform(types);
    RegisterScripting(types);
    RegisterCharacters(types);
    RegisterFoundation(types);
    RegisterInventory(types);
    RegisterServices(types);
    RegisterUI(types);
    RegisterMeta(types);
    RegisterActions(types);
    RegisterMinigames(types);
    return types;
}
