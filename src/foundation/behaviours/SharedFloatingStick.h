#pragma once

#include "platform/core/PerRun.h"
#include "platform/interface/controls/FloatingStick.h"

namespace Ferrowick::tools {

/// The one floating stick that anyone may read. While it exists, a later one destroys its own object.
class SharedFloatingStick final : public FloatingStick {
public:
    static Ref<SharedFloatingStick> Instance() { return *_instance; }

    void WhenCreated() override {
        FloatingStick::WhenCreated();
        if (*_instance) return Destroy(Owner());
        *_instance = this;
    }

private:
    static inline PerRun<Ref<SharedFloatingStick>> _instance;
};

}  // namespace Ferrowick::tools
