/*
 * Declares the function that adds the timeline's types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTimeline(TypeRegistry& types);
