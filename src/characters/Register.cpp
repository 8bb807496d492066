#include "characters/Register.h"

void RegisterCharacters(TypeRegistry&) {}
