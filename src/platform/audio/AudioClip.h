#pragma once

#include "platform/audio/SoundRecipe.h"
#include "platform/core/DataAsset.h"

/// A sound, held as its recipe. No samples are made until a device first plays it.
class AudioClip final : public DataAsset, public SoundRecipe {
public:
    static void Describe(Type<AudioClip>& type);
};
