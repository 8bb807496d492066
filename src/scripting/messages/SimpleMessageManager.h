#pragma once

#include "scripting/core/Singleton.h"

class Animator;
class Text;

namespace Tessarin::Messages {

/// The message box on the screen. Each scene gets its own on first use.
class SimpleMessageManager final : public Singleton<SimpleMessageManager> {
public:
    static constexpr const char* CANVAS_ASSET_PATH = "Tessarin/Messages/SimpleMessage";
    // The box's animator parameters: the triggers "Show" and "Hide", and the bool "IsOpen".
    static inline int ANIMATOR_HASH_SHOW = 0;
    static inline int ANIMATOR_HASH_HIDE = 0;
    static inline int ANIMATOR_HASH_OPEN = 0;
    /// A message is meant to be shown.
    static PerRun<bool> MESSAGE_STATE_OPEN;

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
