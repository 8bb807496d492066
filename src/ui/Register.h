/*
 * Declares the call that fills a registry with the UI's components.
 */
#pragma once

class TypeRegistry;

void RegisterUI(TypeRegistry& types);
