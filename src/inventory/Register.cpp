#include "inventory/Register.h"

void RegisterInventory(TypeRegistry&) {}
