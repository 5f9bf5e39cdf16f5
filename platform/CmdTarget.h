// The root of everything that takes messages through a message map.
#pragma once

#include "MessageMap.h"

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const MessageMap* GetMessageMap() const;

    // Looks the message up in this object's map chain, most derived first;
    // true when a handler took it.
    bool DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};
