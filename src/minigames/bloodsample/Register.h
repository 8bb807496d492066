/*
 * Declares the registration of the blood sample game's types.
 */
#pragma once

class TypeRegistry;

void RegisterBloodSample(TypeRegistry& types);
