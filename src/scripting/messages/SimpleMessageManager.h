#pragma once

#include "scripting/core/Singleton.h"

class Animator;
class Text;

namespace Tessarin::Messages {

/// The message box on the screen. Each scene gets its own on first use.
class SimpleMessageManager final : public Singleton<SimpleMessageManager> {
public:
    static constexpr const char* CANVAS_ASSET_PATH = "Tessarin/Messages/SimpleMessage";

    static void Describe(Type<SimpleMessageManager>& type);

    void ShowText(const std::string& message, Color color);
    /// The box closes a moment later, so that it stays open between two messages in a row.
    void HideText();

private:
    void OnCreate() override;
    bool ShouldNotDestroyOnLoad() const override { return false; }

    void HideUnlessReopened();

    Ref<Animator> messageAnimator;
    Ref<Text> text;
};

}  // namespace Tessarin::Messages
