#pragma once

#include "platform/interface/graphics/Text.h"

class TypeRegistry;

/// A screen of one of the local services, which covers the game and pauses it as another program would.
class VendorScreen final : public Component {
public:
    /// Seconds that it must be watched.
    int duration = 0;
    /// Shows the seconds that are left.
    Ref<Text> countdown;
    Event<> onWatched;

    static void Describe(Type<VendorScreen>& type);

    /// Shows a template from the resources. False, and no call back, if it is missing or another one shows.
    static bool Show(const std::string& path, std::function<void(bool accepted)> closed);

    /// It counts as accepted only if it was also watched to its end.
    void Close(bool accepted);

private:
    void Tick();

    std::function<void(bool)> closed;
    int framesLeft = 0;
};

void RegisterVendors(TypeRegistry& types);
