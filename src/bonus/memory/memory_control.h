#pragma once

#include "platform/gui.h"

/// A control that can tell the controls above it that every card is open.
class MemoryControl : public gui::Control {
public:
    virtual void OnAllCardsOpen(gui::Control& /*control*/)
    {
        gui::raise(object(), "OnAllCardsOpen", engine::Ref<gui::Control>{this});
    }
};
