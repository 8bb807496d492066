#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// A component with an id. In a scene the id is the same in every run; a copy made in play gets a new one.
class GlobalID : public Component {
public:
    std::string gid;

    static void Describe(Type<GlobalID>& type);

    const std::string& GetID() const { return gid; }

    void WhenLoaded() override;
    void WhenCopied(const Object& source) override;
    void WhenCreated() override;
    void WhenQuitting() override { exitingApplication = true; }

protected:
    GlobalID() = default;

    virtual void OnDestroyGID() {}

    bool exitingApplication = false;
};

struct UniqueInstanceID {
    static void Describe(Type<UniqueInstanceID>& type);

    std::string value;
};

}  // namespace Tessarin::Core
