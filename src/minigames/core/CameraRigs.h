#pragma once

class TypeRegistry;

/// The small components that scenes put on their virtual cameras and dolly carts.
void RegisterCameraRigs(TypeRegistry& types);
