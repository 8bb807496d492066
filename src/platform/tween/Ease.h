#pragma once

#include "platform/core/Enum.h"

/// How a change is spread over its time: a base curve in one of four forms.
DESCRIBED_ENUM(Ease, Linear, QuadIn, QuadOut, QuadInOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, CubicOutIn,
               QuartIn, QuartOut, QuartInOut, QuartOutIn, QuintIn, QuintOut, QuintInOut, QuintOutIn, SineIn,
               SineOut, SineInOut, SineOutIn, ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn, CircIn, CircOut,
               CircInOut, CircOutIn, ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn, BackIn, BackOut,
               BackInOut, BackOutIn, BounceIn, BounceOut, BounceInOut, BounceOutIn);

/// The share of the change that is done at `t`: exactly 0 up to 0 and exactly 1 from 1 on, except that
/// `Linear` runs on past both ends. A number that names no ease is linear.
float Eased(Ease ease, float t);
