#pragma once

#include "platform/interface/graphics/Text.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {

/// Shows a save profile's number and when it was last saved.
class GameProfileUI final : public Component {
public:
    static void Describe(Type<GameProfileUI>& type);

    NumberProperty profile{1};
    Ref<Text> textProfile;
    std::string formatProfile = "{0:00}";
    Ref<Text> textDate;
    std::string formatDate = "dd/MM/yyyy HH:mm";

    void WhenStarted() override;

private:
    static constexpr int AnyProfile = -1;

    void Update(int savedProfile);
};

}  // namespace Tessarin::Core
