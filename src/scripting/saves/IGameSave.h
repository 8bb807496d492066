#pragma once

#include <string>

#include "platform/core/AnyRecord.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// A component whose state goes into save profiles. It joins the `SaveLoadManager` when it starts.
class IGameSave {
public:
    /// The end of its key in storage.
    virtual std::string GetUniqueName() const = 0;
    virtual const TypeInfo& GetSaveDataType() const = 0;
    /// A described record of its state, or none.
    virtual AnyRecord GetSaveData() = 0;
    /// Runs before every load.
    virtual void ResetData() = 0;
    virtual void OnLoad(const AnyRecord& record) = 0;

protected:
    ~IGameSave() = default;
};

}  // namespace Tessarin::Core
