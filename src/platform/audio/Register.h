/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);
