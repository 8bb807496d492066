/*
 * Turns the `WhenPressed` hook of `Pressable` into an `onClick` event for listeners.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/interface/controls/Selectable.h"

class Button : public Pressable {
public:
    static void Describe(Type<Button>& type);

    Event<> onClick;

private:
    void WhenPressed() override { onClick.Raise(); }
};
