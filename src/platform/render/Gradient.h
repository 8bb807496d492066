#pragma once

#include <vector>

#include "platform/core/Color.h"

template <class T>
class Type;

/// Colours along a line from 0 to 1. In content it is its keys, or a list of colours that stand at even steps
/// from 0 to 1: `["#F00", "#0F0"]` goes from red at 0 to green at 1.
struct Gradient {
    struct ColorKey {
        static void Describe(Type<ColorKey>& type);

        Color color = Color::White();
        /// 0 to 1.
        float time = 0;
    };

    static void Describe(Type<Gradient>& type);

    /// Blended between the keys on either side; the nearest key's outside them, and white without keys.
    Color Evaluate(float time) const;

    /// In order of time.
    std::vector<ColorKey> colorKeys;
};
