#include "services/Register.h"

void RegisterServices(TypeRegistry&) {}
