#pragma once

#include "platform/content/Type.h"

namespace Tessarin::Core {

/// A short form for `Type::ShortForm`: whatever is not a map is the value of the leaf's main field, as in
/// `ActionWait: 0.5`.
template <auto Field, class Leaf>
bool MainField(Leaf& leaf, const Node& node, Reader& reader) {
    if (!node.IsMap()) reader.Read(leaf.*Field, node);
    return !node.IsMap();
}

}  // namespace Tessarin::Core
