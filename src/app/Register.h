#pragma once

#include "platform/content/TypeRegistry.h"

/// The types of every folder.
TypeRegistry GameTypes();
