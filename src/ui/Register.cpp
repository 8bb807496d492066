#include "ui/Register.h"

void RegisterUI(TypeRegistry&) {}
