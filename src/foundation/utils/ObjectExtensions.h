#pragma once

#include "platform/content/Records.h"

namespace Utils::ObjectExtensions {

/// A deep copy of a value, a collection or a described record. What is shared within it stays shared within
/// the copy, so cycles end. Listeners are left behind, and objects are referred to, not copied.
template <class T>
T Copy(const T& originalObject) {
    const KeepSharing sharing;
    return CopyRecord(originalObject);
}

}  // namespace Utils::ObjectExtensions
