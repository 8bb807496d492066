#pragma once

#include "platform/core/DataAsset.h"

/// A picture.
class Texture2D : public DataAsset {};

/// A picture as the interface shows it.
class Sprite final : public Texture2D {};
