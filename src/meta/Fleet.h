#pragma once

class TypeRegistry;

/// The garage, the dispatch map and the shop.
void RegisterFleet(TypeRegistry& types);
