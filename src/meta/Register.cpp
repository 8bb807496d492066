#include "meta/Register.h"

void RegisterMeta(TypeRegistry&) {}
