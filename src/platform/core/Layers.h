#pragma once

#include "platform/core/Enum.h"

/// The layers that have names. An object may be on any from 0 to 31.
DESCRIBED_ENUM(Layer, Default = 0, Effects = 1, IgnoreRaycast = 2, Water = 4, UI = 5, Player = 8, Ground = 9,
               Obstacle = 10, Target = 11, Showroom = 12, Map = 13);

/// A set of layers: bit i stands for layer i.
struct LayerMask {
    int bits = -1;

    static constexpr LayerMask Of(Layer layer) { return {static_cast<int>(1u << static_cast<int>(layer))}; }
    constexpr bool Has(int layer) const { return (static_cast<unsigned>(bits) >> (layer & 31) & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};
