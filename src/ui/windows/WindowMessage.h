/*
 * Shows a message in a window and arms a timer that calls the window's own Close, with a new
 * message replacing both the text and the pending timer.
 */
#pragma once

#include "platform/content/Type.h"
#include "platform/interface/graphics/Text.h"
#include "ui/windows/WindowBaseAnimated.h"

/// A notice that closes itself.
class WindowMessage final : public WindowBaseAnimated {
public:
    Ref<Text> messageText;

    static void Describe(Type<WindowMessage>& type) {
        type.Base<WindowBaseAnimated>()
            .Field("messageText", &WindowMessage::messageText)
            .Operation("SetMessage", &WindowMessage::SetMessage);
    }

    /// Opening the window is up to the caller.
    void SetMessage(const std::string& message, float autoCloseTime) {
        messageText->text = message;
        // The countdown starts afresh: a second message of 3 seconds, set 2 seconds after the
        // first, closes the window at 5 seconds, not at 3.
        autoClose.Stop();
        autoClose = CallLater(autoCloseTime, {this, &WindowMessage::Close});
    }

private:
    RoutineHandle autoClose;
};
