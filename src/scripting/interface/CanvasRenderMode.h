#pragma once

#include "platform/core/Component.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// Gives the canvas beside it the render mode of the general settings.
class CanvasRenderMode final : public Component {
public:
    void WhenCreated() override;
};

}  // namespace Tessarin::Core
