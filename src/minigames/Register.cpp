#include "minigames/Register.h"

void RegisterMinigames(TypeRegistry&) {}
