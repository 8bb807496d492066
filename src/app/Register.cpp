#include "app/Register.h"

#include "actions/Register.h"
#include "foundation/Register.h"
#include "platform/Register.h"
#include "scripting/Register.h"

TypeRegistry GameTypes() {
    TypeRegistry types;
    RegisterPlatform(types);
    RegisterScripting(types);
    RegisterFoundation(types);
    RegisterActions(types);
    return types;
}
