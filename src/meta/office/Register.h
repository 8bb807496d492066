/*
 * Declares the office's type registration, with the registry only forward declared, which is
 * enough for a reference.
 */
#pragma once

class TypeRegistry;

void RegisterOffice(TypeRegistry& types);
