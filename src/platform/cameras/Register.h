/*
 * Declares the call that enters the camera types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterCameras(TypeRegistry& types);
