/*
 * Declares the one call that enters the salary types.
 */
#pragma once

class TypeRegistry;

void RegisterSalary(TypeRegistry& types);
